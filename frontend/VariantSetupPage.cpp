// The dominoes set-up page: one of seven variants, its players and tiles a hand, then dominoes.
#include <algorithm>

#include "DominoesSetup.h"
#include "FrontEnd.h"
#include "FrontEndInput.h"
#include "Game.h"
#include "GameFlow.h"
#include "PageText.h"
#include "Playfield.h"

namespace {

constexpr int kDominoesScreen = 131;
constexpr int kRowsOnAPage = 10;

// Design places: the variant rows on the left, the chosen variant's name and description on the
// right, the two step buttons and the start and back buttons under the line across.
constexpr float kRowX = 20.0f, kRowTop = 10.0f, kRowStep = 55.0f, kRowNameX = 36.0f, kRowNameDrop = 10.0f;
constexpr int kRowUnitsWide = 13, kRowUnitsHigh = 2;
// The hot area starts at the name, not at the box: row 0 covers y 20 to 50 and row 1 covers 75 to
// 105, so a click in the gap between them chooses nothing.
constexpr float kRowHotWidth = 250.0f, kRowHotHeight = 30.0f;
constexpr float kDividerX = 296.0f, kLineAcrossX = 40.0f, kLineAcrossY = 412.0f;
constexpr float kNameBandX = 300.0f, kNameBandWidth = 500.0f, kNameY = 22.0f;
constexpr float kDescriptionX = 322.0f, kDescriptionY = 96.0f, kDescriptionWidth = 450.0f;
constexpr float kStepX = 330.0f, kStepNumberX = 480.0f, kPlayersY = 440.0f, kTilesY = 490.0f;
constexpr float kStartX = 620.0f, kStartY = 440.0f, kBackX = 620.0f, kBackY = 500.0f;
constexpr int kRowSize = 20, kNameSize = 35, kDescriptionSize = 17, kStepSize = 24, kButtonSize = 30;

}  // namespace

// Draws the page and acts on its input in the same pass. The result is 1 on every path, even
// without a game or playfield, so leaving the page shows only in ScreenMode.
int CFrontEnd::VariantSetupPage() {
  if (!Game || !Playfield) return 1;
  CGame& game = *Game;
  CTextLayer& text = game.textLayers[kTextMain];
  VariantSetupState& s = variantSetup;
  // Both exits set firstEntry again, so each visit starts over from variant 0 and its preset,
  // whatever was stepped before.
  if (s.firstEntry) {
    WriteDominoesPreset(DominoesSetup, 0);
    s.selectedVariant = 0;
    s.firstEntry = 0;
  }
  // The index reads the name and description tables below, so it is brought into range before any
  // use.
  s.selectedVariant = std::clamp(s.selectedVariant, 0, kDominoesVariants - 1);

  // The full-page background has to come first, as the two panels and the lines are painted over
  // it.
  DrawPanelBackground(&game.frameSprite, PanelRect{0, 0, Scaled(800), Scaled(600)});
  DrawPanelBackground(&game.frameSprite, PanelRect{Scaled(10), Scaled(5), Scaled(280), Scaled(395)});
  DrawPanelBackground(&game.frameSprite, PanelRect{Scaled(305), Scaled(5), Scaled(485), Scaled(395)});
  DrawPageLine(game, kDividerX, 0.0f, 30, kVertical);
  DrawPageLine(game, kLineAcrossX, kLineAcrossY, 35, kHorizontal);

  text.DrawText("Dominoes", Scaled(40.0f), Scaled(436.0f), Scaled(34), 3, kTextColourHighlight, 0);
  text.DrawText("Pick a table, then start.", Scaled(40.0f), Scaled(486.0f), Scaled(17), kTextStyleStandard,
                kTextColourNormal, 0);

  // The two step buttons, each with its count beside it.
  const struct {
    const char* label;
    float y;
    int step;
    int word;
  } steps[2] = {{"Players", kPlayersY, kStepPlayers, kSetupPlayers},
                {"Tiles each", kTilesY, kStepTiles, kSetupTilesPerHand}};
  for (const auto& step : steps) {
    // The caption call stands first in the condition because it also draws the label; with the
    // click test first, the label would be missing in frames without a click.
    if (DrawHotCaption(text, step.label, kStepX, step.y, kStepSize) && ClickPending(kClickAnyLatch)) {
      TakeClick();
      StepDominoesSetup(DominoesSetup, s.selectedVariant, step.step);
    }
    // Read after the step above, so the new count shows in the frame of the click.
    text.DrawNumber(DominoesSetup[step.word], Scaled(kStepNumberX), Scaled(step.y), Scaled(kStepSize),
                    kTextColourHighlight);
  }

  // The name and description are drawn before the rows take their clicks, so a newly chosen
  // variant appears here one frame later.
  DrawCentred(text, DominoesNames[s.selectedVariant], kNameBandX, kNameBandWidth, kNameY, kNameSize,
              kTextColourHighlight, 3);
  text.DrawTextBox(DominoesDescriptions[s.selectedVariant], Scaled(kDescriptionX), Scaled(kDescriptionY),
                   Scaled(kDescriptionSize), Scaled(kDescriptionWidth), 1);

  // The rows: their boxes first, then their names over them.
  for (int i = 0; i < kRowsOnAPage && i < kDominoesVariants; ++i)
    DrawPageBox(game, kRowX, kRowTop + kRowStep * static_cast<float>(i), kRowUnitsWide, kRowUnitsHigh, 0);
  for (int i = 0; i < kRowsOnAPage && i < kDominoesVariants; ++i) {
    const int variant = i;
    const float y = kRowTop + kRowNameDrop + kRowStep * static_cast<float>(i);
    const int over = PointerIn(PanelRect{Scaled(kRowNameX), Scaled(y), Scaled(kRowHotWidth), Scaled(kRowHotHeight)});
    // Worked out before the click is handled: in the frame of a click the row chosen before is
    // still lit beside the one under the pointer.
    const int lit = over || variant == s.selectedVariant;
    text.DrawText(DominoesNames[variant], Scaled(kRowNameX), Scaled(y), Scaled(kRowSize), kTextStyleStandard,
                  lit ? kTextColourHighlight : kTextColourNormal, 15);
    if (!over || !ClickPending(kClickAnyLatch)) continue;
    TakeClick();
    s.selectedVariant = variant;
    // Clicking the row already selected also writes its preset again, which drops any steps made
    // to the players and tiles.
    WriteDominoesPreset(DominoesSetup, variant);
  }

  // Start and back act while the button is held over them.
  const int startOffered = ScreenOffered(kDominoesScreen, 0);
  if (startOffered) {
    if (DrawHotCaption(text, "Start", kStartX, kStartY, kButtonSize) && LeftButtonDown()) {
      Playfield->ScreenMode = kDominoesScreen;
      // Only the page's own state is re-armed; DominoesSetup keeps the chosen counts as the screen
      // changes.
      s.firstEntry = 1;
    }
  } else {
    text.DrawText("Start", Scaled(kStartX), Scaled(kStartY), Scaled(kButtonSize), kTextStyleStandard,
                  kTextColourWithheld, 0);
  }
  if (DrawHotCaption(text, "Back", kBackX, kBackY, kButtonSize) && LeftButtonDown()) {
    Playfield->ScreenMode = kMainMenuScreen;
    s.firstEntry = 1;
  }
  return 1;
}
