/*
 * Keeps one master image in memory between the merge and the check, and leaves both results in
 * globals for the worker to read.
 */
#include "ScorePool.h"

#include <memory>

#include "Log.h"
#include "MasterCheck.h"
#include "MasterImage.h"
#include "MasterMerge.h"
#include "UploadImage.h"

int g_mergeOutcome = 0;
int g_checkOutcome = 0;
StatusSink g_statusSink = {nullptr, nullptr};

namespace {

std::unique_ptr<MasterImage> g_master;
int g_masterLoaded = 0;

int LoadMaster() {
  if (!g_master) g_master = MakeMasterImage();
  g_masterLoaded = LoadMasterImage(kMasterImageFile, g_master.get());
  return g_masterLoaded;
}

}  // namespace

void MergeMasterList() {
  CStatusCounter status(&g_statusSink);
  g_mergeOutcome = LoadMaster() ? MergeMasterImage(*g_master, &status) : -1;
}

void CheckMasterList() {
  // After a successful merge the kept image is used; otherwise the file is tried once more.
  if (!g_masterLoaded && !LoadMaster()) {
    WriteLog("check: no master image to check against");
    g_checkOutcome = -1;
    return;
  }
  CStatusCounter status(&g_statusSink);
  g_checkOutcome = CheckAgainstMaster(*g_master, &status);
}

int BuildUploadImage(std::string* failedFile) {
  // A separate image is filled, so the kept master is not overwritten in memory.
  std::unique_ptr<MasterImage> upload = MakeMasterImage();
  if (!PackUploadImage(upload.get(), failedFile)) return 0;
  if (WriteMasterImage(*upload, kMasterImageFile)) return 1;
  if (failedFile) *failedFile = kMasterImageFile;
  return 0;
}

void ReleaseMasterImage() {
  // The flag must fall with the image, or the next check would use a null pointer.
  g_master.reset();
  g_masterLoaded = 0;
}
