// Saved custom-table games: the file's fields at their offsets, a save and a load that give the
// table back, saves that do not belong to the table or are damaged refused with the game as it
// was, saves taken while cards are carried or in flight, and tables too big for the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "CustomTable.h"
#include "CustomTableSave.h"
#include "GameFlow.h"
#include "HostFiles.h"
#include "Input.h"
#include "TableTestSupport.h"
#include "TestFixtures.h"

namespace {

// The tests deal a small table of six piles, save it through the player into a slot file, and then
// read or patch that file as raw bytes at fixed offsets. A snapshot taken before and after a load
// shows whether the load gave the saved table back or, when it was refused, left the game alone.
// Save and load return 1 on success and 0 on refusal. The helpers address the file as an array of
// pile images followed by the face flags and the shoe.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector rather than an error, so callers check the
  // size before reading words.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The old content goes first, so a damaged copy one byte shorter than the good save leaves no
// stale last byte, and an empty vector leaves an empty file.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// There is no bounds check: at + 4 must not pass the end of the bytes. The copy keeps the host's
// byte order and needs no alignment.
int32_t WordAt(const std::vector<uint8_t>& bytes, size_t at) {
  int32_t word = 0;
  std::memcpy(&word, bytes.data() + at, 4);
  return word;
}

void PutWord(std::vector<uint8_t>& bytes, size_t at, int32_t word) { std::memcpy(bytes.data() + at, &word, 4); }

size_t PileAt(int pile) { return static_cast<size_t>(pile) * kPileImageBytes; }

// What a load may change: the piles' cards with their positions and faces, the shoe, the types.
struct TableState {
  // One inner vector per pile, in pile order, so a card that moves to another pile changes the
  // state even though the same cards are present.
  std::vector<std::vector<int>> cards, positions;
  std::vector<int> types, faces, shoe;
  bool operator==(const TableState&) const = default;
};

TableState StateOf(const CCardTable& table) {
  TableState state;
  // Work piles are left out, so cards being carried do not show in a snapshot and need their own
  // check.
  for (int i = 0; i < table.LivePileCount(); ++i) {
    // Entries past the pile's count are not copied; leftovers there cannot make two equal tables
    // differ.
    const CCardPile& pile = table.piles[i];
    state.cards.emplace_back(pile.cards, pile.cards + pile.Count());
    state.positions.emplace_back(pile.shoePositions, pile.shoePositions + pile.Count());
    state.types.push_back(pile.type);
  }
  state.faces.assign(std::begin(table.shoeFaceUp), std::end(table.shoeFaceUp));
  state.shoe.assign(std::begin(table.shoeOrder), std::end(table.shoeOrder));
  return state;
}

class CustomTableSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.ok());
    table().LoadCardGraphics();
    UseRandomSequence({9, 4, 17, 2, 33});
    // The mouse state and click latch are globals that outlive a fixture, so what an earlier test
    // left in them is cleared here.
    g_mouseState = MouseState{};
    g_clickLatch = 0;
    PointerAt(0, 0);
    player_.saveFolder = folder_.Path("saves");
    ClearLayout(layout());
    // A stock, a waste and three columns with face-down cards under one face up, and a gathering pile.
    layout().rulesEnforced = 1;
    AddPile(layout(), 40, 40, 0, kPileStock);
    const int waste = AddPile(layout(), 140, 40);
    layout().piles[waste].values[kValueCardsPerClick] = 1;
    for (int c = 0; c < 3; ++c) {
      // The columns become piles 2, 3 and 4, with 3, 4 and 5 cards at x 300, 400 and 500. Later
      // tests rely on these indices, counts and places.
      const int column = AddPile(layout(), 300 + 100 * c, 200, 3 + c);
      layout().piles[column].faceUpCount = 1;
      // Just pile 4 gets drop action 1, which sends a card dropped on it to the gathering pile;
      // the test of saving in mid-move needs this.
      layout().piles[column].values[kValueDropAction] = c == 2 ? 1 : 0;
    }
    AddPile(layout(), 680, 40, 0, kPileGathering);
    // The layout must be complete by now, since the piles are set up from it.
    table().SetupFromLayout(2);
    // A save is refused while the state is kPlayDealing, so the tests start in play.
    player_.play.state = kPlayPlaying;
    ASSERT_EQ(CardsOnceProblem(table()), "");
  }
  CCardTable& table() { return scene_.table(); }
  TableLayout& layout() { return scene_.table().layout; }
  std::string Slot() const { return player_.SlotPath(1); }
  int Save() { return player_.SaveGame(table(), Slot(), "saved"); }
  int Load() { return player_.LoadGame(table(), Slot(), "loaded"); }
  CCardScene scene_;
  CTempFolder folder_{"tablesave"};
  CCustomTable player_;
};

TEST_F(CustomTableSaveTest, TheFileHoldsEachFieldAtItsOffset) {
  // A marker set on the live pile, not in the layout, shows that the save takes its values from
  // the table being played.
  table().piles[1].values[3] = 77;
  ASSERT_EQ(Save(), 1);
  const std::vector<uint8_t> bytes = ReadBytes(Slot());
  // This has to stop the test on a wrong size, because the word reads below do not check their
  // range.
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kCustomTableSaveBytes));
  EXPECT_EQ(WordAt(bytes, PileAt(0) + 3344), table().piles[0].Count());
  EXPECT_EQ(WordAt(bytes, PileAt(4) + 3344), 5);
  // In a pile image the shoe positions start at 16, the cards at 1680 and the count at 3344. Each
  // step is 1664 bytes, room for 416 words, the same as the step from the face flags at 977600 to
  // the shoe at 979264.
  EXPECT_EQ(WordAt(bytes, PileAt(4) + 1680), table().piles[4].cards[0]);
  EXPECT_EQ(WordAt(bytes, PileAt(4) + 16), table().piles[4].shoePositions[0]);
  // Value 3 lies 3 * 4 = 12 bytes into the values, which start at 7356.
  EXPECT_EQ(WordAt(bytes, PileAt(1) + 7356 + 12), 77);
  EXPECT_EQ(WordAt(bytes, PileAt(0) + 7756), kPileStock);
  EXPECT_EQ(WordAt(bytes, PileAt(5) + 7756), kPileGathering);
  // The position is stored as a float, so its bytes are copied into one instead of being read as
  // an integer word.
  float x = 0.0f;
  std::memcpy(&x, bytes.data() + PileAt(2), 4);
  EXPECT_EQ(x, 300.0f);
  EXPECT_EQ(WordAt(bytes, 977600 + 4 * 3), table().shoeFaceUp[3]);
  EXPECT_EQ(WordAt(bytes, 979264 + 4 * 7), table().shoeOrder[7]);
  // The run-time parts are zero in every image, and the images past the layout's piles are empty.
  for (int pile : {0, 3, 99}) {
    for (size_t at = 3388; at < 5300; ++at) ASSERT_EQ(bytes[PileAt(pile) + at], 0) << pile << " stack " << at;
    // The word at 5300, between the two zero ranges, is skipped because it is a saved field and
    // may hold something.
    for (size_t at = 5304; at < 7288; ++at) ASSERT_EQ(bytes[PileAt(pile) + at], 0) << pile << " frame " << at;
    EXPECT_EQ(WordAt(bytes, PileAt(pile) + 7764), 0);
  }
  for (int pile = table().LivePileCount(); pile < kSavedPiles; ++pile) EXPECT_EQ(WordAt(bytes, PileAt(pile) + 3344), 0);
}

TEST_F(CustomTableSaveTest, TheSerialiserCarriesEveryFieldButTheRunTimeParts) {
  auto save = std::make_unique<CustomTableSave>();
  std::vector<uint8_t> noise(kCustomTableSaveBytes);
  // Neighbouring bytes differ (7, 138, 13, ...), so a field dropped, swapped or shifted by a few
  // bytes shows up. The values make no sensible table, which is fine here: decoding does not judge
  // them, loading does.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  DecodeCustomTableSave(noise.data(), save.get());
  std::vector<uint8_t> again(kCustomTableSaveBytes);
  EncodeCustomTableSave(*save, again.data());
  for (size_t i = 0; i < noise.size(); ++i) {
    // Offsets repeat per pile image, so byte kPileImageBytes + 3388 is run-time data just like
    // byte 3388. Past the images the 0 merely keeps clear of those ranges.
    const size_t at = i < 977600 ? i % kPileImageBytes : 0;
    const bool runTime = i < 977600 && ((at >= 3388 && at < 5300) || (at >= 5304 && at < 7288) || (at >= 7764 && at < 7768));
    ASSERT_EQ(again[i], runTime ? 0 : noise[i]) << i;
  }
}

TEST_F(CustomTableSaveTest, AQuickSaveAndLoadGiveTheTableBack) {
  const TableState saved = StateOf(table());
  ASSERT_EQ(Save(), 1);
  // Play on: a card turned, a column emptied, faces changed.
  table().piles[2].MoveAllTo(table().piles[3], 0, kFaceUp);
  table().piles[0].MoveCardTo(table().piles[1], table().piles[0].Count() - 1, kFaceUp);
  // Without a real difference here, a load that did nothing would pass the comparison below.
  ASSERT_NE(StateOf(table()), saved);
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(StateOf(table()), saved);
  EXPECT_EQ(player_.play.state, kPlayPlaying);
  EXPECT_EQ(table().dealingPile, 0);
  EXPECT_EQ(table().gatheringPile, 5);
  // A live pile keeps its own stack and face-flag link.
  EXPECT_EQ(table().piles[2].faceFlags, table().shoeFaceUp);
  EXPECT_EQ(CardsOnceProblem(table()), "");
}

TEST_F(CustomTableSaveTest, ADamagedSaveIsRefusedAndTheGameStaysAsItWas) {
  ASSERT_EQ(Save(), 1);
  const std::vector<uint8_t> good = ReadBytes(Slot());
  // The game now differs from the save, so a refused load that had already copied part of the file
  // would show against the snapshot taken next.
  table().piles[2].MoveAllTo(table().piles[3], 0, kFaceUp);
  const TableState before = StateOf(table());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
  };
  // Each case breaks one rule and keeps the rest of the file plausible. The card that is not the
  // shoe's, for example, is the old id plus one modulo 52 (51 becomes 0): still a valid id, so it
  // can be caught just by comparing it with the shoe at its position.
  const Damage damages[] = {
      {"a count of 500", [](auto& b) { PutWord(b, PileAt(2) + 3344, 500); }},
      {"a count of -1", [](auto& b) { PutWord(b, PileAt(2) + 3344, -1); }},
      {"a card missing", [](auto& b) { PutWord(b, PileAt(2) + 3344, WordAt(b, PileAt(2) + 3344) - 1); }},
      {"card id 60", [](auto& b) { PutWord(b, PileAt(2) + 1680, 60); }},
      {"a card that is not the shoe's", [](auto& b) { PutWord(b, PileAt(2) + 1680, (WordAt(b, PileAt(2) + 1680) + 1) % 52); }},
      {"shoe position 999", [](auto& b) { PutWord(b, PileAt(2) + 16, 999); }},
      {"shoe position -5", [](auto& b) { PutWord(b, PileAt(2) + 16, -5); }},
      {"a shoe position twice",
       [](auto& b) {
         // Position and card are copied together, so the card still agrees with the shoe and the
         // counts still add up; what remains wrong is that one position lies on two piles.
         PutWord(b, PileAt(3) + 16, WordAt(b, PileAt(2) + 16));
         PutWord(b, PileAt(3) + 1680, WordAt(b, PileAt(2) + 1680));
       }},
      {"a shoe card id of 60", [](auto& b) { PutWord(b, 979264 + 4 * 10, 60); }},
      {"a face flag of 7", [](auto& b) { PutWord(b, 977600 + 4 * 10, 7); }},
      {"the stock turned into a normal pile", [](auto& b) { PutWord(b, PileAt(0) + 7756, kPileNormal); }},
      {"a pile type of 9", [](auto& b) { PutWord(b, PileAt(3) + 7756, 9); }},
      {"a pile at x NaN", [nan](auto& b) { std::memcpy(b.data() + PileAt(2), &nan, 4); }},
      {"a pile at y 10^9", [](auto& b) {
         const float far = 1e9f;
         std::memcpy(b.data() + PileAt(2) + 4, &far, 4);
       }},
      {"a fan of 50,000", [](auto& b) { PutWord(b, PileAt(2) + 7304, 50000); }},
      {"a frame margin of 2^30", [](auto& b) { PutWord(b, PileAt(2) + 7356 + 4 * kValueMarginH, 1 << 30); }},
      {"one byte short", [](auto& b) { b.pop_back(); }},
      {"one byte long", [](auto& b) { b.push_back(0); }},
      {"empty", [](auto& b) { b.clear(); }},
  };
  for (const Damage& damage : damages) {
    // A fresh copy each round keeps the damages from adding up.
    std::vector<uint8_t> bytes = good;
    damage.apply(bytes);
    WriteBytes(Slot(), bytes);
    EXPECT_EQ(Load(), 0) << damage.name;
    EXPECT_EQ(StateOf(table()), before) << damage.name;
    EXPECT_NE(player_.notice[0], '\0') << damage.name;
  }
  // The good file still loads.
  WriteBytes(Slot(), good);
  // This shows that the refusals came from the damage and not from the table having been played on
  // since the save.
  EXPECT_EQ(Load(), 1);
}

TEST_F(CustomTableSaveTest, ASaveOfAnotherTableIsRefused) {
  ASSERT_EQ(Save(), 1);
  // Two decks: the save's shoe has only half the positions.
  layout().decks = 2;
  table().SetupFromLayout(2);
  const TableState before = StateOf(table());
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(StateOf(table()), before);
}

TEST_F(CustomTableSaveTest, ASaveInTheMiddleOfAMoveLosesNoCard) {
  // Carried: the run lifted from column 4 is saved on it.
  CTablePlay& play = player_.play;
  CCardPile& column = table().piles[4];
  const int onColumn = column.Count();
  // The grab point is the column's own place, 500, 200, as laid out in SetUp.
  column.grabX = 500;
  column.grabY = 200;
  // The index of the last card lifts a run of one, here card 4 of five.
  ASSERT_TRUE(play.Lift(table(), 4, onColumn - 1, 0));
  ASSERT_EQ(Save(), 1);
  EXPECT_EQ(table().workPiles[0].Count(), 1);  // the move goes on
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(CardsOnceProblem(table()), "");
  // The carried card counts as lying on the column it came from, so all five are there; the load
  // also ends the carry, or the card would exist twice.
  EXPECT_EQ(table().piles[4].Count(), onColumn);
  EXPECT_EQ(table().workPiles[0].Count(), 0);
  EXPECT_FALSE(play.carried);

  // On their way to the gathering pile: saved there.
  CCardPile& sender = table().piles[2];
  sender.grabX = 300;
  sender.grabY = 200;
  ASSERT_TRUE(play.Lift(table(), 2, sender.Count() - 1, 0));
  // The drop is on pile 4, but its drop action passes the card on to pile 5, and a save in flight
  // books it there already.
  play.DropOn(table(), 4, 1);
  ASSERT_EQ(play.flight, kFlightSending);
  ASSERT_EQ(Save(), 1);
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(CardsOnceProblem(table()), "");
  EXPECT_EQ(table().piles[5].Count(), 1);
}

TEST_F(CustomTableSaveTest, NoSaveWhileTheCardsAreDealt) {
  player_.play.state = kPlayDealing;
  EXPECT_EQ(Save(), 0);
  EXPECT_FALSE(HostFileExists(Slot().c_str()));
  EXPECT_NE(player_.notice[0], '\0');
}

TEST_F(CustomTableSaveTest, ATableOfMoreThanAHundredPilesPlaysButCannotBeSaved) {
  // Slot 1 must hold a good save of the small table, so that the load at the end is refused for
  // the table's sake and not for want of a file.
  ASSERT_EQ(Save(), 1);
  ClearLayout(layout());
  // The first 52 piles take one card each, which uses up the single deck; the other 68 stay empty.
  for (int i = 0; i < 120; ++i) AddPile(layout(), 5 * i, 100, i < 52 ? 1 : 0);
  table().SetupFromLayout(2);
  ASSERT_EQ(table().LivePileCount(), 120);
  // The image is close to a megabyte, so it goes on the heap rather than the stack.
  auto image = std::make_unique<CustomTableSave>();
  EXPECT_EQ(table().CaptureTableSave(image.get(), -1), 0);
  const std::string other = player_.SlotPath(2);
  EXPECT_EQ(player_.SaveGame(table(), other, "saved"), 0);
  EXPECT_FALSE(HostFileExists(other.c_str()));
  EXPECT_NE(std::string(player_.notice).find("100"), std::string::npos);
  const TableState before = StateOf(table());
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(StateOf(table()), before);
}

TEST_F(CustomTableSaveTest, TheTablesOwnSaveIsNamedAfterItAndNeedsAName) {
  std::snprintf(layout().name, sizeof layout().name, "%s", "Evening Game");
  EXPECT_EQ(player_.TableSavePath(table()), folder_.Path("saves") + "/Evening Game.sav");
  layout().name[0] = '\0';
  // An empty name gives an empty path, and SaveGame turns that path down itself, so callers may
  // pass it on unchecked.
  EXPECT_EQ(player_.TableSavePath(table()), "");
  EXPECT_EQ(player_.SaveGame(table(), player_.TableSavePath(table()), "saved"), 0);
}

}  // namespace
