// The table designer: the empty design, the fields' limits and words as tables, adding rows, the
// pile panel's place and pages, the pile keys, the table settings and the name, saving (with its
// refusals) and loading, and a design made through the mouse played by the custom table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ArrowSprites.h"
#include "CardTestSupport.h"
#include "CustomTable.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "HostFiles.h"
#include "Input.h"
#include "StoredLayouts.h"
#include "TableDesigner.h"
#include "TableTestSupport.h"
#include "TestFixtures.h"

namespace {

constexpr int kKeyEscape = 0x01, kKeyEnter = 0x1C, kKeyLeftCtrl = 0x1D, kKeyDelete = 0xD3;
constexpr int kKeyC = 0x2E, kKeyV = 0x2F, kKeyA = 0x1E, kKeyB = 0x30;

class TableDesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    LoadArrowSprites();
    g_frameRate = 60.0f;
    g_nextScreen = -1;
    ReleaseTableInput();
    PointerAt(790, 590);
    g_designerReset = 1;
    g_designerSavedPath[0] = '\0';
    g_designerNotice[0] = '\0';
    g_addPileCount = 1;
    g_addPileX = 20;
    g_addPileY = 60;
    g_addPileSpacing = 20;
    std::snprintf(g_layoutPathTexts[0], sizeof g_layoutPathTexts[0], "%s", folder_.Path("tables").c_str());
    table().designerLoadRequest = 0;
    ASSERT_EQ(Frame(), 1);  // the first frame empties the design
  }
  void TearDown() override {
    ReleaseTableInput();
    ReleaseArrowSprites();
    g_layoutPath = nullptr;
    g_nextScreen = -1;
    std::snprintf(g_layoutPathTexts[0], sizeof g_layoutPathTexts[0], "%s", "tables");
  }
  CCardTable& table() { return scene_.table(); }
  // One frame, saving into the test's folder (the path texts' folder); the loop's end of a click.
  int Frame() {
    const int result = table().RunTableDesigner(1);
    if (!g_mouseState.buttons[0] && !g_mouseState.buttons[1]) g_clickLatch = 0;
    g_newKeyLatch = 0;
    return result;
  }
  // A click at display pixel (x, y) with the button (0 left, 1 right): pressed for a frame, let go
  // for a frame. The result of the pressed frame.
  int Click(int x, int y, int button = 0) {
    PointerAt(x, y);
    HoldButtons(button == 0, button == 1);
    const int result = Frame();
    HoldButtons(0, 0);
    Frame();
    return result;
  }
  // A key pressed for one frame, with Ctrl when asked.
  int Key(int code, int ctrl = 0) {
    if (ctrl) g_keyState[kKeyLeftCtrl] = 0x80;
    g_keyState[code] = 0x80;
    g_keyWentDown[code] = 1;
    g_newKeyLatch = 1;
    const int result = Frame();
    g_keyState[code] = 0;
    g_keyWentDown[code] = 0;
    g_keyState[kKeyLeftCtrl] = 0;
    return result;
  }
  // The raising (0) or lowering (1) arrow of field n on a field page, at the panel's place.
  void ClickFieldArrow(int n, int lower) {
    Click(g_designerPanelX + (lower ? 140 : 100) + 5, g_designerPanelY + 150 + 67 * n + 5);
  }
  // A row of `count` piles at (x, y) with the gap, rightward.
  void AddRow(int count, int x, int y, int gap) {
    g_addPileCount = count;
    g_addPileX = x;
    g_addPileY = y;
    g_addPileSpacing = gap;
    AddDesignerRow(table(), kAddRowRightward);
  }
  // Opens the pile panel on pile `index` by a right click on it.
  void ChoosePile(int index) {
    const CCardPile& pile = table().piles[index];
    Click(static_cast<int>(pile.x) + 30, static_cast<int>(pile.y) + 50, 1);
  }
  const DesignerField& Field(int page, int n) { return FindDesignerPage(page)->fields[n]; }
  CCardScene scene_{800, 600, CardArt::kGenerated, true};
  CTempFolder folder_{"designer"};
};

TEST_F(TableDesignerTest, TheResetEmptiesEveryPileSlot) {
  TableLayout& layout = table().layout;
  AddRow(5, 0, 100, 10);
  std::snprintf(layout.name, sizeof layout.name, "%s", "Old");
  layout.decks = 3;
  layout.rulesEnforced = 1;
  for (int k : {3, 152, 159}) {
    layout.piles[k].dealCount = 9;
    layout.piles[k].type = kPileStock;
    layout.piles[k].text[0] = 'x';
    layout.rules[k].words[kRuleSuit] = 0;
    table().piles[k].values[kValueMarginV] = 7;
  }
  g_designerReset = 1;
  Frame();
  EXPECT_EQ(layout.pileCount, 0);
  EXPECT_EQ(layout.decks, 1);
  EXPECT_EQ(layout.rulesEnforced, 0);
  EXPECT_EQ(layout.name[0], '\0');
  EXPECT_EQ(layout.description[0], '\0');
  EXPECT_EQ(layout.rankOrder[0], 14);
  for (int i = 1; i < kRankOrderWords; ++i) EXPECT_EQ(layout.rankOrder[i], i + 1);
  // Slots past 151 too, so a pile added there never takes an earlier design's settings.
  for (int k : {3, 152, 159}) {
    EXPECT_EQ(layout.piles[k].dealCount, 0) << k;
    EXPECT_EQ(layout.piles[k].type, 0) << k;
    EXPECT_EQ(layout.piles[k].text[0], '\0') << k;
    EXPECT_EQ(table().piles[k].values[kValueMarginV], 0) << k;
    EXPECT_EQ(table().piles[k].values[kValueRefillLimit], -1) << k;
    const int32_t* words = layout.rules[k].words;
    const int defaults[] = {-4, 0, 3, 0, 0, 0, -1, -1, -4, -1, -1, -4, 0, -1, 0};
    for (int w = 0; w < 15; ++w) EXPECT_EQ(words[w], defaults[w]) << k << " word " << w;
  }
}

TEST_F(TableDesignerTest, FieldLimitsStepAsTheirTablesSay) {
  int settingsCount = 0;
  const DesignerField* settings = DesignerSettingsFields(&settingsCount);
  ASSERT_EQ(settingsCount, 6);
  struct Case {
    const char* name;
    const DesignerField& field;
    int from, direction, to;
  };
  const Case cases[] = {
      {"group lowered from 0", Field(kDesignerPageMore, 5), 0, -1, 99},
      {"group raised from 99", Field(kDesignerPageMore, 5), 99, 1, 0},
      {"drop action raised past 3", Field(kDesignerPageMore, 2), 3, 1, 0},
      {"build step lowered from -4", Field(kDesignerPageRules1, 0), -4, -1, -4},
      {"build step raised from -4", Field(kDesignerPageRules1, 0), -4, 1, -3},
      {"build step without a top", Field(kDesignerPageRules1, 0), 40, 1, 41},
      {"empty rank tops at 14", Field(kDesignerPageRules1, 3), 14, 1, 14},
      {"spare word 4 tops at 13", Field(kDesignerPageRules1, 4), 13, 1, 13},
      {"direction wraps", Field(kDesignerPageRules1, 1), 4, 1, 0},
      {"run suit -5 raised", Field(kDesignerPageRules2, 5), -5, 1, -4},
      {"run suit lowered from -4", Field(kDesignerPageRules2, 5), -4, -1, -4},
      {"keep target raised from 2", Field(kDesignerPageRules3, 3), 2, 1, 0},
      {"keep target lowered from 0", Field(kDesignerPageRules3, 3), 0, -1, 2},
      {"series start tops at 13", Field(kDesignerPageRules4, 4), 13, 1, 13},
      {"source distance tops at 50", Field(kDesignerPageRules4, 1), 50, 1, 50},
      {"cards per click not below 0", Field(kDesignerPageValues, 1), 0, -1, 0},
      {"covered check clamped", Field(kDesignerPageValues, 3), 1, 1, 1},
      {"decks not below 1", settings[0], 1, -1, 1},
      {"decks not above 8", settings[0], 8, 1, 8},
      {"gather rank raised from 13", settings[2], 13, 1, 0},
      {"gather rank lowered from 0", settings[2], 0, -1, 13},
      {"redeals lowered from 0", settings[3], 0, -1, 0},
      {"redeals raised from 99", settings[3], 99, 1, 0},
      {"close gaps wraps", settings[4], 1, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StepDesignerValue(c.from, c.direction, c.field.limit), c.to) << c.name;
}

TEST_F(TableDesignerTest, SpecialValuesShowTheirWords) {
  struct Case {
    int page, field, value;
    const char* word;  // null: the number
  };
  const Case cases[] = {
      {kDesignerPageValues, 5, 0, "Yes"},   {kDesignerPageValues, 5, 1, "No"},  // a frame (value 3 = 0)
      {kDesignerPageMore, 4, 0, "No"},      {kDesignerPageMore, 4, 1, "Yes"},   // whole pile (value 9)
      {kDesignerPageValues, 1, 0, "None"},  {kDesignerPageValues, 1, -3, "None"},
      {kDesignerPageValues, 1, 1, nullptr}, {kDesignerPageValues, 2, -1, "All"},
      {kDesignerPageValues, 0, -1, "No limit"}, {kDesignerPageValues, 6, 10, nullptr},
      {kDesignerPageRules2, 5, -5, "No test at all"}, {kDesignerPageRules2, 2, -5, nullptr},
      {kDesignerPageRules1, 3, 14, "First dealt"}, {kDesignerPageRules1, 3, 7, nullptr},
      {kDesignerPageRules3, 1, -1, "Any"},  {kDesignerPageRules4, 0, 4, "Same group"},
  };
  for (const Case& c : cases) {
    const char* word = DesignerValueWord(Field(c.page, c.field), c.value);
    if (!c.word)
      EXPECT_EQ(word, nullptr) << c.page << "/" << c.field << " at " << c.value;
    else
      EXPECT_STREQ(word, c.word) << c.page << "/" << c.field << " at " << c.value;
  }
}

TEST_F(TableDesignerTest, RowsArePlacedEitherWayWithMarginsFromTheGap) {
  AddRow(13, 0, 200, 0);
  ASSERT_EQ(table().layout.pileCount, 13);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(table().piles[i].x, 60.0f * i);
  EXPECT_EQ(g_addPileCount, 1);
  EXPECT_EQ(table().addPilesState, kAddPilesIdle);
  g_addPileCount = 13;
  AddDesignerRow(table(), kAddRowLeftward);
  EXPECT_EQ(table().piles[13].x, 720.0f);  // the first added stands rightmost
  EXPECT_EQ(table().piles[25].x, 0.0f);
  struct Margin {
    int gap, margin;
  };
  for (const Margin& m : {Margin{21, 9}, Margin{22, 10}, Margin{-5, -3}, Margin{0, -1}}) {
    AddRow(1, 0, 0, m.gap);
    const CCardPile& pile = table().piles[table().layout.pileCount - 1];
    EXPECT_EQ(pile.values[kValueMarginV], m.margin) << m.gap;
    EXPECT_EQ(pile.values[kValueMarginH], m.margin) << m.gap;
    EXPECT_EQ(pile.values[kValueRefillLimit], -1);
    EXPECT_EQ(pile.faceUpCount, -1);
  }
  // A table stops at the most piles a saved game holds, and says so.
  for (int r = 0; r < 10; ++r) AddRow(13, 0, 300, 0);
  EXPECT_EQ(table().layout.pileCount, kDesignerMaxPiles);
  EXPECT_NE(std::string(g_designerNotice).find("100"), std::string::npos);
}

TEST_F(TableDesignerTest, ThePanelStandsBesideItsPile) {
  struct Case {
    int pileX, page, panelX;
  };
  for (const Case& c : {Case{600, 1, 505}, Case{600, 2, 505}, Case{500, 1, 595}, Case{500, 3, 405}, Case{0, 1, 95}})
    EXPECT_EQ(DesignerPanelX(c.pileX, c.page), c.panelX) << c.pileX << " page " << c.page;
}

TEST_F(TableDesignerTest, TheAddPanelStepsOnceAClickAndStopsAtItsBounds) {
  Click(40, 15);  // "Add piles"
  ASSERT_EQ(table().addPilesState, kAddPilesOpen);
  // Held for many frames, the count arrow steps once.
  PointerAt(95, 377);
  HoldButtons(1, 0);
  for (int f = 0; f < 30; ++f) Frame();
  HoldButtons(0, 0);
  Frame();
  EXPECT_EQ(g_addPileCount, 2);
  for (int k = 0; k < 20; ++k) Click(95, 377);
  EXPECT_EQ(g_addPileCount, kDesignerMaxRow);
  // The x arrow repeats while held, as fast at 30 as at 240 frames a second.
  for (float fps : {30.0f, 240.0f}) {
    g_frameRate = fps;
    g_addPileX = 100;
    PointerAt(95, 427);
    HoldButtons(1, 0);
    for (int f = 0; f < static_cast<int>(fps); ++f) Frame();  // one second
    HoldButtons(0, 0);
    Frame();
    EXPECT_NEAR(g_addPileX, 100 + 1.0f / kDesignerRepeatSeconds, 2.0f) << fps;
  }
  g_frameRate = 60.0f;
  g_addPileX = 739;
  for (int k = 0; k < 3; ++k) Click(95, 427);
  EXPECT_EQ(g_addPileX, kDesignerMaxRowX);
  g_addPileY = 499;
  for (int k = 0; k < 3; ++k) Click(95, 477);
  EXPECT_EQ(g_addPileY, kDesignerMaxRowY);
  g_addPileCount = 3;
  Click(40, 15);  // "Place the row", left to right
  EXPECT_EQ(table().layout.pileCount, 3);
  EXPECT_EQ(table().piles[0].y, 500.0f);
}

TEST_F(TableDesignerTest, TheRightButtonChoosesTheTopPileAndTheButtonsRestWhileThePanelIsOpen) {
  AddRow(1, 100, 100, 0);
  AddRow(1, 130, 120, 0);  // over the first
  ChoosePile(0);           // at (130, 150): both piles lie there
  EXPECT_EQ(g_designerSelectedPile, 1);
  EXPECT_EQ(g_designerPage, kDesignerPageFirst);
  EXPECT_EQ(g_designerPanelX, 130 + 95);
  EXPECT_EQ(g_designerPanelY, -75);
  // The top buttons do nothing while the panel is open.
  Click(40, 15);
  EXPECT_EQ(table().addPilesState, kAddPilesIdle);
  Click(420, 15);
  EXPECT_EQ(g_designerSettings, kSettingsClosed);
}

TEST_F(TableDesignerTest, TheFirstPageEditsCardsFansTypeAndPlaces) {
  AddRow(3, 0, 200, 20);
  table().piles[2].y = 200.5f;  // not on the row's whole height
  ChoosePile(0);
  const int x = g_designerPanelX, y = g_designerPanelY;
  auto arrow = [&](int row, int lower) { Click(x + (lower ? 60 : -25) + 5, y + 145 + 60 * row + 5); };
  arrow(0, 0);
  arrow(0, 0);
  EXPECT_EQ(table().piles[0].Count(), 2);
  arrow(0, 1);
  EXPECT_EQ(table().piles[0].Count(), 1);
  const int fanDx = table().piles[0].fanDx;
  table().piles[0].fanDy = 0;
  arrow(1, 1);
  EXPECT_EQ(table().piles[0].fanDy, 0);
  EXPECT_EQ(table().piles[0].fanDx, fanDx);
  arrow(3, 1);
  EXPECT_EQ(table().piles[0].type, 3);  // wraps below 0
  arrow(4, 0);
  EXPECT_EQ(table().piles[0].x, kDesignerPositionStep);
  // The row's height moves the piles at exactly the old whole y.
  arrow(6, 0);
  EXPECT_EQ(table().piles[0].y, 200.0f + kDesignerRowStep);
  EXPECT_EQ(table().piles[1].y, 200.0f + kDesignerRowStep);
  EXPECT_EQ(table().piles[2].y, 200.5f);
}

TEST_F(TableDesignerTest, ThePileKeysCopyPasteAndDeleteAndWalk) {
  AddRow(3, 0, 100, 20);
  CCardPile& source = table().piles[0];
  source.fanDx = 15;
  source.fanDy = 0;
  source.type = kPileGathering;
  source.values[kValueGroup] = 7;
  table().layout.rules[0].words[kRuleSuit] = 1;
  std::snprintf(table().layout.piles[0].text, kPileTextBytes, "%s", "The foundation");
  g_designerSelectedPile = 0;
  Key(kKeyC, 1);
  ChoosePile(2);
  table().DealShoeCardToPile(&table().piles[2], 0, -1, -1);
  const float x = table().piles[2].x;
  Key(kKeyV, 1);
  const CCardPile& target = table().piles[2];
  EXPECT_EQ(target.fanDx, 15);
  EXPECT_EQ(target.fanDy, 0);
  EXPECT_EQ(target.type, kPileGathering);
  EXPECT_EQ(target.values[kValueGroup], 7);
  EXPECT_EQ(table().layout.rules[2].words[kRuleSuit], 1);
  EXPECT_STREQ(table().layout.piles[2].text, "The foundation");
  EXPECT_EQ(target.x, x);
  EXPECT_EQ(target.Count(), 1);
  // The arrow keys walk the piles with the panel.
  Key(0xCB);
  EXPECT_EQ(g_designerSelectedPile, 1);
  Key(0xCD);
  Key(0xCD);
  EXPECT_EQ(g_designerSelectedPile, 2);
  // Delete takes the last pile off, down to none.
  for (int k = 0; k < 5; ++k) Key(kKeyDelete);
  EXPECT_EQ(table().layout.pileCount, 0);
}

TEST_F(TableDesignerTest, FieldPagesStepTheirWordsAndTheirButtonsMoveBetweenPages) {
  AddRow(1, 100, 100, 20);
  ChoosePile(0);
  Click(g_designerPanelX - 20 + 5, g_designerPanelY + 555 + 5);  // "Rules"
  ASSERT_EQ(g_designerPage, kDesignerPageRules1);
  ClickFieldArrow(2, 1);
  EXPECT_EQ(table().layout.rules[0].words[kRuleSuit], 2);
  // "Next" ends the frame at once: the name's entry after it does not take the key.
  g_designerNameEdit = 1;
  PointerAt(g_designerPanelX + 20 + 5, g_designerPanelY + 512 + 5);
  HoldButtons(1, 0);
  g_keyState[kKeyA] = 0x80;
  g_keyWentDown[kKeyA] = 1;
  g_newKeyLatch = 1;
  EXPECT_EQ(table().RunTableDesigner(1), 1);
  EXPECT_EQ(g_designerPage, kDesignerPageRules2);
  EXPECT_EQ(table().layout.name[0], '\0');
  ReleaseTableInput();
  g_keyWentDown[kKeyA] = 0;
  Key(kKeyEnter);
  EXPECT_EQ(g_designerNameEdit, 0);
  // The values page, then the pile's text, which Enter closes with the text kept.
  g_designerPage = kDesignerPageValues;
  Frame();
  ClickFieldArrow(6, 0);
  EXPECT_EQ(table().piles[0].values[kValueMarginV], 10);  // a gap of 20 gave 9
  Click(g_designerPanelX - 20 + 5, g_designerPanelY + 585 + 5);  // "Pile text"
  ASSERT_EQ(g_designerPage, kDesignerPageText);
  EXPECT_EQ(g_designerTextEntry, 1);
  Key(kKeyA);
  Key(kKeyB);
  // Escape while typing leaves nothing.
  EXPECT_EQ(Key(kKeyEscape), 1);
  Key(kKeyEnter);
  EXPECT_EQ(g_designerPage, kDesignerPageValues);
  EXPECT_EQ(g_designerTextEntry, 0);
  EXPECT_STREQ(table().layout.piles[0].text, "AB");
  EXPECT_EQ(Key(kKeyEscape), 0);
  EXPECT_EQ(g_designerReset, 1);
}

TEST_F(TableDesignerTest, TheNameIsTypedUntilEnterEvenWithThePanelClosed) {
  Click(420, 15);  // "Table settings"
  ASSERT_EQ(g_designerSettings, kSettingsOpen);
  Click(100, 100);  // the name line
  EXPECT_EQ(g_designerNameEdit, 1);
  EXPECT_EQ(g_designerTextEntry, 1);
  Key(kKeyA);
  Click(625, 370);  // "Close"
  EXPECT_EQ(g_designerSettings, kSettingsClosed);
  Key(kKeyB);
  EXPECT_EQ(Key(kKeyEscape), 1);  // still typing
  Key(kKeyEnter);
  EXPECT_STREQ(table().layout.name, "AB");
  EXPECT_EQ(g_designerTextEntry, 0);
  // The name keeps to what a stored table's name holds.
  g_designerNameEdit = 1;
  for (int k = 0; k < 80; ++k) Key(kKeyA);
  EXPECT_EQ(std::strlen(table().layout.name), static_cast<size_t>(kStoredLayoutNameBytes - 1));
}

TEST_F(TableDesignerTest, ASaveWritesTheDesignAndALoadBringsItBack) {
  TableLayout& layout = table().layout;
  AddRow(2, 0, 100, 20);
  table().piles[0].x = 12.7f;
  table().piles[1].x = -3.5f;
  table().piles[1].y = 320.9f;
  for (int k = 0; k < 3; ++k) table().DealShoeCardToPile(&table().piles[1], 0, -1, -1);
  table().piles[1].values[kValueGroup] = 42;
  layout.rules[1].words[kRuleDirection] = 2;
  std::snprintf(layout.piles[1].text, kPileTextBytes, "%s", "Three cards");
  std::snprintf(layout.name, sizeof layout.name, "%s", "Two Piles");
  std::snprintf(layout.description, sizeof layout.description, "%s", "A small table");
  Click(255, 15);  // "Save"
  EXPECT_EQ(g_nextScreen, 200);
  const std::string path = folder_.Path("tables") + "/Two Piles.tbl";
  EXPECT_STREQ(g_designerSavedPath, path.c_str());
  EXPECT_EQ(HostFileSize(path.c_str()), kTableLayoutBytes);
  EXPECT_EQ(layout.pileCount, 0);  // the frame after the save started empty

  // Back in the designer through the custom table's edit entry: the same design.
  g_nextScreen = -1;
  g_layoutPath = g_designerSavedPath;
  table().designerLoadRequest = 1;
  Frame();
  EXPECT_EQ(layout.pileCount, 2);
  EXPECT_EQ(table().piles[0].x, 12.0f);
  EXPECT_EQ(table().piles[1].x, -3.0f);
  EXPECT_EQ(table().piles[1].y, 320.0f);
  EXPECT_EQ(table().piles[1].Count(), 3);
  EXPECT_EQ(table().piles[1].values[kValueGroup], 42);
  EXPECT_EQ(layout.rules[1].words[kRuleDirection], 2);
  EXPECT_STREQ(layout.piles[1].text, "Three cards");
  EXPECT_STREQ(layout.name, "Two Piles");
  EXPECT_STREQ(layout.description, "A small table");

  // And played: the custom table deals what was designed.
  CCustomTable player;
  player.saveFolder = folder_.Path("saves");
  ReleaseTableInput();
  player.Frame(table(), 0);
  EXPECT_EQ(player.play.state, kPlayPlaying);
  EXPECT_EQ(table().piles[1].x, -3.0f);
  EXPECT_EQ(table().piles[1].Count(), 3);
  EXPECT_EQ(CardsOnceProblem(table()), "");

  // A missing file keeps the layout in memory and still builds the table.
  std::snprintf(layout.name, sizeof layout.name, "%s", "Kept");
  const std::string missing = folder_.Path("missing.tbl");
  g_layoutPath = missing.c_str();
  table().designerLoadRequest = 1;
  Frame();
  EXPECT_STREQ(layout.name, "Kept");
  EXPECT_EQ(table().piles[1].Count(), 3);
}

TEST_F(TableDesignerTest, ARefusedSaveIsToldAndKeepsTheDesign) {
  TableLayout& layout = table().layout;
  AddRow(2, 0, 100, 20);
  struct Case {
    const char* name;
    int cards;   // on each of the two piles
    int decks;
    const char* told;
  };
  const Case cases[] = {
      {"", 1, 1, "name"},
      {"a..b", 1, 1, "name"},
      {"Too Many", 30, 1, "8 cards more than 1 deck"},
      {"Presets Count", 26, 1, "1 card more"},
  };
  for (const Case& c : cases) {
    std::snprintf(layout.name, sizeof layout.name, "%s", c.name);
    layout.decks = c.decks;
    layout.rules[0].words[kRulePresetRank] = std::string(c.name) == "Presets Count" ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
      table().piles[k].count = 0;
      for (int n = 0; n < c.cards; ++n) table().DealShoeCardToPile(&table().piles[k], 0, -1, -1);
    }
    EXPECT_EQ(Click(255, 15), 1) << c.name;
    EXPECT_EQ(g_nextScreen, -1) << c.name;
    EXPECT_NE(std::string(g_designerNotice).find(c.told), std::string::npos) << c.name << ": " << g_designerNotice;
    EXPECT_EQ(layout.pileCount, 2) << c.name;
  }
  // Two decks hold them.
  layout.decks = 2;
  std::snprintf(layout.name, sizeof layout.name, "%s", "Enough");
  EXPECT_EQ(Click(255, 15), 0);
  EXPECT_EQ(g_nextScreen, 200);
}

TEST_F(TableDesignerTest, ASaveThatCannotBeWrittenIsToldAndKeepsTheDesign) {
  // The folder cannot be made: a file stands where it would be (as a folder the player may not write
  // into, whoever runs the test).
  const std::string blocker = folder_.Path("blocker");
  ASSERT_EQ(HostWriteFileReplacing(blocker.c_str(), "x", 1), 1);
  std::snprintf(g_layoutPathTexts[0], sizeof g_layoutPathTexts[0], "%s/tables", blocker.c_str());
  AddRow(2, 0, 100, 20);
  std::snprintf(table().layout.name, sizeof table().layout.name, "%s", "Locked");
  EXPECT_EQ(Click(255, 15), 1);
  EXPECT_EQ(g_nextScreen, -1);
  EXPECT_EQ(table().layout.pileCount, 2);
  EXPECT_NE(std::string(g_designerNotice).find("could not be saved"), std::string::npos);
  EXPECT_EQ(g_designerReset, 0);
}

}  // namespace
