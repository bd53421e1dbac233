// Files and folders: what the game needs beyond the C library's stdio.
#pragma once

#include <string>
#include <vector>

// The folder that holds the running program, without a trailing slash ("" if unknown).
std::string HostProgramFolder();
int HostChangeFolder(const char* path);
std::string HostCurrentFolder();
// Creates the folder when it is missing. 1 when it exists afterwards.
int HostMakeFolder(const char* path);
int HostFolderExists(const char* path);
int HostFileExists(const char* path);
// The size of a regular file in bytes; -1 when there is none.
long long HostFileSize(const char* path);
// The names (without the folder) of the regular files directly in `folder` whose names end in
// `suffix` and are longer than it, sorted by byte order; none for a folder that cannot be read.
std::vector<std::string> HostListFiles(const char* folder, const char* suffix);
// Removes a file; 1 when it is gone afterwards (also when there was none).
int HostRemoveFile(const char* path);
// Renames `from` over `to` (in one step, within one folder's disk). 1 on success.
int HostRenameFile(const char* from, const char* to);
// Writes the bytes to a temporary file beside `path`, flushes it and renames it over `path`.
// 0 on any failure; the old file is then left whole. A file marked read-only (no write permission
// in its mode) is never replaced.
int HostWriteFileReplacing(const char* path, const void* bytes, long size);
