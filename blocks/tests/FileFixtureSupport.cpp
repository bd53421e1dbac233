/*
 * Gives a test its own throwaway folder and whole-file access to raw bytes. The constructor
 * creates a randomly numbered folder and can step into it, and the destructor undoes both. The
 * free functions keep no state and work on whatever path they get.
 */
#include "FileFixtureSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "HostFiles.h"

namespace fs = std::filesystem;

CScratchFolder::CScratchFolder(const char* tag, bool enter) {
  std::random_device device;
  path_ = (fs::temp_directory_path() /
           (std::string("varnholt-") + tag + "-" + std::to_string(device())))
              .string();
  fs::create_directories(path_);
  if (enter) {
    previous_ = HostCurrentFolder();
    HostChangeFolder(path_.c_str());
  }
}

CScratchFolder::~CScratchFolder() {
  // An empty previous_ means the folder was never entered. Leaving comes before the removal,
  // because some systems will not delete a process's current folder.
  if (!previous_.empty()) HostChangeFolder(previous_.c_str());
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::vector<std::string> CScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const void* bytes, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

void BlockReplacingWrite(const std::string& path) { fs::create_directories(path + ".tmp"); }
