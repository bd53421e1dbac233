/*
 * Packs the player's lists, statistics and levels into a master image in memory, and writes such
 * an image to disk. PackUploadImage runs the three packing steps in turn and stops at the first
 * failure, whose file name travels back through failedFile. The image may be partly filled by
 * then, so it is fit for writing only after a result of 1.
 */
#include "UploadImage.h"

#include <cstring>
#include <memory>

#include "HostFiles.h"
#include "Log.h"
#include "PlayerFiles.h"

namespace {

HighScoreRecord* RegionOf(MasterImage* image, ListFamily family) {
  // Indexed by ListFamily, so the order here must follow that enum's values.
  HighScoreRecord* const regions[kListFamilyCount] = {image->mainSet1, image->mainSet0,
                                                      image->trialLists, image->miniLists};
  return regions[family];
}

int PackLists(MasterImage* image, std::string* failedFile) {
  for (int family = 0; family < kListFamilyCount; ++family) {
    if (!ReadListFile(static_cast<ListFamily>(family), RegionOf(image, static_cast<ListFamily>(family)))) {
      *failedFile = g_listFamilies[family].path;
      return 0;
    }
  }
  return 1;
}

// Set 1 first, each set in slot order.
int PackStatistics(MasterImage* image, std::string* failedFile) {
  for (int set : {1, 0}) {
    for (const StatsSlotBlock& block : g_statsSlotBlocks) {
      for (int slot = 0; slot < block.slotCount; ++slot) {
        const StatsFileEntry* file = FindStatsFile(block.tables[slot]);
        StatsRecord* records = StatsSlot(image, block.tables[slot], set);
        if (file && records && ReadStatsFile(*file, set, records)) continue;
        // This wording goes out when the table has no statistics file to name.
        char name[32] = "a statistics file";
        if (file) FormatStatsFileName(name, sizeof name, file->letter, set);
        *failedFile = name;
        return 0;
      }
    }
  }
  return 1;
}

void PackRows(LevelScoreRecord* slice, const LevelScoreRecord* level) {
  std::memcpy(slice, level, sizeof(LevelScoreRecord) * kLevelScoreRows);
  // Ends the name inside its field even when the level file's name fills it completely.
  for (int row = 0; row < kLevelScoreRows; ++row) slice[row].name[kLevelNameBytes - 1] = 0;
}

int PackLevels(MasterImage* image, std::string* failedFile) {
  // One buffer serves all the levels in turn; the loop copies what it needs into the slice before
  // the next read.
  auto level = std::make_unique<LevelFile>();
  for (int n = 0; n < kUploadLevelCount; ++n) {
    LevelSlice& slice = image->slices[n];
    // Comes first because the name is the one the level must hold and also the one reported on
    // failure.
    FormatLevelName(n, slice.name);
    if (!ReadPlayerLevel(n, level.get())) {
      *failedFile = slice.name;
      return 0;
    }
    if (std::strncmp(level->name, slice.name, kLevelNameBytes) != 0) {
      WriteLog("level file %s holds another level's name", slice.name);
      *failedFile = slice.name;
      return 0;
    }
    slice.levelNumber = n;  // the file's own number is not trusted
    PackRows(slice.tableA, level->tableA);
    PackRows(slice.tableB, level->tableB);
    std::memcpy(slice.blobsA, level->blobsA, sizeof(LevelScoreBlob) * kUploadBlobCount);
    std::memcpy(slice.blobsB, level->blobsB, sizeof(LevelScoreBlob) * kUploadBlobCount);
  }
  return 1;
}

}  // namespace

int PackUploadImage(MasterImage* image, std::string* failedFile) {
  std::string failed;
  // A null image fails before any packing, and failedFile then receives an empty name.
  if (image && PackLists(image, &failed) && PackStatistics(image, &failed) && PackLevels(image, &failed)) return 1;
  if (failedFile) *failedFile = failed;
  return 0;
}

int WriteMasterImage(const MasterImage& image, const char* path) {
  if (HostWriteFileReplacing(path, &image, kMasterImageSize)) return 1;
  WriteLog("master image %s cannot be written", path);
  return 0;
}
