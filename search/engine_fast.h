// The fast form of one call of the search loop: bit masks of the board in column order and
// precomputed fit tables, kept in step with the puzzle's tables.
#pragma once

#include <cstdint>

#include "board/puzzle.h"
#include "search/engine.h"

namespace tolvane {

namespace detail {
CallEnd StepwiseCall(Puzzle& puzzle, int32_t& seg, int32_t trialCap, SearchEngine::AfterPlacement after,
                     void* context);
}  // namespace detail

class FastSearch {
public:
    CallEnd Run(Puzzle& puzzle, int32_t& seg, int32_t trialCap, SearchEngine::AfterPlacement after,
                void* context);
};

}  // namespace tolvane
