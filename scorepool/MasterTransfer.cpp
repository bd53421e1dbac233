/*
 * Moves the master list through temporary files, so that a final name is given only to a finished
 * result. DownloadMaster leaves the packed download for UnpackMaster, which checks its unpacked
 * size and renames it to the image file. PackUploadFile goes the other way, from an image file
 * already on disk to the packed upload. Each step resets the caller's result first and ends a
 * failure through Fail.
 */
#include "MasterTransfer.h"

#include "HostFiles.h"
#include "HostGzip.h"
#include "HostHttp.h"
#include "Log.h"

namespace {

// Every temporary goes, the download included, so after a failed unpacking the download has to be
// repeated. The returned 0 lets callers return this call directly.
int Fail(TransferResult* result, const std::string& reason, int stopped = 0) {
  result->ok = 0;
  result->stopped = stopped;
  result->reason = reason;
  RemoveTransferTemporaries();
  return 0;
}

}  // namespace

void RemoveTransferTemporaries() {
  for (const char* name : {kDownloadTemporary, kUnpackTemporary, kPackTemporary}) HostRemoveFile(name);
}

int DownloadMaster(const std::string& address, int64_t cap, const HostProgress& progress, TransferResult* result) {
  *result = TransferResult{};
  // Leftovers of an earlier transfer are cleared before the new download takes the same name.
  RemoveTransferTemporaries();
  HostDownloadRequest request;
  request.address = address;
  request.path = kDownloadTemporary;
  request.maxBytes = cap;
  request.agent = "varnholt-scorepool";
  request.progress = progress;
  HostDownloadResult download;
  if (!HostDownloadFile(request, &download)) {
    WriteLog("scorepool: download failed: %s", download.error.c_str());
    // The stopped flag is passed on beside the reason, so the caller can tell a stopped transfer
    // from other failures.
    return Fail(result, download.error, download.stopped);
  }
  WriteLog("scorepool: downloaded %lld bytes", static_cast<long long>(download.bytes));
  result->ok = 1;
  return 1;
}

int UnpackMaster(const HostProgress& progress, TransferResult* result) {
  *result = TransferResult{};
  HostGzipResult unpacked;
  // One byte past a master's size is enough to know it is not one.
  if (!HostGunzipFile(kDownloadTemporary, kUnpackTemporary, kMasterImageSize + 1, progress, &unpacked)) {
    WriteLog("scorepool: unpacking failed: %s", unpacked.error.c_str());
    return Fail(result, unpacked.error, unpacked.stopped);
  }
  // A shorter list unpacks without an error, so the exact size is tested before the rename gives
  // it the image's name.
  if (unpacked.written != kMasterImageSize) {
    WriteLog("scorepool: the master list unpacks to %lld bytes", static_cast<long long>(unpacked.written));
    return Fail(result, "the master list unpacks to " + std::to_string(unpacked.written) + " bytes, not " +
                            std::to_string(kMasterImageSize));
  }
  if (!HostRenameFile(kUnpackTemporary, kMasterImageFile)) return Fail(result, "mainhs.hs cannot be written");
  // The packed download is dropped only now that the image has its final name.
  HostRemoveFile(kDownloadTemporary);
  result->ok = 1;
  return 1;
}

int PackUploadFile(const HostProgress& progress, TransferResult* result) {
  *result = TransferResult{};
  HostGzipResult packed;
  if (!HostGzipFile(kMasterImageFile, kPackTemporary, 9, progress, &packed)) {
    WriteLog("scorepool: packing failed: %s", packed.error.c_str());
    return Fail(result, packed.error, packed.stopped);
  }
  if (!HostRenameFile(kPackTemporary, kPackedMasterFile)) return Fail(result, "mainhs.hs.gz cannot be written");
  // The unpacked image is consumed by a successful pack, so packing again needs a new one; the
  // failure paths above leave it in place.
  HostRemoveFile(kMasterImageFile);
  WriteLog("scorepool: upload packed, %lld bytes", static_cast<long long>(packed.written));
  result->ok = 1;
  return 1;
}
