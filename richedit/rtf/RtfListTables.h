// The \listtable and \listoverridetable of a document. In: lists with their
// levels' number formats, and overrides (\lsN) that refer to a list or carry
// level formats themselves. Out: whether a paragraph of \lsN at a level is
// bulleted, and each level's number format and first number.
#pragma once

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
  // \levelstartatN of the level begun last.
  void SetLevelStart(int start);

  static constexpr int kNoFormat = -1;
  struct TLevel {
    int Format = kNoFormat;  // \levelnfc
    int StartAt = 1;
  };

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
