// The match screens: screen code 1 plays the falling-block match, screen code 8 follows its
// top-out.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Display.h"
#include "FrameStep.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "Log.h"
#include "Match.h"
#include "MatchDemo.h"
#include "MatchVariants.h"
#include "Piece.h"
#include "Pixels.h"
#include "Playfield.h"
#include "SoundCues.h"
#include "Program.h"
#include "TextLayer.h"

namespace {

// The game the match screen plays: the one it starts on its next frame while `waiting`, and the
// one the end of a game starts again.
struct MatchGame {
  int waiting = 0;
  MatchGameStart start = {0, 1, 1, 0, ""};
  // The demo file the next game to start records into or plays back; empty when none.
  std::string recordDemo, playDemo;
};
MatchGame g_matchGame;

// Design sizes (times g_uiScale).
constexpr int kHudSize = 16;
constexpr int kHudGap = 24;
constexpr int kHudPad = 8, kHudWidth = 200;
constexpr int kTextColourPale = 2;

int Scaled(int design) { return std::max(1, static_cast<int>(design * g_uiScale)); }

CTextLayer* Text() {
  CGame* game = MainGame();
  return game ? &game->textLayers[kTextMain] : nullptr;
}

void SeatLabel(const CBlockMatch& match, int seat, char* text, size_t size) {
  const CControlBindings& record = *match.Players[seat];
  std::snprintf(text, size, "%s %d", record.computerControlled ? "Computer" : "Player", seat + 1);
}

// What the log tells of a game when it ends: its length, the turn rounds played and the rows the
// view showed at its top and its bottom (the camera keeps the view within rows 0..Rows - 28).
struct GameRecord {
  int frames = 0;
  double seconds = 0.0;  // game time: the frames' intervals as the game counted them
  int rounds = 0;
  int roundOpen = 0;  // some seat's piece locked in the round under way
  int viewTop = 0, viewBottom = 0;  // the view's offset in pixels, least and most
};
GameRecord g_gameRecord;

void RecordFrame(const CBlockMatch& match) {
  const CPlayfield& field = *match.Playfield;
  GameRecord& record = g_gameRecord;
  const int offset = field.ScrollRow * field.CellSize + field.ScrollSubY;
  if (record.frames == 0 || offset < record.viewTop) record.viewTop = offset;
  if (record.frames == 0 || offset > record.viewBottom) record.viewBottom = offset;
  ++record.frames;
  if (g_frameRate > 0.0f) record.seconds += 1.0 / g_frameRate;
  if (field.Settings->SpawnMode == 0) return;
  int locked = 0, fresh = 1;
  for (int s = 0; s < kMatchSeats; ++s) {
    locked |= match.TurnState[s] == 3;
    fresh &= match.TurnState[s] == 0;
  }
  if (record.roundOpen && fresh) ++record.rounds;
  record.roundOpen = locked;
}

void LogGameEnd(const CBlockMatch& match) {
  const CPlayfield& field = *match.Playfield;
  const GameSettings& options = *field.Settings;
  const GameRecord& record = g_gameRecord;
  const int cell = std::max(field.CellSize, 1);
  // Log lines are short: one fact a line.
  WriteLog("match: top-out in variant %d after %d frames", match.Variant, record.frames);
  WriteLog("match: game time %.2f s", record.seconds);
  WriteLog("match: %d seats, %d rows, camera mode %d, %d turn rounds", options.Seats, field.Rows,
           match.CameraMode, record.rounds);
  WriteLog("match: view %d..%d px, within 0..%d", record.viewTop, record.viewBottom,
           std::max(field.Rows - 28, 0) * cell);
  for (int s = 0; s < kMatchSeats; ++s) {
    if (!MatchSeatPlays(match, s)) continue;
    const StatsRecord& stats = match.Players[s]->stats;
    WriteLog("match: seat %d (%s): %d points, %d rows, %d pieces", s + 1,
             match.Players[s]->computerControlled ? "computer" : "player", stats.score, stats.rowsCleared,
             stats.piecesLocked);
  }
}

// Darkens the rectangle to half its brightness, so that text stays readable over any scenery.
void ShadeBehind(int left, int top, int right, int bottom) {
  left = std::max(left, g_drawRect.left);
  top = std::max(top, g_drawRect.top);
  right = std::min(right, g_drawRect.right);
  bottom = std::min(bottom, g_drawRect.bottom);
  int pitch = 0;
  uint16_t* pixels = left < right && top < bottom ? LockSurface(g_backBuffer, &pitch) : nullptr;
  if (!pixels) return;
  for (int y = top; y < bottom; ++y) {
    uint16_t* row = pixels + static_cast<size_t>(y) * (pitch / 2);
    for (int x = left; x < right; ++x) row[x] = static_cast<uint16_t>((row[x] >> 1) & 0x7BEF);
  }
  UnlockSurface(g_backBuffer);
}

// Beside the well, to its right: the game's name and each seat's score and rows, on a shaded box.
void DrawScores(const CBlockMatch& match) {
  CTextLayer* text = Text();
  const CPlayfield& field = *match.Playfield;
  if (!text) return;
  const int cell = std::max(field.CellSize, 1);
  const int x = field.OriginX + field.Columns * cell + Scaled(kHudGap);
  int y = field.OriginY;
  const int size = Scaled(kHudSize);
  const int line = text->TextHeight(size) + Scaled(4);
  int seats = 0;
  for (int s = 0; s < kMatchSeats; ++s) seats += MatchSeatPlays(match, s);
  const int pad = Scaled(kHudPad);
  const char* trial = TimeTrialHudLine(match);
  ShadeBehind(x - pad, y - pad, x + Scaled(kHudWidth),
              y + line * 3 / 2 + seats * (line * 5 / 2) + (trial ? line : 0) + pad - line / 2);
  text->DrawText(g_matchGame.start.name, x, y, size, kTextStyleStandard, kTextColourHighlight, 0);
  y += line * 3 / 2;
  char label[64];
  for (int s = 0; s < kMatchSeats; ++s) {
    if (!MatchSeatPlays(match, s)) continue;
    const StatsRecord& stats = match.Players[s]->stats;
    SeatLabel(match, s, label, sizeof label);
    text->DrawText(label, x, y, size, kTextStyleStandard, kTextColourNormal, 0);
    y += line;
    std::snprintf(label, sizeof label, "%d points, %d %s", stats.score, stats.rowsCleared,
                  stats.rowsCleared == 1 ? "row" : "rows");
    text->DrawText(label, x + Scaled(8), y, size, kTextStyleStandard, kTextColourNormal, 0);
    y += line * 3 / 2;
  }
  if (trial) text->DrawText(trial, x, y, size, kTextStyleStandard, kTextColourHighlight, 0);
}

// Under the scores while the match plays: the key that opens the game menu.
void DrawMenuHint(const CBlockMatch& match) {
  CTextLayer* text = Text();
  const CPlayfield& field = *match.Playfield;
  if (!text) return;
  const int size = Scaled(kHudSize);
  const int x = field.OriginX + field.Columns * std::max(field.CellSize, 1) + Scaled(kHudGap);
  text->DrawText("Esc: game menu", x, g_drawRect.bottom - Scaled(kHudGap) - text->TextHeight(size), size,
                 kTextStyleStandard, kTextColourPale, 0);
}

// The looped sounds of the match (a piece outside the well, a piece turning) stop with the play.
void StopMatchLoops(GameSettings& options) {
  for (int s = 0; s < kMatchSeats; ++s) {
    options.SoundRequest[kSoundOutsideWell + s] = kRequestStop;
    options.SoundRequest[kSoundTurnLoop + s] = kRequestStop;
  }
}

void LogGameStart(const CBlockMatch& match) {
  const CPlayfield& field = *match.Playfield;
  const GameSettings& options = *field.Settings;
  g_gameRecord = GameRecord{};
  WriteLog("match: started variant %d (%s)", match.Variant, MatchVariantName(match.Variant));
  WriteLog("match: %d seats, %d players, %d computers", options.Seats, options.HumanSeats,
           options.CpuSeats);
  WriteLog("match: %d x %d well, camera mode %d, spawn mode %d, %s", field.Columns, field.Rows,
           match.CameraMode, options.SpawnMode, options.FreeMove ? "free moves" : "cell steps");
  // What the first player steers with (key codes, or the device's codes for a pad or a mouse).
  if (const CControlBindings* first = match.Players[0]) {
    const InputBinding* b = first->bindings;
    WriteLog("match: player 1 steers left %d right %d up %d down %d action %d", b[kBindLeft].code,
             b[kBindRight].code, b[kBindUp].code, b[kBindDown].code, b[kBindAction].code);
  }
}

// The asked-for demo goes with the game that just started, from its first frame; the game after
// it plays without one.
void StartAskedDemo(CBlockMatch& match) {
  if (!g_matchGame.recordDemo.empty()) StartDemoRecording(match, g_matchGame.recordDemo.c_str());
  if (!g_matchGame.playDemo.empty()) StartDemoPlayback(match, g_matchGame.playDemo.c_str());
  g_matchGame.recordDemo.clear();
  g_matchGame.playDemo.clear();
}

void StartWaitingGame(CBlockMatch& match) {
  g_matchGame.waiting = 0;
  const MatchGameStart& start = g_matchGame.start;
  NoteMatchVariantTables(start.variant);
  BeginTimeTrial();
  StopDemo(match);  // a demo belongs to the game it started with
  match.Variant = start.variant;
  match.StartMatch(start.resetOptions, start.startKind, start.keepChoices, 0);
  FitBackdropToWell();
  match.Playfield->RequestMusic(kMusicMatch);
  LogGameStart(match);
  StartAskedDemo(match);
}

// The match standing still: the stage, the seats' pieces with their previews and characters, and
// the well over them, as the update leaves them, without moving anything.
void DrawStillMatch(CBlockMatch& match) {
  CPlayfield& field = *match.Playfield;
  DrawStage();
  match.DrawSeatPieces(std::clamp(field.Settings->Seats, 0, kMatchSeats));
  field.DrawMap(nullptr, 1, 0, 0);
}

// The update will run the scenery step itself (after the camera moved the view).
int UpdateDrawsScenery(const CBlockMatch& match) {
  return match.Started && match.CameraMode != 0 && !match.Autoplay &&
         match.Playfield->ScreenMode != kBackdropEditorScreen;
}

}  // namespace

int MatchSeatPlays(const CBlockMatch& match, int seat) {
  if (!match.Playfield || !match.Playfield->Settings || seat < 0 || seat >= kMatchSeats) return 0;
  const GameSettings& options = *match.Playfield->Settings;
  return seat < std::clamp(options.Seats, 0, kMatchSeats) && match.Players[seat] && match.Players[seat]->enabled;
}

void AskMatchStart(int variant) {
  g_matchGame.waiting = 1;
  g_matchGame.start = MatchGameStart{variant, 1, 1, 0, MatchVariantName(variant)};
}

void AskMatchRestart() { g_matchGame.waiting = 1; }

int MatchGameWaiting() { return g_matchGame.waiting; }

void AskMatchDemo(const std::string& recordPath, const std::string& playPath) {
  g_matchGame.recordDemo = recordPath;
  g_matchGame.playDemo = playPath;
}

int ServeMatchRequest(int code, int variant) {
  MatchGameStart start;
  if (!MainMatch()) return 0;
  if (!ChooseTimeTrial(code, variant, &start) && !LookUpMatchGame(code, variant, &start)) return 0;
  // Only the choice is kept: the game starts when a page writes a screen code that plays it.
  g_matchGame.waiting = 1;
  g_matchGame.start = start;
  return 1;
}

void StopMatchSounds() {
  if (CPlayfield* field = MainPlayfield()) StopMatchLoops(*field->Settings);
}

void DrawMatchScenery() { DrawStage(); }

void FinishMatchAtTopOut() {
  CBlockMatch* match = MainMatch();
  CPlayfield* field = MainPlayfield();
  if (!match || !field) return;
  // A recording is complete at the top-out. A playback ends with the next game, so that the
  // records handed over are the demo's, not the seats' own records it gives back.
  if (match->DemoRecord) StopDemo(*match);
  StopMatchLoops(*field->Settings);
  field->RequestMusic(kMusicGameOver);
  LogGameEnd(*match);
}

int MatchScreenFrame(int) {
  CBlockMatch* match = MainMatch();
  if (!match || !match->Playfield) return StartScreenFrame(0);
  // A first frame with no game chosen (the program's start without --variant) is the main menu's.
  if (!g_matchGame.waiting && !match->Started) {
    *g_screenMode = kMainMenuScreen;
    return MainMenuScreenFrame(0);
  }
  if (g_matchGame.waiting) StartWaitingGame(*match);
  // Whichever code started the game, it plays as the match screen's own: the arrow keys steer the
  // pieces, not the pointer.
  *g_screenMode = kMatchScreenCode;
  if (TakeMatchKeys()) {
    DrawStillMatch(*match);
    DrawScores(*match);
    RunMatchPause();
    return 1;
  }
  if (!UpdateDrawsScenery(*match)) DrawStage();
  match->UpdateStartedMatch();
  if (*g_screenMode == kMatchScreenCode) RunTimeTrialClock(*match);
  if (match->Started) RecordFrame(*match);
  DrawScores(*match);
  DrawMenuHint(*match);
  return 1;
}

void LeaveFinishedGame() {
  // A --variant session plays its match again; otherwise every game ends on the main menu.
  if (VariantSession()) {
    g_matchGame.waiting = 1;
    *g_screenMode = kMatchScreenCode;
  } else {
    *g_screenMode = kMainMenuScreen;
  }
}

int ScreenAfterGame() { return VariantSession() ? kMatchScreenCode : kMainMenuScreen; }
