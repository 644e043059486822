// A plain, literal form of the search steps and of one call of the search loop, written for the
// tests (and the benchmark) only: the reference the engine is checked against. It follows the steps
// one by one on the puzzle's tables and keeps nothing of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/hand_marking.h"
#include "core/puzzle.h"

namespace tolvane::literal {

int16_t FirstEmptyCell(Puzzle& puzzle);
int16_t NextFreePiece(const Puzzle& puzzle);
bool PieceFits(const Puzzle& puzzle, const SearchOrientation& shape, int x, int y);
void PlacePiece(Puzzle& puzzle, const SearchOrientation& shape, int x, int y);
void RemoveLast(Puzzle& puzzle, const SearchObserver* observer = nullptr);
void ClearAutoEntries(Puzzle& puzzle);

// One call; seg is set to 0 and counts the trials. The observer as in SearchEngine::Call.
CallEnd Call(Puzzle& puzzle, int32_t& seg, int32_t trialCap = kTrialCap,
             const SearchObserver* observer = nullptr);

}  // namespace tolvane::literal

namespace tolvane::search_state {

// The state of a search that the tables hold: what the engine and the literal steps must agree on.
// Board cells outside the current board are included: neither may touch them.
bool SameSearchState(const Puzzle& a, const Puzzle& b, std::string* difference = nullptr);

// Entries 1..Last as "(piece, orientation, column, row)", hand entries as "hand".
std::string StackText(const Puzzle& puzzle);

struct Entry {
    int16_t piece, orientation, column, row;
};
std::vector<Entry> Stack(const Puzzle& puzzle);

// The core's marking by hand with the squares that the search's orientation covers with its anchor
// on (column, row): true when it was done.
bool MarkByHand(Puzzle& puzzle, int16_t piece, int16_t orientation, int16_t column, int16_t row);
bool UnmarkByHand(Puzzle& puzzle, int16_t piece, int16_t orientation, int16_t column, int16_t row);
// The Clear operation on the tables: take-backs until NoMore, then ClearAutoEntries.
void ClearSearch(Puzzle& puzzle, const SearchObserver* observer = nullptr);

}  // namespace tolvane::search_state
