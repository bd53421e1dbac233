// The profile popup over the main menu: the three profiles, each chosen, emptied, named or shown
// against a row of the level file's table, and the start line that plays without choosing.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Blitters.h"
#include "ChooserPage.h"
#include "Display.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "LineLayout.h"
#include "Log.h"
#include "Playfield.h"
#include "Profiles.h"
#include "TextEntryKeys.h"

namespace {

// The popup's states: 1 open, 2 + k typing profile k's name, 20 the level table.
constexpr int kPopupOpen = 1;
// With three profiles the typing states are 2, 3 and 4, well clear of the level table's 20.
constexpr int kPopupTyping = 2;
constexpr int kPopupLevelTable = 20;

// Design places (times g_uiScale). The box is 16 x 18 line units from its corner; the profiles'
// rows stand at y 320 + 40 k.
constexpr float kBoxX = 440.0f, kBoxY = 128.0f;
// At 20 design units each the box covers x 440 to 760 and y 128 to 488, so the texts placed below
// have to stay inside that.
constexpr int kBoxUnitsWide = 16, kBoxUnitsHigh = 18;
constexpr float kTitleY = 142.0f, kHintY = 180.0f, kStartY = 226.0f, kRowsHeadingY = 282.0f, kFooterY = 466.0f;
constexpr float kTextX = 462.0f;
constexpr float kRowY = 320.0f, kRowStep = 40.0f;
constexpr float kDeleteIconX = 460.0f, kLevelsIconX = 506.0f, kNameX = 556.0f;
constexpr float kNameWidth = 190.0f;
// The details box ends at x 110 + 15 * 20 = 410, left of the popup's edge at 440, so it does not
// cover the rows being pointed at.
constexpr float kDetailsX = 110.0f, kDetailsY = 300.0f;
constexpr int kDetailsUnitsWide = 15, kDetailsUnitsHigh = 6;
constexpr float kTableRowY = 190.0f, kTableRowStep = 32.0f;
constexpr float kRankX = 462.0f, kTableNameX = 500.0f, kTimeX = 690.0f;
constexpr int kHoverUnitsWide = 9, kHoverUnitsHigh = 5;
constexpr int kTitleSize = 24, kTextSize = 17, kSmallSize = 14;
constexpr int kTitleStyle = 3;

// Letters are typed from the three letter rows; the latch re-arms once all of codes 16..50 are up.
constexpr int kFirstLetterCode = 16, kLastLetterCode = 50;

CTextLayer& Text(CGame& game) { return game.textLayers[kTextMain]; }

int TextColour(int lit) { return lit ? kTextColourHighlight : kTextColourNormal; }

PanelRect BoxRect() {
  return PanelRect{Scaled(kBoxX), Scaled(kBoxY), LineUnitsToPixels(kBoxUnitsWide), LineUnitsToPixels(kBoxUnitsHigh)};
}

// A caption's hot spot: its text's box.
PanelRect TextRect(CTextLayer& text, const char* caption, int x, int y, int size) {
  // Position and size are already in pixels here; scaling them again would move the hot spot off
  // the drawn text.
  return PanelRect{x, y, text.TextWidth(caption, size), text.TextHeight(size)};
}

// Draws a caption, lit while the pointer is on it; 1 when the left button clicks it.
int CaptionButton(CTextLayer& text, const char* caption, float x, float y, int size) {
  const int px = Scaled(x), py = Scaled(y), pixels = Scaled(size);
  const PanelRect rect = TextRect(text, caption, px, py, pixels);
  const int over = PointerIn(rect);
  text.DrawText(caption, px, py, pixels, kTextStyleStandard, TextColour(over), 0);
  // The click is only reported, not taken, and the caption is drawn first so it still shows on the
  // frame of the click.
  return over && ClickPending(kClickAnyLatch);
}

// The inUse flag decides, not the name bytes: a name typed and then abandoned stays in the record
// but is not shown.
const char* ProfileName(const ProfileRecord& profile) { return profile.inUse ? profile.name : "(new profile)"; }

}  // namespace

// Takes the click that opened the popup, so that ProfilePopup does not find it still pending
// outside the box and close again. The level image has to be read before ComputeProgress, which
// sums from it; if the read fails the image is zero and each progress is 0.
void CFrontEnd::OpenProfilePopup() {
  ProfilePopupState = kPopupOpen;
  TakeClick();
  ReadMenuLevelImage();
  ComputeProgress();
}

// Fills the cached totals that ProfileDetails shows. Call it again after a change to a profile's
// flags, to g_menuLevelImage or to g_progressRow, or the old totals stay on show.
void CFrontEnd::ComputeProgress() {
  for (int k = 0; k < kProfileCount; ++k) ProfileProgress[k] = ProfileProgressOf(g_profiles[k], g_menuLevelImage);
}

// Runs one frame of the popup, drawing and reading input in the same pass; ProfilePopupState
// carries the progress from frame to frame. The handlers it calls change that state, and the
// change shows from the next call.
void CFrontEnd::ProfilePopup() {
  if (!Game) return;
  CGame& game = *Game;
  CTextLayer& text = Text(game);
  // Tested before the state is looked at, so a click outside closes the popup from the level table
  // and from typing too. A name being typed is then dropped, since its profile is not yet in use.
  if (!PointerIn(BoxRect()) && ClickPending(kClickAnyLatch)) {
    ProfilePopupState = 0;
    TakeClick();
    return;
  }
  // Only profiles 0..2 exist: a typing state past them, like any other value, closes the popup.
  const int typing = ProfilePopupState >= kPopupTyping && ProfilePopupState < kPopupTyping + kProfileCount;
  if (ProfilePopupState != kPopupOpen && !typing && ProfilePopupState != kPopupLevelTable) {
    ProfilePopupState = 0;
    return;
  }
  const PanelRect box = BoxRect();
  DrawFramedBoxAt(game, box.x, box.y, kBoxUnitsWide, kBoxUnitsHigh);
  // The table draws its own title and hint in the same place, so it must branch off before the
  // texts below.
  if (ProfilePopupState == kPopupLevelTable) {
    LevelTable();
    return;
  }
  text.DrawText("Player profiles", Scaled(kTextX), Scaled(kTitleY), Scaled(kTitleSize), kTitleStyle,
                kTextColourHighlight, 0);
  text.DrawText("Your progress is kept under your name.", Scaled(kTextX), Scaled(kHintY), Scaled(kSmallSize),
                kTextStyleStandard, kTextColourNormal, 0);
  text.DrawText("Click outside to close.", Scaled(kTextX), Scaled(kFooterY), Scaled(kSmallSize), kTextStyleStandard, 2,
                0);
  if (ProfilePopupState == kPopupOpen)
    ProfileRows();
  else
    TypeProfileName(ProfilePopupState - kPopupTyping);
}

// Draws the start line and the three profiles, and acts on at most one click per frame: each
// action that changes the state returns at once, so no later row is tested against the same click.
void CFrontEnd::ProfileRows() {
  CGame& game = *Game;
  CTextLayer& text = Text(game);
  // Read once, so the start line and the rows agree within a frame. When it is 0 the start line is
  // hidden, and a click on a used profile makes it active without starting a game.
  const int startOffered = ScreenOffered(18, 0);
  if (startOffered && CaptionButton(text, "Play without a profile", kTextX, kStartY, kTextSize)) {
    ProfilePopupState = 0;
    StartProfileGame();
    return;
  }
  text.DrawText("Choose or make a profile:", Scaled(kTextX), Scaled(kRowsHeadingY), Scaled(kSmallSize),
                kTextStyleStandard, kTextColourNormal, 0);
  for (int k = 0; k < kProfileCount; ++k) {
    ProfileRecord& profile = g_profiles[k];
    const float y = kRowY + kRowStep * k;
    if (profile.inUse) {
      // One sprite serves both icons, so its frame and position must be set before the pointer
      // test and the drawing. Frame 0 empties the profile and the other opens the level table.
      for (int frame = 0; frame < kProfileIconFrames; ++frame) {
        ProfileIcon.frame = frame;
        SetSpritePosition(&ProfileIcon, Scaled(frame == 0 ? kDeleteIconX : kLevelsIconX), Scaled(y));
        const int over = PointerOverSprite(ProfileIcon);
        DrawSpriteBlended(&ProfileIcon, g_backBuffer, over ? 1 : 0, 0, 0);
        if (!over || !ClickPending(kClickAnyLatch)) continue;
        TakeClick();
        if (frame == 0) {
          // The fresh record zeroes the flags, the name, the stored progress and the number
          // together, and is saved at once without asking. ComputeProgress must follow, or the
          // emptied profile keeps its old total.
          profile = ProfileRecord{};
          SaveProfiles();
          ComputeProgress();
          WriteLog("profiles: profile %d emptied", k + 1);
        } else {
          // The row picked in the table is shared: it changes the measure for all three profiles,
          // whichever profile's icon opened it.
          ProfilePopupState = kPopupLevelTable;
        }
        return;
      }
    }
    const char* name = ProfileName(profile);
    const int nameX = Scaled(kNameX), nameY = Scaled(y + 8.0f), size = Scaled(kTextSize);
    // The hot area is at least 190 design units wide, so a short name is as easy to hit as a long
    // one; a wider name extends it.
    const int over = PointerIn(
        PanelRect{nameX, nameY, std::max(text.TextWidth(name, size), Scaled(kNameWidth)), text.TextHeight(size)});
    text.DrawText(name, nameX, nameY, size, kTextStyleStandard, TextColour(over), 0);
    if (over && profile.inUse) ProfileDetails(k);
    if (!over || !ClickPending(kClickAnyLatch)) continue;
    // Set for both outcomes: the empty profile about to be named and the used one being chosen.
    g_activeProfile = k;
    if (!profile.inUse) {
      // Typing starts on an empty name, whatever an abandoned name left behind.
      ProfilePopupState = kPopupTyping + k;
      std::memset(profile.name, 0, sizeof profile.name);
      g_nameCursor = 0;
      // Starts disarmed, so a letter key already held during the click is not typed into the new
      // name.
      g_letterLatch = 0;
      TakeClick();
      return;
    }
    if (!startOffered) continue;
    ProfilePopupState = 0;
    // Set before StartProfileGame, so the choice is already on record when the game starts.
    g_profileChosen = 1;
    WriteLog("profiles: profile %d chosen", k + 1);
    StartProfileGame();
    return;
  }
}

void CFrontEnd::ProfileDetails(int k) {
  CGame& game = *Game;
  CTextLayer& text = Text(game);
  const ProfileRecord& profile = g_profiles[k];
  const int x = Scaled(kDetailsX), y = Scaled(kDetailsY);
  DrawFramedBoxAt(game, x, y, kDetailsUnitsWide, kDetailsUnitsHigh);
  const int size = Scaled(kSmallSize), line = text.TextHeight(size) + Scaled(4);
  const int labelX = x + Scaled(14), valueX = x + Scaled(200);
  int rowY = y + Scaled(10);
  // Draws a label and then steps down one line, so each value must be drawn before the call to row
  // that labels it; the other way round, the value would land beside the next label.
  auto row = [&](const char* label) {
    text.DrawText(label, labelX, rowY, size, kTextStyleStandard, kTextColourNormal, 0);
    rowY += line;
  };
  const int levels = ProfileLevelsDone(profile, g_levelFileCount + g_extraLevelCount);
  text.DrawReal(profile.storedProgress, valueX, rowY, size, kTextColourHighlight, 1, 0, 0);
  row("Progress kept");
  // A current total of 120.5 with 100 stored shows 20.5. The total depends on the table row
  // picked, so the difference can also be negative.
  text.DrawReal(ProfileProgress[k] - profile.storedProgress, valueX, rowY, size, kTextColourHighlight, 1, 1, 0);
  row("Since then");
  text.DrawNumber(levels, valueX, rowY, size, kTextColourHighlight);
  row("Levels done");
  text.DrawNumber(profile.number, valueX, rowY, size, kTextColourHighlight);
  row("Profile number");
}

// Edits the name in place in g_profiles, at most one added character a frame. The profile counts
// as empty until Enter sets inUse and saves it.
void CFrontEnd::TypeProfileName(int k) {
  CGame& game = *Game;
  CTextLayer& text = Text(game);
  ProfileRecord& profile = g_profiles[k];
  // The cursor indexes the name directly below, so it is brought into 0..19 before any use.
  g_nameCursor = std::clamp(g_nameCursor, 0, kProfileNameLimit);
  text.DrawText("Type a name, then press Enter:", Scaled(kTextX), Scaled(kRowsHeadingY), Scaled(kSmallSize),
                kTextStyleStandard, kTextColourNormal, 0);
  // Room for 19 characters, the underscore that marks the cursor and the final NUL: 21 bytes.
  char shown[kProfileNameLimit + 2];
  std::snprintf(shown, sizeof shown, "%.*s_", kProfileNameLimit, profile.name);
  text.DrawText(shown, Scaled(kTextX), Scaled(kRowY), Scaled(kTextSize + 3), kTextStyleStandard, kTextColourHighlight,
                0);

  int anyLetterDown = 0;
  for (int code = kFirstLetterCode; code <= kLastLetterCode; ++code) anyLetterDown |= g_keyState[code] != 0;
  // One letter is taken per press, and a held key does not repeat. A second letter pressed before
  // the first is released is not taken until all the codes have been up once.
  if (!anyLetterDown) g_letterLatch = 1;
  // Only the keys that add a character stop at the name's limit: Backspace and Enter always work.
  if (g_nameCursor < kProfileNameLimit) {
    char typed = 0;
    if (g_letterLatch == 1) {
      // The scan stops at the first character found, so of two letters down in the same frame the
      // lower code wins.
      for (int code = kFirstLetterCode; code <= kLastLetterCode && !typed; ++code)
        if (IsLetterKey(code) && g_keyState[code]) typed = text.ScanCodeToChar(code);
      if (typed) g_letterLatch = 0;
    }
    // Other keys go by the moment they went down, and letters are skipped so that one press cannot
    // be typed twice. A key that gives no character leaves g_newKeyLatch set, which lets the
    // Backspace test below still see it.
    if (!typed && g_newKeyLatch) {
      for (int code = 0; code < kKeyStateBytes && !typed; ++code)
        if (g_keyWentDown[code] && !IsLetterKey(code)) typed = TextEntryCharacter(code);
      if (typed) g_newKeyLatch = 0;
    }
    // The last index written is 18, and the bytes after the cursor are zero from the clearing in
    // ProfileRows, so the name stays ended without writing a NUL here.
    if (typed) profile.name[g_nameCursor++] = typed;
  }
  if (g_newKeyLatch && g_keyWentDown[kKeyCodeBackspace] && g_nameCursor > 0) {
    // Steps back first, then clears: with "ANN" and the cursor at 3, byte 2 becomes 0 and the
    // cursor 2.
    profile.name[--g_nameCursor] = 0;
    g_newKeyLatch = 0;
  }
  // Enter does nothing on an empty name. Tested last, so a character taken in this frame is part
  // of the saved name.
  if (g_keyState[kKeyCodeEnter] && g_nameCursor > 0) {
    profile.inUse = 1;
    SaveProfiles();
    WriteLog("profiles: profile %d made", k + 1);
    ProfilePopupState = 0;
    g_profileChosen = 1;
    g_nameCursor = 0;
    // If no start is offered, the popup just closes, with the new profile saved and active.
    if (ScreenOffered(18, 0)) StartProfileGame();
  }
}

// Lists the rows of the level image's first table and lets a used one become g_progressRow. A pick
// returns to the profiles with their totals worked out afresh.
void CFrontEnd::LevelTable() {
  CGame& game = *Game;
  CTextLayer& text = Text(game);
  const PanelRect box = BoxRect();
  DrawFramedBoxAt(game, box.x + Scaled(10), box.y + Scaled(10), kBoxUnitsWide - 1, 3);
  text.DrawText("Results of the first level", Scaled(kTextX), Scaled(kTitleY), Scaled(kTextSize), kTitleStyle,
                kTextColourHighlight, 0);
  text.DrawText("Pick the result to measure against.", Scaled(kTextX), Scaled(kTitleY + 26.0f), Scaled(kSmallSize),
                kTextStyleStandard, kTextColourNormal, 0);
  const int size = Scaled(kSmallSize);
  for (int r = 0; r < kLevelScoreRows; ++r) {
    const LevelScoreRecord& entry = g_menuLevelImage.tableA[r];
    const int y = Scaled(kTableRowY + kTableRowStep * r);
    // Empty rows are drawn but never light or take a click, so progress cannot be set against a
    // row without a result from here.
    const int used = entry.used != 0;
    // The hot area runs the full width of the box, so the rank, the name, the time and the gaps
    // between them all pick the row.
    const PanelRect rowRect{box.x, y, box.width, text.TextHeight(size)};
    const int over = used && PointerIn(rowRect);
    if (over) {
      DrawFramedBoxAt(game, Scaled(kDetailsX), Scaled(kDetailsY), kHoverUnitsWide, kHoverUnitsHigh);
      text.DrawText("Measure from here", Scaled(kDetailsX) + Scaled(12), Scaled(kDetailsY) + Scaled(12), size,
                    kTextStyleStandard, kTextColourHighlight, 0);
    }
    text.DrawNumber(r + 1, Scaled(kRankX), y, size, TextColour(over));
    char name[kLevelNameBytes];
    // The precision stops the copy after kLevelNameBytes - 1 characters, so a name in the file
    // without a NUL does not run on.
    std::snprintf(name, sizeof name, "%.*s", kLevelNameBytes - 1, entry.name);
    text.DrawText(used ? name : "(no result yet)", Scaled(kTableNameX), y, size, kTextStyleStandard, TextColour(over),
                  0);
    if (used) text.DrawReal(entry.seconds, Scaled(kTimeX), y, size, TextColour(over), 2, 0, 0);
    if (over && ClickPending(kClickAnyLatch)) {
      // The row must be set before ComputeProgress, which reads it through ProfileProgressOf.
      g_progressRow = r;
      TakeClick();
      ProfilePopupState = kPopupOpen;
      ComputeProgress();
      return;
    }
  }
  // A new key press goes back to the profiles and leaves the measuring row as it was; clearing the
  // latch uses up that press.
  if (g_newKeyLatch) {
    g_newKeyLatch = 0;
    ProfilePopupState = kPopupOpen;
  }
}
