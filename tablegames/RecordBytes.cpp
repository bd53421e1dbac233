/*
 * Saves a record file whole, making its folder first, and logs a failed write or a null path.
 */
#include "RecordBytes.h"

#include <string>

#include "HostFiles.h"
#include "Log.h"

int WriteRecordFile(const char* path, const uint8_t* bytes, long size, const char* what) {
  // The folder is made on the first save.
  const char* slash = path ? std::strrchr(path, '/') : nullptr;
  // A lone leading slash means the root folder, which needs no making.
  if (slash && slash != path) HostMakeFolder(std::string(path, slash).c_str());
  if (path && HostWriteFileReplacing(path, bytes, size)) return 1;
  WriteLog("%s %s: could not be written", what, path ? path : "(none)");
  return 0;
}
