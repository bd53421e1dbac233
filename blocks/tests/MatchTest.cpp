// The match object: loading the seats, the variant lists and the sprites, and the seat routines.
#include <gtest/gtest.h>

#include <string>

#include "Bitmap.h"
#include "HostFiles.h"
#include "MatchArt.h"
#include "MatchFixture.h"
#include "MatchPictures.h"

TEST(MatchLoad, SeatsSpawnInColumnsOneAndSevenAndOnlySeatZeroPlays) {
  CMatchFixture fixture;
  ASSERT_TRUE(fixture.displayOk());
  ASSERT_EQ(fixture.loaded(), 1);
  CBlockMatch& match = fixture.match();
  for (int i = 0; i < kMatchSeats; ++i) {
    SCOPED_TRACE(i);
    const CPiece& piece = fixture.piece(i);
    EXPECT_EQ(piece.SpawnColumn, i % 2 == 0 ? 1 : 7);
    EXPECT_EQ(piece.SpawnRow, -2);
    EXPECT_EQ(piece.Seat, i);
    EXPECT_EQ(piece.IsShadow, 0);
    EXPECT_EQ(piece.Playfield, &fixture.playfield());
    EXPECT_EQ(piece.ColumnClaims, match.ColumnClaims);
    EXPECT_EQ(piece.AutoplayWord, &match.Autoplay);
    EXPECT_EQ(piece.Controls, match.Players[i]);
    ASSERT_NE(piece.Shadow, nullptr);
    EXPECT_NE(piece.Shadow, &piece);
    for (int k = 0; k < kMatchSeats; ++k) EXPECT_EQ(piece.Pieces[k], match.Pieces[k]);
    EXPECT_EQ(fixture.player(i).recordIndex, i);
    EXPECT_EQ(fixture.player(i).seatIndex, i);
    EXPECT_EQ(fixture.player(i).enabled, i == 0 ? 1 : 0);
  }
  EXPECT_EQ(match.LoadedWord, 3);
}

TEST(MatchLoad, SecondaryPieceJCarriesSeatJNotTheSeatsNumber) {
  CMatchFixture fixture;
  CBlockMatch& match = fixture.match();
  for (int g = 0; g < kMatchSeats; ++g) {
    for (int j = 0; j < kSeatSecondaries; ++j) {
      SCOPED_TRACE(testing::Message() << "seat " << g << " slot " << j);
      const CPiece& secondary = match.SeatSecondaries[g][j];
      EXPECT_EQ(fixture.piece(g).Secondaries[j], &secondary);
      EXPECT_EQ(secondary.Seat, j);
      EXPECT_EQ(secondary.IsShadow, 1);
      EXPECT_EQ(secondary.Controls, &match.SecondaryPlayer);
      EXPECT_EQ(secondary.ColumnClaims, match.SecondaryColumnClaims);
      EXPECT_EQ(secondary.AutoplayWord, &match.Autoplay);
      EXPECT_EQ(secondary.SpawnColumn, 0);
      EXPECT_EQ(secondary.SpawnRow, 0);
    }
  }
}

// Counts and flags of the 24 records as designed.
TEST(MatchLoad, VariantListsHoldTheirCountsAndZeroEndsTheUnwrittenLists) {
  struct Expected {
    int flag, countA, countB, tail90, tail91, tail92;
  };
  const Expected expected[kVariantListRecords] = {
      {0, 31, 0, 2, 0, 0},  {1, 31, 0, 2, 5, 0},  {0, 11, 5, 0, 0, 0},  {0, 11, 4, 0, 0, 0},
      {0, 12, 4, 0, 0, 0},  {1, 4, 4, 0, 1, 1},   {0, 11, 4, 0, 0, 0},  {0, 10, 4, 0, 0, 0},
      {0, 12, 4, 0, 0, 0},  {0, 11, 4, 0, 0, 0},  {0, 11, 4, 0, 0, 0},  {0, 8, 4, 0, 0, 0},
      {1, 11, 10, 0, 6, 0}, {1, 32, 10, 0, 4, 0}, {1, 10, 10, 0, 6, 0}, {1, 12, 10, 0, 6, 0},
      {1, 11, 10, 0, 6, 0}, {1, 12, 10, 0, 6, 0}, {1, 11, 10, 0, 6, 0}, {1, 10, 10, 0, 6, 0},
      {1, 11, 10, 0, 6, 0}, {1, 8, 8, 0, 6, 0},   {0, 12, 10, 0, 0, 0}, {1, 11, 10, 0, 6, 0},
  };
  CMatchFixture fixture;
  const VariantListRecord* lists = fixture.match().VariantLists;
  for (int r = 0; r < kVariantListRecords; ++r) {
    SCOPED_TRACE(r);
    const VariantListRecord& record = lists[r];
    EXPECT_EQ(record.flag, expected[r].flag);
    EXPECT_EQ(record.countA, expected[r].countA);
    EXPECT_EQ(record.countB, expected[r].countB);
    EXPECT_EQ(record.tailWords[0], expected[r].tail90);
    EXPECT_EQ(record.tailWords[1], expected[r].tail91);
    EXPECT_EQ(record.tailWords[2], expected[r].tail92);
    // Every listed number is a variant the match knows, and a 0 follows the last one.
    for (int k = 0; k < record.countA; ++k)
      EXPECT_TRUE(record.listA[k] >= 1 && record.listA[k] <= 37);
    if (record.countA < kVariantListA) {
      EXPECT_EQ(record.listA[record.countA], 0);
    }
    EXPECT_EQ(record.zeroWords[0], 0);
    EXPECT_EQ(record.zeroWords[1], 0);
  }
  EXPECT_EQ(lists[0].extraWords[0], 11);
  EXPECT_EQ(lists[0].extraWords[1], 21);
  EXPECT_EQ(lists[1].extraWords[0], 11);
  EXPECT_EQ(lists[2].extraWords[0], 0);
  // Records 22 and 23 count ten list B entries that were never written: the list ends at once.
  for (int r : {22, 23}) {
    EXPECT_EQ(lists[r].countB, 10);
    for (int k = 0; k < kVariantListB; ++k) EXPECT_EQ(lists[r].listB[k], 0);
  }
  EXPECT_EQ(lists[5].listA[0], 3);
  EXPECT_EQ(lists[13].listB[9], 33);
}

TEST(MatchLoad, MissingPicturesLeaveSeeThroughFramesAndStillLoad) {
  CMatchFixture fixture;  // the test folder has no match pictures
  ASSERT_EQ(fixture.loaded(), 1);
  CBlockMatch& match = fixture.match();
  for (const Sprite* sprite : {&match.PairSpriteA, &match.StripSprite, &match.IconSprites[6],
                               &match.SpinSprites[1], &match.MarkSprites[2]}) {
    HostSurface* frame = CurrentFrameSurface(sprite);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(PixelAt(frame, 3, 3), sprite->colourKey);
  }
  EXPECT_EQ(match.MarkSprites[3].frameCount, 0);  // only three marks are made
  // The bars are plain colour 0 under the key 255.
  EXPECT_EQ(match.BarSprites[1].colourKey, 255u);
  EXPECT_EQ(PixelAt(match.BarSprites[1].frames[0], 10, 5), 0);
}

// The pictures the art generator draws are cut cell by cell: every frame shows exactly the pixels
// inside its cell's border.
TEST(MatchLoad, SpritesAreCutFromTheGeneratedSheetsCellByCell) {
  CTempFolder folder("match-art", true);
  folder.MakeSubfolders({"gfx"});
  ASSERT_EQ(WriteMatchArt(folder.folder()), 1);
  {
    CMatchFixture fixture;
    CBlockMatch& match = fixture.match();
    BitmapFile sheet{};
    struct Cut {
      const char* picture;
      const Sprite* sprite;
      int frame, column, row;
    };
    const Cut cuts[] = {
        {kMatchPairPicture, &match.PairSpriteA, 1, 0, 1},
        {kMatchPairPicture, &match.PairSpriteB, 0, 0, 2},
        {kMatchStripPicture, &match.StripSprite, 3, 0, 3},
        {kMatchStripPicture, &match.StripSprite, 8 + 5, 1, 5},
        {kMatchMarksPicture, &match.MarkSprites[2], 0, 0, 2},
        {kMatchIconsPicture, &match.IconSprites[4], 2, 4, 2},
        {kMatchSpinPicture, &match.SpinSprites[1], 6, 1, 6},
    };
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(testing::Message() << cut.picture << " frame " << cut.frame);
      ASSERT_EQ(LoadBitmapFile(&sheet, cut.picture), 1);
      const int w = cut.sprite->width, h = cut.sprite->height;
      const auto* pixels = static_cast<const uint16_t*>(sheet.pixels);
      HostSurface* frame = cut.sprite->frames[cut.frame];
      ASSERT_NE(frame, nullptr);
      int differing = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int sx = cut.column * (w + 1) + 1 + x, sy = cut.row * (h + 1) + 1 + y;
          differing += PixelAt(frame, x, y) != pixels[sy * sheet.infoHeader.biWidth + sx];
        }
      EXPECT_EQ(differing, 0);
      FreeBitmapPixels(&sheet);
    }
    // The badge table: a view per human seat and one for the computer seats, each showing one of
    // the badge's three frames, with the seats' records pointing at theirs.
    for (int i = 0; i < kMatchSeats; ++i) {
      EXPECT_EQ(g_seatBadges[i], &match.BadgeViews[i]);
      EXPECT_EQ(fixture.player(i).badge, &match.BadgeViews[i]);
      EXPECT_EQ(match.BadgeViews[i].frames[0], match.BadgeSprite.frames[i % 2]);
    }
    EXPECT_EQ(g_seatBadges[kComputerBadgeBase], &match.BadgeViews[kMatchSeats]);
    EXPECT_EQ(match.BadgeViews[kMatchSeats].frames[0], match.BadgeSprite.frames[2]);
    EXPECT_EQ(match.BadgeSprite.width, kBadgeDesignSize);
    // The badge's middle is not see-through once its picture is loaded.
    EXPECT_NE(PixelAt(match.BadgeSprite.frames[0], kBadgeDesignSize / 2, kBadgeDesignSize / 2), 0);
    // The large icon is the first icon stretched to 20 x 20: its centre matches the icon's.
    EXPECT_EQ(PixelAt(match.IconLarge.frames[0], 10, 10),
              PixelAt(match.IconSprites[0].frames[0], 7, 7));
  }
  EXPECT_EQ(g_seatBadges[0], nullptr);  // the fixture released the sprites and the table
}

TEST(MatchSeats, AssignSeatsWithTwoSeatsRestoresEveryRecordAndPutsAwayStrayBadges) {
  CMatchFixture fixture;
  CBlockMatch& match = fixture.match();
  fixture.settings().Seats = 2;
  fixture.playfield().Columns = 14;
  // Record 1 drives seat 3 and staging record 0 seat 2: both seats' badges are put away.
  fixture.player(1).seatIndex = 3;
  match.StagingPlayers[0].seatIndex = 2;
  match.BadgeViews[2].fade = 0.0f;
  match.BadgeViews[3].fade = 0.0f;
  match.BadgeViews[0].fade = 0.0f;
  for (int c = 0; c < 14; ++c) match.ColumnClaims[c] = c % 5;  // 0..4
  match.ColumnClaims[20] = 4;  // beyond the well's columns: left alone
  for (int i = 0; i < kMatchSeats; ++i) {
    fixture.piece(i).Active = 1;
    match.StagingPieces[i].Active = 1;
    match.StagingPieces[i].Controls = nullptr;
    fixture.piece(i).Controls = nullptr;
  }
  EXPECT_EQ(match.AssignSeats(), 1);
  EXPECT_GT(match.BadgeViews[2].fade, kBadgeFadeLimit);
  EXPECT_GT(match.BadgeViews[3].fade, kBadgeFadeLimit);
  EXPECT_EQ(match.BadgeViews[0].fade, 0.0f);  // seat 0 plays: its badge stays
  for (int c = 0; c < 14; ++c) EXPECT_EQ(match.ColumnClaims[c], c % 5 > 2 ? 0 : c % 5) << c;
  EXPECT_EQ(match.ColumnClaims[20], 4);
  for (int i = 0; i < kMatchSeats; ++i) {
    EXPECT_EQ(fixture.player(i).seatIndex, i);
    EXPECT_EQ(match.StagingPlayers[i].seatIndex, i);
    EXPECT_EQ(fixture.piece(i).Controls, match.Players[i]);
    EXPECT_EQ(match.StagingPieces[i].Controls, match.Players[i]);
    EXPECT_EQ(fixture.piece(i).Active, 0);
    EXPECT_EQ(match.StagingPieces[i].Active, 0);
  }
}

TEST(MatchSeats, HumanAndComputerSeatsMarkStagingAndLiveRecordsUpToTheFourth) {
  struct Case {
    int humans, cpus;
    int enabled[4], computer[4];
  };
  const Case cases[] = {
      {1, 2, {1, 1, 1, 0}, {0, 1, 1, 0}},
      {1,
       5,
       {1, 1, 1, 1},
       {0, 1, 1, 1}},  // a sum past four marks only the records up to the fourth
      {0, 4, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {4, 2, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {2, 0, {1, 1, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.humans << " humans, " << c.cpus << " computers");
    CMatchFixture fixture;
    CBlockMatch& match = fixture.match();
    for (int i = 0; i < kMatchSeats; ++i) fixture.player(i).computerControlled = 1;
    fixture.settings().HumanSeats = c.humans;
    fixture.settings().CpuSeats = c.cpus;
    match.SetHumanSeats();
    match.SetCpuSeats();
    for (int i = 0; i < kMatchSeats; ++i) {
      EXPECT_EQ(fixture.player(i).enabled, c.enabled[i]) << i;
      EXPECT_EQ(fixture.player(i).computerControlled, c.computer[i]) << i;
      EXPECT_EQ(match.StagingPlayers[i].enabled, c.enabled[i]) << i;
      EXPECT_EQ(match.StagingPlayers[i].computerControlled, c.computer[i]) << i;
    }
    EXPECT_EQ(match.SecondaryPlayer.enabled, 0);  // the record after the staging set is untouched
  }
}

TEST(MatchSeats, SetModeFlagPairsOneSeatAndIgnoresSeatsOutsideTheFour) {
  CMatchFixture fixture;
  CBlockMatch& match = fixture.match();
  match.SetModeFlag(2, 5);
  EXPECT_EQ(fixture.settings().PairedTypes, 1);
  EXPECT_EQ(fixture.playfield().SeatPairRule[2], 5);
  EXPECT_EQ(fixture.playfield().SeatPairRuleOn, 1);
  for (const CPiece& piece : match.StagingPieces) EXPECT_EQ(piece.HoldDrop, 1);
  fixture.settings().PairedTypes = 0;
  match.SetModeFlag(4, 7);
  match.SetModeFlag(-1, 7);
  EXPECT_EQ(fixture.settings().PairedTypes, 0);
}

TEST(MatchSeats, SeatSlotPairMovesABadgeOnlyBetweenItsTwoSlots) {
  CMatchFixture fixture;
  CBlockMatch& match = fixture.match();
  Sprite& badge = match.BadgeViews[1];
  badge.fade = kBadgeFadeLimit + 5.0f;  // put away
  // Malformed pairs hand over nothing.
  EXPECT_EQ(match.QuerySeatSlots(1, 0, 2, 1), 0);
  EXPECT_EQ(match.QuerySeatSlots(4, 0, 4, 1), 0);
  EXPECT_EQ(match.QuerySeatSlots(-1, 0, -1, 1), 0);
  EXPECT_EQ(match.QuerySeatSlots(1, 0, 1, 2), 0);
  EXPECT_EQ(match.QuerySeatSlots(1, 1, 1, 0), 0);  // not in slot 1 now
  match.ApplySeatSlots(0);
  match.ApplySeatSlots(99);
  match.ApplySeatSlots(-3);
  EXPECT_GT(badge.fade, kBadgeFadeLimit);
  // The action press shows it again; a piece gone puts it away.
  match.ApplySeatSlots(match.QuerySeatSlots(1, 0, 1, 1));
  EXPECT_EQ(badge.fade, 0.0f);
  match.ApplySeatSlots(match.QuerySeatSlots(1, 1, 1, 0));
  EXPECT_GT(badge.fade, kBadgeFadeLimit);
  // A computer seat's badge is the shared computer view.
  fixture.player(3).computerControlled = 1;
  match.BadgeViews[kMatchSeats].fade = kBadgeFadeLimit + 1.0f;
  match.ApplySeatSlots(match.QuerySeatSlots(3, 0, 3, 1));
  EXPECT_EQ(match.BadgeViews[kMatchSeats].fade, 0.0f);
  EXPECT_GT(match.BadgeViews[3].fade, -1.0f);
}

TEST(MatchLoad, ReleasedSpritesLeaveNoBadgeBehindAndLoadMayRunAgain) {
  CMatchFixture fixture;
  CBlockMatch& match = fixture.match();
  CPiece* seatZero = match.Pieces[0];
  match.ReleaseMatchSprites();
  for (Sprite* entry : g_seatBadges) EXPECT_EQ(entry, nullptr);
  for (int i = 0; i < kMatchSeats; ++i) EXPECT_EQ(fixture.player(i).badge, nullptr);
  EXPECT_EQ(match.Load(), 1);
  EXPECT_EQ(match.Pieces[0], seatZero);  // the seats are made once
  EXPECT_EQ(g_seatBadges[0], &match.BadgeViews[0]);
}
