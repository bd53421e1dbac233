// The helpers the high-score screens share: scaling, buttons, fitted names, the save warning and
// the walking figures of the details layout.
#include "ScoreLayout.h"

#include <algorithm>
#include <cstring>

#include "GameFlow.h"
#include "GamePointer.h"
#include "DetailsLayout.h"
#include "Input.h"
#include "NameEntry.h"
#include "Playfield.h"
#include "Random.h"
#include "ScoreTables.h"
#include "TextEntryKeys.h"
#include "Timing.h"

namespace {

constexpr int kKeyCodeEscape = 1;

// The figures: each walks, then stands, for a random while of counter ticks (1 MHz, so 1 to 8 s
// walking and 1 to 6 s standing), stepping its animation at a steady rate.
constexpr int kFigureWalkSequence = 0;   // the tile sets' figures: sequences 0..2 walk, 3..6 idle
constexpr int kFigureIdleSequence = 3;
constexpr int kFigureIdleSequences = 4;
constexpr float kFigureStepsPerSecond = 8.0f;

// phaseStart and phaseLength are in counter ticks, and together they decide when walking flips.
struct Figure {
  SpriteInstance instance;
  int walking;
  int64_t phaseStart;
  int64_t phaseLength;
};
// While started is 0, the next draw gives each figure its first phase.
struct Figures {
  int started = 0;
  Figure figure[kPieceTypes] = {};
};
Figures g_figures;

// A non-negative draw gives 1000 to 7999 thousands of ticks, so a walk stays just under 8 seconds.
// The cast comes before the last multiplication to keep it in 64 bits.
int64_t WalkTicks() { return static_cast<int64_t>(GameRandom() % 7000 + 1000) * 1000; }
int64_t StandTicks() { return static_cast<int64_t>(GameRandom() % 5000 + 1000) * 1000; }

}  // namespace

void PlaceButton(SpriteInstance& button, int x, int y) {
  if (!button.templateSprite) return;
  button.x = Scaled(x);
  button.y = Scaled(y);
}

void ShowButton(SpriteInstance& button) {
  RestartSpriteInstance(&button, 0);
  RefreshSpriteInstance(&button, 1);
}

void ShowButtons(CGame& game, const ButtonPlace* places, int count) {
  CTextLayer& text = game.textLayers[kTextMain];
  const int size = Scaled(kButtonLabelSize);
  for (int i = 0; i < count; ++i) {
    SpriteInstance& button = game.buttons[places[i].button];
    PlaceButton(button, places[i].x, places[i].y);
    ShowButton(button);
    // A button without a template was not moved by PlaceButton, so its label is left out too.
    if (!places[i].label || !button.templateSprite) continue;
    const int hovered = PointerOnButton(button);
    // Centres the label on the button's height: a 30 pixel button with 16 pixel text starts the
    // label 7 pixels down.
    const int y = button.y + (button.height - text.TextHeight(size)) / 2;
    text.DrawText(places[i].label, button.x + button.width + Scaled(6), y, size, kTextStyleStandard,
                  hovered ? kTextColourHighlight : kTextColourNormal, 0);
  }
}

int PointerOnButton(const SpriteInstance& button) {
  return button.templateSprite && PointerIn(PanelRect{button.x, button.y, button.width, button.height});
}

// Only tests the click and does not take it. The caller clears g_clickLatch once it acts, or the
// same click could act again on the next frame.
int ClickWaiting(int eitherButton) {
  return ClickPending(kClickLatchOne) || (eitherButton && g_clickLatch == 1 && g_mouseState.buttons[1] != 0);
}

// The latch is cleared only when Enter or Escape matched, so another key's press stays available
// to other readers.
int BackKeyPressed() {
  if (!g_newKeyLatch) return 0;
  const int pressed = (g_keyWentDown[kKeyCodeEnter] && g_keyState[kKeyCodeEnter]) ||
                      (g_keyWentDown[kKeyCodeEscape] && g_keyState[kKeyCodeEscape]);
  if (pressed) g_newKeyLatch = 0;
  return pressed;
}

// Works in two stages: first the font shrinks one pixel at a time, then characters are dropped
// from the end. At a limit of 180, a width of exactly 180 still counts as too wide with strict 0
// but fits with strict 1.
int FittedNameSize(CTextLayer& text, const char* name, int size, int limit, int strict, int* shownLength) {
  // The cap leaves room for the terminator in shown and stops the scan inside a field that has
  // none.
  const int length = static_cast<int>(strnlen(name, kNameBytes - 1));
  const int smallest = std::max(Scaled(kNameMinSize), 4);
  auto tooWide = [&](const char* shown, int fontSize) {
    const int width = text.TextWidth(shown, fontSize);
    return strict ? width > limit : width >= limit;
  };
  char shown[kNameBytes];
  std::memcpy(shown, name, static_cast<size_t>(length));
  shown[length] = 0;
  // A starting size at or below the smallest is not changed; such a name can only be cut.
  int fitted = size;
  while (fitted > smallest && tooWide(shown, fitted)) --fitted;
  // Can reach 0, in which case the name is drawn as an empty string.
  int kept = length;
  while (kept > 0 && tooWide(shown, fitted)) shown[--kept] = 0;
  if (shownLength) *shownLength = kept;
  return fitted;
}

void DrawFittedName(CTextLayer& text, const char* name, int x, int y, int size, int limit, int strict, int colour,
                    int centreDrop) {
  if (!name) return;
  int kept = 0;
  const int fitted = FittedNameSize(text, name, size, limit, strict, &kept);
  char shown[kNameBytes];
  std::memcpy(shown, name, static_cast<size_t>(kept));
  shown[kept] = 0;
  // A name shrunk from 30 to 20 moves down by 5 with centreDrop.
  text.DrawText(shown, x, centreDrop ? y + (size - fitted) / 2 : y, fitted, kTextStyleStandard, colour, 0);
}

void DrawSaveWarning(CGame& game, int x, int y) {
  if (!ScoreSaveFailed()) return;
  game.textLayers[kTextMain].DrawText("The score could not be saved", Scaled(x), Scaled(y),
                                      Scaled(kSaveWarningSize), kTextStyleStandard, kSaveWarningColour, 0);
}

// Clears started along with the phases, so the next draw begins with all figures walking.
void ResetDetailsFigures() { g_figures = Figures{}; }

void DrawDetailsFigures(CGame& game) {
  if (!game.playfield) return;
  // Read once, so all figures are timed against the same moment.
  const int64_t now = ReadTimeStampValue();
  const int unit = Scaled(kFigureUnit);
  for (int t = 0; t < kPieceTypes; ++t) {
    Figure& figure = g_figures.figure[t];
    SpriteInstance& instance = figure.instance;
    // An instance owns no surfaces: it draws whatever the playfield's figure of this type is now,
    // so a new tile set shows at once and a released one draws nothing.
    instance.templateSprite = &game.playfield->CharacterSprites[t];
    if (!g_figures.started) {
      figure.walking = 1;
      figure.phaseStart = now;
      figure.phaseLength = WalkTicks();
      instance.frameId = kFigureWalkSequence;
      instance.animationSpeed = kFigureStepsPerSecond;
    }
    // The new phase starts at now and not at the old phase's end. After a long time off screen a
    // figure therefore changes once instead of running through the missed phases.
    if (now - figure.phaseStart >= figure.phaseLength) {
      figure.walking = !figure.walking;
      figure.phaseStart = now;
      figure.phaseLength = figure.walking ? WalkTicks() : StandTicks();
      // The types take the idle sequences in turn: types 0 to 3 get 3 to 6, and type 4 starts at 3
      // again.
      instance.frameId = figure.walking ? kFigureWalkSequence : kFigureIdleSequence + t % kFigureIdleSequences;
      // The position belongs to the sequence just left, so the new one has to begin from its
      // start.
      instance.sequencePosition = 0;
      RestartSpriteInstance(&instance, 1);
    } else {
      RestartSpriteInstance(&instance, 0);
    }
    // The step is added before scaling, so rounding does not build up along the row: type 6 stands
    // at design x 595.
    instance.x = Scaled(kFigureX + kFigureStep * t);
    instance.y = Scaled(kFigureY);
    // Multiplying the already scaled unit keeps the 6 to 5 proportion exact at every display size.
    instance.width = 6 * unit;
    instance.height = 5 * unit;
    RefreshSpriteInstance(&instance, 1);
  }
  // Set after the loop, because each figure tests it for its own first phase; set inside, only the
  // first figure would be started.
  g_figures.started = 1;
}

void ResetScoreScreens() {
  ResetNameEntries();
  ResetEntryViews();
  ResetResultScreen();
  ResetDetailsFigures();
}
