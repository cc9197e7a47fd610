#include "convert/PageFile.h"

#include <array>
#include <string_view>

namespace quelvar {

namespace {

// The blocks of a page's bytes: its list's, or one block of other bytes.
template <typename Blocks>
std::uint64_t SizeOf(const Blocks& blocks) {
  std::uint64_t size = 0;
  for (const std::string_view block : blocks) size += block.size();
  return size;
}

template <typename Blocks>
std::unique_ptr<platform::TPageSave> Written(const Blocks& blocks, const std::string& fileName,
                                             const TSaveRules& rules) {
  auto save = std::make_unique<platform::TPageSave>(fileName, SizeOf(blocks), rules.Check);
  if (const auto replaced = save->ReplacedFile(); replaced && rules.Approve) {
    rules.Approve(*replaced);
  }
  for (const std::string_view block : blocks) save->Write(block);
  return save;
}

template <typename Blocks>
std::unique_ptr<platform::TPageSave> WriteBlocks(const Blocks& blocks, const std::string& fileName,
                                                 const TSaveRules& rules) {
  try {
    return Written(blocks, fileName, rules);
  } catch (const platform::TFileError& error) {
    throw SaveFailure(error, fileName);
  }
}

}  // namespace

std::string CannotCreateMessage(const std::string& fileName) {
  return "Cannot create file " + fileName;
}

// The platform's failure in the program's words, the system's reason kept.
Exception SaveFailure(const platform::TFileError& error, const std::string& fileName) {
  if (error.Action() == platform::TFileAction::Write) {
    const std::string shown = fileName == "-" ? "standard output" : fileName;
    return Exception(kStreamWriteError, shown + ": " + error.Reason());
  }
  return Exception(CannotCreateMessage(fileName), error.Reason());
}

std::unique_ptr<platform::TPageSave> WritePageFile(const THtmlList& html,
                                                   const std::string& fileName,
                                                   const TSaveRules& rules) {
  return WriteBlocks(html.Blocks(), fileName, rules);
}

TSaveResult CommitPageFile(platform::TPageSave& save, const std::string& fileName) {
  try {
    save.Flush();
    save.Commit();
    return {save.Kind(), save.WrittenFile()};
  } catch (const platform::TFileError& error) {
    throw SaveFailure(error, fileName);
  }
}

TSaveResult SaveToFile(const THtmlList& html, const std::string& fileName,
                       const TSaveRules& rules) {
  return CommitPageFile(*WritePageFile(html, fileName, rules), fileName);
}

TSaveResult SaveToFile(std::string_view bytes, const std::string& fileName,
                       const TSaveRules& rules) {
  return CommitPageFile(*WriteBlocks(std::array{bytes}, fileName, rules), fileName);
}

}  // namespace quelvar
