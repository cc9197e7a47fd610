/*
 * A page is written block by block into a platform::TPageSave, which CommitPageFile then flushes
 * and puts in place. WritePageFile goes on with the file of a TEarlyPage when Take still gives it,
 * and otherwise starts a new one from the first block. Platform file errors leave each of these
 * steps as an Exception made by SaveFailure; exceptions of other types pass through unchanged.
 */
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

void Approve(const platform::TPageSave& save, const TSaveRules& rules) {
  if (const auto replaced = save.ReplacedFile(); replaced && rules.Approve) {
    rules.Approve(*replaced);
  }
}

// The blocks from the first one not yet in the file.
template <typename Blocks>
std::unique_ptr<platform::TPageSave> Finished(std::unique_ptr<platform::TPageSave> save,
                                              const Blocks& blocks, std::size_t from,
                                              const TSaveRules& rules) {
  // Asked before the remaining blocks go out. A refusal is an exception, which destroys save here,
  // so no commit follows.
  Approve(*save, rules);
  // With 5 blocks and from at 3, blocks 3 and 4 are written.
  for (std::size_t i = from; i < std::size(blocks); ++i) save->Write(blocks[i]);
  return save;
}

template <typename Blocks>
std::unique_ptr<platform::TPageSave> Written(const Blocks& blocks, const std::string& fileName,
                                             const TSaveRules& rules) {
  auto save = std::make_unique<platform::TPageSave>(fileName, SizeOf(blocks), rules.Check);
  return Finished(std::move(save), blocks, 0, rules);
}

// The page's file as it was written while the page was made, finished.
std::unique_ptr<platform::TPageSave> Continued(TEarlyPage& early, const THtmlList& html,
                                               const std::string& fileName,
                                               const TSaveRules& rules) {
  auto save = early.Take(html, fileName);
  if (!save) return nullptr;
  // NewFileFor was given neither the size nor the check, so both are set before the remaining
  // blocks are written.
  save->Expect(SizeOf(html.Blocks()), rules.Check);
  return Finished(std::move(save), html.Blocks(), early.BlocksWritten(), rules);
}

template <typename Save>
std::unique_ptr<platform::TPageSave> InProgramWords(const std::string& fileName, Save&& save) {
  try {
    return save();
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
    // A failed write to "-" keeps the fixed message and puts "standard output: " before the
    // system's reason.
    const std::string shown = fileName == "-" ? "standard output" : fileName;
    return Exception(kStreamWriteError, shown + ": " + error.Reason());
  }
  return Exception(CannotCreateMessage(fileName), error.Reason());
}

std::unique_ptr<platform::TPageSave> OpenPageFile(const std::string& fileName,
                                                  const TSaveRules& rules) {
  return InProgramWords(fileName, [&] {
    auto save = platform::TPageSave::NewFileFor(fileName);
    // Thrown inside BlockFull, a refusal only drops the early file; Finished asks again, and from
    // there it reaches the caller.
    if (save) Approve(*save, rules);
    return save;
  });
}

std::unique_ptr<platform::TPageSave> WritePageFile(const THtmlList& html,
                                                   const std::string& fileName,
                                                   const TSaveRules& rules, TEarlyPage* early) {
  return InProgramWords(fileName, [&] {
    auto save = early ? Continued(*early, html, fileName, rules) : nullptr;
    // Take has already dropped the early file when it gives nothing, so Written starts afresh with
    // all of html.
    return save ? std::move(save) : Written(html.Blocks(), fileName, rules);
  });
}

TSaveResult CommitPageFile(platform::TPageSave& save, const std::string& fileName) {
  try {
    // The bytes must be on the disk before Commit lets the file take the target's place, or a
    // crash could leave a target without them.
    save.Flush();
    save.Commit();
    return {save.Kind(), save.WrittenFile()};
  } catch (const platform::TFileError& error) {
    throw SaveFailure(error, fileName);
  }
}

TSaveResult SaveToFile(const THtmlList& html, const std::string& fileName, const TSaveRules& rules,
                       TEarlyPage* early) {
  return CommitPageFile(*WritePageFile(html, fileName, rules, early), fileName);
}

TSaveResult SaveToFile(std::string_view bytes, const std::string& fileName,
                       const TSaveRules& rules) {
  return CommitPageFile(
      *InProgramWords(fileName, [&] { return Written(std::array{bytes}, fileName, rules); }),
      fileName);
}

}  // namespace quelvar
