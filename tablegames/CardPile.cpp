#include "CardPile.h"

CCardPile::CCardPile()
    : x(0.0f),
      y(0.0f),
      drawnX(0),
      drawnY(0),
      shoePositions{},
      cards{},
      count(0),
      spareA{},
      layoutKind(4),
      spareB{},
      stack(),
      unfanned(0),
      frame(),
      lastCardX(0),
      lastCardY(0),
      source(-1),
      fanDx(0),
      fanDy(10),
      baseX(0),
      baseY(0),
      extentWidth(0),
      extentHeight(0),
      grabX(0),
      grabY(0),
      homingX(0),
      homingY(0),
      velocityX(0.0f),
      velocityY(0.0f),
      flightTime(0.0f),
      spareC(0),
      values{},
      secondValues{},
      type(0),
      spareD(0),
      faceFlags(nullptr),
      faceUpCount(0),
      coveredCheck(0),
      reserved{} {
  frame.AllocLines();
  frame.SetPieceSprites();
}

CCardPile::~CCardPile() = default;
