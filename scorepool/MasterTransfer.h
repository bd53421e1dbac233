// The master image's way in and the upload image's way out, in the game folder (the current
// folder): the download of the packed master list, its unpacking to "mainhs.hs", and the packing
// of the upload image "mainhs.hs" to "mainhs.hs.gz".
//
// Nothing half-made ever stands under the names the merge or the player use. The download goes to
// a temporary file; it is unpacked to a second temporary file, which becomes "mainhs.hs" only when
// it is whole and exactly a master image's size. The upload is packed to a temporary file renamed
// to "mainhs.hs.gz" when it is whole, and the unpacked upload image is then removed, as gzip
// removes what it packs. A failed step removes its temporary files and leaves every other file as
// it was. The download is capped a little above the largest a packed master can be, and the
// unpacking stops past a master's size, so a hostile server cannot fill the disk.
#pragma once

#include <cstdint>
#include <string>

#include "HostProgress.h"
#include "MasterImage.h"

constexpr const char* kPackedMasterFile = "mainhs.hs.gz";
constexpr const char* kDownloadTemporary = "mainhs.hs.gz.download";
constexpr const char* kUnpackTemporary = "mainhs.hs.unpacked";
constexpr const char* kPackTemporary = "mainhs.hs.gz.packing";
// Deflate grows data that does not compress by 5 bytes per 16 KiB block at most; with the gzip
// header and trailer a packed master is never larger than this.
constexpr int64_t kMasterDownloadCap = kMasterImageSize + kMasterImageSize / 3000 + 4096;

struct TransferResult {
  int ok = 0;
  int stopped = 0;     // the progress callback stopped it
  std::string reason;  // a short reason for the player when it failed
};

// Downloads the packed master list from `address` (at most `cap` bytes) into the temporary file.
int DownloadMaster(const std::string& address, int64_t cap, const HostProgress& progress, TransferResult* result);
// Unpacks the downloaded temporary file into "mainhs.hs" (only when it is exactly a master
// image's size) and removes the temporary file.
int UnpackMaster(const HostProgress& progress, TransferResult* result);
// Packs "mainhs.hs" into "mainhs.hs.gz" at the smallest size and removes "mainhs.hs".
int PackUploadFile(const HostProgress& progress, TransferResult* result);
// Removes whatever temporary file a stopped or failed step may have left.
void RemoveTransferTemporaries();
