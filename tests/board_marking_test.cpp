// Pieces marked on the board by hand and taken off again, the occupancy view, and the start layout
// taking marked pieces off.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "board/board_and_pieces.h"
#include "tests/support/open_board.h"

namespace tolvane {
namespace {

using Square = std::pair<int, int>;  // (column, row)
using Squares = std::set<Square>;

class Marking : public testing::Test {
protected:
    void SetUp() override { w.FormLoad(); }

    // Puts piece p in orientation o with its reference square x, y twips from the board origin.
    PieceOrientation& Lay(int p, int o, float x, float y) {
        w.PedraOri[p] = int16_t(o);
        w.GrabDX = w.GrabDY = 0;
        PieceOrientation& rec = w.Pedra[p][o];
        w.MovePiece(rec, w.BoardLeft() + x, w.BoardTop() + y);
        return rec;
    }
    PieceOrientation& LayOnSquare(int p, int o, int col, int row) {
        return Lay(p, o, float(480 * col), float(480 * row));
    }
    bool Put(int p) {
        const int16_t before = w.puzzle.TabAuto.Last;
        w.PutOnBoard(w.Pedra[p][w.PedraOri[p]], int16_t(p));
        return w.puzzle.TabAuto.Last != before;
    }
    void Take(int p) { w.TakeOffBoard(w.Pedra[p][w.PedraOri[p]], int16_t(p)); }

    Squares Occupied() const {
        Squares s;
        for (int c = 0; c < kBoardColumns; ++c)
            for (int r = 0; r < kBoardRows; ++r)
                if (w.puzzle.Board[c][r] != 0) s.insert({c, r});
        return s;
    }
    void ExpectInvariant() const { EXPECT_EQ(Occupied().size(), 5u * size_t(w.puzzle.TabAuto.Last)); }
    void ExpectMarked(int p, bool marked) const {
        EXPECT_EQ(w.Marked(p), marked) << "piece " << p;
        EXPECT_EQ(w.puzzle.PieceState[p].Free, marked ? kFalse : kTrue) << "piece " << p;
    }

    test_support::OpenBoard w;
};

// ----- PutOnBoard on an empty 6 x 10 board -------------------------------------------------------

struct PutCase {
    const char* name;
    int piece, orient;
    float x, y;       // twips from the board origin
    Squares squares;  // empty: refused
};

const PutCase kPutCases[] = {
    {"U exactly on square (0, 0)", 1, 1, 0, 0, {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}},
    {"L into the bottom right corner", 4, 1, 480 * 8, 480 * 2, {{8, 2}, {8, 3}, {8, 4}, {8, 5}, {9, 5}}},
    {"lying I up to the last column", 3, 2, 480 * 5, 480 * 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
    {"U opening up, one row down", 1, 2, 0, 480, {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
    {"lying I one square beyond the last column", 3, 2, 480 * 6, 0, {}},
    {"reference square beyond the last column", 2, 1, 480 * 10, 480, {}},
    {"half a square off to the right", 1, 1, 240, 0, {}},
    {"half a square off downwards", 1, 1, 480, 720, {}},
    {"one twip off", 1, 1, 481, 0, {}},
    {"one twip left of the board", 1, 1, -1, 0, {}},
    {"U opening up sticks out above row 0", 1, 2, 0, 0, {}},
    {"U opening left sticks out left of column 0", 1, 3, 0, 0, {}},
    {"standing I sticks out below the last row", 4, 1, 0, 480 * 3, {}},
    {"reference square a whole square above the board", 3, 2, 0, -480, {}},
    {"far outside the window", 5, 1, -1.0e7f, 4.0e6f, {}},
};

TEST(PutOnBoard, MarksOnlyPiecesExactlyOnTheGridInsideTheBoard) {
    for (const PutCase& c : kPutCases) {
        SCOPED_TRACE(c.name);
        test_support::OpenBoard w;  // a fresh window for every case
        w.FormLoad();
        w.PedraOri[c.piece] = int16_t(c.orient);
        PieceOrientation& rec = w.Pedra[c.piece][c.orient];
        w.MovePiece(rec, w.BoardLeft() + c.x, w.BoardTop() + c.y);
        w.PutOnBoard(rec, int16_t(c.piece));

        Squares occupied;
        for (int col = 0; col < kBoardColumns; ++col)
            for (int row = 0; row < kBoardRows; ++row)
                if (w.puzzle.Board[col][row] != 0) occupied.insert({col, row});
        EXPECT_EQ(occupied, c.squares);
        const bool marked = !c.squares.empty();
        EXPECT_EQ(w.puzzle.TabAuto.Last, marked ? 1 : 0);
        EXPECT_EQ(w.Marked(c.piece), marked);
        for (int p = 1; p <= 12; ++p)
            EXPECT_EQ(w.puzzle.PieceState[p].Free, marked && p == c.piece ? kFalse : kTrue) << "piece " << p;
        if (marked) {
            EXPECT_EQ(w.puzzle.TabAuto.Auto[1], kFalse);
        }
    }
}

TEST_F(Marking, TheHandEntryRecordsOnlyThatAPieceWasPlacedByHand) {
    // The hand entry records only that one more piece lies on the board.
    w.puzzle.TabAuto.PN[1] = 7;
    w.puzzle.TabAuto.Auto[1] = kTrue;
    LayOnSquare(8, 1, 3, 0);
    EXPECT_TRUE(Put(8));
    EXPECT_EQ(w.puzzle.TabAuto.Auto[1], kFalse);
    EXPECT_EQ(w.puzzle.TabAuto.PN[1], 7);
    ExpectMarked(8, true);
}

TEST_F(Marking, APieceOverlappingAMarkedPieceIsRefusedAndTheOtherStaysMarked) {
    LayOnSquare(2, 1, 1, 1);  // X: (1,1), (2,0), (2,1), (2,2), (3,1)
    ASSERT_TRUE(Put(2));
    const Squares x = Occupied();

    struct Case {
        const char* name;
        int piece, orient, col, row;
    };
    const Case overlapping[] = {
        {"only the reference square taken", 3, 1, 3, 1},  // standing I: (3,1..5)
        {"only the last square taken", 10, 1, 0, 0},      // V: (0,0), (0,1), (0,2), (1,2), (2,2)
        {"the very same squares", 2, 1, 1, 1},
    };
    for (const Case& c : overlapping) {
        SCOPED_TRACE(c.name);
        LayOnSquare(c.piece, c.orient, c.col, c.row);
        EXPECT_FALSE(Put(c.piece));
        EXPECT_EQ(Occupied(), x);
        ExpectMarked(2, true);
        if (c.piece != 2) ExpectMarked(c.piece, false);
        ExpectInvariant();
    }
    // Right beside it, the same piece fits.
    LayOnSquare(4, 4, 0, 3);
    EXPECT_TRUE(Put(4));
    EXPECT_EQ(w.puzzle.TabAuto.Last, 2);
    EXPECT_EQ(w.puzzle.TabAuto.Auto[2], kFalse);
    ExpectInvariant();
}

TEST_F(Marking, MarkThenUnmarkRestoresEveryValue) {
    LayOnSquare(11, 1, 0, 0);
    ASSERT_TRUE(Put(11));
    const Puzzle before = w.puzzle;
    const bool wasMarked = w.Marked(6);

    PieceOrientation& rec = LayOnSquare(6, 3, 4, 2);  // F: #../#R#/.#.
    ASSERT_TRUE(Put(6));
    EXPECT_EQ(Occupied().size(), 10u);
    EXPECT_EQ(w.puzzle.TabAuto.Last, 2);
    Take(6);

    EXPECT_EQ(rec.Left, int32_t(w.BoardLeft()) + 480 * 4);  // the record stays where it was
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r < kBoardRows; ++r) EXPECT_EQ(w.puzzle.Board[c][r], before.Board[c][r]);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(w.puzzle.PieceState[p].Free, before.PieceState[p].Free);
    EXPECT_EQ(w.Marked(6), wasMarked);
    EXPECT_EQ(w.puzzle.TabAuto.Last, 1);
    EXPECT_EQ(w.puzzle.TabAuto.Auto[2], kFalse);  // the entry's flag stays as the marking left it
    ExpectMarked(11, true);
}

TEST_F(Marking, TakeOffBoardOfAnUnmarkedPieceChangesNothing) {
    LayOnSquare(10, 1, 0, 0);
    ASSERT_TRUE(Put(10));
    LayOnSquare(7, 1, 5, 1);
    ASSERT_TRUE(Put(7));

    Take(7);
    const Squares afterFirst = Occupied();
    Take(7);  // twice in a row
    EXPECT_EQ(Occupied(), afterFirst);
    EXPECT_EQ(w.puzzle.TabAuto.Last, 1);

    // Never marked, even with its record lying on the squares of a marked piece.
    LayOnSquare(9, 1, 0, 0);
    Take(9);
    EXPECT_EQ(Occupied().size(), 5u);
    EXPECT_EQ(w.puzzle.TabAuto.Last, 1);
    ExpectMarked(10, true);
    ExpectMarked(9, false);
}

TEST_F(Marking, TakeOffBoardDoesNotLookAtTheCurrentBoardSize) {
    // A change of board sets the new size before the pieces are taken off.
    LayOnSquare(4, 2, 9, 2);  // L: (9,2..5), (8,5)
    ASSERT_TRUE(Put(4));
    w.SelectBoard(kBoard5x12);
    Take(4);
    EXPECT_TRUE(Occupied().empty());
    ExpectMarked(4, false);
}

// The squares of a record that was moved while its piece was marked can fall outside the storage of
// Board. Nothing is written then and the piece stays marked: Board keeps five squares per entry.
TEST_F(Marking, TakeOffBoardOutsideTheStorageChangesNothing) {
    PieceOrientation& rec = LayOnSquare(3, 2, 5, 5);  // lying I on the bottom row, columns 5 to 9
    ASSERT_TRUE(Put(3));
    const Squares marked = Occupied();

    struct Case {
        const char* name;
        float x, y;
    };
    const Case outside[] = {
        {"reference square left of column 0", -480, 480 * 5},
        {"last square beyond column 19", 480 * 16, 480 * 5},
        {"below row 5", 480 * 5, 480 * 6},
        {"above row 0", 480 * 5, -480},
        {"far away", -1.0e7f, -1.0e7f},
    };
    for (const Case& c : outside) {
        SCOPED_TRACE(c.name);
        w.GrabDX = w.GrabDY = 0;
        w.MovePiece(rec, w.BoardLeft() + c.x, w.BoardTop() + c.y);
        Take(3);
        EXPECT_EQ(Occupied(), marked);
        ExpectInvariant();
        ExpectMarked(3, true);
    }
    w.MovePiece(rec, w.BoardLeft() + 480 * 5, w.BoardTop() + 480 * 5);
    Take(3);
    EXPECT_TRUE(Occupied().empty());
    EXPECT_EQ(w.puzzle.TabAuto.Last, 0);
    ExpectMarked(3, false);
}

TEST_F(Marking, AStandingIOnTheThreeByTwentyBoardIsAlwaysRefused) {
    w.SelectBoard(kBoard3x20);
    for (int col = -1; col <= 20; ++col)
        for (int row = -4; row <= 3; ++row) {
            LayOnSquare(3, 1, col, row);
            EXPECT_FALSE(Put(3)) << col << ", " << row;
        }
    EXPECT_TRUE(Occupied().empty());
    // The same piece lying fits.
    LayOnSquare(3, 2, 15, 2);
    EXPECT_TRUE(Put(3));
}

// ----- The occupancy view -------------------------------------------------------------------------

struct ColourArea {
    int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

ColourArea FindColour(const tk::Picture& pic, uint32_t rgb) {
    ColourArea a;
    for (int y = 0; y < pic.HeightPx(); ++y)
        for (int x = 0; x < pic.WidthPx(); ++x)
            if ((pic.PixelArgb(x, y) & 0xFFFFFFu) == rgb) {
                ++a.count;
                a.left = std::min(a.left, x), a.right = std::max(a.right, x);
                a.top = std::min(a.top, y), a.bottom = std::max(a.bottom, y);
            }
    return a;
}

TEST_F(Marking, TheOccupancyViewShowsAMarkPerSquareInTheColourOfThePiece) {
    tk::PictureBox& view = *w.ui.Picture1;
    view.SetForeColor(tk::Rgb(255, 0, 0));
    LayOnSquare(3, 2, 0, 0);  // lying I: (0..4, 0)
    ASSERT_TRUE(Put(3));
    view.SetForeColor(tk::Rgb(0, 0, 255));
    LayOnSquare(1, 1, 3, 2);  // U: (3,2), (4,2), (3,3), (3,4), (4,4)
    ASSERT_TRUE(Put(1));

    const ColourArea red = FindColour(view.Snapshot(), 0xFF0000);
    const ColourArea blue = FindColour(view.Snapshot(), 0x0000FF);
    ASSERT_GT(red.count, 0);
    ASSERT_GT(blue.count, 0);
    // A 2 mm lattice: the I's five marks make a row five marks wide, the U's a block two wide and
    // three high, two rows further down and three columns further right.
    const float mark = float(red.right - red.left + 1) / 5.0f;
    EXPECT_NEAR(float(blue.right - blue.left + 1), 2 * mark, 2.0f);
    EXPECT_NEAR(float(blue.bottom - blue.top + 1), 3 * mark, 2.0f);
    EXPECT_NEAR(float(blue.left - red.left), 3 * mark, 2.0f);
    EXPECT_NEAR(float(blue.top - red.top), 2 * mark, 2.0f);

    Take(3);  // erased in the background colour, and the drawing colour restored
    EXPECT_EQ(view.ForeColor(), tk::Rgb(0, 0, 255));
    EXPECT_EQ(FindColour(view.Snapshot(), 0xFF0000).count, 0);
    EXPECT_EQ(FindColour(view.Snapshot(), 0x0000FF).count, blue.count);
}

// ----- The start layout takes marked pieces off ----------------------------------------------------

TEST_F(Marking, ArrangePiecesUnmarksEveryMarkedPieceAndReturnsAllToTheirStart) {
    LayOnSquare(1, 3, 1, 0);  // U opening left: (1,0), (0,0), (1,1), (1,2), (0,2)
    ASSERT_TRUE(Put(1));
    LayOnSquare(12, 5, 3, 2);  // Y: .R/.#/##/.#
    ASSERT_TRUE(Put(12));
    LayOnSquare(3, 2, 5, 5);
    ASSERT_TRUE(Put(3));
    LayOnSquare(9, 2, 6, 1);  // laid but not marked: stays unmarked
    EXPECT_EQ(w.puzzle.TabAuto.Last, 3);

    // A change of board sets the new size first; the pieces are found where they were marked.
    w.SelectBoard(kBoard3x20);
    w.ArrangePieces();

    EXPECT_TRUE(Occupied().empty());
    EXPECT_EQ(w.puzzle.TabAuto.Last, 0);
    for (int p = 1; p <= 12; ++p) {
        ExpectMarked(p, false);
        const int start = p == 3 ? 2 : p == 12 ? 3 : 1;
        EXPECT_EQ(w.PedraOri[p], start) << "piece " << p;
    }
    EXPECT_EQ(w.Pedra[1][1].Left, 360);
    EXPECT_EQ(w.Pedra[1][1].Top, 570);
    EXPECT_EQ(w.Pedra[3][2].Left, 3315);
    EXPECT_EQ(w.Pedra[9][1].Left, 4780);
    EXPECT_EQ(w.Pedra[12][3].Left, 9810);
    EXPECT_EQ(w.Pedra[12][3].Top, 6900);
    EXPECT_EQ(w.PedraDrag[12][3].Left, 9810);
    EXPECT_FALSE(w.PedraDrag[12][3].Img[1]->Visible());
    EXPECT_TRUE(w.Pedra[12][3].Img[1]->Visible());
}

}  // namespace
}  // namespace tolvane
