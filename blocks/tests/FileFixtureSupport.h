// File fixtures for the level, pattern and tile-map tests: a scratch folder per test, whole-file
// reads and writes, working inside a folder, and a write that is made to fail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A new empty folder under the system's temporary folder, removed with everything in it when the
// object goes. While `enter` is set the current folder is the scratch folder for the object's life.
class CScratchFolder {
 public:
  explicit CScratchFolder(const char* tag, bool enter = false);
  ~CScratchFolder();
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // The names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
  std::string previous_;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const void* bytes, size_t size);
// Makes the next replacing write of `path` fail: a folder stands where its temporary file goes.
void BlockReplacingWrite(const std::string& path);
