// The settings page (screen code 3): the on/off and three-state options, the selector and its
// slider, the animation slider, the board height, the tile set, the players and their seats, the
// ways on to the controls page, the piece weights and the backdrop editor, and the idle mascot.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BackdropEditor.h"
#include "Blitters.h"
#include "Display.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "FrontEndLayout.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "GamePointer.h"
#include "GameFlow.h"
#include "FlowWords.h"
#include "Input.h"
#include "Playfield.h"
#include "Random.h"
#include "Sound.h"
#include "SpriteInstance.h"
#include "SpriteSteppers.h"
#include "TileSet.h"
#include "Timing.h"

namespace {

constexpr int kControlsScreen = 5;
constexpr int kPieceWeightsScreen = 7;
constexpr int kBoardHeightButton = 7, kBackdropEditorButton = 8, kSelectorButton = 9, kWeightsButton = 35;
constexpr int kSelectorStates = 6;
constexpr int kBoardHeights = 3;
constexpr int kLandingPreviews = 3;

// The commands the page leaves for the game flow.
constexpr int kCommandPreviousTileSet = 5, kCommandNextTileSet = 6;
constexpr int kCommandToMainMenu = 7, kCommandPlay = 8;
constexpr int kRemakeMascots = -99;
constexpr int kPointerBox = 10;  // the pointer's hit-test box

// The variant's limits in SetupWords.
constexpr int kPlayerMaximum = 0, kComputerMaximum = 1, kHumanMaximum = 2, kFixedFreeMove = 3, kPlayerMinimum = 5,
              kSeatLimit = 7;

// What a minimum speed falls to while the custom rules are on.
constexpr float kCustomMinimumSpeed = 0.1f;

// Slider 1: the cells' animation speed.
constexpr float kAnimationSpeedMax = 20.0f;
constexpr float kAnimationSpeedStep = 1.0f;
// Selector state 5's highest value, which the page holds it at.
constexpr float kSceneValueMax = 180.0f;
// A paced mark steps once a second while held; the carry meets a whole second within this.
constexpr float kPacedEpsilon = 1e-4f;

// Selector state s: its value's range, its step and whether the step is paced (one a second while
// held) or one a click. The minimum speed raises the lower bound of states 0 and 1; states 1 and 4
// are whole numbers.
struct SelectorRow {
  float low, high, step;
  int paced;
};
// Indexed by the selector button's frame, so the order must match the cases in SelectedValue and
// SetSelectedValue. The slider maps its left end to low and its right end to high, which means a
// changed range also moves where knob B stands for a given value.
constexpr SelectorRow kSelectorRows[kSelectorStates] = {
    {0.1f, 9.0f, 1.0f, 0},             // 0 fall speed
    {0.0f, 9.0f, 1.0f, 0},             // 1 top fall speed
    {1.0f, 10.0f, 1.0f, 1},            // 2 side speed
    {0.0f, 2.0f, 0.25f, 1},            // 3 turn speed
    {1.0f, 15.0f, 1.0f, 0},            // 4 soft drop
    {0.0f, kSceneValueMax, 10.0f, 1},  // 5 the scene value the backdrop editor also sets
};

// The mascot's phases in milliseconds: rand % spread + least.
constexpr uint32_t kMascotWalkSpread = 3000, kMascotIdleSpread = 6000, kPhaseLeast = 1000;
constexpr int kMascotCellsWide = 6, kMascotCellsHigh = 5;

// The values beside the sliders and the caption of the way-out marks.
constexpr int kValueX = 318, kValueSize = 15;
constexpr DesignPoint kLeaveCaption{444, 195};

// A button's state is read from the frame it shows: frame 0 is off, anything else is on.
int Lit(const Sprite& sprite) { return sprite.frame != 0; }

// Works in display pixels, since both ends are scaled first. An x outside the track is held to the
// nearer end, so the result stays within 0 to 1, and a track of no width gives 0 instead of a
// division by zero.
float SliderFraction(int x) {
  const int left = Scaled(kSliderLeft), right = Scaled(kSliderRight);
  return right > left ? static_cast<float>(std::clamp(x, left, right) - left) / static_cast<float>(right - left) : 0.0f;
}

// The inverse of SliderFraction: a fraction gives the pixel where the knob's centre belongs.
// Callers subtract half the knob's width to get the sprite's left edge.
int SliderX(float fraction) {
  const int left = Scaled(kSliderLeft), right = Scaled(kSliderRight);
  return left + static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(right - left)));
}

// The humans and computers among the first `players` records that play.
void CountSeats(GameSettings& options, CControlBindings* const* records) {
  // Both counts are rebuilt from zero, so this can run after any change to Seats or to a record.
  // Null and disabled records count for neither side, and records past Seats are ignored even when
  // enabled.
  options.HumanSeats = 0;
  options.CpuSeats = 0;
  for (int p = 0; p < std::clamp(options.Seats, 0, kFrontEndSeats); ++p) {
    const CControlBindings* record = records[p];
    if (!record || !record->enabled) continue;
    if (record->computerControlled)
      ++options.CpuSeats;
    else
      ++options.HumanSeats;
  }
}

}  // namespace

// --- The selector's values -----------------------------------------------------------------------

float CFrontEnd::SelectedValue(int state) const {
  // The two integer settings are widened to float so that the slider, the marks and the text can
  // treat all states alike. State 5 is reached through default.
  const GameSettings& o = *Playfield->Settings;
  switch (state) {
    case 0: return o.FallSpeed;
    case 1: return static_cast<float>(o.MaxFallSpeed);
    case 2: return o.SideSpeed;
    case 3: return o.TurnSpeed;
    case 4: return static_cast<float>(o.SoftDropSpeed);
    default: return o.EditorSlider;
  }
}

// The one setter behind both the knob and the small marks, so the limits hold whichever is used.
// Callers may pass a value outside the range; it is clamped here before it is stored.
void CFrontEnd::SetSelectedValue(int state, float value) {
  GameSettings& o = *Playfield->Settings;
  const SelectorRow& row = kSelectorRows[std::clamp(state, 0, kSelectorStates - 1)];
  float low = row.low;
  if (state == 0) low = std::max(low, o.StartFallSpeed);
  // State 1 is stored as a whole number, so its bound is rounded up to stay at or above the
  // minimum speed: 0.1 gives 1. Taking the epsilon off first keeps float noise from costing a
  // whole step, as 3.00005 still gives 3 and not 4.
  if (state == 1) low = std::max(low, std::ceil(o.StartFallSpeed - kPacedEpsilon));
  // A minimum speed above the row's high would put the bounds in the wrong order, which std::clamp
  // doesn't allow. The upper bound therefore rises with the lower: a minimum of 12 against a high
  // of 9 gives exactly 12.
  value = std::clamp(value, low, std::max(low, row.high));
  switch (state) {
    case 0: o.FallSpeed = value; break;
    case 1: o.MaxFallSpeed = static_cast<int32_t>(std::lround(value)); break;
    case 2: o.SideSpeed = value; break;
    case 3: o.TurnSpeed = value; break;
    case 4: o.SoftDropSpeed = static_cast<int32_t>(std::lround(value)); break;
    default: o.EditorSlider = value; break;
  }
}

// --- The mascot ------------------------------------------------------------------------------------

void CFrontEnd::ReleaseMascots() {
  // State 0 makes SettingsPage build a new set the next time it runs, and until then RunMascot
  // draws nothing.
  for (Sprite& mascot : Mascots) ReleaseSprite(&mascot);
  MascotSetState = 0;
}

void CFrontEnd::MakeMascots() {
  // Releasing a shallow copy only clears it; the surfaces stay the playfield's.
  for (Sprite& mascot : Mascots) ReleaseSprite(&mascot);
  for (int k = 0; k < kMascotCount; ++k) CopySpriteShallow(&Playfield->CharacterSprites[k], &Mascots[k]);
  // The count at the time of copying is kept so that RunMascot can tell when the copies have
  // become stale. It has to be stored with every new set of copies, or they would be remade each
  // frame.
  settingsPage.mascotChanges = g_tileSetChanges;
  MascotSetState = 1;
}

void CFrontEnd::RunMascot() {
  if (!Playfield) return;
  // A tile set loaded or freed since the copies were taken took their surfaces with it.
  if (MascotSetState == 1 && settingsPage.mascotChanges != g_tileSetChanges) MakeMascots();
  // Covers both the released set and one marked kRemakeMascots; in either case the copies must not
  // be drawn until SettingsPage has made them again.
  if (MascotSetState != 1) return;
  SettingsPageState& s = settingsPage;
  const uint32_t now = GetMilliseconds();
  // A phase length of 0 means that no phase is running. The cycle is walk, idle, then 0 for one
  // frame, and the next call starts a walk with another mascot.
  if (s.phaseLength == 0) {
    // A walk starts: another mascot than the last.
    s.mascotWalking = 1;
    const int last = MascotIndex;
    // Draws again until the index differs from the last one. The limit of 64 tries keeps the loop
    // finite if the same number keeps coming, in which case the old mascot simply walks again.
    for (int tries = 0; tries < 64 && MascotIndex == last; ++tries) MascotIndex = LookRandom() % kMascotCount;
    s.phaseStart = now;
    // Gives 1000 to 3999 milliseconds of walking; the idle phase below gives 1000 to 6999. The
    // least value also keeps the length from being 0, which would restart the walk at once.
    s.phaseLength = static_cast<uint32_t>(LookRandom()) % kMascotWalkSpread + kPhaseLeast;
  } else if (now - s.phaseStart > s.phaseLength) {
    s.phaseStart = now;
    if (s.mascotWalking) {
      s.mascotWalking = 0;
      s.phaseLength = static_cast<uint32_t>(LookRandom()) % kMascotIdleSpread + kPhaseLeast;
    } else {
      s.phaseLength = 0;  // the next frame starts the next walk
    }
  }
  Sprite& mascot = Mascots[std::clamp(MascotIndex, 0, kMascotCount - 1)];
  if (mascot.frameCount < 1) return;
  // The pose is handed over in the sprite's finished field, so it is set on each frame before
  // AdvanceCharacterPose is called.
  mascot.finished = s.mascotWalking ? kWalkPose : kIdlePose;
  Playfield->AdvanceCharacterPose(&mascot);
  AdvanceSpriteAnimation(&mascot, 0);
  SetSpritePosition(&mascot, Scaled(kMascotPlace.x), Scaled(kMascotPlace.y));
  // The size follows the playfield's cell size, 6 by 5 cells, while the position is scaled from
  // design units.
  DrawSpriteStretched(&mascot, kMascotCellsWide * Playfield->CellSize, kMascotCellsHigh * Playfield->CellSize,
                      g_backBuffer, 0);
}

// --- The page ----------------------------------------------------------------------------------------

int CFrontEnd::SettingsPage() {
  if (!Playfield || !Playfield->Settings) return 1;
  CPlayfield& field = *Playfield;
  GameSettings& o = *field.Settings;
  SettingsPageState& s = settingsPage;

  // Runs on the first frame after a release and on the frame after a tile set mark was clicked. If
  // the set changes only later, RunMascot notices the new change count and copies once more.
  if (MascotSetState == 0 || MascotSetState == kRemakeMascots) {
    MascotIndex = LookRandom() % kMascotCount;
    MakeMascots();
  }
  if (o.EditorSlider >= kSceneValueMax) o.EditorSlider = kSceneValueMax;
  // Written on every frame while the flag is set, before any value is edited, because
  // SetSelectedValue takes its lower bounds for states 0 and 1 from it.
  if (o.CustomFlag) o.StartFallSpeed = kCustomMinimumSpeed;

  Sprite& selector = OptionButtons[kSelectorButton];
  const int state = std::clamp(selector.frame, 0, kSelectorStates - 1);
  const int customOrFirstTable = o.CustomFlag || (Game && Game->currentMainTable == 0);
  // Only state 1 can be locked: it needs the custom rules or main table 0. The other five states
  // can be edited on any table.
  const int stateEditable = state != 1 || customOrFirstTable;

  // The sliders: a press on a knob takes it, and it follows the pointer while the button is held.
  Sprite* knobs[2] = {&OptionButtons[kSliderKnobA], &OptionButtons[kSliderKnobB]};
  // dragging holds 0 for none, 1 for knob A and 2 for knob B. It outlasts the click that began it,
  // so the knob keeps following even when the pointer slides off it.
  if (!LeftButtonDown()) s.dragging = 0;
  if (s.dragging == 0 && ClickPending(kClickAnyLatch)) {
    for (int k = 0; k < 2; ++k) {
      if (k == 1 && !stateEditable) continue;
      if (!PointerOverSprite(*knobs[k])) continue;
      TakeClick();
      s.dragging = k + 1;
      break;
    }
  }
  if (s.dragging) {
    Sprite& knob = *knobs[s.dragging - 1];
    // The pointer's middle, not its left edge, decides the fraction, and the knob is centred on
    // the same point.
    const float fraction = SliderFraction(g_pointer.x + g_pointer.width / 2);
    SetSpritePosition(&knob, SliderX(fraction) - knob.width / 2, knob.y);
    // The pointer is held to the knob's own rows during a drag, so it can move only along the
    // track.
    g_pointerY = std::clamp(g_pointerY, knob.y, knob.y + std::max(0, knob.height - 1));
    if (s.dragging == 1) {
      o.TileAnimationSpeed = fraction * kAnimationSpeedMax;
    } else {
      const SelectorRow& row = kSelectorRows[state];
      // The fraction spans the row's plain range and the setter applies the stricter limits and
      // the rounding. In state 1 the middle of the track gives 4.5, which is stored as 5.
      SetSelectedValue(state, row.low + fraction * (row.high - row.low));
    }
  }

  // The held paced mark's carry runs only while a paced mark is held.
  int pacedHeld = 0;
  // Adds one frame's share of a second and steps the value only when a whole second is reached: at
  // 50 frames a second, on the fiftieth frame. The first step therefore also comes after a full
  // second. The epsilon lets a float sum just short of 1 count, and the remainder is carried on.
  const auto paced = [&](float* value, float step, float low, float high) {
    pacedHeld = 1;
    s.pacedCarry += 1.0f / g_frameRate;
    if (s.pacedCarry + kPacedEpsilon < 1.0f) return;
    s.pacedCarry = std::max(0.0f, s.pacedCarry - 1.0f);
    *value = std::clamp(*value + step, low, high);
  };

  // One chain handles the click, so at most one button acts in a frame, and none while a knob is
  // being dragged.
  if (ClickPending(kClickAnyLatch) && s.dragging == 0) {
    const auto over = [](const Sprite& sprite) { return sprite.frameCount > 0 && PointerOverSprite(sprite); };
    // The new value is the opposite of what the button shows, not of the word itself, so the
    // button's frame must be kept in step with the setting.
    const auto toggle = [](int32_t& word, const Sprite& button) { word = Lit(button) ? 0 : 1; };
    if (over(OptionButtons[kBackButton])) {
      TakeClick();
      // The copies go before the page is left, so that coming back starts with a fresh set. The
      // return value 0 tells the caller that the page has closed; the other paths return 1.
      ReleaseMascots();
      field.ScreenMode = SettingsReturnMode == 1 ? 1 : kMainMenuScreen;
      if (g_reloadBeforeStart == 1) ReloadGraphics(1);
      return 0;
    }
    if (over(OptionButtons[kBoardHeightButton])) {
      TakeClick();
      // The click is taken even where the height is locked, so it can't go on to another button.
      // When it is allowed, the height runs 0, 1, 2, 0, and the backdrop is released and built
      // again for it.
      if (customOrFirstTable) {
        o.BoardHeight = (o.BoardHeight + 1) % kBoardHeights;
        ReleaseBackdrop();
        BuildBackdrop();
        OnBoardHeightChanged(0);
      }
    } else if (over(OptionButtons[0])) {
      TakeClick();
      toggle(o.AutoAlign, OptionButtons[0]);
    } else if (over(OptionButtons[1])) {
      TakeClick();
      toggle(o.FreeMove, OptionButtons[1]);
      // A variant whose word is 0 or 1 dictates the setting and overrides the toggle just made;
      // any other value leaves the choice to the player.
      if (o.SetupWords[kFixedFreeMove] == 0 || o.SetupWords[kFixedFreeMove] == 1) o.FreeMove = o.SetupWords[kFixedFreeMove];
    } else if (Game && over(OptionButtons[kBackdropEditorButton])) {
      // The editor comes back to this page: it keeps the screen code it was opened from.
      OpenBackdropEditor(*Game);
      TakeClick();
      return 1;
    } else if (over(OptionButtons[5])) {
      TakeClick();
      toggle(o.RestartCellAnimation, OptionButtons[5]);
    } else if (over(OptionButtons[2])) {
      TakeClick();
      // Runs 0, 1, 2, 0. A stored value outside that range also goes to 0.
      o.ShadowMode = o.ShadowMode >= 0 && o.ShadowMode < kLandingPreviews - 1 ? o.ShadowMode + 1 : 0;
    } else if (over(OptionButtons[3])) {
      TakeClick();
      toggle(o.ColumnWrap, OptionButtons[3]);
    } else if (over(OptionButtons[kWeightsButton])) {
      TakeClick();
      field.ScreenMode = kPieceWeightsScreen;
    } else if (over(OptionButtons[4])) {
      TakeClick();
      toggle(o.ShowCharacters, OptionButtons[4]);
    } else if (over(StepMarksB[0]) || over(StepMarksA[0])) {
      const int play = over(StepMarksB[0]);
      TakeClick();
      StopAllSounds();
      g_nextScreen = play ? kCommandPlay : kCommandToMainMenu;
    } else if (over(StepMarksB[1]) || over(StepMarksA[1])) {
      const int next = over(StepMarksB[1]);
      TakeClick();
      // Stops RunMascot from drawing the old copies while the game flow handles the command left
      // in g_nextScreen.
      MascotSetState = kRemakeMascots;
      g_nextScreen = next ? kCommandNextTileSet : kCommandPreviousTileSet;
    } else if (over(StepMarksB[2])) {
      TakeClick();
      selector.frame = (state + 1) % kSelectorStates;
    } else if (over(StepMarksA[2])) {
      TakeClick();
      // Adding the count less one steps back without a negative remainder: from state 0 it gives
      // 5.
      selector.frame = (state + kSelectorStates - 1) % kSelectorStates;
    } else if (over(SmallMarksB[1]) || over(SmallMarksA[1])) {
      const float sign = over(SmallMarksB[1]) ? 1.0f : -1.0f;
      const SelectorRow& row = kSelectorRows[state];
      // A paced mark leaves the click pending, so that holding the button brings control back here
      // on the following frames. The others take it and move one step for each click.
      if (!row.paced) TakeClick();
      if (stateEditable) {
        if (row.paced) {
          float value = SelectedValue(state);
          paced(&value, sign * row.step, row.low, row.high);
          // The lambda clamps to the row's range only; going through the setter applies the
          // rounding as well. On frames without a step the same value is stored again.
          SetSelectedValue(state, value);
        } else {
          SetSelectedValue(state, SelectedValue(state) + sign * row.step);
        }
      }
    } else if (over(SmallMarksB[0]) || over(SmallMarksA[0])) {
      const float sign = over(SmallMarksB[0]) ? 1.0f : -1.0f;
      paced(&o.TileAnimationSpeed, sign * kAnimationSpeedStep, 0.0f, kAnimationSpeedMax);
    } else {
      ActOnPlayerButtons();
    }
  }
  // Letting go, or moving off the mark, drops the part of a second gathered so far. Otherwise two
  // holds of half a second would add up to a step.
  if (!pacedHeld) s.pacedCarry = 0.0f;

  // With the button up, the knobs are placed from the stored values. This snaps a dragged knob to
  // what the setter really kept, and shows changes made by the marks.
  if (!LeftButtonDown()) {
    Sprite& knobA = *knobs[0];
    Sprite& knobB = *knobs[1];
    SetSpritePosition(&knobA, SliderX(o.TileAnimationSpeed / kAnimationSpeedMax) - knobA.width / 2,
                      Scaled(kOptionButtonPlaces[kSliderKnobA].y));
    // The frame is read again because a selector mark may have changed it since state was taken at
    // the top.
    const SelectorRow& row = kSelectorRows[std::clamp(selector.frame, 0, kSelectorStates - 1)];
    const float span = row.high - row.low;
    const float value = SelectedValue(std::clamp(selector.frame, 0, kSelectorStates - 1));
    SetSpritePosition(&knobB, SliderX(span > 0.0f ? (value - row.low) / span : 0.0f) - knobB.width / 2,
                      Scaled(kOptionButtonPlaces[kSliderKnobB].y));
  }
  return 1;
}

// Reached only when no other button took the click. Seats are tried in order, and the first button
// under the pointer ends the search, with its click taken even if the limits refuse the change.
void CFrontEnd::ActOnPlayerButtons() {
  CPlayfield& field = *Playfield;
  GameSettings& o = *field.Settings;
  const int players = std::clamp(o.Seats, 0, kFrontEndSeats);
  int counted = 0;
  for (int p = 0; p < players; ++p)
    if (PlayerControls[p] && PlayerControls[p]->enabled) ++counted;
  // Writes the same choice to the seat's controls and, where they exist, to the match records, so
  // the two agree. The seat counts are then rebuilt before OnPlayerCountChanged is called.
  const auto setRecord = [&](int p, int computer, int enabled) {
    for (CControlBindings* record : {PlayerControls[p], MatchPlayerRecords ? &MatchPlayerRecords[p] : nullptr}) {
      if (!record) continue;
      record->computerControlled = computer;
      record->enabled = enabled;
    }
    CountSeats(o, PlayerControls);
    OnPlayerCountChanged();
  };
  for (int p = 0; p < kFrontEndSeats; ++p) {
    const Sprite& label = OptionButtons[PlayerButtonIndex(p, 0)];
    const Sprite& human = OptionButtons[PlayerButtonIndex(p, 1)];
    const Sprite& computer = OptionButtons[PlayerButtonIndex(p, 2)];
    const Sprite& off = OptionButtons[PlayerButtonIndex(p, 3)];
    const Sprite& keys = OptionButtons[PlayerButtonIndex(p, 4)];
    if (label.frameCount > 0) {
      // The label's own rectangle, 8 pixels shorter, against the pointer's 10 x 10 box.
      const int overLabel = RectsOverlap(label.x, label.y, label.width, std::max(0, label.height - 8), g_pointer.x,
                                         g_pointer.y, kPointerBox, kPointerBox);
      if (overLabel) {
        TakeClick();
        if (o.SetupWords[kPlayerMinimum] < p + 1 && o.SetupWords[kPlayerMaximum] >= p + 1) {
          // A lit label cuts the seats to those before it, an unlit one extends them up to and
          // including it. For p = 2, a click gives 2 seats if lit and 3 if not, which also adds or
          // drops every seat in between.
          o.Seats = std::max(Lit(label) ? p : p + 1, o.SetupWords[kPlayerMinimum]);
          CountSeats(o, PlayerControls);
          OnPlayerCountChanged();
        }
        return;
      }
    }
    CControlBindings* record = PlayerControls[p];
    if (human.frameCount > 0 && PointerOverSprite(human)) {
      TakeClick();
      // Seat 0 can turn human whenever the maximum allows, but another seat only while a human is
      // already playing. Once no human is left, seat 0 has to be the first to change back.
      if (record && o.HumanSeats < o.SetupWords[kHumanMaximum] && (p == 0 || o.HumanSeats > 0) && !Lit(human))
        setRecord(p, 0, 1);
      return;
    }
    if (record && !record->enabled) ++counted;
    if (computer.frameCount > 0 && PointerOverSprite(computer)) {
      TakeClick();
      if (record && o.CpuSeats < o.SetupWords[kComputerMaximum] && counted <= o.SetupWords[kSeatLimit] &&
          (p != 0 || o.HumanSeats == 1) && !Lit(computer))
        setRecord(p, 1, 1);
      return;
    }
    if (off.frameCount > 0 && PointerOverSprite(off)) {
      TakeClick();
      if (record && p > 0 && counted < o.SetupWords[kSeatLimit] && !Lit(off)) setRecord(p, 0, 0);
      return;
    }
    // The keys button works only while it is lit. ControlsPlayer tells the controls page whose
    // keys to show.
    if (keys.frameCount > 0 && Lit(keys) && PointerOverSprite(keys)) {
      TakeClick();
      field.ScreenMode = kControlsScreen;
      ControlsPlayer = p;
      return;
    }
  }
}

void CFrontEnd::DrawSettingsValues() {
  if (!Game || !Playfield || !Playfield->Settings) return;
  CTextLayer& text = Game->textLayers[kTextMain];
  const GameSettings& o = *Playfield->Settings;
  const int state = std::clamp(OptionButtons[kSelectorButton].frame, 0, kSelectorStates - 1);
  char line[48];
  std::snprintf(line, sizeof line, "Cell animation %.1f", static_cast<double>(o.TileAnimationSpeed));
  text.DrawText(line, Scaled(kValueX), Scaled(kOptionButtonPlaces[kSliderKnobA].y + 4), Scaled(kValueSize),
                kTextStyleStandard, kTextColourNormal, 0);
  // States 1 and 4 are stored as integers and shown without decimals, as in 7; the rest show two,
  // as in 0.25.
  const int whole = state == 1 || state == 4;
  std::snprintf(line, sizeof line, whole ? "%.0f" : "%.2f", static_cast<double>(SelectedValue(state)));
  text.DrawText(line, Scaled(kValueX), Scaled(kOptionButtonPlaces[kSliderKnobB].y + 4), Scaled(kValueSize),
                kTextStyleStandard, kTextColourNormal, 0);
  text.DrawText("Menu | Play", Scaled(kLeaveCaption.x), Scaled(kLeaveCaption.y), Scaled(kValueSize),
                kTextStyleStandard, kTextColourNormal, 0);
}
