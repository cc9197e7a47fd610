#include "convert/PageBatch.h"

#include <filesystem>

#include "convert/PageFile.h"

namespace quelvar {

namespace {

namespace fs = std::filesystem;

std::string FolderOf(const std::string& target) {
  return fs::path(target).parent_path().string();
}

}  // namespace

// One name for every way of naming the same folder; a run seldom writes to
// more than one, so each is resolved once.
const std::string& TPageBatch::FullFolder(const std::string& folder) {
  const auto [it, added] = fullFolders_.try_emplace(folder);
  if (added) {
    std::error_code error;
    const fs::path given = folder.empty() ? fs::path(".") : fs::path(folder);
    const fs::path full = fs::weakly_canonical(given, error);
    it->second = error ? fs::absolute(given, error).string() : full.string();
  }
  return it->second;
}

std::string TPageBatch::Place(const std::string& target) {
  return FullFolder(FolderOf(target)) + "/" + fs::path(target).filename().string();
}

void TPageBatch::Prepare(const std::string& target) {
  if (places_.contains(Place(target))) Finish();
}

void TPageBatch::Add(std::unique_ptr<platform::TPageSave> save, const std::string& target) {
  places_.insert(Place(target));
  waiting_.push_back({std::move(save), target});
  if (waiting_.size() >= kMaxWaiting) Finish();
}

void TPageBatch::Finish() {
  std::vector<platform::TPageSave*> saves;
  for (const TWaiting& page : waiting_) saves.push_back(page.Save.get());
  platform::TPageSave::FlushTogether(saves);
  std::map<std::string, platform::TPageSave*> placedByFolder;
  for (const TWaiting& page : waiting_) {
    try {
      page.Save->Commit(platform::TFolderFlush::Later);
      placedByFolder.try_emplace(FullFolder(FolderOf(page.Target)), page.Save.get());
    } catch (const platform::TFileError& error) {
      onFailure_(SaveFailure(error, page.Target));
    }
  }
  // One flush of a folder makes all its renames durable.
  for (const auto& [folder, save] : placedByFolder) save->FlushFolder();
  waiting_.clear();
  places_.clear();
}

}  // namespace quelvar
