#include "convert/PageFile.h"

#include "convert/Exception.h"

namespace quelvar {

namespace {

std::uint64_t SizeOf(const THtmlList& html) {
  std::uint64_t size = 0;
  for (const std::string& block : html.Blocks()) size += block.size();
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

}  // namespace

std::string CannotCreateMessage(const std::string& fileName) {
  return "Cannot create file " + fileName;
}

TSaveResult SaveToFile(const THtmlList& html, const std::string& fileName,
                       const TSaveRules& rules) {
  try {
    platform::TPageSave save(fileName, SizeOf(html), rules.Check);
    if (const auto replaced = save.ReplacedFile(); replaced && rules.Approve) {
      rules.Approve(*replaced);
    }
    for (const std::string& block : html.Blocks()) save.Write(block);
    save.Flush();
    save.Commit();
    return {save.Kind(), save.WrittenFile()};
  } catch (const platform::TFileError& error) {
    Rethrow(error, fileName);
  }
}

}  // namespace quelvar
