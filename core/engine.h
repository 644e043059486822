// The resumable depth-first search over the puzzle state: its six steps and one call of the search
// loop. Plain C++, no window code.
#pragma once

#include <cstdint>

#include "core/puzzle.h"

namespace tolvane {

// The three endings of one call of the search loop.
enum class CallEnd { Solution, EndOfSearch, TrialCap };

constexpr int32_t kTrialCap = 300000;

// The steps, exactly as the search uses them. Each works on the puzzle's tables.
int16_t FirstEmptyCell(Puzzle& puzzle);  // column or -1; the row into EmptyRow
int16_t NextFreePiece(const Puzzle& puzzle);
Flag PieceFits(const Puzzle& puzzle, const SearchOrientation& shape, int16_t x, int16_t y);
void PlacePiece(Puzzle& puzzle, const SearchOrientation& shape, int16_t x, int16_t y);
void RemoveLast(Puzzle& puzzle);  // calls puzzle.PictureCleared for the piece it takes back
void ClearAutoEntries(Puzzle& puzzle);

// One call of the search loop. The engine keeps derived data (per board size) between calls; the
// puzzle's tables are the only state that carries the search from one call to the next, and they are
// exact whenever a call returns or calls back.
class SearchEngine {
public:
    SearchEngine();
    ~SearchEngine();
    SearchEngine(const SearchEngine&) = delete;
    SearchEngine& operator=(const SearchEngine&) = delete;

    // seg: set to 0, then counts the trials of this call (trialCap + 1 after the cap).
    // puzzle.PictureCleared, when set, runs at every take-back with the piece taken back; inside it
    // the tables need not be in step yet, and it must not change them.
    CallEnd Call(Puzzle& puzzle, int32_t& seg, int32_t trialCap = kTrialCap);

    // The same call, with afterPlacement(context, piece, orientation, column, row) run after every
    // placement (the stack already holds the new entry). For the driver that draws.
    using AfterPlacement = void (*)(void* context, int16_t piece, int16_t orientation, int16_t column,
                                    int16_t row);
    CallEnd Call(Puzzle& puzzle, int32_t& seg, AfterPlacement afterPlacement, void* context,
                 int32_t trialCap = kTrialCap);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace tolvane
