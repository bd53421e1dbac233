// Still pictures of the card games: a few frames of a game's own screen run into the back buffer
// and copied out, then the game reset, so that the picture is the game as a visit would open it and
// the next visit still deals afresh.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "Blitters.h"
#include "CardTable.h"
#include "Display.h"
#include "FrameStep.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "Playfield.h"

namespace {

// How each card game is sampled: its routine, the frames run and their argument, the argument
// that resets it, whether the page background is laid under it and whether the scenery step runs
// before each frame (the falling-card poker game draws no table of its own).
struct PreviewRow {
  int mode;
  int (CCardTable::*screen)(int);
  int frames;
  int sampleArgument;
  int resetArgument;
  int pageBackground;
  int sceneryStep;
};

// clang-format off
const PreviewRow kPreviewRows[] = {
    {15, &CCardTable::RunTrickGame, 3, 0, 1, 1, 0},
    {16, &CCardTable::RunFourPileGame, 3, 0, 1, 1, 0},
    {17, &CCardTable::RunGolf, 3, 0, 1, 1, 0},
    {19, &CCardTable::RunBlackjack, 3, 0, 1, 1, 0},
    {20, &CCardTable::RunKlondike, 3, 0, 1, 1, 0},
    {21, &CCardTable::RunCalculation, 3, 0, 1, 1, 0},
    {22, &CCardTable::RunBlackHole, 3, 0, 1, 1, 0},
    {23, &CCardTable::RunPyramid, 3, 0, 1, 1, 0},
    {24, &CCardTable::RunPokerDrop, 2, 0, 1, 1, 1},
    {124, &CCardTable::RunGinRummy, 3, 1, 2, 0, 0},
    {125, &CCardTable::RunCustomTable, 3, 1, 2, 0, 0},
};
// clang-format on

constexpr float kQuarterWidth = 400.0f, kQuarterHeight = 300.0f;

// What the player's input and the frame's requests were before the picture: the sample frames run
// the games' real logic, which must neither act on a key or button the player holds (a quick save
// on 1, the menu on Escape, help on F1) nor leave a request behind (a sound, a screen command).
// The constructor trades the live words for cleared ones (no key, no button, no latch, the stick
// centred), the destructor trades them back.
class CPutAside {
 public:
  explicit CPutAside(CCardTable& table) : settings_(Settings(table)) {
    for (uint32_t& hat : joystick_.pov) hat = 0xFFFFFFFFu;
    nextScreen_ = g_nextScreen;
    help_ = g_helpRequest;
    uiClick_ = g_uiClickFlag;
    pointerMode_ = g_pointerMode;
    drawRect_ = g_drawRect;
    if (settings_) {
      std::copy(std::begin(settings_->SoundRequest), std::end(settings_->SoundRequest), sounds_);
      std::copy(std::begin(settings_->MusicRequest), std::end(settings_->MusicRequest), music_);
    }
    Trade();
  }
  ~CPutAside() {
    Trade();
    g_nextScreen = nextScreen_;
    g_helpRequest = help_;
    g_uiClickFlag = uiClick_;
    g_pointerMode = pointerMode_;
    g_drawRect = drawRect_;
    if (settings_) {
      std::copy(std::begin(sounds_), std::end(sounds_), settings_->SoundRequest);
      std::copy(std::begin(music_), std::end(music_), settings_->MusicRequest);
    }
  }
  CPutAside(const CPutAside&) = delete;
  CPutAside& operator=(const CPutAside&) = delete;

 private:
  static GameSettings* Settings(CCardTable& table) {
    return table.game && table.game->playfield ? table.game->playfield->Settings : nullptr;
  }
  void Trade() {
    std::swap_ranges(std::begin(keys_), std::end(keys_), g_keyState);
    std::swap_ranges(std::begin(keysDown_), std::end(keysDown_), g_keyWentDown);
    std::swap(mouse_, g_mouseState);
    std::swap(joystick_, g_joyState);
    std::swap(newKey_, g_newKeyLatch);
    std::swap(click_, g_clickLatch);
    std::swap(clickFlag_, g_clickFlag);
    std::swap(escape_, g_escapeLatch);
  }
  GameSettings* settings_;
  uint8_t keys_[kKeyStateBytes] = {};
  uint8_t keysDown_[kKeyStateBytes] = {};
  MouseState mouse_ = {};
  JoystickState joystick_ = {};
  int32_t newKey_ = 0, click_ = 0, clickFlag_ = 0, escape_ = 0;
  int32_t nextScreen_, help_, uiClick_, pointerMode_;
  HostRect drawRect_;
  int32_t sounds_[kSoundRequestWords] = {};
  int32_t music_[kMusicRequestWords] = {};
};

const PreviewRow* FindPreviewRow(int mode) {
  for (const PreviewRow& row : kPreviewRows)
    if (row.mode == mode) return &row;
  return nullptr;
}

// The page background in four quarters that meet exactly at every scale.
void DrawPageBackground(CCardTable& table) {
  if (!table.game) return;
  Sprite* page = &table.game->frameSprite;
  const int right = static_cast<int>(2 * kQuarterWidth * g_uiScale), bottom = static_cast<int>(2 * kQuarterHeight * g_uiScale);
  const int midX = static_cast<int>(kQuarterWidth * g_uiScale), midY = static_cast<int>(kQuarterHeight * g_uiScale);
  const int quarters[4][2] = {{0, 0}, {midX, 0}, {midX, midY}, {0, midY}};
  for (const auto& corner : quarters) {
    SetSpritePosition(page, corner[0], corner[1]);
    DrawSpriteStretched(page, (corner[0] ? right : midX) - corner[0], (corner[1] ? bottom : midY) - corner[1],
                        g_backBuffer, 0);
  }
  SetSpritePosition(page, 0, 0);
}

}  // namespace

int CCardTable::RenderModePreview(int mode, HostSurface* target) {
  const PreviewRow* row = FindPreviewRow(mode);
  {
    CPutAside aside(*this);
    if (row) {
      if (row->pageBackground) DrawPageBackground(*this);
      for (int frame = 0; frame < row->frames; ++frame) {
        if (row->sceneryStep) RunFrameStep();
        (this->*row->screen)(row->sampleArgument);
      }
    }
    HostRect rect = g_drawRect;
    if (rect.right <= rect.left || rect.bottom <= rect.top)
      rect = g_backBuffer ? HostRect{0, 0, g_backBuffer->width, g_backBuffer->height} : HostRect{0, 0, 0, 0};
    if (g_backBuffer && target && target->width >= rect.right && target->height >= rect.bottom)
      CopyPixelsKeyed(g_backBuffer, target, rect.left, rect.top, 0, 0, rect.left, rect.top, rect.right, rect.bottom,
                      0xF81F, 1, 1, 0, 1);
    if (row) (this->*row->screen)(row->resetArgument);
  }
  return 1;
}
