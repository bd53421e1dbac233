// CGame: the character panels' figures, built from the main playfield's tile set, walking and idling
// on the piece-weights page and on the character panel beside a player's statistics.
//
// The figures are shallow copies of the playfield's characters, so they must never outlive the
// surfaces they show: every LoadTileSet and FreeTileSet sets g_panelTileSet to -1, and both drawing
// routines rebuild the figures before they draw whenever it no longer names the playfield's set.
#include <algorithm>

#include "Blitters.h"
#include "CharacterSprite.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "PanelKit.h"
#include "Playfield.h"
#include "SpriteSteppers.h"
#include "TileSet.h"
#include "Timing.h"

namespace {

// The image pack's load modes: the first figure reads the pack and keeps it, the next five use what
// was kept, the last uses it and frees it.
constexpr int kPackLoadModes[kGameCharacterSprites] = {3, 0, 0, 0, 0, 0, 2};

// The panel: the score and the rows, the figure beside them, the seven figures' panel places.
constexpr float kScoreX = 35.0f, kScoreY = 25.0f, kRowsY = 60.0f, kNumberSize = 30.0f;
constexpr float kFigureX = 20.0f, kFigureY = 100.0f, kFigureUnit = 20.0f;
constexpr float kPanelPlaceY[kGameCharacterSprites] = {100.0f, 170.0f, 240.0f, 310.0f, 380.0f, 450.0f, 520.0f};
constexpr int kFigureWidthUnits = 6, kFigureHeightUnits = 5;
// The panel figure's animation: one step each time the timer, growing by kPanelStep a second,
// reaches kPanelLength.
constexpr float kPanelStep = 1.0f, kPanelLength = 0.12f;

int FiguresStale(const CPlayfield* field) { return field && field->TileSet != g_panelTileSet; }

void PlaceFigures(CGame& game) {
  for (int k = 0; k < kGameCharacterSprites; ++k)
    SetSpritePosition(&game.characterSprites[k].sprite, Scaled(kFigureX),
                      static_cast<int>(kPanelPlaceY[k] * game.panelScale * g_uiScale));
}

int ClampedType(int type) { return std::clamp(type, 0, kGameCharacterSprites - 1); }

}  // namespace

int CGame::BuildCharacterSprites(int load) {
  ReleaseCharacterSprites();
  if (!playfield) return 0;
  CPlayfield& field = *playfield;
  for (int k = 0; k < kGameCharacterSprites; ++k) {
    Sprite& figure = characterSprites[k].sprite;
    if (load)
      field.LoadCharacterSprite(&figure, k, field.TileSet, 1, kPackLoadModes[k]);
    else
      CopySpriteShallow(&field.CharacterSprites[k], &figure);
    figure.finished = kWalkPose;
  }
  g_panelTileSet = field.TileSet;
  PlaceFigures(*this);
  return 1;
}

int CGame::AnimateCharacterSprite(int type, int x, int y, int unit) {
  if (FiguresStale(playfield)) BuildCharacterSprites(0);
  CharacterSprite& figure = characterSprites[ClampedType(type)];
  SetSpritePosition(&figure.sprite, x, y);
  StepCharacterPhase(&figure, ReadTimeStampValue());
  if (playfield) playfield->AdvanceCharacterPose(&figure.sprite);
  AdvanceSpriteAnimation(&figure.sprite, 0);
  DrawSpriteStretched(&figure.sprite, kFigureWidthUnits * unit, kFigureHeightUnits * unit, g_backBuffer, 0);
  return 1;
}

int CGame::DrawCharacterPanel(StatsRecord record) {
  CTextLayer& text = textLayers[kTextMain];
  text.DrawNumber(record.score, Scaled(kScoreX), Scaled(kScoreY), Scaled(kNumberSize), helpTextColour);
  text.DrawNumber(record.rowsCleared, Scaled(kScoreX), Scaled(kRowsY), Scaled(kNumberSize), helpTextColour);
  if (FiguresStale(playfield)) BuildCharacterSprites(0);
  if (!playfield) return 1;

  CharacterSprite& figure = characterSprites[ClampedType(playfield->CurrentPieceType)];
  SetSpritePosition(&figure.sprite, Scaled(kFigureX), Scaled(kFigureY));
  StepCharacterPhase(&figure, ReadTimeStampValue());
  playfield->AdvanceCharacterPose(&figure.sprite);
  characterPanelTimer += kPanelStep / g_frameRate;
  if (characterPanelTimer >= kPanelLength) {
    AnimateSprite(&figure.sprite);
    characterPanelTimer = 0.0f;
  }
  const int unit = Scaled(kFigureUnit);
  DrawSpriteStretched(&figure.sprite, kFigureWidthUnits * unit, kFigureHeightUnits * unit, g_backBuffer, 0);
  PlaceFigures(*this);
  return 1;
}
