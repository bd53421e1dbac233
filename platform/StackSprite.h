// The card-stack sprite: a Sprite followed by the stack's words, with which the card games draw
// their decks and piles as a run of card backs.
//
// The stack draws its card picture (SetImage) once per back shown, the first at its place
// (stackX, stackY) moved by the picture offset, each further back moved on from the one before by
// the stack's velocity (SetSpriteVelocity on the stack: the deck of one card screen uses (-1, 1)).
// The backs go into the back buffer, clipped to it.
#pragma once

#include <cstdint>

#include "Sprite.h"

struct CStackSprite : Sprite {
  // Built in place with no card shown: the Sprite part empty, cardsShown 0, stackFlag 1,
  // stackStep 30, every other word 0.
  CStackSprite();

  // The picture drawn for each back (the card table's card-back sprite; the stack keeps the
  // pointer, so the picture follows its owner's current frame) and the offset of the first back
  // from the stack's place.
  void SetImage(int xOffset, int yOffset, const Sprite* card);
  // Draws the backs: cardsShown of them, at most stackStep while stackFlag is 1; a count of 0 or
  // below draws the empty-pile picture at the first back's place instead, when there is one.
  // topCardX, topCardY := the place of the top back (the first back's place when none is shown).
  void Draw();
  // The same while a pile deals from the stack: the top back is left out, because the pile draws
  // its top card there itself; the top-card point is the same as Draw's.
  void DrawDealing();

  const Sprite* emptyPicture;          // the piles' empty-pile card; null draws nothing for an empty stack
  int32_t cardsShown;                  // the card screens set it each frame; 0 or below shows no back
  int32_t stackFlag;                   // 1: at most stackStep backs are shown (a deck stays a low pile)
  int32_t imageOffsetX, imageOffsetY;  // SetImage's offset of the first back
  int32_t stackX, stackY;
  int32_t stackStep;           // the most backs shown while stackFlag is 1
  int32_t drawWords[3];        // the card screens' drawing words (0, 0, 3 for some); kept, not read
  int32_t topCardX, topCardY;  // written by Draw and DrawDealing
  const Sprite* cardPicture;   // SetImage's picture

 private:
  void DrawBacks(int leaveOutTop);
};
