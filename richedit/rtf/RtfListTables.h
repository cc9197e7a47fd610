// The \listtable and \listoverridetable of a document. In: lists with their
// levels' number formats, and overrides (\lsN) that refer to a list or carry
// level formats themselves. Out: whether a paragraph of \lsN at a level is
// bulleted.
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

  bool IsBullet(int number, int level) const;

 private:
  static constexpr int kNoFormat = -1;

  struct TList {
    int Id = 0;
    std::vector<int> Formats;  // one per level
  };
  struct TOverride {
    int ListId = 0;
    int Format = kNoFormat;
    std::vector<int> Formats;
  };

  static int LevelFormat(const std::vector<int>& formats, int level);

  std::vector<TList> lists_;
  std::vector<TOverride> overrides_;
  std::unordered_map<int, std::size_t> listById_;
  std::unordered_map<int, std::size_t> overrideByNumber_;
  bool levelOfOverride_ = false;
};

}  // namespace quelvar::rtf
