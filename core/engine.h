// The resumable depth-first search over the puzzle state: its six steps and one call of the search
// loop. Plain C++, no window code.
#pragma once

#include <cstdint>
#include <memory>

#include "core/puzzle.h"

namespace tolvane {

// The three endings of one call of the search loop.
enum class CallEnd { Solution, EndOfSearch, TrialCap };

constexpr int32_t kTrialCap = 300000;

// What a search call or a take-back reports to whoever shows the search. Either event may be left
// null; a null observer, or a null event, costs the search nothing. Neither event may change the
// puzzle's tables.
struct SearchObserver {
    void* context = nullptr;
    // After every placement; the stack already holds the new entry.
    void (*placed)(void* context, int16_t piece, int16_t orientation, int16_t column, int16_t row) = nullptr;
    // At every take-back, with the piece taken back; the tables need not be in step yet.
    void (*takenBack)(void* context, int16_t piece) = nullptr;
};

// The steps, exactly as the search uses them. Each works on the puzzle's tables.
int16_t FirstEmptyCell(Puzzle& puzzle);  // column or -1; the row into EmptyRow
int16_t NextFreePiece(const Puzzle& puzzle);
Flag PieceFits(const Puzzle& puzzle, const SearchOrientation& shape, int16_t x, int16_t y);
void PlacePiece(Puzzle& puzzle, const SearchOrientation& shape, int16_t x, int16_t y);
void RemoveLast(Puzzle& puzzle, const SearchObserver* observer = nullptr);  // reports the piece taken back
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

    // seg: set to 0, then counts the trials of this call (trialCap + 1 after the cap). The observer,
    // when given, hears of every placement and take-back of the call; only the driver that draws asks
    // for placements.
    CallEnd Call(Puzzle& puzzle, int32_t& seg, int32_t trialCap = kTrialCap,
                 const SearchObserver* observer = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tolvane
