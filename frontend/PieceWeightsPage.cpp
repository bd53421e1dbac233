// The piece-weights page (screen code 7): the weight of each of the seven piece types and the
// custom rules, which the page edits only while the custom-rules switch is on.
#include <algorithm>

#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "FrontEndLayout.h"
#include "FrontEndNotices.h"
#include "Game.h"
#include "GameFlow.h"
#include "Input.h"
#include "Playfield.h"
#include "TileSet.h"

namespace {

constexpr int kPieceTypeMarks = 2, kWeightMarks = 3;
constexpr int kWeightLow = 0, kWeightHigh = 100;
// A held weight mark steps at once, then once every period.
constexpr float kWeightRepeatPeriod = 0.15f;
constexpr float kCustomMinimumSpeed = 0.1f;

// The saved option words that mirror the custom rules.
enum SavedOption { kSavedEndOfMatch = 0, kSavedCascade, kSavedPieceOrder, kSavedSecondary, kSavedNoCollision, kSavedTopOut };

// The shown piece type's figure and its weight, between the piece-type and the weight marks.
constexpr DesignPoint kFigurePlace{636, 392};
constexpr int kFigureUnit = 10;
constexpr DesignPoint kWeightPlace{652, 452};
constexpr int kWeightSize = 20;

int Cycle(int value, int count) { return value >= 0 && value < count - 1 ? value + 1 : 0; }

}  // namespace

void CFrontEnd::PieceWeightsPage() {
  if (!Playfield || !Playfield->Settings) return;
  CPlayfield& field = *Playfield;
  GameSettings& o = *field.Settings;
  SettingsPageState& s = settingsPage;
  s.shownPieceType = std::clamp(s.shownPieceType, 0, kPieceTypes - 1);

  if (Game && g_panelTileSet != field.TileSet) {
    Game->ReleaseCharacterSprites();
    Game->BuildCharacterSprites(0);
  }
  const int custom = o.CustomFlag != 0;
  const int frames[kWeightPageSpriteCount] = {0,          o.CustomFlag, o.SpawnMode,      o.Cascade,
                                              o.SecondaryPieces, !o.NoRotationBlock, o.PieceOrder, 0,
                                              o.LockExplosions,  o.RowExplosions,    o.TopOutRule};
  for (int i = 1; i < kWeightPageSpriteCount; ++i) WeightPageSprites[i].frame = frames[i];

  PieceWeight& weight = field.PieceWeights[s.shownPieceType];
  if (Game) {
    Game->AnimateCharacterSprite(s.shownPieceType, Scaled(kFigurePlace.x), Scaled(kFigurePlace.y), Scaled(kFigureUnit));
    Game->textLayers[kTextMain].DrawNumber(weight.Weight, Scaled(kWeightPlace.x), Scaled(kWeightPlace.y),
                                           Scaled(kWeightSize), kTextColourNormal);
  }

  // The weight marks repeat while held; off the mark, or with the switch off, they rest.
  for (int k = 0; k < 2; ++k) {
    const Sprite& mark = k == 0 ? SmallMarksA[kWeightMarks] : SmallMarksB[kWeightMarks];
    float& timer = s.weightRepeat[k];
    if (!LeftButtonDown()) continue;
    if (!custom || mark.frameCount < 1 || !PointerOverSprite(mark)) {
      timer = 0.0f;
      continue;
    }
    if (timer == 0.0f) {
      weight.Weight = std::clamp(weight.Weight + (k == 0 ? -1 : 1), kWeightLow, kWeightHigh);
      field.ComputePieceRanges();
    }
    timer += 1.0f / g_frameRate;
    if (timer >= kWeightRepeatPeriod) timer = 0.0f;
  }

  if (!ClickPending(kClickAnyLatch)) return;
  const auto over = [](const Sprite& sprite) { return sprite.frameCount > 0 && PointerOverSprite(sprite); };
  if (over(OptionButtons[kBackButton])) {
    TakeClick();
    field.ScreenMode = kSettingsScreen;
    field.ComputePieceRanges();
    if (custom) {
      o.StartFallSpeed = kCustomMinimumSpeed;
      if (Game) Game->MainScoreSet = 0;
    }
    return;
  }
  if (over(SmallMarksA[kPieceTypeMarks]) || over(SmallMarksB[kPieceTypeMarks])) {
    const int step = over(SmallMarksB[kPieceTypeMarks]) ? 1 : kPieceTypes - 1;
    TakeClick();
    s.shownPieceType = (s.shownPieceType + step) % kPieceTypes;
    return;
  }
  // The custom rules and their saved words; each takes the click whether or not the switch lets it act.
  struct RuleButton {
    int sprite;
    int32_t* word;
    int states;
    int saved;  // the saved word that mirrors it, -1 none
    int needsCustom;
  };
  const RuleButton rules[] = {
      {2, &o.SpawnMode, 3, kSavedEndOfMatch, 1},     {3, &o.Cascade, 2, kSavedCascade, 1},
      {4, &o.SecondaryPieces, 2, kSavedSecondary, 1}, {5, &o.NoRotationBlock, 2, kSavedNoCollision, 1},
      {6, &o.PieceOrder, 3, kSavedPieceOrder, 1},    {10, &o.TopOutRule, 4, kSavedTopOut, 1},
      {8, &o.LockExplosions, 2, -1, 0},             {9, &o.RowExplosions, 2, -1, 0},
  };
  if (over(WeightPageSprites[1])) {
    TakeClick();
    if (Game && Game->MainScoreSet == 1) o.CustomFlag = o.CustomFlag ? 0 : 1;
    return;
  }
  for (const RuleButton& rule : rules) {
    if (!over(WeightPageSprites[rule.sprite])) continue;
    TakeClick();
    if (rule.needsCustom && !custom) return;
    *rule.word = Cycle(*rule.word, rule.states);
    if (rule.saved >= 0) field.SavedOptions[rule.saved] = *rule.word;
    if (rule.sprite == 2) OnPieceModeOptionChanged(*rule.word);
    return;
  }
}
