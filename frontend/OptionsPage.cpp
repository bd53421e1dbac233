// The options page ("Sound and look", screen code 35): the music mode and four switches, the first
// player's five keys with their capture, and the tile theme with its seven animated preview tiles.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "ArrowSprites.h"
#include "Blitters.h"
#include "Display.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "Game.h"
#include "GameFlow.h"
#include "Music.h"
#include "ChooserPage.h"
#include "PageText.h"
#include "Playfield.h"
#include "Random.h"
#include "SoundCues.h"
#include "SpriteDrawing.h"
#include "TileSetCatalogue.h"

namespace {

constexpr int kPreviews = 7;
constexpr int kVariantsEach = 16;     // a piece type's tile sprites
constexpr int kTimedVariants = 15;    // the timer picks among the first fifteen; clicks reach the last
constexpr float kChangePeriod = 1.5f;     // seconds between two preview changes
constexpr float kAnimationPeriod = 0.25f; // seconds between two animation frames
constexpr int kAnimationFrames = 3;
constexpr int kCaptureDevice = 10;        // keys and the joystick, no mouse

// The five actions in the page's order and the first seat's binding each one edits (the record
// keeps right, left, up, down, action).
constexpr const char* kActionNames[5] = {"Up", "Left", "Right", "Down", "Action"};
constexpr int kActionBinding[5] = {2, 1, 0, 3, 4};

// Design places.
constexpr float kColumnX = 40.0f, kColumnTop = 20.0f, kColumnStep = 110.0f;
constexpr float kLabelBandX = 45.0f, kLabelBandWidth = 195.0f;
constexpr float kKeysX = 290.0f, kKeysY = 20.0f;
constexpr float kActionX = 318.0f, kKeyNameX = 470.0f, kActionTop = 64.0f, kActionStep = 28.0f;
constexpr float kHelpY = 202.0f, kHelpStep = 14.0f;
constexpr float kThemeX = 290.0f, kThemeY = 335.0f;
constexpr float kThemeBandX = 330.0f, kThemeBandWidth = 440.0f;
constexpr float kArrowX = 720.0f, kArrowUpY = 347.0f, kArrowDownY = 370.0f;
constexpr int kArrowHotWidth = 30, kArrowHotHeight = 20;  // display pixels, as the arrows are not scaled
constexpr float kPreviewX = 340.0f, kPreviewY = 425.0f, kPreviewStep = 60.0f, kPreviewSize = 40.0f;
constexpr float kBackX = 60.0f, kBackY = 560.0f;
constexpr int kHeadingSize = 18, kLabelSize = 17, kSmallSize = 13, kBackSize = 26;

const char* const kMusicLabels[kMusicModeCount] = {"Off", "Game music", "Shuffle all"};
const char* const kHeadings[5] = {"Music", "Animated tiles", "Filtered backdrop", "Extra option", "Number label"};
const char* const kHelpLines[6] = {
    "Click an action, then press the key or",
    "move the stick it is to take.",
    "These are player 1's keys; the settings",
    "page sets every player's keys and devices.",
    "The keys are kept when you go back.",
    "Esc in a game opens the game menu.",
};

int PreviewOf(int type, int variant) { return type * kVariantsEach + variant; }

// A new order of the seven types, drawn a place at a time until the draw is new.
void ShuffleOrder(int32_t* order) {
  for (int i = 0; i < kPreviews; ++i) {
    int drawn;
    int fresh;
    do {
      drawn = LookRandom() % kPreviews;
      fresh = 1;
      for (int j = 0; j < i; ++j) fresh &= order[j] != drawn;
    } while (!fresh);
    order[i] = drawn;
  }
}

HostRect PreviewRect(int k) {
  const int x = Scaled(kPreviewX + kPreviewStep * static_cast<float>(k)), y = Scaled(kPreviewY);
  const int size = Scaled(kPreviewSize);
  return HostRect{x, y, x + size, y + size};
}

int PointerInRect(const HostRect& r) { return PointerIn(PanelRect{r.left, r.top, r.right - r.left, r.bottom - r.top}); }

}  // namespace

void CFrontEnd::ChangeNextPreview() {
  OptionsPageState& s = optionsPage;
  const int t = std::clamp(static_cast<int>(s.order[std::clamp(s.position, 0, kPreviews - 1)]), 0, kPreviews - 1);
  if (!PointerInRect(PreviewRect(t))) {
    const int old = s.previews[t];
    for (int tries = 0; tries < 64 && s.previews[t] == old; ++tries)
      s.previews[t] = PreviewOf(t, LookRandom() % kTimedVariants);
  }
  if (++s.position >= kPreviews) {
    s.position = 0;
    s.reshuffle = 1;
  }
  s.tick = 0;
}

int CFrontEnd::OptionsPage() {
  if (!Game || !Playfield || !Playfield->Settings) return 1;
  CGame& game = *Game;
  CPlayfield& field = *Playfield;
  GameSettings& o = *field.Settings;
  CTextLayer& text = game.textLayers[kTextMain];
  OptionsPageState& s = optionsPage;

  // The background: the frame sprite over the screen and behind the three panels.
  DrawPanelBackground(&game.frameSprite, PanelRect{0, 0, Scaled(800), Scaled(600)});
  DrawPageBox(game, kKeysX, kKeysY, 24, 15, 1);
  DrawPageBox(game, kThemeX, kThemeY, 24, 12, 1);

  int backPressed = 0;
  if (DrawHotCaption(text, "Back", kBackX, kBackY, kBackSize) && LeftButtonDown()) {
    TakeClick();
    field.ScreenMode = kMainMenuScreen;
    g_controlsPageOpen = 0;
    s.firstEntry = 1;
    CopyBindings(&PlayerBindings[0], 0, 1);
    backPressed = 1;
  }

  // The option column.
  int32_t* switches[4] = {&field.AnimatedTiles, &o.BackdropWords[1], &o.OptionsPageFlag, &game.labelEnabled};
  for (int k = 0; k < 5; ++k) {
    const float y = kColumnTop + kColumnStep * static_cast<float>(k);
    DrawPageBox(game, kColumnX, y, 10, 4, 0);
    DrawPageLine(game, kColumnX, y + 40.0f, 10, kHorizontal);
    DrawCentred(text, kHeadings[k], kLabelBandX, kLabelBandWidth, y + 10.0f, kHeadingSize, kTextColourNormal);
    const char* label = nullptr;
    if (k == 0) {
      label = kMusicLabels[MusicModeOf(o)];
    } else if (*switches[k - 1] == 0 || *switches[k - 1] == 1) {
      label = *switches[k - 1] ? "On" : "Off";
    }
    if (!label) continue;
    if (!DrawHotCaptionCentred(text, label, kLabelBandX, kLabelBandWidth, y + 50.0f, kLabelSize) ||
        !ClickPending(kClickAnyLatch))
      continue;
    TakeClick();
    if (k > 0) {
      *switches[k - 1] = !*switches[k - 1];
      continue;
    }
    // The music: off, the screens' pieces, the shuffled loop of every piece, off again.
    const int mode = MusicModeOf(o);
    if (mode == kMusicModeOff) {
      o.MusicMode = kMusicModeRequested;
      field.RequestMusic(kMusicMainMenu);
    } else if (mode == kMusicModeRequested) {
      o.MusicMode = kMusicModeShuffled;
      StopMidiSegment(g_requestedMusic);
    } else {
      o.MusicMode = kMusicModeOff;
      SendMusicCommand(kMusicLoopStopCommand);
    }
    o.MusicEnabled = o.MusicMode != kMusicModeOff;
  }

  ControlsDevice = kCaptureDevice;
  if (!backPressed) g_controlsPageOpen = 1;

  // The first player's keys.
  text.DrawText("Player 1's keys", Scaled(kActionX), Scaled(kKeysY + 14.0f), Scaled(kHeadingSize), 3,
                kTextColourHighlight, 0);
  CControlBindings* seat = PlayerControls[0];
  for (int a = 1; a <= 5; ++a) {
    const float y = kActionTop + kActionStep * static_cast<float>(a);
    const int over = DrawHotCaption(text, kActionNames[a - 1], kActionX, y, kLabelSize);
    // The first action is taken by a held button and leaves the click to whoever wants it.
    if (over && a == 1 && LeftButtonDown()) s.selectedAction = 1;
    if (over && a > 1 && ClickPending(kClickAnyLatch)) {
      TakeClick();
      s.selectedAction = a;
    }
    if (!seat) continue;
    InputBinding& binding = seat->bindings[kActionBinding[a - 1]];
    if (s.selectedAction == a) {
      text.DrawText("Press a key...", Scaled(kKeyNameX), Scaled(y), Scaled(kLabelSize), kTextStyleStandard,
                    kTextColourHighlight, 0);
      if (CaptureInput(&binding, -1) == 1) s.selectedAction = 0;
      continue;
    }
    KeyName(binding.code, binding.device);
    for (char* c = KeyNameText; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    text.DrawText(KeyNameText, Scaled(kKeyNameX), Scaled(y), Scaled(kLabelSize), kTextStyleStandard,
                  kTextColourNormal, 0);
  }
  for (int i = 0; i < 6; ++i)
    text.DrawText(kHelpLines[i], Scaled(kActionX), Scaled(kHelpY + kHelpStep * static_cast<float>(i) + 30.0f),
                  Scaled(kSmallSize), kTextStyleStandard, 2, 0);

  // The theme.
  char heading[48];
  std::snprintf(heading, sizeof heading, "Tile theme %d of %d", field.TileSet + 1, std::max(g_tileSetCount, 1));
  DrawCentred(text, heading, kThemeBandX, kThemeBandWidth, kThemeY + 14.0f, kHeadingSize, kTextColourHighlight, 3);
  const float arrowY[2] = {kArrowUpY, kArrowDownY};
  for (int k = 0; k < 2; ++k) {
    const Sprite& arrow = ArrowSprites[k];
    DrawArrowSprite(k, Scaled(kArrowX), Scaled(arrowY[k]));
    if (!PointerIn(PanelRect{arrow.x, arrow.y, kArrowHotWidth, kArrowHotHeight}) || !ClickPending(kClickAnyLatch))
      continue;
    TakeClick();
    StepTileSet(k == 0 ? 1 : -1);
  }

  // Both timers keep their carry past a period, so they run by seconds at any frame rate.
  s.changeCarry += 1.0f / g_frameRate;
  if (s.changeCarry >= kChangePeriod) {
    s.tick = 1;
    s.changeCarry = std::min(s.changeCarry - kChangePeriod, kChangePeriod);
  }
  if (s.reshuffle) {
    ShuffleOrder(s.order);
    s.reshuffle = 0;
  }
  for (int k = 0; k < kPreviews; ++k) {
    if (!PointerInRect(PreviewRect(k)) || !ClickPending(kClickAnyLatch)) continue;
    TakeClick();
    s.previews[k] = PreviewOf(k, (s.previews[k] - PreviewOf(k, 0) + 1 + kVariantsEach) % kVariantsEach);
  }
  if (s.tick) ChangeNextPreview();
  if (s.firstEntry) {
    // The first preview's first variant comes from 1..15, the others' from 0..14.
    s.previews[0] = 1 + LookRandom() % kTimedVariants;
    for (int k = 1; k < kPreviews; ++k) s.previews[k] = PreviewOf(k, LookRandom() % kTimedVariants);
    s.firstEntry = 0;
  }
  for (int k = 0; k < kPreviews; ++k) {
    const int sprite = std::clamp(static_cast<int>(s.previews[k]), 0, kTileSprites - 1);
    DrawSpriteFrameAt(&field.TileSprites[sprite], g_backBuffer, PreviewRect(k), s.animationFrame);
  }
  for (int k = 1; k <= 5; ++k)
    DrawPageLine(game, kPreviewX + kPreviewStep * static_cast<float>(k) - 10.0f, kPreviewY - 10.0f, 3, kVertical);
  DrawPageLine(game, kThemeX + 20.0f, kPreviewY + 70.0f, 22, kHorizontal);
  DrawCentred(text, "Click a tile to step through its looks.", kThemeBandX, kThemeBandWidth, kPreviewY + 95.0f,
              kSmallSize, 2);

  s.animationCarry += 1.0f / g_frameRate;
  if (s.animationCarry >= kAnimationPeriod) {
    if (field.AnimatedTiles == 1) s.animationFrame = (s.animationFrame + 1) % kAnimationFrames;
    s.animationCarry = std::min(s.animationCarry - kAnimationPeriod, kAnimationPeriod);
  }
  return 1;
}
