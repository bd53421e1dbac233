/*
 * The given folder and the program's own are returned unchecked; the two tried between them must
 * exist.
 */
#include "GameFolder.h"

#include "HostFiles.h"

std::string FindGameFolder(const std::string& given, const char* buildFolder) {
  if (!given.empty()) return given;
  const std::string beside = HostProgramFolder() + "/game";
  if (HostFolderExists(beside.c_str())) return beside;
  if (buildFolder && HostFolderExists(buildFolder)) return buildFolder;
  return HostProgramFolder();
}
