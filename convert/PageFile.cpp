#include "convert/PageFile.h"

#include "convert/Exception.h"

namespace quelvar {

namespace {

std::uint64_t SizeOf(const std::vector<std::string_view>& blocks) {
  std::uint64_t size = 0;
  for (const std::string_view block : blocks) size += block.size();
  return size;
}

// The platform's failure in the program's words, the system's reason kept.
[[noreturn]] void Rethrow(const platform::TFileError& error, const std::string& fileName) {
  if (error.Action() == platform::TFileAction::Write) {
    const std::string shown = fileName == "-" ? "standard output" : fileName;
    throw Exception(kStreamWriteError, shown + ": " + error.Reason());
  }
  throw Exception(CannotCreateMessage(fileName), error.Reason());
}

TSaveResult SaveBlocks(const std::vector<std::string_view>& blocks, const std::string& fileName,
                       const TSaveRules& rules) {
  try {
    platform::TPageSave save(fileName, SizeOf(blocks), rules.Check);
    if (const auto replaced = save.ReplacedFile(); replaced && rules.Approve) {
      rules.Approve(*replaced);
    }
    for (const std::string_view block : blocks) save.Write(block);
    save.Flush();
    save.Commit();
    return {save.Kind(), save.WrittenFile()};
  } catch (const platform::TFileError& error) {
    Rethrow(error, fileName);
  }
}

}  // namespace

std::string CannotCreateMessage(const std::string& fileName) {
  return "Cannot create file " + fileName;
}

TSaveResult SaveToFile(const THtmlList& html, const std::string& fileName,
                       const TSaveRules& rules) {
  return SaveBlocks({html.Blocks().begin(), html.Blocks().end()}, fileName, rules);
}

TSaveResult SaveToFile(std::string_view bytes, const std::string& fileName,
                       const TSaveRules& rules) {
  return SaveBlocks({bytes}, fileName, rules);
}

}  // namespace quelvar
