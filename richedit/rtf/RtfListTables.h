// The \listtable and \listoverridetable of a document. In: lists with their
// levels (number format, first number, number text with the places of the
// level numbers in it, what follows the number), and overrides (\lsN) that
// refer to a list or carry levels themselves. Out: a paragraph's level of
// \lsN, and whether it is bulleted.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace quelvar::rtf {

class TListTables {
 public:
  void BeginList();
  void BeginOverride();
  // A \listlevel of the list or override begun last.
  void BeginLevel(bool ofOverride);
  void SetListId(bool ofOverride, int id);
  void SetOverrideNumber(int number);
  // \levelnfcN of the level begun last; directly in an override (a broken
  // one) it stands for all of the override's levels.
  void SetLevelFormat(bool inLevel, int format);
  // \levelstartatN, \levelfollowN, a character of \leveltext and of
  // \levelnumbers, each of the level begun last.
  void SetLevelStart(int start);
  void SetLevelFollow(int follow);
  void AddLevelText(char32_t c);
  void AddLevelNumber(char32_t c);

  static constexpr int kNoFormat = -1;
  struct TLevel {
    int Format = kNoFormat;  // \levelnfc
    int StartAt = 1;
    int Follow = 0;  // \levelfollow: 0 a tab, 1 a space, 2 nothing
    // \leveltext as written: its first character is the length of the rest.
    std::u32string Text;
    // \levelnumbers: the places in Text of the level numbers.
    std::u32string Numbers;
  };

  // Whether the tables hold \lsN.
  bool Has(int number) const { return overrideByNumber_.contains(number); }
  // The level of \lsN, a kNoFormat one when the tables do not say.
  TLevel LevelOf(int number, int level) const;
  bool IsBullet(int number, int level) const;

 private:
  struct TList {
    int Id = 0;
    std::vector<TLevel> Levels;
  };
  struct TOverride {
    int ListId = 0;
    int Format = kNoFormat;
    std::vector<TLevel> Levels;
  };

  static TLevel LevelAt(const std::vector<TLevel>& levels, int level);
  TLevel* LastLevel();

  std::vector<TList> lists_;
  std::vector<TOverride> overrides_;
  std::unordered_map<int, std::size_t> listById_;
  std::unordered_map<int, std::size_t> overrideByNumber_;
  bool levelOfOverride_ = false;
};

}  // namespace quelvar::rtf
