/*
 * Wraps the POSIX file calls so that callers get 1 or 0, a size or -1, or an empty result instead
 * of errno. Queries go through stat and so follow symbolic links. HostWriteFileReplacing prepares
 * the new contents under a temporary name and touches the real name only by the final rename.
 */
#include "HostFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <algorithm>
#include <cstdio>
#include <cstring>

std::string HostProgramFolder() {
  char path[PATH_MAX];
  // readlink adds no terminator, so one byte is kept free for the one set below.
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return "";
  path[n] = 0;
  std::string folder(path);
  size_t slash = folder.rfind('/');
  return slash == std::string::npos ? "" : folder.substr(0, slash);
}

int HostChangeFolder(const char* path) { return path && chdir(path) == 0 ? 1 : 0; }

std::string HostCurrentFolder() {
  char path[PATH_MAX];
  return getcwd(path, sizeof(path)) ? std::string(path) : std::string();
}

int HostMakeFolder(const char* path) {
  if (!path || !*path) return 0;
  // EEXIST is also reported when a plain file has the name, so the folder check decides.
  if (mkdir(path, 0755) == 0 || errno == EEXIST) return HostFolderExists(path);
  return 0;
}

int HostFolderExists(const char* path) {
  struct stat info;
  return path && stat(path, &info) == 0 && S_ISDIR(info.st_mode) ? 1 : 0;
}

int HostFileExists(const char* path) {
  struct stat info;
  return path && stat(path, &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
}

long long HostFileSize(const char* path) {
  struct stat info;
  if (!path || stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<long long>(info.st_size);
}

std::vector<std::string> HostListFiles(const char* folder, const char* suffix) {
  std::vector<std::string> names;
  DIR* dir = folder ? opendir(folder) : nullptr;
  if (!dir) return names;
  const size_t tail = suffix ? std::strlen(suffix) : 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // With the suffix ".sav", "a.sav" is compared from position 1, while ".sav" itself is too
    // short. A null suffix lets every name through.
    if (name.size() <= tail || name.compare(name.size() - tail, tail, suffix ? suffix : "") != 0) continue;
    // The folder is put in front because stat would otherwise look in the current folder. This
    // check also drops subfolders, "." and "..".
    if (HostFileExists((std::string(folder) + "/" + name).c_str())) names.push_back(name);
  }
  closedir(dir);
  // readdir promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

int HostRemoveFile(const char* path) {
  if (!path) return 0;
  return unlink(path) == 0 || errno == ENOENT ? 1 : 0;
}

int HostRenameFile(const char* from, const char* to) {
  return from && to && rename(from, to) == 0 ? 1 : 0;
}

int HostWriteFileReplacing(const char* path, const void* bytes, long size) {
  // Null bytes are accepted with size 0, which writes an empty file.
  if (!path || (size > 0 && !bytes) || size < 0) return 0;
  // A rename would replace a file whatever its mode says, so a file marked read-only is kept by
  // hand; the mode bits are asked rather than access(), which lets the superuser write anything.
  struct stat info;
  if (stat(path, &info) == 0 && S_ISREG(info.st_mode) &&
      (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return 0;
  // Beside the target, so that the rename stays within one file system, where it replaces the name
  // in one step.
  std::string temporary = std::string(path) + ".tmp";
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return 0;
  const char* p = static_cast<const char*>(bytes);
  long left = size;
  // write may take only part of the bytes or be interrupted by a signal, so the loop goes on from
  // where it stopped.
  while (left > 0) {
    ssize_t n = write(fd, p, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= n;
  }
  // The data is flushed to disk before the rename gives it the real name.
  int ok = left == 0 && fsync(fd) == 0;
  // close stands first so that it runs even when ok is already 0.
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temporary.c_str(), path) != 0) {
    unlink(temporary.c_str());
    return 0;
  }
  return 1;
}
