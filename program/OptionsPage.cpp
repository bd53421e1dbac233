// The options page of the match: the options panel, and in its table frame the keys of the
// players at the well, so that a player who changes the speeds sees what to press.
#include <cstdio>

#include "ControlBindings.h"
#include "Game.h"
#include "GameFlow.h"
#include "HostInput.h"
#include "Log.h"
#include "Match.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "Program.h"

namespace {

// The frame: one column for one player, two for more (two players a column).
constexpr int kNarrowFrame = 1, kWideFrame = -1;
constexpr int kNarrowColumns = 1, kWideColumns = 2;
constexpr int kFirstRowLine = 4;  // the table's rows lie under lines 4 to 19, its header under line 1
constexpr int kRows = 16;
// Design values (times g_uiScale).
constexpr float kCellInset = 8.0f;    // text from a cell's sides
constexpr float kHeaderTextY = 7.0f;  // below line 1
constexpr float kRowTextY = 7.0f;     // below a row's line
constexpr float kTextSize = 16.0f;
constexpr float kHeaderSize = 18.0f;
constexpr int kHeaderStyle = 3;  // the bold face with the shadow
constexpr int kTextColourPale = 2;

const char* const kBindingNames[kBindingCount] = {"Move right", "Move left", "Turn", "Drop faster", "Action"};

// The shortcuts, under the players' keys.
struct Shortcut {
  const char* what;
  const char* keys;
};
const Shortcut kShortcuts[] = {{"Game menu", "Esc"}, {"New game", "F2"}, {"Options", "F8"}, {"Quit", "Ctrl + Q"}};

// The seats a player steers, in seat order.
int HumanSeats(const CBlockMatch& match, int seats[kMatchSeats]) {
  int count = 0;
  for (int s = 0; s < kMatchSeats; ++s)
    if (MatchSeatPlays(match, s) && !match.Players[s]->computerControlled) seats[count++] = s;
  return count;
}

// What a binding is called on the page: the key's name, or the stick's or the mouse's direction or
// button.
void BindingName(const InputBinding& binding, char* text, size_t size) {
  if (binding.device == kDeviceKeyboard) {
    const char* name = binding.code >= 0 && binding.code < 256 ? HostKeyName(binding.code) : nullptr;
    std::snprintf(text, size, "%s", name ? name : "(none)");
    return;
  }
  if (binding.device != kDeviceJoystick && binding.device != kDeviceMouse) {
    std::snprintf(text, size, "(none)");
    return;
  }
  const char* device = binding.device == kDeviceJoystick ? "Stick" : "Mouse";
  struct Direction {
    int32_t code;
    const char* name;
  };
  static constexpr Direction kDirections[] = {
      {kCodeRight, "right"}, {kCodeLeft, "left"}, {kCodeDown, "down"}, {kCodeUp, "up"}};
  for (const Direction& direction : kDirections)
    if (binding.code == direction.code) {
      std::snprintf(text, size, "%s %s", device, direction.name);
      return;
    }
  std::snprintf(text, size, "%s button %d", device, binding.code + 1);
}

int FrameVariant(const CBlockMatch* match) {
  int seats[kMatchSeats];
  return match && HumanSeats(*match, seats) > 1 ? kWideFrame : kNarrowFrame;
}

// One row of a column: the name at the cell's left, the keys at its right.
void DrawRow(CTextLayer& text, const CLineLayout& frame, int column, int row, const char* what, const char* keys,
             int colour) {
  const int left = column == 0 ? LineX(frame, 0) : LineX(frame, 3);
  const int right = column == 0 ? LineX(frame, 3) : LineX(frame, 20);
  const int y = ScaledFrom(LineY(frame, kFirstRowLine + row), kRowTextY), size = Scaled(kTextSize);
  text.DrawText(what, ScaledFrom(left, kCellInset), y, size, kTextStyleStandard, colour, 0);
  text.DrawText(keys, ScaledFrom(right, -kCellInset) - text.TextWidth(keys, size), y, size, kTextStyleStandard, colour,
                0);
}

// The table in the frame, once its rows stand: each player's five keys, and the shortcuts.
void DrawKeysTable(CGame& game, const CBlockMatch& match) {
  const CLineLayout& frame = game.panels[kPanelOptions];
  if (!LineDone(frame, frame.lineCount - 1)) return;
  CTextLayer& text = game.textLayers[kTextMain];
  int seats[kMatchSeats];
  const int humans = HumanSeats(match, seats);
  const int columns = humans > 1 ? kWideColumns : kNarrowColumns;
  char title[32], keys[48];
  for (int k = 0; k < humans; ++k) {
    const int column = k % columns, block = k / columns;  // two players to a column, one above the other
    const int firstRow = block * 7;
    std::snprintf(title, sizeof title, "Player %d", seats[k] + 1);
    if (block == 0) {
      const int left = column == 0 ? LineX(frame, 0) : LineX(frame, 3);
      text.DrawText(title, ScaledFrom(left, kCellInset), ScaledFrom(LineY(frame, 1), kHeaderTextY), Scaled(kHeaderSize),
                    kHeaderStyle, kTextColourHighlight, 0);
    } else {
      DrawRow(text, frame, column, firstRow - 1, title, "", kTextColourHighlight);
    }
    const CControlBindings& record = *match.Players[seats[k]];
    for (int b = 0; b < kBindingCount; ++b) {
      BindingName(record.bindings[b], keys, sizeof keys);
      DrawRow(text, frame, column, firstRow + b, kBindingNames[b], keys, kTextColourNormal);
    }
  }
  if (humans == 0)
    text.DrawText("Computer players", ScaledFrom(LineX(frame, 0), kCellInset),
                  ScaledFrom(LineY(frame, 1), kHeaderTextY), Scaled(kHeaderSize), kHeaderStyle, kTextColourHighlight,
                  0);
  // The shortcuts fill the first column's last rows (the narrow frame's last line closes its rows
  // one row early), under the players.
  const int shortcuts = static_cast<int>(sizeof kShortcuts / sizeof kShortcuts[0]);
  const int rows = frame.lineCount == 21 ? kRows : kRows - 1;
  for (int k = 0; k < shortcuts; ++k)
    DrawRow(text, frame, 0, rows - shortcuts + k, kShortcuts[k].what, kShortcuts[k].keys, kTextColourPale);
}

// Panel 3's lines: the sides and the header first, then the rows.
void DrawTableFrame(CLineLayout& frame) {
  const LineGroup chain[] = {{kChainAlways, Lines({0, 1})},
                             {0, Lines({2, 3})},
                             {1, LineRange(4, 19) | (frame.lineCount > 20 ? Lines({20}) : 0)}};
  DrawLineChain(frame, chain);
}

}  // namespace

void OpenOptionsPage() {
  CGame* game = MainGame();
  if (!game) return;
  EnterOptionsPagePause();
  game->SetOptionsPanelLayout(FrameVariant(MainMatch()));
  WriteLog("menu: the options page opens");
}

int OptionsPageFrame(int) {
  CGame* game = MainGame();
  CBlockMatch* match = MainMatch();
  if (!game || !match) return StartScreenFrame(0);
  const int code = game->DrawOptionsPanel();
  DrawTableFrame(game->panels[kPanelOptions]);
  DrawKeysTable(*game, *match);
  ActOnOptionsPage(code);
  return 1;
}

void LogOptions() {
  const CPlayfield* field = MainPlayfield();
  if (!field) return;
  const GameSettings& options = *field->Settings;
  WriteLog("options: turn speed %.2f, side speed %.2f, drop speed %d", options.TurnSpeed, options.SideSpeed,
           options.SoftDropSpeed);
}
