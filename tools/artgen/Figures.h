// The creatures that carry the falling pieces: a small vocabulary of heads, bodies, ears, eyes,
// hats, arms and legs, put together per creature and placed by a pose.
//
// A pose gives where the head, body, hands and feet go in the frame. Upright figures stand on the
// ground under or beside the piece and hold it up; clinging figures hide behind the piece with
// their head, hands and feet showing round it, and turn with it. The piece is drawn after the
// figure, so nothing of the figure ever shows inside a cell.
#pragma once

#include <vector>

#include "Raster.h"

enum class HeadKind { kRound, kBox, kDome, kBubble, kPumpkin, kMerged, kNone };
enum class BodyKind { kRound, kBox, kTunic, kShell, kSpiky, kStar, kSaucer, kSheet, kBlob, kNone };
enum class EarKind {
  kNone,
  kRound,
  kLong,
  kPointy,
  kTufts,
  kAntenna,
  kAntennae,
  kHorns,
  kStalks,
  kStem,
  kBat
};
enum class EyeKind {
  kDots,
  kBig,
  kOwl,
  kVisor,
  kLamps,
  kScreen,
  kCyclops,
  kSlits,
  kMany,
  kCarved,
  kNone
};
enum class MouthKind { kNone, kSmile, kBeak, kSnout, kWide, kBeard, kFangs, kGrin };
enum class HatKind { kNone, kHelmet, kCrown, kWizard, kHood, kJester, kHennin, kMonk, kWrap, kCap };
enum class ArmKind { kArm, kSleeve, kMech, kClaw, kFin, kWing, kTentacle, kNone };
enum class LegKind {
  kLegs,
  kBoots,
  kWheel,
  kTreads,
  kSpring,
  kTentacles,
  kFlippers,
  kSpider,
  kFlame,
  kSheetTail,
  kTripod,
  kNone
};
enum class TailKind { kNone, kBushy, kPuff, kThin, kFish, kComet };

struct CreatureLook {
  HeadKind head;
  BodyKind body;
  EarKind ears;
  EyeKind eyes;
  MouthKind mouth;
  HatKind hat;
  ArmKind arms;
  LegKind legs;
  TailKind tail;
  Rgb main;    // head and body
  Rgb second;  // belly, face, suit details
  Rgb accent;  // hat, beak, inner ears, lamps
  Rgb skin;    // hands and face of folk; limbs of others
  Rgb eye;     // irises, lamps and screens
  Rgb leg;     // legs and feet
  double headScale = 1.0;
  double bodyScale = 1.0;
  int spots = 0;  // darker spots on the head (craters)
};

struct FigureStyle {
  Rgb outline;
  double outlineWidth;
  Rgb eyeWhite;
  Rgb pupil;
  ShadeKind shade;
};

struct FigurePose {
  Vec2 head;
  double headR;
  Vec2 body;
  double bodyRx, bodyRy;
  Vec2 shoulder[2], hand[2];  // left, right
  Vec2 hip[2], foot[2];
  int look;     // -1 left, 0 ahead, 1 right
  int blink;    // eyes shut
  int variant;  // idle phase 0..2 (tentacles and flames sway with it)
  int clinging;
  int under;  // standing under the piece, which hides whatever rises above the head
};

// A square cell of the piece in the frame: its top-left corner; all cells are cellSize wide.
struct FrameCell {
  double x, y;
};

// The pose of a standing figure holding the cells (which rest on whole or half cells of the frame)
// from below, or from the side when they reach too low. lean: -1 or 1 picks the side when both
// have room. hop lifts the figure.
FigurePose UprightPose(const std::vector<FrameCell>& cells, double cellSize,
                       const CreatureLook& creature, int variant, double hop, int lean);

// The pose of a figure behind the piece of the type in rotation 0, in full-size frame pixels.
FigurePose ClingingPose(int type, const CreatureLook& creature, int variant);

// The figure's layers in drawing order.
std::vector<Layer> BuildFigure(const CreatureLook& creature, const FigurePose& pose,
                               const FigureStyle& style);
