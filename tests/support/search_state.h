// Helpers of the engine's tests on the puzzle's tables: the search state of two puzzles compared, the
// placement stack as text, marking by hand with the search's orientations, and Clear on the tables.
#pragma once

#include <cstdint>
#include <string>

#include "core/engine.h"
#include "core/puzzle.h"

namespace tolvane::test_support {

// The state of a search that the tables hold: what the engine and the literal steps must agree on.
// Board cells outside the current board are included: neither may touch them.
bool SameSearchState(const Puzzle& a, const Puzzle& b, std::string* difference = nullptr);

// Entries 1..Last as "(piece, orientation, column, row)", hand entries as "hand".
std::string StackText(const Puzzle& puzzle);

// The core's marking by hand with the squares that the search's orientation covers with its anchor
// on (column, row): true when it was done.
bool MarkByHand(Puzzle& puzzle, int16_t piece, int16_t orientation, int16_t column, int16_t row);
bool UnmarkByHand(Puzzle& puzzle, int16_t piece, int16_t orientation, int16_t column, int16_t row);
// The Clear operation on the tables: take-backs until NoMore, then ClearAutoEntries.
void ClearSearch(Puzzle& puzzle, const SearchObserver* observer = nullptr);

}  // namespace tolvane::test_support
