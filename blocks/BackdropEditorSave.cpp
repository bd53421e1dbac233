// The backdrop editor's slot fields and the save of a theme's layout file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "BackdropEditor.h"
#include "GameFlow.h"
#include "Log.h"
#include "ThemeList.h"

// The clamp keeps the returned reference inside the arrays, so slot 35 silently lands on slot 29.
// A caller that writes through it must check the range first, as SetEditedSlotField does. A field
// with no return of its own in the switch ends at translucent.
int32_t& SlotFieldOf(BackdropLayout& record, SlotField field, int slot) {
  const int i = std::clamp(slot, 0, kLayoutSlots - 1);
  SlotPlacement& place = record.placement[i];
  switch (field) {
    case kFieldX: return record.x[i];
    case kFieldY: return record.y[i];
    case kFieldDy1: return place.dy1;
    case kFieldDh1: return place.dh1;
    case kFieldDy2: return place.dy2;
    case kFieldDh2: return place.dh2;
    case kFieldDriftSpeed: return record.driftSpeed[i];
    case kFieldRiseSpeed: return record.riseSpeed[i];
    case kFieldAnimationRate: return record.animationRate[i];
    case kFieldTranslucent:
    case kSlotFieldCount: break;
  }
  return place.translucent;
}

void SetEditedSlotField(CBackdrop& backdrop, int slot, SlotField field, int32_t value) {
  if (slot < 0 || slot >= kLayoutSlots || field < 0 || field >= kSlotFieldCount) return;
  SlotFieldOf(backdrop.slotTable, field, slot) = value;
  // One bit per field, so field number 3 sets 8. SaveEditedLayout copies marked fields only, and
  // stepping a value back to where it began does not clear its bit.
  backdrop.editedFields[slot] |= 1u << field;
}

int SlotSourceRecord(const CBackdrop& backdrop, int slot) {
  if (slot < 0 || slot >= kBackdropSprites) return 0;
  // The second entry counts only while the first is 1; otherwise, or when it is outside 0 to 9,
  // the slot belongs to base record 0. The result can therefore index the ten records unchecked.
  const int chosen = backdrop.variantChosen[slot][0] == 1 ? backdrop.variantChosen[slot][1] : 0;
  return chosen >= 0 && chosen < kLayoutRecords ? chosen : 0;
}

namespace {

void Say(char* status, size_t size, const char* text, const char* detail) {
  // The status is optional and cut to its size. The slot list splits it at the first ": " into
  // headline and reason, so the failure texts need that separator.
  if (status && size > 0) std::snprintf(status, size, "%s%s", text, detail);
  WriteLog("backdrop editor: %s%s", text, detail);
}

}  // namespace

int SaveEditedLayout(CBackdrop& backdrop, char* status, size_t size) {
  const int theme = g_backdropTheme;
  if (theme < kFirstSlotTheme || theme >= kThemeCount || backdrop.layoutTheme != theme ||
      backdrop.slotTable.slotCount < 1) {
    // Writing what memory holds now would put an empty or another theme's layout in the file.
    Say(status, size, "Not saved: no layout of this theme is loaded", "");
    return 0;
  }
  // The records as read, with each slot's edited fields put back into the record it was built
  // from; the rest of every slot stays as the file has it.
  auto image = std::make_unique<BackdropLayout[]>(kLayoutRecords);
  // Edits go into a copy, so a refused or failed save leaves backdrop.layout untouched.
  std::memcpy(image.get(), backdrop.layout, sizeof(BackdropLayout) * kLayoutRecords);
  const int count = std::min<int>(backdrop.slotTable.slotCount, kLayoutSlots);
  for (int i = 0; i < count; ++i) {
    // A slot 5 built from record 3 puts its edits into entry 5 of record 3; entry 5 of the base
    // record keeps its values.
    BackdropLayout& record = image[SlotSourceRecord(backdrop, i)];
    for (int f = 0; f < kSlotFieldCount; ++f)
      if (backdrop.editedFields[i] & (1u << f))
        SlotFieldOf(record, static_cast<SlotField>(f), i) = SlotFieldOf(backdrop.slotTable, static_cast<SlotField>(f), i);
  }
  char reason[160] = {};
  if (!ValidateBackdropLayouts(image.get(), reason, sizeof reason)) {
    // The backdrop would refuse the whole file when it next reads it.
    Say(status, size, "Not saved: ", reason);
    return 0;
  }
  // The extra zero byte ends the name even when it fills all kThemeNameBytes.
  char file[kThemeNameBytes + 1] = {};
  std::memcpy(file, g_themeLayoutFiles[theme], kThemeNameBytes);
  if (!WriteBackdropLayoutFile(file, image.get())) {
    Say(status, size, "Not saved: cannot write ", file);
    return 0;
  }
  // Memory follows only once the file is written, so the two agree. The edit marks stay set, and a
  // later save applies those fields again.
  std::memcpy(backdrop.layout, image.get(), sizeof(BackdropLayout) * kLayoutRecords);
  g_nextScreen = 20;
  Say(status, size, "Saved to ", file);
  return 1;
}

void LogBackdropSlot(const CBackdrop& backdrop, int slot) {
  if (slot < 0 || slot >= std::min<int>(backdrop.slotTable.slotCount, kLayoutSlots)) {
    WriteLog("backdrop editor: no slot is shown");
    return;
  }
  // Reads the working table, so edits not yet saved appear in the line.
  const BackdropLayout& t = backdrop.slotTable;
  const SlotPlacement& place = t.placement[slot];
  WriteLog("backdrop editor: slot %d (record %d, alternative %d): x %d y %d, shown %d x %d, treatment %d, "
           "drift %d, rise %d, animation %d at %d, translucent %d, layer %d",
           slot, SlotSourceRecord(backdrop, slot), backdrop.alternativeChoice[slot], t.x[slot], t.y[slot],
           t.shownWidth[slot], t.shownHeight[slot], t.treatment[slot], t.driftSpeed[slot], t.riseSpeed[slot],
           t.animationKind[slot], t.animationRate[slot], place.translucent, place.drawLayer);
}
