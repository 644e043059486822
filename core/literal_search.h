// A plain, literal form of the search steps and of one call of the search loop, written for the
// tests (and the benchmark) only: the reference the engine is checked against. It follows the steps
// one by one on the puzzle's tables and keeps nothing of its own.
#pragma once

#include <cstdint>

#include "core/engine.h"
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
