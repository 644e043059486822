// The engine against the literal steps: random fixed configurations on the four boards, calls cut at
// varied trial caps, hand marking between calls; after every call the ending, the trials and every
// table must agree.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/literal_search.h"
#include "core/puzzle.h"
#include "tests/support/search_state.h"

namespace tolvane {
namespace {

using test_support::ClearSearch;
using test_support::MarkByHand;
using test_support::SameSearchState;
using test_support::UnmarkByHand;

struct HandPiece {
    int16_t piece, orientation, column, row;
};

constexpr std::array<int32_t, 11> kCaps = {1, 2, 3, 5, 10, 57, 300, 1000, 4000, 20000, kTrialCap};

// The same operations on the engine's puzzle and on the literal one.
class Pair {
public:
    Pair(int16_t maxCol, int16_t maxRow, bool hooked)
        : engineSide_(MakePuzzle(maxCol, maxRow)), literalSide_(MakePuzzle(maxCol, maxRow)) {
        engineObserver_ = {&engineHeard_, Placed, hooked ? Log : nullptr};
        literalObserver_ = {&literalHeard_, Placed, hooked ? Log : nullptr};
    }

    bool Mark(const HandPiece& h) {
        const bool marked = MarkByHand(engineSide_, h.piece, h.orientation, h.column, h.row);
        EXPECT_EQ(MarkByHand(literalSide_, h.piece, h.orientation, h.column, h.row), marked);
        if (marked) hand_.push_back(h);
        return marked;
    }

    bool UnmarkAt(size_t index) {
        const HandPiece h = hand_[index];
        const bool unmarked = UnmarkByHand(engineSide_, h.piece, h.orientation, h.column, h.row);
        EXPECT_EQ(UnmarkByHand(literalSide_, h.piece, h.orientation, h.column, h.row), unmarked);
        if (unmarked) hand_.erase(hand_.begin() + static_cast<long>(index));
        return unmarked;
    }

    void Clear() {
        ClearSearch(engineSide_, &engineObserver_);
        ClearSearch(literalSide_, &literalObserver_);
    }

    // One call on both sides; false when they disagree.
    bool Call(int32_t cap, bool withCallback, CallEnd& end, int32_t& seg, std::string& why) {
        int32_t literalSeg = 0;
        engineHeard_.placed.clear();
        literalHeard_.placed.clear();
        // Only the events asked for: no observer at all when neither is.
        SearchObserver engineObserver = engineObserver_, literalObserver = literalObserver_;
        if (!withCallback) engineObserver.placed = literalObserver.placed = nullptr;
        const bool observed = withCallback || engineObserver.takenBack != nullptr;
        const CallEnd engineEnd = engine_.Call(engineSide_, seg, cap, observed ? &engineObserver : nullptr);
        const CallEnd literalEnd =
            literal::Call(literalSide_, literalSeg, cap, observed ? &literalObserver : nullptr);
        end = engineEnd;
        why.clear();
        if (engineEnd != literalEnd) why += "ending differs; ";
        if (seg != literalSeg)
            why += "trials " + std::to_string(seg) + " vs " + std::to_string(literalSeg) + "; ";
        if (engineHeard_.placed != literalHeard_.placed) why += "placements differ; ";
        if (engineHeard_.takenBack != literalHeard_.takenBack) why += "pictures cleared differ; ";
        std::string difference;
        if (!SameSearchState(engineSide_, literalSide_, &difference)) why += difference;
        return why.empty();
    }

    const std::vector<HandPiece>& hand() const { return hand_; }
    const Puzzle& puzzle() const { return engineSide_; }

private:
    // What one side's observer heard: the pieces taken back over the whole run, the placements of the
    // current call.
    struct Heard {
        std::vector<int> takenBack;
        std::vector<int> placed;
    };

    static void Log(void* context, int16_t piece) {
        static_cast<Heard*>(context)->takenBack.push_back(piece);
    }
    static void Placed(void* context, int16_t piece, int16_t orientation, int16_t column, int16_t row) {
        const int code = ((piece * 10 + orientation) * 100 + column) * 10 + row;
        static_cast<Heard*>(context)->placed.push_back(code);
    }

    SearchEngine engine_;
    Puzzle engineSide_;
    Puzzle literalSide_;
    Heard engineHeard_, literalHeard_;
    SearchObserver engineObserver_, literalObserver_;
    std::vector<HandPiece> hand_;
};

HandPiece RandomPiece(std::mt19937& rng, const Puzzle& puzzle) {
    const auto piece = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 12)(rng));
    return {
        piece,
        static_cast<int16_t>(std::uniform_int_distribution<int>(1, puzzle.PieceState[piece].NOrient)(rng)),
        static_cast<int16_t>(std::uniform_int_distribution<int>(0, puzzle.MaxCol)(rng)),
        static_cast<int16_t>(std::uniform_int_distribution<int>(0, puzzle.MaxRow)(rng))};
}

// Marks up to `count` random free pieces by hand where they fit.
void MarkRandomPieces(std::mt19937& rng, Pair& pair, int count) {
    for (int tries = 0; tries < 400 && count > 0; ++tries) {
        const HandPiece h = RandomPiece(rng, pair.puzzle());
        if (pair.puzzle().PieceState[h.piece].Free == kFalse) continue;
        if (pair.Mark(h)) --count;
    }
}

TEST(EngineAgainstLiteralSteps, RandomFixedConfigurationsAndCaps) {
    std::mt19937 rng(20240611);
    int configurations = 0, withoutSolution = 0, ended = 0, capped = 0;
    for (int round = 0; round < 300; ++round) {
        const BoardDimensions& board = kBoardDimensions[static_cast<size_t>(round) % kBoardDimensions.size()];
        Pair pair(board.MaxCol(), board.MaxRow(), round % 3 == 0);
        MarkRandomPieces(rng, pair, std::uniform_int_distribution<int>(0, 6)(rng));
        ++configurations;
        int64_t budget = 40000;
        int solutions = 0;
        for (int call = 0; call < 40 && budget > 0; ++call) {
            const int32_t cap = kCaps[std::uniform_int_distribution<size_t>(0, kCaps.size() - 1)(rng)];
            CallEnd end;
            int32_t seg = 0;
            std::string why;
            ASSERT_TRUE(pair.Call(cap, round % 5 == 1, end, seg, why))
                << "round " << round << " call " << call << " cap " << cap << ": " << why;
            budget -= seg;
            capped += end == CallEnd::TrialCap;
            solutions += end == CallEnd::Solution;
            if (end == CallEnd::EndOfSearch) {
                ++ended;
                if (solutions == 0) ++withoutSolution;
                break;
            }
            // Now and then the user acts between two calls: Clear, then a piece taken off or laid.
            if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
                pair.Clear();
                if (!pair.hand().empty() && rng() % 2 == 0) {
                    EXPECT_TRUE(pair.UnmarkAt(rng() % pair.hand().size()));
                } else {
                    MarkRandomPieces(rng, pair, 1);
                }
            }
        }
    }
    EXPECT_EQ(configurations, 300);
    EXPECT_GT(withoutSolution, 20);
    EXPECT_GT(ended, 60);
    EXPECT_GT(capped, 300);
}

// Hand marking inside the yields of an all-solutions loop, with no Clear before it, would leave a hand
// entry above entries of the search, or take a hand entry from under them: the core refuses both while
// the search holds entries, and the engine goes on exactly as the steps go.
TEST(EngineAgainstLiteralSteps, HandMarkingWithoutClearMidSearch) {
    std::mt19937 rng(77);
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        const BoardDimensions& board = kBoardDimensions[static_cast<size_t>(round) % kBoardDimensions.size()];
        Pair pair(board.MaxCol(), board.MaxRow(), round % 2 == 0);
        MarkRandomPieces(rng, pair, round % 3);
        for (int call = 0; call < 12; ++call) {
            CallEnd end;
            int32_t seg = 0;
            std::string why;
            const int32_t cap = kCaps[std::uniform_int_distribution<size_t>(0, kCaps.size() - 1)(rng)];
            ASSERT_TRUE(pair.Call(cap, false, end, seg, why))
                << "round " << round << " call " << call << ": " << why;
            const PlacementTable& tab = pair.puzzle().TabAuto;
            const bool searchOnBoard = tab.Last > 0 && tab.Auto[tab.Last] != kFalse;
            const size_t handBefore = pair.hand().size();
            if (call % 4 == 1 && !pair.hand().empty()) {
                EXPECT_EQ(pair.UnmarkAt(0), !searchOnBoard);
            }
            if (call % 4 == 2) MarkRandomPieces(rng, pair, 1);
            if (searchOnBoard) {
                EXPECT_EQ(pair.hand().size(), handBefore) << "hand marking mid-search was not refused";
                ++refused;
            }
            if (call % 4 == 3) pair.Clear();
        }
    }
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace tolvane
