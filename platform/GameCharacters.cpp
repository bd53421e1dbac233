// CGame: the figures' walking and idling, their release, and the draggable number label. Building
// and drawing the figures from the playfield's tile set is the falling-block game's
// (blocks/GameCharacterPanel.cpp).
#include <cstdio>

#include "CharacterSprite.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "Random.h"

int32_t g_labelShowsText = 0;

namespace {

// The label's design values: where it rests while disabled, its box (small, or wide enough for the
// text below the number), the number's size and the text's offset below it.
constexpr float kLabelRestX = 400.0f, kLabelRestY = 300.0f;
constexpr float kLabelBoxWidth = 60.0f, kLabelBoxHeight = 30.0f;
constexpr float kLabelWideWidth = 120.0f, kLabelWideHeight = 50.0f;
constexpr float kLabelNumberSize = 24.0f;
constexpr int kLabelTextDX = -5, kLabelTextDY = 25;  // pixels, as the number's own offset
constexpr int kLabelTextSize = 16;

// One step of the phase under way: its pose; at its start its length is drawn; once it has run
// longer than that the figure turns to the other phase.
void RunPhase(CharacterSprite* figure, int64_t now, int32_t pose, int spread, int64_t* length) {
  figure->sprite.finished = pose;
  if (figure->newPhase) {
    *length = static_cast<int64_t>(GameRandom() % spread + kPhaseBase) * kPhaseTickStep;
    figure->newPhase = 0;
    figure->phaseStart = now;
  }
  if (now - figure->phaseStart > *length) {
    figure->idling = !figure->idling;
    figure->newPhase = 1;
  }
}

}  // namespace

void StepCharacterPhase(CharacterSprite* figure, int64_t now) {
  if (!figure) return;
  figure->phaseNow = now;
  if (!figure->idling) RunPhase(figure, now, kWalkPose, kWalkSpread, &figure->walkTime);
  // A walk that has just ended starts its idle spell in the same step.
  if (figure->idling) RunPhase(figure, now, kIdlePose, kIdleSpread, &figure->idleTime);
}

// Shallow copies only forget their surfaces; figures loaded from an image pack release theirs.
int CGame::ReleaseCharacterSprites() {
  for (CharacterSprite& figure : characterSprites) ReleaseSprite(&figure.sprite);
  return 1;
}

void CGame::DrawDraggableNumber() {
  if (!labelEnabled) {
    labelX = Scaled(kLabelRestX);
    labelY = Scaled(kLabelRestY);
    return;
  }
  const PanelRect box = g_labelShowsText
                            ? PanelRect{labelX, labelY, Scaled(kLabelWideWidth), Scaled(kLabelWideHeight)}
                            : PanelRect{labelX, labelY, Scaled(kLabelBoxWidth), Scaled(kLabelBoxHeight)};
  if (PointerIn(box) && LeftButtonDown()) {
    labelX = g_pointerX;
    labelY = g_pointerY;
  }
  // A layout aid: the label tells the design point it stands on, x as its number, y below it.
  const float scale = g_uiScale > 0.0f ? g_uiScale : 1.0f;
  CTextLayer& text = textLayers[kTextMain];
  text.DrawNumber(static_cast<int>(labelX / scale), labelX, labelY, Scaled(kLabelNumberSize), kTextColourNormal);
  if (g_labelShowsText) {
    char line[32];
    std::snprintf(line, sizeof line, "y %d", static_cast<int>(labelY / scale));
    text.DrawText(line, labelX + kLabelTextDX, labelY + kLabelTextDY, kLabelTextSize, kTextStyleStandard,
                  kTextColourNormal, 0);
  }
}
