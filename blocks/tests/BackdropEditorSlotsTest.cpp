// The backdrop editor's slot list and slot panel: the values their buttons step, the alternatives
// and variants of page 0, folding and opening, dragging at every scale, thumbnails, and the save of
// the layout file (what it writes, and the saves it refuses).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BackdropEditor.h"
#include "BackdropEditorDesign.h"
#include "BackdropEditorParts.h"
#include "BackdropEditorSupport.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "ThemeList.h"

using namespace editor_design;

namespace {

constexpr const char* kLayoutFile = "fixture.bdl";

// `count` plain 16 x 16 slots with their pictures.
std::vector<BackdropLayout> PlainLayout(int count) {
  std::vector<BackdropLayout> records(kLayoutRecords);
  PlainSlots(records.data(), count);
  for (int k = 0; k < count; ++k) WriteFlatPicture(FixtureSlotPicture(k), 16, 16, 0x305070 + k);
  return records;
}

std::vector<uint8_t> Encoded(const BackdropLayout* records) {
  std::vector<uint8_t> bytes(kLayoutFileBytes);
  EncodeBackdropLayouts(records, bytes.data());
  return bytes;
}

class SlotEditing : public ::testing::Test {
 protected:
  void Open(const std::vector<BackdropLayout>& records) { scene_.OpenOn(kModePictureSlots, records.data()); }
  BackdropLayout& table() { return scene_.backdrop().slotTable; }
  // The list's buttons of a column on row r (design units from the list's corner).
  void ClickListButton(int row, int column, int plus) {
    const float top = static_cast<float>(g_slotListY) + kSlotRowHeight * row;
    scene_.ClickAt(Scaled(g_slotListX + kListButtonX[column]) + 2, Scaled(top + (plus ? kPlusY : kMinusY)) + 2);
  }
  void ClickPanelButton(int plus) {
    scene_.ClickAt(Scaled(g_slotPanelX + kPanelButtonX) + 2, Scaled(g_slotPanelY + (plus ? kPlusY : kMinusY)) + 2);
  }
  // The n-th text row (0 first) under `slotRows` slot rows of a panel, clicked in its hot spot.
  void ClickListRow(int slotRows, int n) {
    scene_.ClickRow(static_cast<float>(g_slotListX),
                    static_cast<float>(g_slotListY) + kSlotRowHeight * slotRows + kTextRowHeight * n, kListHotY);
  }
  void ClickPanelRow(int slotRows, int n) {
    scene_.ClickRow(static_cast<float>(g_slotPanelX),
                    static_cast<float>(g_slotPanelY) + kSlotRowHeight * slotRows + kTextRowHeight * n, kPanelHotY);
  }
  CEditorScene scene_;
};

struct ListCase {
  int board;
  SlotField first, second;
  int edits;  // 0: the buttons change nothing
};

class SlotListColumns : public SlotEditing, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SlotListColumns, PlusAndMinusStepByOneOrElevenWithEitherShift) {
  const ListCase& c = GetParam();
  std::vector<BackdropLayout> records = PlainLayout(4);
  Open(records);
  scene_.field().Settings->BoardHeight = c.board;
  const BackdropLayout before = table();
  ClickListButton(1, 0, 1);
  scene_.HoldShift(1, 0);
  ClickListButton(1, 0, 1);
  scene_.HoldShift(0, 1);
  ClickListButton(1, 1, 0);
  scene_.HoldShift(0, 0);
  ClickListButton(1, 1, 0);
  if (!c.edits) {
    EXPECT_EQ(std::memcmp(&before, &table(), sizeof before), 0);
    EXPECT_EQ(scene_.backdrop().editedFields[1], 0u);
    return;
  }
  EXPECT_EQ(SlotFieldOf(table(), c.first, 1), SlotFieldOf(records[0], c.first, 1) + 12);
  EXPECT_EQ(SlotFieldOf(table(), c.second, 1), SlotFieldOf(records[0], c.second, 1) - 12);
  EXPECT_EQ(scene_.backdrop().editedFields[1], (1u << c.first) | (1u << c.second));
  EXPECT_EQ(scene_.backdrop().editedFields[0], 0u);
}

INSTANTIATE_TEST_SUITE_P(BoardHeights, SlotListColumns,
                         ::testing::Values(ListCase{0, kFieldX, kFieldY, 1}, ListCase{1, kFieldDy1, kFieldDh1, 1},
                                           ListCase{2, kFieldDy2, kFieldDh2, 1}, ListCase{3, kFieldX, kFieldY, 0}));

TEST_F(SlotEditing, TheListTurnsPagesFoldsAndOpens) {
  Open(PlainLayout(7));
  CGame& game = scene_.game();
  ClickListRow(3, 0);  // next
  EXPECT_EQ(game.slotListPage, 1);
  ClickListRow(3, 0);  // next: page 1 is full and slot 6 follows
  EXPECT_EQ(game.slotListPage, 2);
  ClickListRow(1, 0);  // page 2 holds slot 6 alone: previous
  EXPECT_EQ(game.slotListPage, 1);
  ClickListRow(3, 3);  // next, previous, save, close
  EXPECT_EQ(game.slotListPage, -1);
  EXPECT_EQ(g_slotListX, 540);
  EXPECT_EQ(g_slotListY, 550);
  ClickListRow(0, 0);  // the folded list's one row
  EXPECT_EQ(game.slotListPage, 0);
  EXPECT_EQ(g_slotListX, 550);
  EXPECT_EQ(g_slotListY, 10);
}

TEST_F(SlotEditing, ThePanelStepsThroughItsSlotsFoldsAndOpensOnItsPage) {
  std::vector<BackdropLayout> records = PlainLayout(3);
  for (int k = 0; k < 3; ++k) records[0].frameCount[k] = 2;
  Open(records);
  CGame& game = scene_.game();
  game.slotPanelPage = 2;
  scene_.Frame();
  EXPECT_EQ(g_slotPanelCount, 3);
  EXPECT_EQ(g_slotPanelShownSlot, 0);
  ClickPanelRow(1, 1);  // under the page row: next slot
  EXPECT_EQ(game.slotPanelItem, 2);
  ClickPanelRow(1, 2);  // previous slot
  EXPECT_EQ(game.slotPanelItem, 1);
  ClickPanelRow(1, 2);  // next, rebuild
  EXPECT_EQ(g_nextScreen, 20);
  ClickPanelRow(1, 3);  // next, rebuild, request
  EXPECT_EQ(g_editorRequest, 1);
  ClickPanelRow(1, 4);  // next, rebuild, request, close
  EXPECT_EQ(game.slotPanelPage, -1);
  EXPECT_EQ(g_slotPanelSavedPage, 2);
  EXPECT_EQ(g_slotPanelX, 5);
  EXPECT_EQ(g_slotPanelY, 520);
  ClickPanelRow(0, 0);  // the folded panel's first row opens it
  EXPECT_EQ(game.slotPanelPage, 2);
  EXPECT_EQ(g_slotPanelX, 10);
  EXPECT_EQ(g_slotPanelY, 10);
  // The page row's buttons turn the pages round and start at the first slot again.
  game.slotPanelItem = 3;
  scene_.ClickAt(Scaled(g_slotPanelX + kPagePlusX) + 2, Scaled(g_slotPanelY + kSlotRowHeight + kPageButtonY) + 2);
  EXPECT_EQ(game.slotPanelPage, 3);
  EXPECT_EQ(game.slotPanelItem, 1);
}

struct PanelCase {
  const char* name;
  int page;
  int treatment;  // of slot 0
  SlotField field;
  int start, plus, shift, expected;
};

class SlotPanelPages : public SlotEditing, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(SlotPanelPages, APressStepsTheValueAndWraps) {
  const PanelCase& c = GetParam();
  std::vector<BackdropLayout> records = PlainLayout(2);
  records[0].treatment[0] = c.treatment;
  records[0].frameCount[0] = 2;
  records[0].placement[0].translucent = 1;
  Open(records);
  scene_.game().slotPanelPage = c.page;
  SlotFieldOf(table(), c.field, 0) = c.start;
  scene_.Frame();
  ASSERT_EQ(g_slotPanelShownSlot, 0);
  scene_.HoldShift(0, c.shift);
  ClickPanelButton(c.plus);
  scene_.HoldShift(0, 0);
  EXPECT_EQ(SlotFieldOf(table(), c.field, 0), c.expected);
  EXPECT_TRUE(scene_.backdrop().editedFields[0] & (1u << c.field));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SlotPanelPages,
    ::testing::Values(PanelCase{"Drift200Wraps", 1, kSlotDriftMirrored, kFieldDriftSpeed, 200, 1, 0, 0},
                      PanelCase{"Drift0Wraps", 1, kSlotDriftMirrored, kFieldDriftSpeed, 0, 0, 0, 200},
                      PanelCase{"DriftShiftTen", 1, kSlotDriftMirrored, kFieldDriftSpeed, 5, 1, 1, 15},
                      PanelCase{"RiseShiftWraps", 1, kSlotRiseMirrored, kFieldRiseSpeed, 5, 0, 1, 200},
                      PanelCase{"Rate49Up", 2, 0, kFieldAnimationRate, 49, 1, 0, 50},
                      PanelCase{"Rate50Wraps", 2, 0, kFieldAnimationRate, 50, 1, 0, -10},
                      PanelCase{"RateMinus10Wraps", 2, 0, kFieldAnimationRate, -10, 0, 0, 49},
                      PanelCase{"Rate50ShiftLeavesTheRange", 2, 0, kFieldAnimationRate, 50, 1, 1, -1},
                      PanelCase{"RateShiftDown", 2, 0, kFieldAnimationRate, 0, 0, 1, -10},
                      PanelCase{"TranslucentToOpaque", 3, 0, kFieldTranslucent, 1, 0, 0, 0}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(SlotEditing, ASlotTurnedOpaqueStaysOnTheTranslucencyPage) {
  std::vector<BackdropLayout> records = PlainLayout(3);
  records[0].placement[1].translucent = 1;
  Open(records);
  scene_.game().slotPanelPage = 3;
  scene_.Frame();
  ASSERT_EQ(g_slotPanelCount, 1);
  ASSERT_EQ(g_slotPanelShownSlot, 1);
  ClickPanelButton(0);
  EXPECT_EQ(table().placement[1].translucent, 0);
  EXPECT_EQ(scene_.backdrop().translucencyListed[1], 1);
  scene_.Frame();
  EXPECT_EQ(g_slotPanelCount, 1);
  EXPECT_EQ(g_slotPanelShownSlot, 1);
}

TEST_F(SlotEditing, PageZeroStepsAlternativesThenTheVariantsThatOfferTheSlotThenRandom) {
  std::vector<BackdropLayout> records = PlainLayout(2);
  records[0].placement[0].alternatives = 1;
  // Slot 0 is offered by variants 2 (one alternative more) and 5 (two), and record 9 offers it too.
  for (int v : {2, 5, 9}) {
    records[v].placement[0] = records[0].placement[0];
    records[v].frameWidth[0] = records[v].frameHeight[0] = 16;
    records[v].shownWidth[0] = records[v].shownHeight[0] = 16;
  }
  records[5].placement[0].alternatives = 2;
  Open(records);
  CBackdrop& b = scene_.backdrop();
  b.variantChoice[0] = b.alternativeChoice[0] = -1;
  scene_.game().slotPanelPage = 0;
  scene_.Frame();
  ASSERT_EQ(g_slotPanelShownSlot, 0);
  std::vector<std::pair<int, int>> steps;
  for (int k = 0; k < 8; ++k) {
    ClickPanelButton(1);
    steps.emplace_back(b.variantChoice[0], b.alternativeChoice[0]);
  }
  const std::vector<std::pair<int, int>> upwards = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {5, 0}, {5, 1}, {5, 2}, {9, 0}};
  EXPECT_EQ(steps, upwards);
  EXPECT_EQ(b.variantChosen[0][1], 9);  // the slot was built again from the variant
  // Past the last record there is no variant: random.
  ClickPanelButton(1);
  ClickPanelButton(1);
  EXPECT_EQ(b.variantChoice[0], -1);
  EXPECT_EQ(b.alternativeChoice[0], -1);
  // Down from alternative 0 of variant 5: variant 4's last alternative (it offers none).
  b.variantChoice[0] = 5;
  b.alternativeChoice[0] = 0;
  b.Release(0, 0);
  b.Build(-1, 0, 0);
  ClickPanelButton(0);
  EXPECT_EQ(b.variantChoice[0], 4);
  EXPECT_EQ(b.alternativeChoice[0], 0);
  // The left Shift goes to the next variant at once.
  b.variantChoice[0] = 0;
  b.alternativeChoice[0] = 0;
  b.Release(0, 0);
  b.Build(-1, 0, 0);
  scene_.HoldShift(1, 0);
  ClickPanelButton(1);
  scene_.HoldShift(0, 0);
  EXPECT_EQ(b.variantChoice[0], 2);
  EXPECT_EQ(b.alternativeChoice[0], 0);
}

TEST_F(SlotEditing, TheSaveWritesEachSlotAsEditedIntoItsRecord) {
  std::vector<BackdropLayout> records = PlainLayout(3);
  records[0].frameCount[0] = 2;
  records[0].animationRate[0] = 5;
  // Slot 1 is built from variant 3.
  records[3].placement[1] = records[0].placement[1];
  records[3].x[1] = 300;
  records[3].y[1] = 40;
  records[3].frameWidth[1] = records[3].frameHeight[1] = 16;
  records[3].shownWidth[1] = records[3].shownHeight[1] = 16;
  CBackdrop& b = scene_.backdrop();
  b.variantChoice[1] = 3;
  Open(records);
  ASSERT_EQ(b.variantChosen[1][1], 3);
  // What a build outside the editor sets for the run (a weather's animation) is not the slot's.
  table().animationKind[2] = kSlotLoop;
  table().animationRate[2] = 2;
  ClickListButton(0, 0, 1);  // slot 0: x + 1
  scene_.HoldShift(1, 0);
  ClickListButton(1, 1, 0);  // slot 1: y - 11
  scene_.HoldShift(0, 0);
  scene_.game().slotPanelPage = 2;
  scene_.Frame();
  ClickPanelButton(1);  // slot 0's rate + 1
  g_nextScreen = -1;
  ClickListRow(3, 0);  // save (slot 0 to 2 fill the page, no slot follows)
  std::vector<BackdropLayout> expected = records;
  expected[0].x[0] += 1;
  expected[0].animationRate[0] = 6;
  expected[3].y[1] -= 11;
  const std::vector<uint8_t> written = ReadBytes(kLayoutFile);
  EXPECT_EQ(written.size(), static_cast<size_t>(kLayoutFileBytes));
  EXPECT_EQ(written, Encoded(expected.data()));
  EXPECT_EQ(std::memcmp(b.layout, expected.data(), sizeof b.layout), 0);
  EXPECT_EQ(g_nextScreen, 20);
  EXPECT_EQ(g_clickLatch, 0);
  // Nothing but the layout file and the pictures' folders is left.
  EXPECT_EQ(scene_.fixture().folder().Entries(), (std::vector<std::string>{"fixture.bdl", "gfx", "sfx", "test.log"}));
}

TEST_F(SlotEditing, ASaveThatCannotBeMadeIsReportedAndKeepsTheEdits) {
  std::vector<BackdropLayout> records = PlainLayout(2);
  Open(records);
  CBackdrop& b = scene_.backdrop();
  const std::vector<uint8_t> before = ReadBytes(kLayoutFile);
  char status[160];
  struct Case {
    const char* what;
    int32_t x;
    const char* says;
  };
  // A file that cannot be replaced, and a value the backdrop would refuse when it reads the file.
  BlockReplacingWrite(scene_.fixture().folder().Path(kLayoutFile));
  for (const Case& c : {Case{"blocked", 7, "Not saved: cannot write fixture.bdl"},
                        Case{"out of bounds", 9000, "Not saved: record 0 slot 0: x (9000)"}}) {
    SetEditedSlotField(b, 0, kFieldX, c.x);
    g_nextScreen = -1;
    EXPECT_EQ(SaveEditedLayout(b, status, sizeof status), 0) << c.what;
    EXPECT_STREQ(status, c.says);
    EXPECT_EQ(g_nextScreen, -1) << c.what;
    EXPECT_EQ(table().x[0], c.x) << c.what;
    EXPECT_EQ(std::memcmp(b.layout, records.data(), sizeof b.layout), 0) << c.what;
    EXPECT_EQ(ReadBytes(kLayoutFile), before) << c.what;
  }
  // A theme whose file was not read whole has nothing to save: its empty records would replace it.
  b.layoutTheme = -1;
  EXPECT_EQ(SaveEditedLayout(b, status, sizeof status), 0);
  EXPECT_STREQ(status, "Not saved: no layout of this theme is loaded");
}

TEST(SlotPanelDrag, APanelDraggedAt1024StaysUnderThePointer) {
  CEditorScene scene(1024, 768);
  std::vector<BackdropLayout> records = PlainLayout(2);
  records[0].frameCount[0] = 2;
  scene.OpenOn(kModePictureSlots, records.data());
  scene.game().slotPanelPage = 2;
  scene.Frame();
  const int startX = Scaled(g_slotPanelX), startY = Scaled(g_slotPanelY);
  // Taken by its thumbnail's corner, where no row or button is.
  int px = startX + 4, py = startY + 40;
  scene.PointAt(px, py);
  g_mouseState.buttons[0] = 0x80;
  g_clickLatch = 1;
  scene.Frame();
  for (int k = 0; k < 10; ++k) {
    px += 23;
    py += 11;
    scene.PointAt(px, py);
    scene.Frame();
    EXPECT_NEAR(Scaled(g_slotPanelX) - px, startX - (startX + 4), 1) << k;
    EXPECT_NEAR(Scaled(g_slotPanelY) - py, startY - (startY + 40), 1) << k;
  }
  EXPECT_EQ(g_editorDragState, 2);
  g_mouseState.buttons[0] = 0;
  scene.Frame();
  EXPECT_EQ(g_editorDragState, 0);
}

TEST(SlotThumbnails, EveryPictureFitsItsBoxInsideTheRow) {
  for (int w = 1; w <= 160; w += 3)
    for (int h = 1; h <= 160; h += 3) {
      const ThumbnailBox box = FitThumbnail(w, h);
      ASSERT_LE(box.width, kThumbWidth) << w << " x " << h;
      ASSERT_LE(box.height, kThumbHeight) << w << " x " << h;
      ASSERT_LE(static_cast<float>(box.offsetY) + box.height, kSlotRowHeight) << w << " x " << h;
    }
  // The four cases: wide and low, wide and high, narrow, tall and wide.
  struct Case {
    int w, h;
    float width, height;
    int offsetY;
  };
  for (const Case& c : {Case{100, 30, kThumbWidth, 30 * kThumbSmall, kThumbLowY},
                        Case{100, 80, kThumbWidth, 0.8f * kThumbHeight, kThumbHighY},
                        Case{40, 50, 40 * kThumbSmall, kThumbHeight, kThumbHighY},
                        Case{60, 120, 0.5f * kThumbWidth, kThumbHeight, kThumbHighY}}) {
    const ThumbnailBox box = FitThumbnail(c.w, c.h);
    EXPECT_FLOAT_EQ(box.width, c.width) << c.w << " x " << c.h;
    EXPECT_FLOAT_EQ(box.height, c.height) << c.w << " x " << c.h;
    EXPECT_EQ(box.offsetY, c.offsetY) << c.w << " x " << c.h;
  }
}

TEST_F(SlotEditing, ASlotOfNoSizeDrawsNoThumbnail) {
  Open(PlainLayout(1));
  Sprite empty = scene_.backdrop().sprites[0];
  empty.width = 0;
  DrawThumbnail(scene_.game(), &empty, 15.0f, 10.0f);
  EXPECT_EQ(scene_.game().thumbnailSprite.frames[0], nullptr);
  empty.width = 16;
  empty.height = 0;
  DrawThumbnail(scene_.game(), &empty, 15.0f, 10.0f);
  EXPECT_EQ(scene_.game().thumbnailSprite.frames[0], nullptr);
}

}  // namespace
