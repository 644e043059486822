// The six search steps on small fixtures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/hand_marking.h"
#include "core/literal_search.h"
#include "core/puzzle.h"
#include "tests/support/search_state.h"

namespace tolvane {
namespace {

using test_support::MarkByHand;
using test_support::SameSearchState;

// Sets a square to 1 straight in Board, so a test can occupy squares that no piece entry covers
// and the placement table knows nothing of.
void Fill(Puzzle& puzzle, int x, int y) { puzzle.Board[x][y] = 1; }

// One scan case: the board limits as inclusive MaxCol and MaxRow, the squares to fill, and the
// column FirstEmptyCell must return with the row it must leave in EmptyRow.
struct FirstEmptyCase {
    const char* name;
    int16_t maxCol, maxRow;
    std::vector<std::pair<int, int>> filled;
    int16_t column, row;
};

// The scan runs column by column: with (0, 0) and (0, 1) filled it stops at (0, 2) before it looks
// at any square of column 1. With all six rows of column 0 filled it moves on to (1, 0).
TEST(FirstEmptyCell, ScansColumnsLeftToRightEachTopToBottom) {
    const std::vector<FirstEmptyCase> cases = {
        {"empty", 9, 5, {}, 0, 0},
        {"top square taken", 9, 5, {{0, 0}}, 0, 1},
        {"first column full", 9, 5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, 1, 0},
        {"a later square in row 0 does not count before column 0", 9, 5, {{0, 0}, {0, 1}}, 0, 2},
        // Rows below the 3 x 20 board are free in the storage but not part of the board.
        {"3x20 column ends at row 2", 19, 2, {{0, 0}, {0, 1}, {0, 2}}, 1, 0},
    };
    for (const FirstEmptyCase& c : cases) {
        Puzzle puzzle = MakePuzzle(c.maxCol, c.maxRow);
        for (auto [x, y] : c.filled) Fill(puzzle, x, y);
        // The column comes back as the result, but the row only arrives through puzzle.EmptyRow,
        // so both must be checked.
        EXPECT_EQ(FirstEmptyCell(puzzle), c.column) << c.name;
        EXPECT_EQ(puzzle.EmptyRow, c.row) << c.name;
    }
}

TEST(FirstEmptyCell, FullBoardGivesMinusOne) {
    Puzzle puzzle = MakePuzzle(19, 2);
    for (int x = 0; x <= 19; ++x) {
        for (int y = 0; y <= 2; ++y) Fill(puzzle, x, y);
    }
    // EmptyRow is set to a non-default value first, so the test shows that a full board overwrites
    // it with -1 rather than leaving it alone.
    puzzle.EmptyRow = 3;
    EXPECT_EQ(FirstEmptyCell(puzzle), -1);
    EXPECT_EQ(puzzle.EmptyRow, -1);
}

// The search begins at JaTest[Last + 1] + 1 and skips pieces whose Free is kFalse. With Last 0,
// JaTest[1] = 5 gives 6. With Last 2 and JaTest[3] = 11 it gives 12, and once 12 is taken no piece
// is left and the result is 0.
TEST(NextFreePiece, StartsAfterTheDepthsLastExhaustedPieceAndSkipsPiecesInUse) {
    Puzzle puzzle = MakePuzzle();
    EXPECT_EQ(NextFreePiece(puzzle), 1);
    puzzle.PieceState[1].Free = kFalse;
    puzzle.PieceState[2].Free = kFalse;
    EXPECT_EQ(NextFreePiece(puzzle), 3);
    puzzle.TabAuto.JaTest[1] = 5;
    EXPECT_EQ(NextFreePiece(puzzle), 6);
    // Depth 1's entry is reset so that only depth 3's JaTest counts once Last is 2.
    puzzle.TabAuto.JaTest[1] = 0;
    puzzle.TabAuto.Last = 2;  // depth 3 reads JaTest(3)
    puzzle.TabAuto.JaTest[3] = 11;
    EXPECT_EQ(NextFreePiece(puzzle), 12);
    puzzle.PieceState[12].Free = kFalse;
    EXPECT_EQ(NextFreePiece(puzzle), 0);
}

TEST(PieceFits, TestsTheFourOtherSquaresAgainstTheBoardLimitsAndItsContents) {
    Puzzle puzzle = MakePuzzle();
    const SearchOrientation& horizontalI = puzzle.PieceShape[3][2];
    const SearchOrientation& hangingL = puzzle.PieceShape[4][2];  // squares up to three rows above
    // Orientation 2 of piece 3 is a row of five. Anchored at column 5 it covers columns 5 to 9,
    // the last column of the 6 x 10 board.
    EXPECT_EQ(PieceFits(puzzle, horizontalI, 5, 0), kTrue);
    // The last square would lie in column MaxCol + 1, which is free in the storage: still no fit.
    EXPECT_EQ(PieceFits(puzzle, horizontalI, 6, 0), kFalse);
    // The hanging L at row 2 would put a square in row -1, and at row 3 its top square lands on
    // row 0.
    EXPECT_EQ(PieceFits(puzzle, hangingL, 0, 2), kFalse);
    EXPECT_EQ(PieceFits(puzzle, hangingL, 0, 3), kTrue);
    Fill(puzzle, 3, 0);
    EXPECT_EQ(PieceFits(puzzle, horizontalI, 0, 0), kFalse);
    // The anchor square itself is not tested.
    EXPECT_EQ(PieceFits(puzzle, horizontalI, 4, 1), kTrue);
    Fill(puzzle, 4, 1);
    EXPECT_EQ(PieceFits(puzzle, horizontalI, 4, 1), kTrue);
}

TEST(PlacePiece, MarksTheAnchorAndTheFourOtherSquares) {
    Puzzle puzzle = MakePuzzle();
    // Orientation 1 of piece 2 has the anchor at its left arm (3, 2) and offsets to (4, 1), (4,
    // 2), (4, 3) and (5, 2).
    PlacePiece(puzzle, puzzle.PieceShape[2][1], 3, 2);  // the X around (4, 2)
    int marked = 0;
    // The whole Board is summed, not just the five squares, so a stray write anywhere would push
    // the total above 5.
    for (auto& column : puzzle.Board) {
        for (int16_t v : column) marked += v;
    }
    EXPECT_EQ(marked, 5);
    for (auto [x, y] : {std::pair{3, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 2}}) EXPECT_EQ(puzzle.Board[x][y], 1);
}

// Records the piece numbers that RemoveLast reports through the observer's takenBack hook, in call
// order.
struct HookLog {
    std::vector<int16_t> pieces;
};

// Matches the takenBack signature: the context passed in is the HookLog stored in
// observer.context.
void LogCleared(void* context, int16_t piece) { static_cast<HookLog*>(context)->pieces.push_back(piece); }

// The case runs once with an empty table and once with only a hand entry, whose Auto is kFalse. In
// both, RemoveLast may only turn NoMore to kTrue; SameSearchState compares the rest against the
// copy, and the hook must never fire.
TEST(RemoveLast, WithNothingOfTheSearchOnTopSetsNoMoreAndChangesNothingElse) {
    for (const bool handEntry : {false, true}) {
        Puzzle puzzle = MakePuzzle();
        if (handEntry) {
            ASSERT_TRUE(MarkByHand(puzzle, 5, 1, 0, 0));
        }
        HookLog log;
        SearchObserver observer;
        observer.context = &log;
        observer.takenBack = LogCleared;
        puzzle.NoMore = kFalse;
        Puzzle expected = puzzle;
        expected.NoMore = kTrue;
        RemoveLast(puzzle, &observer);
        std::string difference;
        EXPECT_TRUE(SameSearchState(puzzle, expected, &difference)) << handEntry << ": " << difference;
        EXPECT_TRUE(log.pieces.empty()) << handEntry;
    }
}

TEST(RemoveLast, TakesBackTheTopSearchEntryAndForgetsOnlyTheDepthAboveIt) {
    Puzzle puzzle = MakePuzzle();
    SearchEngine engine;
    int32_t seg = 0;
    // Solving first fills the table with real search entries. The test then overwrites JaTest,
    // Last and the board to a known state.
    ASSERT_EQ(engine.Call(puzzle, seg), CallEnd::Solution);  // 12 entries of the search
    PlacementTable& t = puzzle.TabAuto;
    // d % 12 gives each depth its own value, so a change shows which depth RemoveLast touched:
    // only depth 6, just above the entry taken back, is zeroed.
    for (int d = 1; d <= 13; ++d) t.JaTest[d] = static_cast<int16_t>(d % 12);
    t.Last = 5;  // pretend entries 6.. are gone: take back entry 5, piece 3 lying at (2, 5)
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 5; ++y) puzzle.Board[x][y] = 0;
    }
    for (int x = 2; x <= 6; ++x) puzzle.Board[x][5] = 1;
    HookLog log;
    SearchObserver observer;
    observer.context = &log;
    observer.takenBack = LogCleared;
    // Piece 3 is marked in use so the test can see RemoveLast free it.
    puzzle.PieceState[3].Free = kFalse;

    RemoveLast(puzzle, &observer);
    EXPECT_EQ(puzzle.NoMore, kFalse);
    EXPECT_EQ(t.Last, 4);
    EXPECT_EQ(puzzle.PieceState[3].Free, kTrue);
    // TriedOrient takes the orientation the entry held, PPos[5] = 2.
    EXPECT_EQ(puzzle.PieceState[3].TriedOrient, 2);
    EXPECT_EQ(log.pieces, std::vector<int16_t>{3});
    for (int x = 2; x <= 6; ++x) EXPECT_EQ(puzzle.Board[x][5], 0);
    for (int d = 1; d <= 13; ++d) EXPECT_EQ(t.JaTest[d], d == 6 ? 0 : d % 12) << d;
    // The entry keeps its fields, Auto included.
    EXPECT_EQ(t.Auto[5], kTrue);
    EXPECT_EQ(t.PN[5], 3);
    EXPECT_EQ(t.PPos[5], 2);
    // The observer is optional.
    RemoveLast(puzzle);
    EXPECT_EQ(t.Last, 3);
}

TEST(ClearAutoEntries, ResetsEverySearchEntryAlsoAboveLastAndEveryJaTest) {
    Puzzle puzzle = MakePuzzle();
    // Pieces 1 and 2 by hand take entries 1 and 2. The search's entries lie above them.
    ASSERT_TRUE(MarkByHand(puzzle, 1, 1, 0, 0));
    ASSERT_TRUE(MarkByHand(puzzle, 2, 1, 1, 3));
    SearchEngine engine;
    int32_t seg = 0;
    // Run into the search far enough that entries above Last have been used and let go again.
    ASSERT_EQ(engine.Call(puzzle, seg, 2000), CallEnd::TrialCap);
    // RemoveLast stops taking back at the hand entries and sets NoMore, so the loop ends with Last
    // at 2. Entry 3 still keeps Auto kTrue, since taking back leaves an entry's fields in place.
    do {
        RemoveLast(puzzle);
    } while (puzzle.NoMore == kFalse);
    ASSERT_EQ(puzzle.TabAuto.Last, 2);
    ASSERT_EQ(puzzle.TabAuto.Auto[3], kTrue);
    ClearAutoEntries(puzzle);
    const PlacementTable& t = puzzle.TabAuto;
    EXPECT_EQ(t.Last, 2);
    // Auto is cleared for all twelve entries, but PN, PPos, Xi and Yi only for the entries above
    // Last. The hand entries 1 and 2 keep their piece and position.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(t.Auto[i], kFalse) << i;
        if (i > 2) {
            EXPECT_EQ(t.PN[i], 0) << i;
            EXPECT_EQ(t.PPos[i], 0) << i;
            EXPECT_EQ(t.Xi[i], 0) << i;
            EXPECT_EQ(t.Yi[i], 0) << i;
        }
    }
    for (int d = 1; d <= 13; ++d) EXPECT_EQ(t.JaTest[d], 0) << d;
    for (int p = 1; p <= 12; ++p) {
        // Free stays kFalse only for the hand pieces 1 and 2, while TriedOrient is zeroed for
        // every piece.
        EXPECT_EQ(puzzle.PieceState[p].Free, p <= 2 ? kFalse : kTrue) << p;
        EXPECT_EQ(puzzle.PieceState[p].TriedOrient, 0) << p;
    }
    // The search starts afresh: the same first trials as a new puzzle with the same hand pieces.
    Puzzle fresh = MakePuzzle();
    ASSERT_TRUE(MarkByHand(fresh, 1, 1, 0, 0));
    ASSERT_TRUE(MarkByHand(fresh, 2, 1, 1, 3));
    int32_t freshSeg = 0;
    // After the clear, the engine's next call must match the literal search run on a fresh puzzle
    // with the same hand pieces: the same result, the same seg and the same stack text.
    EXPECT_EQ(engine.Call(puzzle, seg), literal::Call(fresh, freshSeg));
    EXPECT_EQ(seg, freshSeg);
    EXPECT_EQ(test_support::StackText(puzzle), test_support::StackText(fresh));
}

// Tables no program operation produces must still keep every step within its storage.
// Marking by hand and taking off again, on the 6 x 10 board with the U marked by hand on (0, 0) to (1, 2)
// in its first orientation: every refusal leaves the puzzle exactly as it was.
TEST(HandMarking, RefusalsChangeNothing) {
    // One attempt. The flags choose place or take off, whether a capped search runs first, and the
    // success the call must report.
    struct Case {
        const char* what;
        bool place;  // PlaceByHand, else TakeOffByHand
        int16_t piece, orientation, column, row;
        bool searchOnTop;  // one call of the search first, which leaves its pieces on the board
        bool done;
    };
    const Case cases[] = {
        {"the L on free squares", true, 4, 1, 3, 0, false, true},
        {"the L with a square beyond the last column", true, 4, 3, 7, 0, false, false},
        {"the L with a square below the last row", true, 4, 1, 3, 3, false, false},
        {"the L over a square of the U", true, 4, 1, 1, 0, false, false},
        {"the U, already marked, elsewhere", true, 1, 1, 5, 0, false, false},
        {"the L on free squares with the search's pieces on top", true, 4, 1, 7, 0, true, false},
        {"piece 13", true, 13, 1, 3, 0, false, false},
        {"the U taken off", false, 1, 1, 0, 0, false, true},
        {"the U taken off squares it does not cover", false, 1, 1, 3, 0, false, false},
        {"the L, never marked, taken off", false, 4, 1, 0, 0, false, false},
        {"the U taken off from under the search's pieces", false, 1, 1, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Puzzle puzzle = MakePuzzle();
        ASSERT_TRUE(MarkByHand(puzzle, 1, 1, 0, 0));
        if (c.searchOnTop) {
            SearchEngine engine;
            int32_t seg = 0;
            // A 50-trial cap stops the search with its pieces still on the board. Last above 1
            // proves at least one search entry lies over the hand U.
            engine.Call(puzzle, seg, 50);
            ASSERT_GT(puzzle.TabAuto.Last, 1);
        }
        const Puzzle before = puzzle;
        // Piece 13 has no shape row, so the squares are built from piece 1's shape while the call
        // itself still receives 13.
        const int16_t piece = c.piece <= kPieces ? c.piece : 1;
        const PieceSquares squares = SquaresOf(puzzle.PieceShape[piece][c.orientation], c.column, c.row);
        const bool done =
            c.place ? PlaceByHand(puzzle, c.piece, squares) : TakeOffByHand(puzzle, c.piece, squares);
        EXPECT_EQ(done, c.done);
        if (done) {
            // On success the table grows or shrinks by exactly one entry, and the piece's five
            // squares turn to 1 or 0.
            EXPECT_EQ(puzzle.TabAuto.Last, before.TabAuto.Last + (c.place ? 1 : -1));
            EXPECT_EQ(puzzle.PieceState[c.piece].Free, c.place ? kFalse : kTrue);
            for (const Square& q : squares) EXPECT_EQ(puzzle.Board[q.column][q.row], c.place ? 1 : 0);
        } else {
            std::string difference;
            EXPECT_TRUE(SameSearchState(puzzle, before, &difference)) << difference;
            // The clamped index is used here, so the piece-13 case reads piece 1's flag.
            EXPECT_EQ(puzzle.PieceState[piece].Free, before.PieceState[piece].Free);
        }
    }
}

// Each step is given values outside any real table: MaxCol 40, Last 14, PN 13 and -4, PPos 9, Xi
// 30. The expected outcomes are: no fit, no free piece, NoMore set, Last dropping from 1 to 0, and
// the Auto flag cleared.
TEST(Steps, StayWithinTheTablesWhateverTheyHold) {
    Puzzle puzzle = MakePuzzle();
    puzzle.MaxCol = 40;
    puzzle.MaxRow = 9;
    FirstEmptyCell(puzzle);
    EXPECT_EQ(PieceFits(puzzle, puzzle.PieceShape[3][2], 19, 5), kFalse);
    puzzle.TabAuto.Last = 14;
    EXPECT_EQ(NextFreePiece(puzzle), 0);
    RemoveLast(puzzle);
    EXPECT_EQ(puzzle.NoMore, kTrue);
    puzzle.TabAuto.Last = 1;
    puzzle.TabAuto.Auto[1] = kTrue;
    puzzle.TabAuto.PN[1] = 13;
    puzzle.TabAuto.PPos[1] = 9;
    puzzle.TabAuto.Xi[1] = 30;
    RemoveLast(puzzle);
    EXPECT_EQ(puzzle.TabAuto.Last, 0);
    puzzle.TabAuto.Auto[2] = kTrue;
    puzzle.TabAuto.PN[2] = -4;
    ClearAutoEntries(puzzle);
    EXPECT_EQ(puzzle.TabAuto.Auto[2], kFalse);
}

}  // namespace
}  // namespace tolvane
