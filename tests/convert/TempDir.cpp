/*
 * Gives each test a folder of its own and small helpers to write, read and list files in it. The
 * constructor claims the folder and the destructor deletes it with all its contents, so a test
 * needs no cleanup of its own.
 */
#include "TempDir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace quelvar::testing {

namespace {

constexpr int kNameAttempts = 100;

}  // namespace

// A folder that did not exist before, as mkdtemp makes, on every system.
TTempDir::TTempDir() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    path_ = std::filesystem::temp_directory_path() / ("quelvar-test-" + std::to_string(random()));
    // create_directory returns false if the name is already taken, and then another random name is
    // tried.
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("no fresh temporary folder");
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  // A test may have taken away the owner's rights to the folder, which would stop the removal. The
  // error codes keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TTempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(File(name), std::ios::binary) << bytes;
}

std::string TTempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> TTempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quelvar::testing
