// The help screen (screen code 11) and the manual over every screen.
//
// The help box is drawn over the last frame of the screen that opened it, kept as a picture when the
// help opens, so a game stands still under its help and the pointer leaves no trail. A topic's box
// leaves on a click or Escape; the general help leaves through its close button (or Escape), both
// back to the screen that opened it. The card screens, dominoes and checkers ask for help with
// g_helpRequest: their topic is their game's (HelpTopicForScreen); the match's is its variant's.
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "HelpBox.h"
#include "HostBlit.h"
#include "Input.h"
#include "Log.h"
#include "Match.h"
#include "MatchVariantHelp.h"
#include "MatchVariants.h"
#include "PanelKit.h"
#include "Program.h"

namespace {

constexpr int kEscape = 1;
constexpr uint16_t kNothingBeneath = 0x0862;  // a dark blue, when no screen opened the help

// The opener's last frame, at the back buffer's size; null until help first opens.
HostSurface* g_beneath = nullptr;
int g_beneathValid = 0;

// The match's topic is its kind of game's, with the variant's name and its own lines.
int MatchHelpTopicNow() {
  CBlockMatch* match = MainMatch();
  const int variant = match ? match->Variant : 0;
  const MatchVariantHelp& help = VariantHelp(variant);
  g_helpDetail = HelpDetail{help.topic, MatchVariantName(variant), {help.lines[0], help.lines[1]}};
  return help.topic;
}

int TopicForScreen(int screen) {
  return screen == kMatchScreenCode ? MatchHelpTopicNow() : HelpTopicForScreen(screen);
}

void KeepBeneath() {
  g_beneathValid = 0;
  if (!g_backBuffer) return;
  if (g_beneath && (g_beneath->width != g_backBuffer->width || g_beneath->height != g_backBuffer->height)) {
    ReleaseSurface(g_beneath);
    g_beneath = nullptr;
  }
  if (!g_beneath) g_beneath = CreateOffscreenSurface(g_backBuffer->width, g_backBuffer->height, kMemorySystem, 0);
  g_beneathValid = g_beneath && HostBlit(g_beneath, nullptr, g_backBuffer, nullptr, 0);
}

void DrawBeneath() {
  if (g_beneathValid)
    HostBlit(g_backBuffer, nullptr, g_beneath, nullptr, 0);
  else
    HostBlit(g_backBuffer, nullptr, nullptr, nullptr, kBlitFill, kNothingBeneath);
}

}  // namespace

void HelpOpened(int opener, int byRequest) {
  KeepBeneath();
  if (byRequest) g_helpTopic = TopicForScreen(opener);
  WriteLog("help: topic %d opened from screen %d", HelpBoxTopic(g_helpTopic), opener);
}

void OpenMatchHelp() {
  g_helpTopic = MatchHelpTopicNow();
  *g_screenMode = kHelpScreen;
}

void OpenHelpScreen() {
  g_helpTopic = -1;
  g_helpReturnScreen = kMatchScreenCode;
  g_helpButtonArmed = 0;
  g_beneathValid = 0;
}

int HelpScreenFrame(int) {
  CGame* game = MainGame();
  DrawBeneath();
  if (!game) return 1;
  const int topic = HelpBoxTopic(g_helpTopic);
  game->DrawHelpBox(topic);
  const int escape = g_keyState[kEscape] && g_newKeyLatch;
  if (escape) g_newKeyLatch = 0;
  if (*g_screenMode == kHelpScreen) {
    if (topic == kGeneralHelpTopic) {
      if (escape) game->CloseGeneralHelp(game->inGameMenuOpen == 1);
    } else if (ClickPending(kClickAnyLatch)) {
      TakeClick();
      *g_screenMode = HelpReturnScreen();
    } else if (escape) {
      *g_screenMode = HelpReturnScreen();
    }
  }
  if (*g_screenMode != kHelpScreen) {
    g_helpDetail = HelpDetail{0, nullptr, {nullptr, nullptr}};
    WriteLog("help: back to screen %d", *g_screenMode);
  }
  return 1;
}

void DrawManualOverScreen() {
  CGame* game = MainGame();
  if (game && game->manualOpen == 1) game->ManualFrame(-1);
}

void ReleaseHelpScreen() {
  ReleaseSurface(g_beneath);
  g_beneath = nullptr;
  g_beneathValid = 0;
}
