#include "TableTestSupport.h"

namespace {

int g_nextShoePosition = 0;

}  // namespace

void ClearLayout(TableLayout& layout) {
  layout = TableLayout{};
  layout.decks = 1;
  SetDefaultRankOrder(&layout);
  for (CardPileRules& rules : layout.rules) SetDefaultPileRules(&rules);
}

int AddPile(TableLayout& layout, int x, int y, int dealCount, int type) {
  const int index = layout.pileCount++;
  CardPileDef& def = layout.piles[index];
  def = CardPileDef{};
  def.x = x;
  def.y = y;
  def.dealCount = dealCount;
  def.type = type;
  def.fanDx = 0;
  def.fanDy = 20;
  def.faceUpCount = -1;
  def.values[kValueFannedTop] = -1;
  def.values[kValueRefillLimit] = -1;
  def.values[kValueMarginV] = 10;
  def.values[kValueMarginH] = 10;
  return index;
}

void CopyPiles(CCardTable& table) {
  for (int i = 0; i < table.LivePileCount(); ++i) table.CopyPileDefinition(i);
}

void PutCards(CCardTable& table, CCardPile& pile, std::initializer_list<int> ids, int faceDown) {
  int k = 0;
  for (int id : ids) {
    const int position = g_nextShoePosition;
    g_nextShoePosition = (g_nextShoePosition + 1) % kShoeCapacity;
    table.shoeFaceUp[position] = k++ < faceDown ? 0 : 1;
    pile.Append(id, position);
  }
}
