#include "CardTable.h"

#include "Blitters.h"
#include "CardPictures.h"
#include "Display.h"
#include "Game.h"
#include "GameFlow.h"
#include "PanelKit.h"
#include "Random.h"

namespace {

CardRandomSource g_cardRandom = nullptr;

void DrawStretchedOverScreen(Sprite* sprite) {
  SetSpritePosition(sprite, 0, 0);
  DrawSpriteStretched(sprite, static_cast<int>(kBackgroundWidth * g_uiScale),
                      static_cast<int>(kBackgroundHeight * g_uiScale), g_backBuffer, 0);
}

}  // namespace

void SetCardRandom(CardRandomSource source) { g_cardRandom = source; }

int CardRandom() { return g_cardRandom ? g_cardRandom() : GameRandom(); }

CCardTable::CCardTable()
    : dominoBoard(),
      dealCursor(0),
      dealFlightTarget(0),
      addPilesState(0),
      spareWord(0),
      dealingPile(-1),
      flightSpeedX(0.0f),
      flightSpeedY(0.0f),
      judgePile(-1),
      designerLoadRequest(0),
      layout{},
      piles(),
      workPiles(),
      tableBackground{},
      pileFrame{},
      dominoesBackground{},
      lineLayout(),
      textLayer(),
      flightHands(),
      flightTargets{},
      cards(),
      deckOrder{},
      gatheringPile(-1),
      refillCounters{},
      shoeFaceUp{},
      shoeOrder{},
      rankTally{},
      rankShare{},
      shoeDecks(1),
      dealCounts{},
      shoeSize(0),
      backgroundStyle(kBackgroundTable),
      screenTimer(0.0f),
      secondBackground{},
      pokerPhase(0),
      pokerPaused(0),
      pokerCounters{},
      nextCard(0),
      deckStack(),
      redealCount(0),
      dealDivisor(kDefaultFlightDivisor),
      gatherDivisor(kDefaultFlightDivisor),
      ginKeepWeights{},
      ginComputerTotal(0),
      ginPlayerTotal(0),
      game(nullptr),
      frontEnd(nullptr),
      dominoesSetup(nullptr),
      cardFaces{} {
  for (int i = 0; i < kPlayingCards; ++i) deckOrder[i] = i;
  // A pile's cards lie face up or down as the shoe's flag at their shoe position says.
  for (CCardPile& pile : piles) pile.faceFlags = shoeFaceUp;
  for (CCardPile& pile : workPiles) pile.faceFlags = shoeFaceUp;
  deckStack.cardsShown = 0;
  deckStack.stackFlag = 1;
  deckStack.stackStep = 30;
}

// The members go in the reverse order of their construction. The pictures were released at
// shutdown (ReleaseCardGraphics, while the display stood); releasing again is harmless and keeps a
// table that never reached the shutdown from leaking them. The cards are unpublished, so no hand
// reads them afterwards.
CCardTable::~CCardTable() {
  ReleaseCardGraphics();
  if (g_publishedCards == cards) g_publishedCards = nullptr;
}

void CCardTable::DrawTableBackground() { DrawStretchedOverScreen(&tableBackground); }

void CCardTable::DrawBackdrop() { DrawStretchedOverScreen(&secondBackground); }

CTextLayer* CCardTable::MainText() { return game ? &game->textLayers[kTextMain] : nullptr; }

void CCardTable::DrawDesignText(const char* text, float designX, float designY, int size, int colour) {
  if (CTextLayer* layer = MainText())
    layer->DrawText(text, Scaled(designX), Scaled(designY), Scaled(static_cast<float>(size)), kTextStyleStandard,
                    colour, 0);
}
