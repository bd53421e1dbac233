// The backdrop editor: screen code 12, on which the player tunes the scenery behind the well.
//
// Opening. The settings page opens it with OpenBackdropEditor (the editor never writes the screen
// code itself); the screen table then calls CGame::RunBackdropEditor once a frame over the running
// backdrop. CGame::SetBackdropEditorLayout (Game.h) lays out its border on panel 2 for the
// backdrop's mode: the box of the scene's rows, the strip below it and the slider's knob, which is
// always the layout's last line (at most 30 lines, whatever was laid out before).
//
// What a frame shows, by the backdrop's mode:
//   - the built-in scenes (0 to 4): a box of one to four rows, each a scene setting with a raise
//     and a lower button, and below it the strip: the title, the scene's number and the two leave
//     buttons; the slider of EditorSlider at the top of the screen (at the design scale only);
//   - the star field (11): the strip and the slider;
//   - the picture-slot scene (10): the slot panel, one slot at a time on one of four pages (its
//     alternative picture and layout variant, its speed, its animation rate, its translucency),
//     with the slider above it; and for theme 4 also the slot list, three slots a page with their
//     placement values, which saves the theme's layout file.
// Both panels fold into a row and can be dragged by their empty parts.
//
// Leaving. The editor leaves commands in g_nextScreen for the game flow: 8 and 7 from the two
// leave buttons (both lead back to the screen it was opened from, CGame::editorReturnScreen), 20
// when the backdrop is to be built again (a frame style or wall layer change, a scene setting of
// the alpine page's last row, a save, the slot panel's rebuild row). The slot panel's request row
// sets g_editorRequest, which the game flow takes.
//
// Values. The scene settings keep to their bounds and wraps (frameStyle always 0 to 14); the slot
// list's placement values have no bounds, but a save refuses a layout the backdrop would not read
// back. The list and the panel's pages 1 to 3 change only the slot table the scene draws from;
// page 0 builds its slot again at once (which also drops that slot's unsaved changes).
//
// The save writes the theme's layout file (g_themeLayoutFiles, the file the scene was read from),
// all 60,040 bytes, through a temporary file renamed over it. Each slot goes back into the record it
// was built from with the values as edited: fields the editor did not change keep the record's own
// values, not what the build set for the run (a weather's animation, a size check's still). A save
// that cannot be made (no layout of the theme was read, the layout would not load again, the file
// cannot be written) is shown on the list, keeps the edits and leaves no rebuild command.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Backdrop.h"
#include "BackdropLayout.h"

class CGame;

// The theme whose slot list the editor shows and saves.
constexpr int kSlotListTheme = 4;

// The editor's globals. Positions are design units (800 x 600), drawn times g_uiScale.
extern int32_t g_editorLastTheme;    // g_backdropTheme as the previous frame saw it
extern int32_t g_editorHitBox[4];    // x, y, width, height: 10 x 10 at the pointer's box, each frame
extern int32_t g_slotPanelX, g_slotPanelY;
extern int32_t g_editorDragState;    // 0 idle, 1 the slider's knob follows the pointer, 2 the panel moves
extern int32_t g_slotListX, g_slotListY;
extern int32_t g_slotListDragState;  // 2 while the slot list moves
extern int32_t g_slotListGrabX, g_slotListGrabY;    // the pointer's offset from the list when it was taken
extern int32_t g_slotPanelGrabX, g_slotPanelGrabY;
extern int32_t g_slotPanelCount;     // slots the panel's page lists, counted each frame
extern int32_t g_slotPanelSavedPage; // the panel's page when it was folded
extern int32_t g_slotPanelShownSlot; // the slot the panel showed this frame, -1 none

// Opens the editor as the settings page does: the playfield's OriginX := the backdrop's
// mapOriginX, editorReturnScreen := the screen code now, the screen code := 12, the layout set and
// the click latch cleared (kBackdropEditorScreen is FrameStep.h's). 0 (nothing changed) without a
// backdrop or a playfield.
int OpenBackdropEditor(CGame& game);

// The slot fields the editor changes, one bit each in CBackdrop::editedFields.
enum SlotField {
  kFieldX,
  kFieldY,
  kFieldDy1,
  kFieldDh1,
  kFieldDy2,
  kFieldDh2,
  kFieldDriftSpeed,
  kFieldRiseSpeed,
  kFieldAnimationRate,
  kFieldTranslucent,
  kSlotFieldCount,
};
// The field of the slot in a record; the slot is kept within 0..29.
int32_t& SlotFieldOf(BackdropLayout& record, SlotField field, int slot);
// The slot's field := value in the backdrop's slot table, and the field marked as edited.
void SetEditedSlotField(CBackdrop& backdrop, int slot, SlotField field, int32_t value);

// The save: 1 when the file was written (then g_nextScreen := 20 and `layout` holds what was
// written); 0 with nothing written, `layout` and the slot table as they were, and g_nextScreen left
// alone. Either way `status` (may be null) says what happened, for the list to show.
int SaveEditedLayout(CBackdrop& backdrop, char* status, size_t size);
// The record a slot was built from: its chosen variant, else 0.
int SlotSourceRecord(const CBackdrop& backdrop, int slot);
// The slot's values, written into the log for the game flow's side of the request row.
void LogBackdropSlot(const CBackdrop& backdrop, int slot);
