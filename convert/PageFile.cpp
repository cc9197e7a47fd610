#include "convert/PageFile.h"

namespace quelvar {

namespace {

std::uint64_t SizeOf(const THtmlList& html) {
  std::uint64_t size = 0;
  for (const std::string& block : html.Blocks()) size += block.size();
  return size;
}

std::unique_ptr<platform::TPageSave> Written(const THtmlList& html, const std::string& fileName,
                                             const TSaveRules& rules) {
  auto save = std::make_unique<platform::TPageSave>(fileName, SizeOf(html), rules.Check);
  if (const auto replaced = save->ReplacedFile(); replaced && rules.Approve) {
    rules.Approve(*replaced);
  }
  for (const std::string& block : html.Blocks()) save->Write(block);
  return save;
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
  try {
    return Written(html, fileName, rules);
  } catch (const platform::TFileError& error) {
    throw SaveFailure(error, fileName);
  }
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

}  // namespace quelvar
