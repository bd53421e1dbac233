// The stored custom-table layout: one fixed-size file of 527,096 bytes that is also the card
// table's in-memory block, read and written whole.
//
// Until the custom tables read it, the record is its byte image; its fields (the piles'
// definitions and rules at their fixed offsets) are read and written field by field,
// little-endian, by the one serialiser of the format when it comes.
#pragma once

#include <cstdint>

constexpr int kTableLayoutBytes = 527096;
constexpr int kTablePiles = 160;
constexpr int kWorkPiles = 10;

struct TableLayout {
  uint8_t image[kTableLayoutBytes];
};
static_assert(sizeof(TableLayout) == kTableLayoutBytes);
