#include "search/engine_fast.h"

namespace tolvane {

CallEnd FastSearch::Run(Puzzle& puzzle, int32_t& seg, int32_t trialCap, SearchEngine::AfterPlacement after,
                        void* context) {
    return detail::StepwiseCall(puzzle, seg, trialCap, after, context);
}

}  // namespace tolvane
