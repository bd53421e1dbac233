// The backdrop editor's scene pages: for each built-in scene a box of one to four rows, each a
// scene setting with its label, its value and a raise and a lower button.
#include <algorithm>

#include "Backdrop.h"
#include "BackdropEditor.h"
#include "BackdropEditorDesign.h"
#include "BackdropEditorParts.h"
#include "Display.h"
#include "GameFlow.h"
#include "LineLayout.h"
#include "PanelKit.h"

using namespace editor_design;

namespace {

// How a row shows its setting. A raise button always makes the shown number larger, so for a
// setting shown as 20 minus its value it lowers the value.
enum RowShows { kShowsValue, kShowsTwentyLess, kShowsNineTimes, kShowsNothing };
// What a step does at the ends: stops there, or wraps round.
enum RowEnds { kStops, kWraps };

struct SceneRow {
  int setting;          // the sceneSettings index
  const char* label;
  RowShows shows;
  RowEnds ends;
  int low, high;        // the range; a wrapping row lowered below low goes to high
  int raiseWrapsAt;     // a wrapping row raised to this goes to low
  int rebuild;          // 1: a change asks for the backdrop to be built again (command 20)
  int needsFrame;       // 1: shown and changed only while frameStyle is not 0
  float labelSize, valueSize;
  float labelY, valueY; // below the row's line
  int helpColour;       // 1: the texts in the game object's help text colour
};

struct ScenePage {
  int rows;
  int rowLine[4];  // the layout line each row stands on
  int lastLine;    // lines 0 to this are drawn
  SceneRow row[4];
};

constexpr float s = kTextSize, s2 = kSmallTextSize, p = kPiece;

constexpr SceneRow Plain(int setting, const char* label, int high, float labelSize = s) {
  return {setting, label, kShowsValue, kStops, 0, high, 0, 0, 0, labelSize, s, p, p, 0};
}
constexpr SceneRow Calm(int setting, const char* label, float valueY = p) {
  return {setting, label, kShowsTwentyLess, kStops, 0, 19, 0, 0, 0, s, s, p, valueY, 0};
}
constexpr SceneRow Alpine(SceneRow row, int k) {
  row.labelSize = kAlpineLabelSizes[k];
  row.valueSize = kAlpineValueSizes[k];
  row.labelY = kAlpineLabelY[k];
  row.valueY = p;
  row.helpColour = 1;
  return row;
}

// The frame style steps 0 .. 13 and back to 0 upwards (14 too goes to 0), and 0, 14, 13 .. down:
// it never leaves the fifteen well frames.
constexpr SceneRow kFrameStyleRow{kFrameStyle, "Frame style", kShowsValue, kWraps, 0, 14, 14, 1, 0, s, s, p, p, 0};
constexpr SceneRow kRiseRow{kSceneRiseSpeed, "Rising speed", kShowsValue, kStops, 0, 99, 0, 0, 1, s2, s2, p, p, 0};
// Settings 0 and 1 wrap through 0 to 4. Setting 1 is the alpine page's last row, which the scene
// is built again for.
constexpr SceneRow kSpareChoiceRow{1, "Choice", kShowsValue, kWraps, 0, 4, 5, 1, 0, s, s, p, p, 0};
constexpr SceneRow kWallRow{kLayerToggle, "Wall layer", kShowsNothing, kWraps, 0, 4, 5, 1, 0, s, s, p, p, 0};
constexpr SceneRow kLayerSpeedRow{kLayerSpeed, "Layers", kShowsNineTimes, kStops, 0, 25, 0, 0, 0, s, s, p, p, 0};

constexpr ScenePage kPages[kBuiltInScenes] = {
    // 0: the meadow.
    {4, {0, 4, 5, 6}, 7,
     {Plain(kSkyDrift, "Sky drift", 99), kRiseRow, Calm(kStripRate, "Strip calm"), kFrameStyleRow}},
    // 1: the reef.
    {2, {0, 4, 0, 0}, 5, {Plain(kScene1RiseSpeed, "Bubble speed", 99, s2), Calm(kScene1Rate, "Figure calm")}},
    // 2: the alpine scene.
    {4, {0, 4, 5, 6}, 7,
     {Alpine(kLayerSpeedRow, 0), Alpine(Plain(kCloudSpeed, "Clouds", 99), 1), Alpine(Plain(10, "Spare", 99), 2),
      Alpine(kSpareChoiceRow, 3)}},
    // 3: the night stage.
    {1, {0, 0, 0, 0}, 4, {Calm(kScene3Rate, "Lantern calm", kNightValueY)}},
    // 4: the works.
    {1, {0, 0, 0, 0}, 4, {kWallRow}},
};

int RowActive(const SceneRow& row, const CBackdrop& backdrop) {
  return !row.needsFrame || backdrop.sceneSettings[kFrameStyle] != 0;
}

// The value after one press of the raise (+1) or lower (-1) button.
int StepSetting(const SceneRow& row, int value, int direction) {
  const int step = row.shows == kShowsTwentyLess ? -direction : direction;
  int next = value + step;
  if (row.ends == kWraps) {
    if (step > 0 && next >= row.raiseWrapsAt) next = row.low;
    if (step < 0 && next < row.low) next = row.high;
  }
  return std::clamp(next, row.low, row.high);
}

void DrawRowTexts(CGame& game, const SceneRow& row, const CBackdrop& backdrop, int x0, int y) {
  CTextLayer& text = game.textLayers[kTextMain];
  const int colour = row.helpColour ? game.helpTextColour : kTextColourNormal;
  text.DrawText(row.label, ScaledFrom(x0, kMargin), ScaledFrom(y, row.labelY), Scaled(row.labelSize),
                kTextStyleStandard, colour, 0);
  const int vx = ScaledFrom(x0, kValueX), vy = ScaledFrom(y, row.valueY), size = Scaled(row.valueSize);
  if (!RowActive(row, backdrop)) {
    text.DrawText(kNoFrameText, vx, vy, size, kTextStyleStandard, colour, 0);
    return;
  }
  const int value = backdrop.sceneSettings[row.setting];
  switch (row.shows) {
    case kShowsValue: text.DrawNumber(value, vx, vy, size, colour); break;
    case kShowsTwentyLess: text.DrawNumber(20 - value, vx, vy, size, colour); break;
    case kShowsNineTimes: text.DrawNumber(9 * value, vx, vy, size, colour); break;
    case kShowsNothing: break;
  }
}

}  // namespace

void RunScenePage(CGame& game) {
  CBackdrop& backdrop = *game.backdrop;
  if (backdrop.mode < 0 || backdrop.mode >= kBuiltInScenes) return;
  const ScenePage& page = kPages[backdrop.mode];
  CLineLayout& layout = game.panels[kPanelBackdropEditor];
  const int lines = std::min(layout.lineCount, kLayoutLineCount);
  // A row whose line another layout (the time-trial border) does not have is left out.
  auto shown = [&](int r) { return page.rowLine[r] < lines; };
  for (int r = 0; r < page.rows; ++r) {
    if (!shown(r)) continue;
    const PanelRect rect{LineX(layout, page.rowLine[r]), LineY(layout, page.rowLine[r]), Scaled(kRowWidth),
                         Scaled(kRowPitch)};
    DrawPanelBackground(&game.panelSprite, rect);
  }
  for (int line = 0; line <= page.lastLine && line < lines; ++line) layout.DrawLine(layout.lines[line], 1);
  const int x0 = LineX(layout, 0);
  for (int r = 0; r < page.rows; ++r) {
    if (!shown(r)) continue;
    PlaceEditorButton(RaiseButton(game, r), ScaledFrom(x0, kButtonX), Scaled(kRaiseY[r]));
    PlaceEditorButton(LowerButton(game, r), ScaledFrom(x0, kButtonX), Scaled(kLowerY[r]));
  }
  for (int r = 0; r < page.rows; ++r) {
    const SceneRow& row = page.row[r];
    if (!shown(r) || !RowActive(row, backdrop)) continue;  // a row that is off leaves its buttons dead
    const int raise = TakeButtonClick(RaiseButton(game, r));
    const int lower = !raise && TakeButtonClick(LowerButton(game, r));
    if (!raise && !lower) continue;
    int32_t& value = backdrop.sceneSettings[row.setting];
    value = StepSetting(row, value, raise ? 1 : -1);
    if (row.rebuild) g_nextScreen = 20;
  }
  for (int r = 0; r < page.rows; ++r)
    if (shown(r)) DrawRowTexts(game, page.row[r], backdrop, x0, LineY(layout, page.rowLine[r]));
}
