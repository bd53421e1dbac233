// The front-end object: its words after construction, the menu text's release, the text tables and
// the main menu's item table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FrontEndTestSupport.h"
#include "GamePointer.h"
#include "MenuItems.h"
#include "ScoreTables.h"
#include "TableList.h"

namespace {

// Gives 1 if a zero byte lies within the first size bytes. The tables are fixed-size slots, so
// this is asked before a string compare or strlen, which would otherwise run on into the next
// slot.
int EndsWithin(const char* text, int size) { return std::memchr(text, 0, size) != nullptr; }

TEST(FrontEndObject, ConstructionGivesEveryWordItsValue) {
  // The globals are first set to values the constructor must not leave, so 0 and 52 below can only
  // come from the construction itself and not from an earlier test.
  g_customLayoutCount = 7;
  g_pointerView.width = g_pointerView.height = 33;
  CFrontEnd front;
  EXPECT_EQ(g_customLayoutCount, 0);
  EXPECT_EQ(g_pointerView.width, 52);
  EXPECT_EQ(g_pointerView.height, 52);
  EXPECT_EQ(front.MenuTextAlive, 1);
  EXPECT_EQ(front.ButtonsLoaded, 1);
  EXPECT_EQ(front.SettingsReturnMode, 2);
  EXPECT_EQ(front.MenuLayoutWidth, 510);
  EXPECT_EQ(front.MenuLayoutHeight, 20);
  EXPECT_EQ(front.ProfilePopupState, 0);
  EXPECT_EQ(front.MascotSetState, 0);
  EXPECT_EQ(front.MascotIndex, 0);
  EXPECT_EQ(front.TableChooserView, 0);
  // The words the design leaves unset have safe values: no card game chosen, no item hovered, the
  // first player and the keyboard shown, the first dominoes preset waiting to be taken.
  EXPECT_EQ(front.ChosenCardMode, -100);
  EXPECT_EQ(front.HoveredMenuItem, -1);
  EXPECT_EQ(front.ControlsPlayer, 0);
  EXPECT_EQ(front.ControlsDevice, kShownKeyboard);
  EXPECT_EQ(front.TableListPosition, 0);
  const int32_t preset[kDominoesSetupWords] = {0, 0, 5, 4, 1};
  // The preset is an array of plain 32-bit words without padding, so one memcmp compares all five
  // at once.
  EXPECT_EQ(std::memcmp(front.DominoesSetup, preset, sizeof preset), 0);
  for (float progress : front.ProfileProgress) EXPECT_EQ(progress, 0.0f);
  // The codes of the lists lie one after another in a single array, so list 1 starts
  // kTimeTrialListEntries words in. With eleven rows a list, words 11..21 must repeat words 0..10.
  for (int row = 0; row < kTimeTrialListEntries; ++row)
    EXPECT_EQ(front.TimeTrialCodes[kTimeTrialListEntries + row], front.TimeTrialCodes[row]) << "list 1 row " << row;
  for (const BindingRecord& record : front.PlayerBindings) EXPECT_EQ(record.kind, 0);
  EXPECT_EQ(front.OptionButtons[0].frameCount, 0);
}

// Lists 0 and 1 share one shuffled order of the codes 2..12, while lists 2 and 3 simply count on:
// row 0 of list 2 is 13 and its row 10 is 23, then list 3 runs from 24 to 34. A list or row
// outside the table gives 0, which is no row's code, so a caller can tell the two apart.
TEST(FrontEndObject, TimeTrialCodesOfTheFourLists) {
  const int firstList[kTimeTrialListEntries] = {6, 2, 3, 7, 8, 4, 5, 9, 10, 11, 12};
  for (int row = 0; row < kTimeTrialListEntries; ++row) {
    EXPECT_EQ(TimeTrialCodeOf(0, row), firstList[row]);
    EXPECT_EQ(TimeTrialCodeOf(1, row), firstList[row]);
    EXPECT_EQ(TimeTrialCodeOf(2, row), 13 + row);
    EXPECT_EQ(TimeTrialCodeOf(3, row), 24 + row);
  }
  EXPECT_EQ(TimeTrialCodeOf(4, 0), 0);
  EXPECT_EQ(TimeTrialCodeOf(0, 11), 0);
  EXPECT_EQ(TimeTrialCodeOf(-1, 0), 0);
}

// MenuTextAlive is 1 from construction and guards the release: the first call hides the slots and
// clears the word, and a later call finds 0 and leaves the layer alone.
TEST(FrontEndObject, MenuTextIsReleasedOnce) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  front.MenuText.RenderSlot("Play", 10, 10, 1, 0);
  front.ReleaseMenuText();
  EXPECT_EQ(front.MenuTextAlive, 0);
  EXPECT_EQ(front.MenuText.slots[0]->shown, 0);
  // The slot is shown again by hand, because a second release could not be noticed on a slot that
  // is already hidden.
  front.MenuText.RenderSlot("Play", 10, 10, 1, 0);
  front.ReleaseMenuText();
  EXPECT_EQ(front.MenuText.slots[0]->shown, 1) << "a second release touched the layer";
}

TEST(FrontEndTexts, EveryTableIsFilledWithOneNameAGame) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  // With -1 every table is filled. The scene is made without art here, so its constructor has not
  // built the texts already.
  front.BuildTexts(-1);
  for (int position = 0; position < kGameNameTexts; ++position) {
    // An assertion and not an expectation: the string compare after it needs a terminated slot.
    ASSERT_TRUE(EndsWithin(front.GameNameTexts[position], kTextSlotBytes));
    EXPECT_STREQ(front.GameNameTexts[position], MainTableTitle(ListPositionTable(kFullListOrder, position)))
        << "position " << position;
    EXPECT_NE(front.GameNameTexts[position][0], 0) << "position " << position;
  }
  for (int position = 0; position < kShortNameTexts; ++position)
    EXPECT_STREQ(front.ShortNameTexts[position], MainTableTitle(ListPositionTable(kShortListOrder, position)));
  // A trial code is two more than the index of its title, so the smallest code, 2, names title 0.
  // Entry 0 holds code 6 and must read as title 4.
  for (int entry = 0; entry < kTimeTrialTexts; ++entry)
    EXPECT_STREQ(front.TimeTrialTexts[entry], TrialTableTitle(front.TimeTrialCodes[entry] - 2)) << "entry " << entry;
  // The terminator is looked for before the first character, and one unterminated or empty slot
  // fails the whole table.
  auto allFilled = [](const TextSlotText* texts, int count) {
    for (int i = 0; i < count; ++i)
      if (!EndsWithin(texts[i], kTextSlotBytes) || texts[i][0] == 0) return 0;
    return 1;
  };
  EXPECT_TRUE(allFilled(front.CardChooserTexts, kCardChooserTexts));
  EXPECT_TRUE(allFilled(front.InfoTexts, kInfoTabTexts));
  EXPECT_TRUE(allFilled(front.CaptionTexts, kCaptionTexts));
  EXPECT_TRUE(allFilled(front.DominoesNames, kDominoesVariants));
  EXPECT_TRUE(allFilled(g_scoreBrowserTitles, kScoreBrowserTitles));
  for (const char* description : front.DominoesDescriptions) {
    ASSERT_TRUE(EndsWithin(description, kDominoesDescriptionBytes));
    EXPECT_GT(std::strlen(description), 100u);
  }
  // The score browser keeps three kinds of title in one array. These three samples pin its layout:
  // main titles start at 0, trial titles at 56, and index 70 is already mini title 4.
  EXPECT_STREQ(g_scoreBrowserTitles[0], MainTableTitle(0));
  EXPECT_STREQ(g_scoreBrowserTitles[56], TrialTableTitle(0));
  EXPECT_STREQ(g_scoreBrowserTitles[70], MiniTableTitle(4));
}

TEST(FrontEndTexts, TheMenuItemsAreRenderedWithTheSwitchesOff) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  front.BuildTexts(-1);
  for (int item = 0; item < kMenuItemCount; ++item) {
    EXPECT_EQ(front.MenuText.slots[item]->shown, 1) << "item " << item;
    // Being shown and being enabled are separate: item 9 and the sub-menu are rendered with the
    // rest but start switched off. A frame of the main menu turns the sub-menu on later.
    const int off = item == 9 || (item >= kMenuSubFirst && item <= kMenuSubLast);
    EXPECT_EQ(front.MenuText.slotEnabled[item], off ? 0 : 1) << "item " << item;
  }
  // The sub-menu and the quit item are smaller and larger than the main column.
  EXPECT_LT(front.MenuText.slots[14]->textSize, front.MenuText.slots[0]->textSize);
  EXPECT_GT(front.MenuText.slots[12]->textSize, front.MenuText.slots[0]->textSize);
}

TEST(FrontEndTexts, RefillingTheGameNamesTouchesNothingElse) {
  CFrontEndScene scene;
  CFrontEnd& front = scene.front();
  front.BuildTexts(-1);
  // Each marker is a text that no table would produce. Position 3 lies in the part that is
  // refilled and position 40 beyond it, and the other two stand for whole tables that must be left
  // alone.
  std::strcpy(front.GameNameTexts[3], "old");
  std::strcpy(front.GameNameTexts[40], "variant");
  std::strcpy(front.ShortNameTexts[0], "short");
  std::strcpy(front.CardChooserTexts[0], "cards");
  // A copy, not a reference, since the checks below would otherwise compare the slot with itself.
  const TextSlot before = *front.MenuText.slots[0];
  // The argument is not the position to refill: 20 renews position 3 too. What matters is that it
  // is not -1, which would rebuild everything and wipe the markers.
  front.BuildTexts(20);
  EXPECT_STREQ(front.GameNameTexts[3], MainTableTitle(ListPositionTable(kFullListOrder, 3)));
  EXPECT_STREQ(front.GameNameTexts[40], "variant") << "positions 36..57 are not refilled";
  EXPECT_STREQ(front.ShortNameTexts[0], "short");
  EXPECT_STREQ(front.CardChooserTexts[0], "cards");
  EXPECT_EQ(front.MenuText.slots[0]->x, before.x);
  EXPECT_EQ(front.MenuText.slots[0]->textSize, before.textSize);
  front.BuildTexts(7);
  EXPECT_STREQ(front.GameNameTexts[40], "variant");
}

// The item table: where each item's left button leads and which help topic its right button opens.
TEST(MainMenuItems, EachItemLeadsWhereTheMenuSays) {
  // One expected row of the table. Item 0, for example, leads to screen 29 on the left button and
  // opens help topic 6 on the right.
  struct Row {
    int item;
    int screen, subChoice, topic;
  };
  // Items without a screen (2, 9, 10 and 12) do their work in the menu itself. An item without a
  // topic of its own treats the right button as the left.
  const int same = kRightActsAsLeft, none = kNoScreen;
  const Row rows[] = {
      {0, 29, 0, 6},    {1, 28, 0, 0},     {2, none, 0, 8},   {3, 32, 0, 4},    {4, 30, 0, 9},
      {5, 11, 0, same}, {6, 35, 0, same},  {7, 36, 0, same},  {8, 31, 0, same}, {9, none, 0, same},
      {10, none, 0, same}, {11, 33, 0, 2}, {12, none, 0, same}, {13, 40, 0, same}, {14, 26, 1, same},
      {15, 26, 0, same}, {16, 26, 2, same}, {17, 26, 3, same}, {18, 26, 4, same}, {19, 130, 0, same},
  };
  for (const Row& row : rows) {
    const MenuItemRow& item = kMenuItems[row.item];
    EXPECT_EQ(item.screen, row.screen) << "item " << row.item;
    EXPECT_EQ(item.subChoice, row.subChoice) << "item " << row.item;
    EXPECT_EQ(item.helpTopic, row.topic) << "item " << row.item;
    EXPECT_NE(item.caption[0], 0);
  }
  // The two list switches share their place: only one is ever shown.
  EXPECT_EQ(kMenuItems[9].place.x, kMenuItems[10].place.x);
  EXPECT_EQ(kMenuItems[9].place.y, kMenuItems[10].place.y);
}

}  // namespace
