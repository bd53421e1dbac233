/*
 * Runs a blackjack table for one player as a state machine advanced a little on each frame. Play
 * sets up the table and the hand when tableState asks for it and draws the cards; Steer then
 * carries the hand through betting, the player's turn, the dealer's turn, the comparison and the
 * settlement, guided by phase and outcome. Input becomes request flags, and mouseLatch and
 * keyLatch make one press count once. The hand in play is held in player, playerTotal and
 * playerSoft; after a split the second set, split and the other totals, holds the hand that waits
 * or is done.
 */
#include "Blackjack.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "Card.h"
#include "CardIds.h"
#include "CardTable.h"
#include "Game.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "Log.h"
#include "PanelKit.h"
#include "TableKeys.h"

namespace {

// These lines repeat figures that the code sets elsewhere, such as the dealer's 17, the deck limit
// and the bank's money, so a change there needs a change here.
const char* const kBlackjackRules[] = {
    "Beat the dealer: come closer to 21 than the dealer without going over.",
    "Cards 2 to 10 count their value, jacks, queens and kings 10, an ace 11 or 1.",
    "Bet first: type the amount, or use Up and Down, or drag the gauge at the right.",
    "A left click on the table raises the bet a little, a right click lowers it.",
    "Enter, or a click on Hit, deals the hand.",
    "Hit takes one more card; Stand keeps the hand as it is.",
    "Double, on two cards, doubles the bet for exactly one more card.",
    "Split, on a pair or on two of ten to king, plays two hands of one bet each.",
    "An opening 21 is blackjack: it stands at once and pays one and a half times.",
    "The dealer draws to 17, and on a soft total below yours draws on.",
    "The dealer's own opening 21 beats every other 21.",
    "Equal totals are a push: the bet comes back.",
    "Click the deck count to play with 1 to 8 decks in the shoe.",
    "C, or the Statistics label, shows what is left in the shoe.",
    "Run out of money and the bank gives you 500 again.",
    "Escape opens the menu, F2 leaves the table.",
};
constexpr int kBlackjackRuleCount = sizeof(kBlackjackRules) / sizeof(kBlackjackRules[0]);

// The table's design (times g_uiScale).
constexpr int kDealerX = 60, kDealerY = 120;
constexpr int kHandX = 60, kSplitX = 340, kHandsY = 290;
constexpr int kFanDx = 30;
constexpr int kShoeX = 650, kShoeY = 112;
constexpr int kShoeImageX = 5, kShoeImageY = 30;
constexpr int kShoeBacks = 30, kShoeSetUpBacks = 25;
constexpr float kShoeGaugeFactor = 28.0f;
constexpr int kShoeReserve = 8;  // a hand starts on a fresh shoe once this few cards are left
// The bet gauge: the dialog frame's line 12 between these heights, and its slider band.
constexpr int kGaugeLine = 12;
constexpr int kGaugeX = 730, kGaugeTop = 130, kGaugeBottom = 390;
constexpr int kSliderWidth = 20, kSliderBand = 5;
// The action boxes on the frame's line 7: Hit, Stand, Double, Split, and a fifth label's box.
constexpr int kBottomBandLine = 7;
constexpr int kBoxX[5] = {20, 172, 324, 476, 628};
constexpr int kBoxWidth = 130, kBoxHeight = 80;
const char* const kBoxLabels[5] = {"Hit", "Stand", "Double", "Split", "Split even"};
// The values index kBoxX and kBoxLabels, so the three must keep the same order.
enum BoxIndex { kBoxHit, kBoxStand, kBoxDouble, kBoxSplit };
// The labels.
constexpr int kTitleTextY = 32, kTitleValueY = 58, kMoneyX = 40, kBetX = 648;
constexpr int kDeckLabelX = 600, kDeckLabelY = 300, kStatsLabelY = 328;
constexpr int kTotalsY = 262, kDealerTextX = 330, kDealerTextY = 150;
constexpr int kResultY = 224;
constexpr int kTextSize = 20, kValueSize = 22, kResultSize = 30, kLabelSize = 18;
// The betting.
constexpr float kStartBetFraction = 0.05f;
// The arrow keys step by a share of the money, the clicks by a share of the bet itself.
constexpr float kArrowStepFraction = 0.05f;
constexpr float kClickStepFraction = 0.1f;
constexpr float kBlackjackFraction = 0.5f;
constexpr float kRepeatPeriod = 0.12f;
// The delays, in seconds.
constexpr float kDealerDelay = 0.7f;
constexpr float kResultDelay = 3.0f;

constexpr int kKeyBackspace = 0x0E, kKeyEnter = 0x1C, kKeyPadEnter = 0x9C;
constexpr int kKeyUp = 0xC8, kKeyDown = 0xD0, kKeyStatistics = 0x2E;
struct DigitKey {
  int code, digit;
};
// Two codes lead to each digit. Bet takes the first held key in this order.
constexpr DigitKey kDigitKeys[] = {
    {0x02, 1}, {0x03, 2}, {0x04, 3}, {0x05, 4}, {0x06, 5}, {0x07, 6}, {0x08, 7}, {0x09, 8}, {0x0A, 9}, {0x0B, 0},
    {0x47, 7}, {0x48, 8}, {0x49, 9}, {0x4B, 4}, {0x4C, 5}, {0x4D, 6}, {0x4F, 1}, {0x50, 2}, {0x51, 3}, {0x52, 0},
};
// Together with kDigitKeys this must list every key that Bet reads: Play re-arms keyLatch when
// none of them is down, and a key left out could repeat on each frame.
constexpr int kOtherBettingKeys[] = {kKeyBackspace, kKeyEnter, kKeyPadEnter, kKeyUp, kKeyDown};

float Design(int value) { return static_cast<float>(Scaled(static_cast<float>(value))); }

// Callers compute in 64 bits and come here to store the result, so a huge bet or purse stops at
// the 32-bit limit instead of wrapping.
int32_t ClampMoney(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// At least 1, so a small amount can still move: a tenth of 5 would round down to 0.
int Step(int32_t of, float fraction) { return std::max(1, static_cast<int>(static_cast<float>(of) * fraction)); }

LayoutLine* FrameLine(CCardTable& table, int line) {
  // Null without a game or for a line outside the layout; callers have to be ready for it.
  if (!table.game || line < 0 || line >= kLayoutLineCount) return nullptr;
  return table.game->panels[kPanelDialogFrame].lines[line];
}

// The action box on the bottom band: design x, at line 7's height.
PanelRect ActionBox(CCardTable& table, int box) {
  const LayoutLine* band = FrameLine(table, kBottomBandLine);
  const int y = band ? band->y : Scaled(500.0f);
  return PanelRect{Scaled(static_cast<float>(kBoxX[box])), y, Scaled(static_cast<float>(kBoxWidth)),
                   Scaled(static_cast<float>(kBoxHeight))};
}

// The hands' cards trade places (a split's second hand comes into play).
void SwapCards(CCardHand& a, CCardHand& b) {
  // The places on the table are not swapped; Play crosses them while splitState is 3.
  std::swap(a.cards, b.cards);
  std::swap(a.shoePositions, b.shoePositions);
  std::swap(a.count, b.count);
}

}  // namespace

int BlackjackCardValue(int rank) {
  // Tested first, because the ace's rank is above the king's and would otherwise count 10 below.
  if (rank == kAceRank) return 11;
  if (rank >= 10) return 10;
  return std::max(rank, 0);
}

void BlackjackAddCard(int* total, int* softAces, int rank) {
  if (!total || !softAces) return;
  if (rank == kAceRank) {
    // An ace counts 11 up to a total of 10, which gives 21 at most; on 11 it counts 1 and makes
    // 12. So a hand built here has no more than one soft ace at a time.
    if (*total <= 10) {
      *total += 11;
      ++*softAces;
    } else {
      *total += 1;
    }
  } else {
    *total += BlackjackCardValue(rank);
  }
  // A soft ace falls back to 1 when the hand goes over: ace and 6 make a soft 17, a 9 makes 26,
  // and the hand goes on as a hard 16.
  if (*total > 21 && *softAces > 0) {
    *total -= 10 * *softAces;
    *softAces = 0;
  }
}

// Decides one step and leaves any drawing to the caller; the total changes here just when an ace
// is softened. Against a player's 20, a dealer's soft 18 becomes 8, and the next step draws.
// Against 18 it stands.
BlackjackDealerAction BlackjackDealerStep(int* total, int* softAces, int playerTotal) {
  const int soft = *softAces > 0;
  if (*total > 21 && !soft) return kDealerBusts;
  if (*total <= 16) return kDealerDraws;
  if (*total > 21 || (soft && *total < playerTotal)) {
    *total -= 10;
    --*softAces;
    return kDealerSoftens;
  }
  return kDealerStands;
}

int BlackjackCompare(int playerTotal, int dealerTotal, int blackjackFlag) {
  // Comes before the look at the dealer's total: a player who went over loses even if the dealer
  // did too.
  if (playerTotal > 21) return kOutcomeLose;
  // With flag 2 the dealer opened with 21, which beats a 21 the player reached later. Two opening
  // 21s carry flag 1 and push.
  if (playerTotal == dealerTotal) return blackjackFlag == 2 ? kOutcomeLose : kOutcomePush;
  if (playerTotal > dealerTotal || dealerTotal > 21) return kOutcomeWin;
  return kOutcomeLose;
}

int BlackjackSplitAllowed(int rankA, int rankB) {
  if (rankA == rankB) return 1;
  // A ten and a king may be split, a nine and a ten may not. An ace is above the king, so it
  // splits just with another ace, through the test above.
  return rankA >= 10 && rankA <= kKingRank && rankB >= 10 && rankB <= kKingRank;
}

// After the maximum, and from any value out of range, the count starts again at 1.
int BlackjackNextDeckCount(int decks) { return decks >= 1 && decks < kBlackjackMaxDecks ? decks + 1 : 1; }

CBlackjack::CBlackjack()
    : CClassicCardGame(kBlackjackScreen),
      player(),
      dealer(),
      split(),
      tableState(-1),
      phase(1),
      deckCount(kBlackjackStartDecks),
      money(kBlackjackStartMoney),
      bet(0),
      mouseLatch(0),
      keyLatch(0),
      dealStep(0),
      playerTotal(0),
      otherTotal(0),
      dealerTotal(0),
      outcome(kOutcomePlayerActs),
      hitRequest(0),
      standRequest(0),
      doubleRequest(0),
      splitState(0),
      dealerSoft(0),
      playerSoft(0),
      otherSoft(0),
      blackjackFlag(0),
      panelShown(0),
      timer(0.0f),
      sliderHeld(0) {
  rules = kBlackjackRules;
  ruleCount = kBlackjackRuleCount;
  for (CCardHand* hand : {&player, &dealer, &split}) {
    hand->layoutKind = kHandFanned;
    hand->fanDy = 0;
  }
}

void CBlackjack::Reset(CCardTable&) {
  // Makes the next Play call NewTable, which resets the money. The deck count and the statistics
  // panel's state are kept.
  tableState = -1;
  player.Clear();
  dealer.Clear();
  split.Clear();
  sliderHeld = 0;
  timer = 0.0f;
}

// The frame's deal state has nothing to deal: the table's own states set the table up.
void CBlackjack::Deal(CCardTable&) { state = 2; }

void CBlackjack::NewTable(CCardTable& table) {
  table.ShuffleShoe(deckCount, 1);
  money = kBlackjackStartMoney;
  CStackSprite& shoe = table.deckStack;
  shoe.SetImage(Scaled(kShoeImageX), Scaled(kShoeImageY), table.CardBackPicture());
  shoe.cardsShown = kShoeSetUpBacks;
  shoe.stackFlag = 1;
  shoe.drawWords[0] = 0;
  shoe.drawWords[1] = 0;
  shoe.drawWords[2] = 3;
  SetSpriteVelocity(&shoe, -1, 1);
  for (CCardHand* hand : {&player, &dealer, &split}) {
    hand->layoutKind = kHandFanned;
    hand->fanDx = Scaled(kFanDx);
    hand->fanDy = 0;
  }
  // Play tests for 0 right after this call, so the first hand is set up in the same frame.
  tableState = 0;
  WriteLog("blackjack: a new table, %d decks in the shoe", deckCount);
}

void CBlackjack::NewHand(CCardTable& table) {
  phase = 1;
  // Shuffling between hands keeps most hands from running dry: a shoe of 52 is renewed once 44
  // cards are gone. DrawCard covers a hand that needs more than the reserve.
  if (table.nextCard >= table.shoeSize - kShoeReserve) table.ShuffleShoe(deckCount, 1);
  tableState = 1;
  outcome = kOutcomePlayerActs;
  playerTotal = otherTotal = dealerTotal = 0;
  playerSoft = otherSoft = dealerSoft = 0;
  blackjackFlag = 0;
  splitState = 0;
  hitRequest = standRequest = doubleRequest = 0;
  dealStep = 0;
  timer = 0.0f;
  player.Clear();
  dealer.Clear();
  split.Clear();
  // Rounded down: 500 gives 25, and a purse under 20 starts at a bet of 0.
  bet = static_cast<int32_t>(static_cast<float>(money) * kStartBetFraction);
}

// Deals one card and counts it into the total. Returns 0 with the totals untouched when the hand
// is full or even a fresh shoe gives no card.
int CBlackjack::DrawCard(CCardTable& table, CCardHand& hand, int* total, int* softAces) {
  if (hand.count >= kHandCapacity) return 0;
  if (!table.DealShoeCardToHand(&hand, 0)) {
    // The shoe ran out in the middle of the hand: a fresh one, the cards on the table left alone.
    table.ShuffleShoe(deckCount, 1);
    WriteLog("blackjack: the shoe ran out in a hand and was shuffled anew");
    if (!table.DealShoeCardToHand(&hand, 0)) return 0;
  }
  int t = *total, s = *softAces;
  BlackjackAddCard(&t, &s, CardRankOfId(hand.Last()));
  *total = t;
  *softAces = s;
  return 1;
}

// The mouse acts on the table only once the rules are dismissed: the panel's OK button is not a bet.
int CBlackjack::MouseReady() const { return rulesDismissed; }

void CBlackjack::StartPlay() {
  phase = 2;
  dealStep = 1;
  // A button that is down at this moment must be released first, or the press that started the
  // deal could count as a hit in TakeBoxes.
  mouseLatch = 0;
}

void CBlackjack::Play(CCardTable& table) {
  // The two tests run in this order so that -1 passes through 0 to 1 within one call.
  if (tableState == -1) NewTable(table);
  if (tableState == 0) NewHand(table);

  // The places; the two player hands trade places while a split's second hand is played.
  dealer.x = Design(kDealerX);
  dealer.y = Design(kDealerY);
  // In state 3 SwapCards has moved the finished first hand into split. Giving split the left place
  // keeps the cards standing where the player saw them.
  CCardHand& left = splitState == 3 ? split : player;
  CCardHand& right = splitState == 3 ? player : split;
  left.x = Design(kHandX);
  right.x = Design(kSplitX);
  player.y = split.y = Design(kHandsY);
  DrawHands(table);

  // The shoe, lower as it is used.
  CStackSprite& shoe = table.deckStack;
  shoe.stackX = Scaled(kShoeX);
  shoe.stackY = Scaled(kShoeY);
  const int usable = table.shoeSize - kShoeReserve;
  float used = usable > 0 ? static_cast<float>(table.nextCard) / static_cast<float>(usable) : 1.0f;
  // Cards dealt from the reserve push the share above 1; it is held there so the pile does not
  // shrink further.
  if (used < 0.0f || used > 1.0f) used = 1.0f;
  // A fresh shoe shows 30 backs, a half-used one 16 and a used-up one 2.
  shoe.cardsShown = kShoeBacks - static_cast<int>(used * kShoeGaugeFactor);
  shoe.Draw();

  // Both buttons must be up before a new press counts, so a held button acts once.
  if (!g_mouseState.buttons[0] && !g_mouseState.buttons[1]) mouseLatch = 1;
  int anyKey = 0;
  for (const DigitKey& key : kDigitKeys) anyKey |= KeyHeld(key.code);
  for (int code : kOtherBettingKeys) anyKey |= KeyHeld(code);
  if (!anyKey) keyLatch = 1;
}

void CBlackjack::DrawHands(CCardTable& table) {
  CCard* cards = table.cards;
  // The hole card lies face down while the player acts; only this drawing turns it (a shoe of
  // several decks may hold the same card in the player's hand).
  CCard* hole = outcome == kOutcomePlayerActs && dealer.count > 0 ? CardById(dealer.cards[0]) : nullptr;
  if (hole) hole->faceUp = 0;
  dealer.Draw(cards, -1, 0);
  if (hole) hole->faceUp = 1;
  player.Draw(cards, -1, 0);
  // State 1 is just a request; the second hand has cards from state 2 on.
  if (splitState >= 2) split.Draw(cards, -1, 0);
}

// The tests follow one another without else so that one call can carry the hand over several
// stages: a stand taken in PlayHand reaches the dealer at once, and a decided comparison shows its
// result in the same frame.
void CBlackjack::Steer(CCardTable& table) {
  if (tableState == 1) {
    if (phase == 1) Bet(table);
    else if (phase == 2) PlayHand(table);
    if (outcome == kOutcomeDealerActs) DealerTurn(table);
    if (outcome == kOutcomeCompare) outcome = BlackjackCompare(playerTotal, dealerTotal, blackjackFlag);
    if (rulesDismissed) DrawPlayTexts(table);
    if (outcome == kOutcomeWin || outcome == kOutcomeLose || outcome == kOutcomePush) ShowResult(table);
  }
  if (KeyHeld(kKeyStatistics) && g_newKeyLatch) {
    panelShown = !panelShown;
    // Cleared so that holding the key does not flip the panel on every frame.
    g_newKeyLatch = 0;
  }
  if (panelShown && rulesDismissed) table.DrawShoeStatistics(0);
}

void CBlackjack::Bet(CCardTable& table) {
  if (bet > money) bet = money;
  if (keyLatch) {
    for (const DigitKey& key : kDigitKeys) {
      if (!KeyHeld(key.code) || bet >= money) continue;
      // A digit is appended on the right: 25 and a 3 give 253. With 500 in the purse, 253 and a 7
      // would be 2537 and stops at 500; further digits are then ignored until the bet is lowered.
      bet = ClampMoney(std::min<int64_t>(int64_t{bet} * 10 + key.digit, money));
      keyLatch = 0;
      break;
    }
  }
  if (keyLatch && KeyHeld(kKeyBackspace)) {
    bet /= 10;
    keyLatch = 0;
  }
  // Deals with whatever bet stands, 0 included, and returns so that nothing below changes the bet
  // in this frame.
  if (keyLatch && (KeyHeld(kKeyEnter) || KeyHeld(kKeyPadEnter))) {
    keyLatch = 0;
    bet = std::min(bet, money);
    StartPlay();
    return;
  }
  // Up and Down repeat on the timer; a step of the money at a time.
  timer += 1.0f / CardFrameRate();
  if (timer >= kRepeatPeriod) {
    // The remainder is kept for an even rhythm: 0.13 leaves 0.01. After a long frame of two
    // periods or more it is dropped, so the missed steps do not follow in a burst.
    timer = timer >= 2.0f * kRepeatPeriod ? 0.0f : timer - kRepeatPeriod;
    const int step = Step(money, kArrowStepFraction);
    if (KeyHeld(kKeyUp) && bet < money) bet = std::min(ClampMoney(int64_t{bet} + step), money);
    if (KeyHeld(kKeyDown)) bet = std::max(bet - step, 0);
  }
  if (!MouseReady()) return;
  RunSlider(table);
  // The press that took hold of the slider must not also raise the bet.
  if (sliderHeld || !mouseLatch) return;
  if (g_mouseState.buttons[0]) {
    mouseLatch = 0;
    if (PointerIn(ActionBox(table, kBoxHit))) {
      bet = std::min(bet, money);
      StartPlay();
    } else if (bet < money) {
      // Any left press off the Hit box raises the bet: 25 becomes 27, and 0 becomes 1 through the
      // minimum step.
      bet = std::min(ClampMoney(int64_t{bet} + Step(bet, kClickStepFraction)), money);
    }
  } else if (g_mouseState.buttons[1]) {
    mouseLatch = 0;
    // Clicks lower the bet no further than 1; the Down key, Backspace and the slider can reach 0.
    if (bet > 1) bet -= Step(bet, kClickStepFraction);
  }
}

// The gauge's slider: taken by a press on its band, it follows the pointer's height between the
// gauge's ends while the button is held, and the bet follows it.
void CBlackjack::RunSlider(CCardTable& table) {
  // The span is at least 1 because the bet is divided by it below.
  const int top = Scaled(kGaugeTop), bottom = Scaled(kGaugeBottom), span = std::max(bottom - top, 1);
  const LayoutLine* gauge = FrameLine(table, kGaugeLine);
  if (!gauge) return;
  if (!g_mouseState.buttons[0]) {
    sliderHeld = 0;
    return;
  }
  // The band follows the gauge line, which DrawTableTexts moves with the bet, so the slider is
  // gripped where it was last drawn.
  if (!sliderHeld && mouseLatch &&
      PointerIn(PanelRect{gauge->x, gauge->y - kSliderBand / 2, Scaled(kSliderWidth), kSliderBand})) {
    sliderHeld = 1;
    mouseLatch = 0;
  }
  if (!sliderHeld) return;
  // Pins the pointer to the middle of the slider while it is held; just the height remains free.
  g_pointerX = Scaled(kGaugeX) + Scaled(kSliderWidth) / 2;
  const int y = std::clamp(static_cast<int>(g_pointerY), top, bottom);
  // At scale 1 the gauge runs from 130 to 390: a pointer at 260 is 130 of 260 up, half the money.
  // The product is taken in 64 bits before the division.
  bet = std::min(ClampMoney(int64_t{bottom - y} * money / span), money);
}

void CBlackjack::PlayHand(CCardTable& table) {
  // The opening cards are dealt once, in the first call after StartPlay.
  if (dealStep == 1) {
    DrawCard(table, player, &playerTotal, &playerSoft);
    DrawCard(table, player, &playerTotal, &playerSoft);
    DrawCard(table, dealer, &dealerTotal, &dealerSoft);
    DrawCard(table, dealer, &dealerTotal, &dealerSoft);
    dealStep = 2;
    if (playerTotal == 21) {
      blackjackFlag = 1;
      standRequest = 1;
      // The extra half is added to the bet itself, so Settle can pay it as an ordinary win: 25
      // becomes 37, as the half is rounded down.
      bet = ClampMoney(int64_t{bet} + static_cast<int64_t>(static_cast<float>(bet) * kBlackjackFraction));
    }
    // Left at 1 when both open with 21. With flag 2 the player still plays on, but the dealer will
    // draw no more cards.
    if (dealerTotal == 21 && blackjackFlag == 0) blackjackFlag = 2;
    WriteLog("blackjack: dealt %d against the dealer's %d, bet %d", playerTotal, dealerTotal, bet);
  }
  TakeBoxes(table);
  // The order matters: a split asks for a hit, and a hit may ask for a stand, so each request is
  // met in the same call.
  if (splitState == 1) StartSplit();
  if (hitRequest) Hit(table);
  if (standRequest) Stand(table);
}

void CBlackjack::TakeBoxes(CCardTable& table) {
  if (!MouseReady() || !mouseLatch || !g_mouseState.buttons[0]) return;
  // Any left press is used up here, even one that meets no box.
  mouseLatch = 0;
  if (PointerIn(ActionBox(table, kBoxHit))) hitRequest = 1;
  if (PointerIn(ActionBox(table, kBoxStand))) standRequest = 1;
  // A double is a hit with a mark on it; Hit doubles the bet and asks for the stand.
  if (PointerIn(ActionBox(table, kBoxDouble)) && player.count == 2) doubleRequest = hitRequest = 1;
  // A split is played once: a second pair while one is played would overwrite the other hand.
  if (PointerIn(ActionBox(table, kBoxSplit)) && player.count == 2 && splitState == 0)
    splitState = BlackjackSplitAllowed(CardRankOfId(player.cards[0]), CardRankOfId(player.cards[1])) ? 1 : 0;
}

void CBlackjack::StartSplit() {
  const int second = player.cards[1];
  const int rank = CardRankOfId(second);
  split.Clear();
  split.Append(second, player.shoePositions[1]);
  player.count = 1;
  // Cards that may be split have the same value, so one rank serves both hands: two eights leave 8
  // on each, two aces a soft 11.
  playerTotal = otherTotal = BlackjackCardValue(rank);
  playerSoft = otherSoft = rank == kAceRank ? 1 : 0;
  // The split states run 0 for none, 1 for asked, 2 while the first hand is played and 3 for the
  // second. The hit requested here deals the first hand its second card.
  splitState = 2;
  hitRequest = 1;
  WriteLog("blackjack: split, %d on each hand", playerTotal);
}

void CBlackjack::Hit(CCardTable& table) {
  DrawCard(table, player, &playerTotal, &playerSoft);
  if (playerTotal > 21 && playerSoft > 0) {
    playerTotal -= 10;
    --playerSoft;
    outcome = kOutcomePlayerActs;
  } else if (playerTotal > 21) {
    // Going over does not end the round while another hand may still win: the second is yet to be
    // played, or the first stands at 21 or less and needs the dealer's total.
    if (splitState == 2 || (splitState == 3 && otherTotal <= 21)) {
      standRequest = 1;
    } else {
      outcome = kOutcomeLose;
      phase = 0;
      dealStep = 0;
      timer = 0.0f;
      // A double that goes over costs the doubled bet, so it is raised before the result is
      // settled.
      if (doubleRequest) bet = ClampMoney(int64_t{bet} * 2);
    }
  } else {
    outcome = kOutcomePlayerActs;
    if (doubleRequest) {
      bet = ClampMoney(int64_t{bet} * 2);
      standRequest = 1;
    }
  }
  doubleRequest = hitRequest = 0;
}

void CBlackjack::Stand(CCardTable&) {
  standRequest = 0;
  // Standing on the first hand brings in the second. The swap puts it into player, so Hit,
  // TakeBoxes and the drawing work on it unchanged, and the hit request gives it its second card
  // on the next call.
  if (splitState == 2) {
    SwapCards(player, split);
    std::swap(playerTotal, otherTotal);
    std::swap(playerSoft, otherSoft);
    splitState = 3;
    hitRequest = 1;
    return;
  }
  phase = 0;
  outcome = kOutcomeDealerActs;
  dealStep = 0;
  // Starts the dealer's delay from zero, so the hole card is seen before the first step.
  timer = 0.0f;
}

void CBlackjack::DealerTurn(CCardTable& table) {
  // An opening 21 on either side settles the matter, so the dealer draws nothing.
  if (blackjackFlag) {
    outcome = kOutcomeCompare;
    return;
  }
  timer += 1.0f / CardFrameRate();
  if (timer < kDealerDelay) return;
  // One step for each delay lets the player follow the cards. After a draw or a softened ace the
  // outcome stays with the dealer, and the next delay leads to the next step.
  timer = 0.0f;
  // The dealer plays against the hand still in the game: after a split whose second hand went
  // over, against the first.
  const int target = playerTotal <= 21 || splitState != 3 ? playerTotal : otherTotal;
  switch (BlackjackDealerStep(&dealerTotal, &dealerSoft, target)) {
    case kDealerBusts:
      // This judges the hand in player alone; a split's first hand is judged apart by
      // FirstHandWins.
      outcome = playerTotal <= 21 ? kOutcomeWin : kOutcomeLose;
      break;
    case kDealerStands:
      outcome = kOutcomeCompare;
      break;
    case kDealerDraws:
      DrawCard(table, dealer, &dealerTotal, &dealerSoft);
      break;
    case kDealerSoftens:
      break;
  }
}

// The totals over the hands, and what the dealer shows: its face-up card while the player acts,
// its total afterwards. While the bet is made, a reminder of how.
void CBlackjack::DrawPlayTexts(CCardTable& table) {
  char text[48];
  if (phase == 1) {
    table.DrawDesignText("Place your bet, then Enter or Hit", kHandX, kResultY + 6, kTextSize, kTextColourNormal);
    return;
  }
  std::snprintf(text, sizeof text, splitState >= 2 ? "This hand: %d" : "You: %d", playerTotal);
  // The hand's x is in display pixels while DrawDesignText takes design units, hence the division.
  table.DrawDesignText(text, player.x / g_uiScale, kTotalsY, kTextSize, kTextColourNormal);
  if (splitState >= 2) {
    std::snprintf(text, sizeof text, "Other hand: %d", otherTotal);
    table.DrawDesignText(text, split.x / g_uiScale, kTotalsY, kTextSize, kTextColourNormal);
  }
  if (outcome == kOutcomePlayerActs) {
    // The face-up card is the second one, so it must be there before it is read.
    if (dealer.count < 2) return;
    std::snprintf(text, sizeof text, "Dealer shows %d", BlackjackCardValue(CardRankOfId(dealer.cards[1])));
  } else {
    std::snprintf(text, sizeof text, "Dealer: %d", dealerTotal);
  }
  table.DrawDesignText(text, kDealerTextX, kDealerTextY, kTextSize, kTextColourNormal);
}

int CBlackjack::FirstHandWins() const {
  // The other totals belong to the first hand once Stand has swapped the hands, so the answer is 0
  // in every state but 3.
  return splitState == 3 && otherTotal <= 21 && (otherTotal > dealerTotal || dealerTotal > 21);
}

void CBlackjack::ShowResult(CCardTable& table) {
  const char* text = "Push";
  if (outcome == kOutcomeWin) {
    text = blackjackFlag == 1 ? "Blackjack!" : splitState == 3 && !FirstHandWins() ? kBoxLabels[4] : "You win";
  } else if (outcome == kOutcomeLose) {
    // Foretells what Settle will do: if the loss empties the purse and the first hand does not win
    // it back, the bank steps in.
    if (int64_t{money} - bet <= 0 && !FirstHandWins())
      text = "The bank gives you 500";
    else if (splitState == 3 && otherTotal >= dealerTotal && otherTotal <= 21)
      text = kBoxLabels[4];
    else
      text = "The dealer wins";
  }
  if (rulesDismissed) {
    if (CTextLayer* layer = table.MainText()) {
      const int size = Scaled(kResultSize);
      const int x = Scaled(380.0f) - layer->TextWidth(text, size) / 2;
      layer->DrawText(text, x, Scaled(static_cast<float>(kResultY)), size, kTextStyleStandard, kTextColourHighlight,
                      0);
    }
  }
  timer += 1.0f / CardFrameRate();
  const int clicked = MouseReady() && mouseLatch && g_mouseState.buttons[0];
  // Called on each frame until the time is up or a click cuts it short; the hand is settled once,
  // because Settle moves tableState on.
  if (timer < kResultDelay && !clicked) return;
  Settle();
  timer = 0.0f;
  // The click that ended the result must not also raise the next bet.
  mouseLatch = 0;
}

void CBlackjack::Settle() {
  // The bet was not taken from the money when it was placed, so a push changes nothing. Each hand
  // of a split wins or loses one bet: with 500 and a bet of 25, a first hand that wins and a
  // second that loses leave 500.
  int64_t purse = money;
  if (splitState == 3) {
    if (otherTotal > 21) purse -= bet;
    else if (otherTotal == dealerTotal) {
    } else if (FirstHandWins()) purse += bet;
    else purse -= bet;
  }
  if (outcome == kOutcomeWin) purse += bet;
  if (outcome == kOutcomeLose) purse -= bet;
  money = ClampMoney(purse);
  if (money <= 0) money = kBlackjackStartMoney;
  WriteLog("blackjack: settled (outcome %d), money %d", outcome, money);
  // The next Play starts a new hand with the same shoe and the new purse.
  tableState = 0;
}

void CBlackjack::DrawTableTexts(CCardTable& table) {
  CTextLayer* layer = table.MainText();
  if (!layer) return;
  char text[64];
  table.DrawDesignText("Money", kMoneyX, kTitleTextY, kTextSize, kTextColourNormal);
  std::snprintf(text, sizeof text, "%d", money);
  table.DrawDesignText(text, kMoneyX, kTitleValueY, kValueSize, kTextColourHighlight);
  table.DrawDesignText("Bet", kBetX, kTitleTextY, kTextSize, kTextColourNormal);
  std::snprintf(text, sizeof text, "%d", bet);
  table.DrawDesignText(text, kBetX, kTitleValueY, kValueSize, kTextColourHighlight);

  // The five fixed labels in the bottom band's boxes.
  for (int box = 0; box < 5; ++box) {
    const PanelRect rect = ActionBox(table, box);
    const int size = Scaled(box == 4 ? kLabelSize : kValueSize);
    const int x = rect.x + (rect.width - layer->TextWidth(kBoxLabels[box], size)) / 2;
    // The fifth label has no action, so it does not light up.
    const int lit = box < 4 && rulesDismissed && PointerIn(rect);
    layer->DrawText(kBoxLabels[box], x, rect.y + Scaled(28.0f), size, kTextStyleStandard,
                    lit ? kTextColourHighlight : kTextColourNormal, 0);
  }

  // The bet gauge: line 12 at the bet's height, the money at its top and 0 at its bottom.
  if (LayoutLine* gauge = FrameLine(table, kGaugeLine)) {
    const int top = Scaled(kGaugeTop), bottom = Scaled(kGaugeBottom);
    gauge->x = Scaled(kGaugeX);
    gauge->y = bet >= money || money <= 0
                   ? top
                   : bottom - static_cast<int>(int64_t{bottom - top} * std::max(bet, 0) / money);
  }
  if (!rulesDismissed) return;
  // The gauge's track, the slider's way between the two ends.
  const int trackX = Scaled(kGaugeX + kSliderWidth / 2) - 2;
  table.lineLayout.DrawStraightLine(trackX, Scaled(kGaugeTop), 0, (kGaugeBottom - kGaugeTop) / kCardGridDesignCell, 1,
                                    1);
  std::snprintf(text, sizeof text, "%d", money);
  table.DrawDesignText(text, kGaugeX, kGaugeTop - 24, kLabelSize, kTextColourNormal);
  table.DrawDesignText("0", kGaugeX, kGaugeBottom + 8, kLabelSize, kTextColourNormal);
  TakeLabelClicks(table);
}

// The deck-count label (a click steps the count and shuffles a new shoe at once) and the label of
// the statistics panel, lit under the pointer.
void CBlackjack::TakeLabelClicks(CCardTable& table) {
  CTextLayer* layer = table.MainText();
  if (!layer) return;
  // While the in-game menu is open its clicks must not reach the labels behind it.
  const int menuClosed = !table.game || table.game->inGameMenuOpen == 0;
  char text[32];
  std::snprintf(text, sizeof text, "Decks: %d", deckCount);
  const int size = Scaled(kLabelSize);
  const PanelRect deck{Scaled(kDeckLabelX), Scaled(kDeckLabelY), layer->TextWidth(text, size), Scaled(24.0f)};
  const PanelRect stats{Scaled(kDeckLabelX), Scaled(kStatsLabelY), layer->TextWidth("Statistics", size),
                        Scaled(24.0f)};
  const int onDeck = menuClosed && PointerIn(deck), onStats = menuClosed && PointerIn(stats);
  layer->DrawText(text, deck.x, deck.y, size, kTextStyleStandard, onDeck ? kTextColourHighlight : kTextColourNormal,
                  0);
  layer->DrawText("Statistics", stats.x, stats.y, size, kTextStyleStandard,
                  onStats ? kTextColourHighlight : kTextColourNormal, 0);
  // A click on neither label is left pending for whoever else reads it.
  if (!ClickPending(kClickAnyLatch) || (!onDeck && !onStats)) return;
  TakeClick();
  // Keeps the same press from counting as a bet or an action too.
  mouseLatch = 0;
  if (onDeck) {
    deckCount = BlackjackNextDeckCount(deckCount);
    table.ShuffleShoe(deckCount, 1);
    WriteLog("blackjack: %d decks in the shoe", deckCount);
  } else {
    panelShown = !panelShown;
  }
}

int CCardTable::RunBlackjack(int reset) {
  // The game and its hands are built on the first call and live to the program's exit.
  static CBlackjack blackjack;
  return RunClassicCardScreen(*this, blackjack, reset);
}
