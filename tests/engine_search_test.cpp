// The search loop: the first solutions and the complete counts of the four empty boards (the engine's
// signature), pieces placed by hand, the trial cap, and what one call leaves for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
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
using test_support::StackText;

struct FirstSolutionCase {
    BoardSize board;
    int32_t firstTrials;
    std::string firstStack;  // the whole stack, or its beginning
    int32_t secondTrials;    // 0: not checked
    std::string secondStack;
};

class FirstSolutions : public ::testing::TestWithParam<FirstSolutionCase> {};

TEST_P(FirstSolutions, ComeAfterTheKnownTrialsWithTheKnownStacks) {
    const FirstSolutionCase& c = GetParam();
    const BoardDimensions& board = Dimensions(c.board);
    Puzzle puzzle = MakePuzzle(board.MaxCol(), board.MaxRow());
    SearchEngine engine;
    int32_t seg = -7;
    ASSERT_EQ(engine.Call(puzzle, seg), CallEnd::Solution);
    EXPECT_EQ(seg, c.firstTrials);
    EXPECT_EQ(StackText(puzzle).substr(0, c.firstStack.size()), c.firstStack);
    EXPECT_EQ(puzzle.TabAuto.Last, 12);
    EXPECT_EQ(puzzle.EmptyRow, puzzle.TabAuto.Yi[12]);  // the square the last trial filled
    for (int x = 0; x <= board.MaxCol(); ++x) {
        for (int y = 0; y <= board.MaxRow(); ++y) EXPECT_EQ(puzzle.Board[x][y], 1) << x << "," << y;
    }
    if (c.secondTrials == 0) return;
    ASSERT_EQ(engine.Call(puzzle, seg), CallEnd::Solution);
    EXPECT_EQ(seg, c.secondTrials);
    if (!c.secondStack.empty()) {
        EXPECT_EQ(StackText(puzzle), c.secondStack);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EmptyBoards, FirstSolutions,
    ::testing::Values(
        FirstSolutionCase{
            k3x20, 434,
            "(1, 1, 0, 0), (2, 1, 1, 1), (3, 2, 3, 0), (11, 6, 3, 2), (4, 8, 6, 1), (5, 7, 7, 1), "
            "(6, 8, 9, 1), (8, 3, 11, 2), (7, 1, 13, 0), (12, 4, 14, 0), (9, 3, 16, 1), "
            "(10, 2, 17, 2)",
            436, ""},
        FirstSolutionCase{k4x15, 134, "(1, 1, 0, 0), (3, 2, 0, 3), (2, 1, 1, 1), (4, 4, 3, 0), ", 0, ""},
        FirstSolutionCase{k5x12, 1686, "(1, 1, 0, 0), ", 0, ""},
        FirstSolutionCase{
            k6x10, 5768,
            "(1, 1, 0, 0), (4, 3, 0, 3), (11, 1, 0, 4), (2, 1, 1, 1), (3, 2, 2, 5), (6, 2, 3, 0), "
            "(12, 3, 3, 4), (8, 1, 5, 0), (9, 4, 5, 2), (7, 4, 7, 1), (10, 2, 7, 5), (5, 6, 8, 2)",
            1670,
            "(1, 1, 0, 0), (4, 3, 0, 3), (11, 1, 0, 4), (2, 1, 1, 1), (3, 2, 2, 5), (8, 1, 3, 0), "
            "(12, 3, 3, 4), (6, 1, 5, 1), (9, 4, 5, 2), (7, 4, 7, 1), (10, 2, 7, 5), (5, 6, 8, 2)"}),
    [](const ::testing::TestParamInfo<FirstSolutionCase>& param) {
        return std::string("Board") + Dimensions(param.param.board).name;
    });

struct FullCountCase {
    BoardSize board;
    int32_t solutions;
    int64_t trials;
    int32_t lastCallTrials;
    int32_t longestCall;
};

class FullCounts : public ::testing::TestWithParam<FullCountCase> {};

// Calls repeated from a fresh search to its end, as the count of all solutions runs them.
TEST_P(FullCounts, MatchTheKnownCountsOfTheEmptyBoard) {
    const FullCountCase& c = GetParam();
    const BoardDimensions& board = Dimensions(c.board);
    Puzzle puzzle = MakePuzzle(board.MaxCol(), board.MaxRow());
    SearchEngine engine;
    int32_t solutions = 0, calls = 0, longest = 0, seg = 0;
    int64_t trials = 0;
    for (;;) {
        const CallEnd end = engine.Call(puzzle, seg);
        ++calls;
        ASSERT_NE(end, CallEnd::TrialCap) << "call " << calls;
        trials += seg;
        longest = std::max(longest, seg);
        if (end == CallEnd::EndOfSearch) break;
        ++solutions;
    }
    EXPECT_EQ(solutions, c.solutions);
    EXPECT_EQ(calls, c.solutions + 1);
    EXPECT_EQ(trials, c.trials);
    EXPECT_EQ(seg, c.lastCallTrials);
    EXPECT_EQ(longest, c.longestCall);
    // Ended: nothing of the search is left on the stack or the board.
    EXPECT_EQ(puzzle.TabAuto.Last, 0);
    EXPECT_EQ(puzzle.NoMore, kTrue);
    for (int p = 1; p <= kPieces; ++p) EXPECT_EQ(puzzle.PieceState[p].Free, kTrue);
    for (int x = 0; x <= board.MaxCol(); ++x) {
        for (int y = 0; y <= board.MaxRow(); ++y) EXPECT_EQ(puzzle.Board[x][y], 0);
    }
    // A further call ends the search again after one trial.
    EXPECT_EQ(engine.Call(puzzle, seg), CallEnd::EndOfSearch);
    EXPECT_EQ(seg, 1);
}

INSTANTIATE_TEST_SUITE_P(EmptyBoards, FullCounts,
                         ::testing::Values(FullCountCase{k3x20, 8, 142381, 39107, 67868},
                                           FullCountCase{k4x15, 1472, 3579355, 32977, 117348},
                                           FullCountCase{k5x12, 4040, 16774519, 877, 101834},
                                           FullCountCase{k6x10, 9356, 51697831, 393, 123788}),
                         [](const ::testing::TestParamInfo<FullCountCase>& param) {
                             return std::string("Board") + Dimensions(param.param.board).name;
                         });

// The pieces of the first 6 x 10 solution, as (piece, orientation, column, row).
constexpr int16_t kFirstSolution6x10[12][4] = {{1, 1, 0, 0}, {4, 3, 0, 3}, {11, 1, 0, 4}, {2, 1, 1, 1},
                                               {3, 2, 2, 5}, {6, 2, 3, 0}, {12, 3, 3, 4}, {8, 1, 5, 0},
                                               {9, 4, 5, 2}, {7, 4, 7, 1}, {10, 2, 7, 5}, {5, 6, 8, 2}};

TEST(SearchCall, AllTwelvePiecesByHandEndAfterOneTrialAndChangeNothing) {
    Puzzle puzzle = MakePuzzle();
    for (const auto& e : kFirstSolution6x10) ASSERT_TRUE(MarkByHand(puzzle, e[0], e[1], e[2], e[3]));
    puzzle.NoMore = kFalse;
    Puzzle before = puzzle;
    SearchEngine engine;
    int32_t seg = 0;
    EXPECT_EQ(engine.Call(puzzle, seg), CallEnd::EndOfSearch);
    EXPECT_EQ(seg, 1);
    EXPECT_EQ(puzzle.NoMore, kTrue);
    EXPECT_EQ(puzzle.EmptyRow, -1);
    before.NoMore = kTrue;
    before.EmptyRow = -1;
    std::string difference;
    EXPECT_TRUE(SameSearchState(puzzle, before, &difference)) << difference;
}

// Square (0, 0) walled in by the I lying along row 0 and the L standing in column 0.
void WallInFirstSquare(Puzzle& puzzle) {
    ASSERT_TRUE(MarkByHand(puzzle, 3, 2, 1, 0));
    ASSERT_TRUE(MarkByHand(puzzle, 4, 1, 0, 1));
}

TEST(SearchCall, WalledInFirstSquareEndsAfterOneTrialUntilClear) {
    Puzzle puzzle = MakePuzzle();
    WallInFirstSquare(puzzle);
    SearchEngine engine;
    int32_t seg = 0;
    for (int call = 1; call <= 3; ++call) {
        EXPECT_EQ(engine.Call(puzzle, seg), CallEnd::EndOfSearch) << call;
        EXPECT_EQ(seg, 1) << call;
        EXPECT_EQ(puzzle.TabAuto.JaTest[3], 12) << call;  // the highest free piece
        EXPECT_EQ(puzzle.TabAuto.Last, 2);
    }
    // Clear, then the L moved so that the square opens: every free piece is tried at that depth again,
    // and piece 1 is the first that covers the square.
    ClearSearch(puzzle);
    EXPECT_EQ(puzzle.TabAuto.JaTest[3], 0);
    ASSERT_TRUE(test_support::UnmarkByHand(puzzle, 4, 1, 0, 1));
    ASSERT_TRUE(MarkByHand(puzzle, 4, 1, 0, 2));
    EXPECT_EQ(engine.Call(puzzle, seg, 1), CallEnd::TrialCap);
    EXPECT_EQ(seg, 2);
    EXPECT_EQ(puzzle.TabAuto.Last, 3);
    EXPECT_EQ(puzzle.TabAuto.Auto[3], kTrue);
    EXPECT_EQ(puzzle.TabAuto.Xi[3], 0);
    EXPECT_EQ(puzzle.TabAuto.Yi[3], 0);
    Puzzle oracle = MakePuzzle();
    WallInFirstSquare(oracle);
    int32_t oracleSeg = 0;
    literal::Call(oracle, oracleSeg);
    ClearSearch(oracle);
    ASSERT_TRUE(test_support::UnmarkByHand(oracle, 4, 1, 0, 1));
    ASSERT_TRUE(MarkByHand(oracle, 4, 1, 0, 2));
    literal::Call(oracle, oracleSeg, 1);
    std::string difference;
    EXPECT_TRUE(SameSearchState(puzzle, oracle, &difference)) << difference;
}

// The U by hand with its open side on column 9 leaves a board whose first call runs past the cap.
TEST(SearchCall, TrialCapEndsAtSeg300001AndTheNextCallGoesOnAsIfNoCallHadEnded) {
    Puzzle puzzle = MakePuzzle();
    ASSERT_TRUE(MarkByHand(puzzle, 1, 1, 8, 0));
    Puzzle oracle = puzzle;
    SearchEngine engine;
    int32_t seg = 0;
    EXPECT_EQ(engine.Call(puzzle, seg), CallEnd::TrialCap);
    EXPECT_EQ(seg, 300001);

    Puzzle atCap = oracle;
    int32_t oracleSeg = 0;
    EXPECT_EQ(literal::Call(atCap, oracleSeg), CallEnd::TrialCap);
    std::string difference;
    EXPECT_TRUE(SameSearchState(puzzle, atCap, &difference)) << difference;

    // One uncapped call of the literal steps reaches the same ending after the same trials in all.
    const CallEnd uncapped = literal::Call(oracle, oracleSeg, INT32_MAX);
    int64_t total = 300000;
    CallEnd end;
    do {
        end = engine.Call(puzzle, seg);
        total += end == CallEnd::TrialCap ? 300000 : seg;
    } while (end == CallEnd::TrialCap);
    EXPECT_EQ(end, uncapped);
    EXPECT_EQ(total, oracleSeg);
    EXPECT_TRUE(SameSearchState(puzzle, oracle, &difference)) << difference;
}

TEST(SearchCall, CapsOfAnySizeSplitACallWithoutChangingIt) {
    for (const int32_t cap : {1, 2, 3, 17, 1000, 5767, 5768}) {
        Puzzle puzzle = MakePuzzle();
        SearchEngine engine;
        int32_t seg = 0;
        int64_t total = 0;
        CallEnd end;
        do {
            end = engine.Call(puzzle, seg, cap);
            total += end == CallEnd::TrialCap ? cap : seg;
            if (end == CallEnd::TrialCap) {
                EXPECT_EQ(seg, cap + 1);
            }
        } while (end == CallEnd::TrialCap);
        EXPECT_EQ(end, CallEnd::Solution) << cap;
        EXPECT_EQ(total, 5768) << cap;
        EXPECT_EQ(StackText(puzzle),
                  "(1, 1, 0, 0), (4, 3, 0, 3), (11, 1, 0, 4), (2, 1, 1, 1), (3, 2, 2, 5), (6, 2, 3, 0), "
                  "(12, 3, 3, 4), (8, 1, 5, 0), (9, 4, 5, 2), (7, 4, 7, 1), (10, 2, 7, 5), (5, 6, 8, 2)")
            << cap;
    }
}

TEST(SearchCall, CapOfZeroRunsNoTrial) {
    Puzzle puzzle = MakePuzzle();
    puzzle.EmptyRow = 4;
    const Puzzle before = puzzle;
    SearchEngine engine;
    int32_t seg = 0;
    EXPECT_EQ(engine.Call(puzzle, seg, 0), CallEnd::TrialCap);
    EXPECT_EQ(seg, 1);
    EXPECT_TRUE(SameSearchState(puzzle, before));
}

TEST(SearchCall, FirstTrialAfterASolutionTakesBackTheTwelfthEntry) {
    Puzzle puzzle = MakePuzzle(19, 2);
    SearchEngine engine;
    int32_t seg = 0;
    ASSERT_EQ(engine.Call(puzzle, seg), CallEnd::Solution);
    EXPECT_EQ(engine.Call(puzzle, seg, 1), CallEnd::TrialCap);
    EXPECT_EQ(puzzle.TabAuto.Last, 11);
    EXPECT_EQ(puzzle.NoMore, kFalse);
    EXPECT_EQ(puzzle.PieceState[10].Free, kTrue);
    EXPECT_EQ(puzzle.PieceState[10].TriedOrient, 2);
    EXPECT_EQ(puzzle.TabAuto.Auto[12], kTrue);  // the entry above Last keeps its fields
    EXPECT_EQ(puzzle.TabAuto.PN[12], 10);
}

// Squares left occupied by search entries that hand marking inside an all-solutions count cut loose
// stay in the storage when the board changes, so a stack of twelve entries can stand on a board with
// free squares and a free piece that fits them. A full stack fits nothing: the pieces are counted as
// exhausted at that depth and the search takes back, instead of pushing a thirteenth entry.
TEST(SearchCall, FullStackOverFreeSquaresPlacesNothing) {
    Puzzle puzzle = MakePuzzle();
    // Eleven pieces of the first solution by the search, one hand entry below them; the first entry's
    // piece (the U in the corner) taken off the board while it stays counted.
    SearchEngine engine;
    int32_t seg = 0;
    ASSERT_TRUE(MarkByHand(puzzle, 1, 1, 0, 0));
    ASSERT_EQ(engine.Call(puzzle, seg), CallEnd::Solution);
    ASSERT_EQ(puzzle.TabAuto.Last, 12);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}) puzzle.Board[x][y] = 0;
    puzzle.PieceState[1].Free = kTrue;
    puzzle.PieceState[1].TriedOrient = 2;
    const PlacementTable before = puzzle.TabAuto;

    EXPECT_EQ(engine.Call(puzzle, seg, 1), CallEnd::TrialCap);
    EXPECT_EQ(puzzle.TabAuto.Last, 11);              // the first trial took back the twelfth entry
    EXPECT_EQ(puzzle.PieceState[1].TriedOrient, 0);  // after piece 1 was found to fit nowhere
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(puzzle.TabAuto.PN[i], before.PN[i]) << i;
    // The search goes on without a thirteenth entry.
    int64_t trials = 0;
    for (CallEnd end = CallEnd::TrialCap; end != CallEnd::EndOfSearch && trials < 200000; trials += seg) {
        end = engine.Call(puzzle, seg, 5000);
        ASSERT_LE(puzzle.TabAuto.Last, 12);
    }
}

// Tables that no operation of the program writes (a square holding 2, a flag holding 1, a changed
// shape, a board wider than the storage) are searched step by step, exactly as the steps go.
TEST(SearchCall, UnusualTablesGoExactlyAsTheSteps) {
    struct Case {
        const char* name;
        void (*change)(Puzzle&);
    };
    const Case cases[] = {
        {"square holding 2", [](Puzzle& p) { p.Board[2][3] = 2; }},
        {"flag holding 1", [](Puzzle& p) { p.PieceState[4].Free = 1; }},
        {"orientations of the U swapped",
         [](Puzzle& p) { std::swap(p.PieceShape[1][1], p.PieceShape[1][3]); }},
        {"entry of the search off the board",
         [](Puzzle& p) {
             p.TabAuto.Last = 1;
             p.TabAuto.Auto[1] = kTrue;
             p.TabAuto.PN[1] = 3;
             p.TabAuto.PPos[1] = 2;
             p.TabAuto.Xi[1] = 8;  // the I lying across the right edge
             p.PieceState[3].Free = kFalse;
         }},
    };
    for (const Case& c : cases) {
        Puzzle puzzle = MakePuzzle();
        c.change(puzzle);
        Puzzle oracle = puzzle;
        SearchEngine engine;
        for (int call = 0; call < 4; ++call) {
            int32_t seg = 0, oracleSeg = 0;
            const int32_t cap = call == 1 ? 50 : kTrialCap;
            EXPECT_EQ(engine.Call(puzzle, seg, cap), literal::Call(oracle, oracleSeg, cap)) << c.name;
            EXPECT_EQ(seg, oracleSeg) << c.name;
            std::string difference;
            EXPECT_TRUE(SameSearchState(puzzle, oracle, &difference)) << c.name << ": " << difference;
        }
    }
}

// The observer's two events (placed, taken back) come in the same sequence as with the literal
// steps, and at every placement the tables are exactly those of the literal steps.
struct Recorder {
    std::vector<Puzzle>* snapshots;
    const Puzzle* puzzle;
    std::vector<int> events;  // piece placed (+) or picture cleared (-)
};

void RecordPlacement(void* context, int16_t piece, int16_t orientation, int16_t column, int16_t row) {
    auto* r = static_cast<Recorder*>(context);
    r->snapshots->push_back(*r->puzzle);
    const PlacementTable& t = r->puzzle->TabAuto;
    EXPECT_EQ(t.PN[t.Last], piece);
    EXPECT_EQ(t.PPos[t.Last], orientation);
    EXPECT_EQ(t.Xi[t.Last], column);
    EXPECT_EQ(t.Yi[t.Last], row);
    r->events.push_back(piece);
}

void RecordCleared(void* context, int16_t piece) {
    static_cast<Recorder*>(context)->events.push_back(-piece);
}

TEST(SearchCall, CallbacksSeeTheTablesOfTheLiteralSteps) {
    Puzzle puzzle = MakePuzzle(19, 2);
    Puzzle oracle = puzzle;
    std::vector<Puzzle> shots, oracleShots;
    Recorder rec{&shots, &puzzle, {}};
    Recorder oracleRec{&oracleShots, &oracle, {}};
    const SearchObserver observer{&rec, RecordPlacement, RecordCleared};
    const SearchObserver oracleObserver{&oracleRec, RecordPlacement, RecordCleared};
    SearchEngine engine;
    int32_t seg = 0, oracleSeg = 0;
    for (int call = 0; call < 3; ++call) {
        const int32_t cap = call == 1 ? 100 : kTrialCap;
        EXPECT_EQ(engine.Call(puzzle, seg, cap, &observer),
                  literal::Call(oracle, oracleSeg, cap, &oracleObserver));
        EXPECT_EQ(seg, oracleSeg);
    }
    EXPECT_EQ(rec.events, oracleRec.events);
    ASSERT_EQ(shots.size(), oracleShots.size());
    EXPECT_GT(shots.size(), 400u);
    for (size_t i = 0; i < shots.size(); ++i) {
        std::string difference;
        ASSERT_TRUE(SameSearchState(shots[i], oracleShots[i], &difference))
            << "placement " << i << ": " << difference;
    }
}

}  // namespace
}  // namespace tolvane
