// Hand play driven by real mouse events on the main window: lifting, dragging, dropping, snapping,
// turning, chords, and the Clear that every press runs.
#include <gtest/gtest.h>

#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/board_and_pieces.h"
#include "handplay/hand_play.h"
#include "search/panels.h"
#include "tests/support/open_board.h"
#include "tests/support/piece_checks.h"
#include "tests/support/scripted_boxes.h"
#include "toolkit/testing.h"

namespace tolvane {
namespace {

namespace drive = tk::testing;
constexpr int16_t kLeft = tk::kLeftButton;
constexpr int16_t kRight = tk::kRightButton;
constexpr int16_t kMiddle = tk::kMiddleButton;

// The 6 x 10 board's origin at start-up.
constexpr int32_t kL = 3540;
constexpr int32_t kT = 2760;

// The main window with the search panels and hand play, shown (the start-up has run).
struct Window {
    std::vector<test_support::Message> messages;
    tk::App::ScopedServices services{test_support::MessagesTo(messages)};
    test_support::OpenBoard board;
    SearchPanels panels{board};
    HandPlay hand{board, [this] { panels.Command5_Click(); }};

    Window() { board.form().Show(); }

    tk::Form& form() { return board.form(); }
    Puzzle& puzzle() { return board.puzzle; }
    PieceOrientation& Rec(int p) { return board.Pedra[p][board.PedraOri[p]]; }
    PieceOrientation& Twin(int p) { return board.PedraDrag[p][board.PedraOri[p]]; }

    // The centre of the piece's reference square: always one of its own squares.
    float GripX(int p) { return float(Rec(p).Left + 240); }
    float GripY(int p) { return float(Rec(p).Top + 240); }

    void Press(int p, int16_t button) { drive::MousePress(form(), button, GripX(p), GripY(p)); }
    void Click(int p, int16_t button) { drive::MouseClick(form(), button, GripX(p), GripY(p)); }

    // Drags piece p by (dx, dy) twips with the left button and drops it there.
    void Drag(int p, int32_t dx, int32_t dy) {
        const float x = GripX(p), y = GripY(p);
        drive::MousePress(form(), kLeft, x, y);
        drive::MouseMove(form(), kLeft, x + float(dx / 2), y + float(dy / 2));
        drive::MouseMove(form(), kLeft, x + float(dx), y + float(dy));
        drive::MouseRelease(form(), kLeft, x + float(dx), y + float(dy));
    }
    // Drags piece p so that its reference corner lands on board square (col, row).
    void DropAt(int p, int col, int row) {
        Drag(p, kL + 480 * col - Rec(p).Left, kT + 480 * row - Rec(p).Top);
    }

    // Drags piece p onto the board so that it covers exactly these squares.
    void DropOn(int p, std::set<std::pair<int, int>> squares) {
        const PieceOrientation& rec = Rec(p);
        for (auto [c, r] : squares) {
            std::set<std::pair<int, int>> covered{{c, r}};
            for (int k = 1; k <= 4; ++k) covered.insert({c + rec.CellDX[k], r + rec.CellDY[k]});
            if (covered == squares) return DropAt(p, c, r);
        }
        ADD_FAILURE() << "piece " << p << " cannot cover those squares as it lies";
    }
    // The leftmost of five free squares in a row of the board, or (-1, -1).
    std::pair<int, int> FreeRowOfFive() {
        for (int r = 0; r <= puzzle().MaxRow; ++r)
            for (int c = 0; c + 4 <= puzzle().MaxCol; ++c) {
                bool free = true;
                for (int k = 0; k < 5; ++k) free = free && puzzle().Board[c + k][r] == 0;
                if (free) return {c, r};
            }
        return {-1, -1};
    }
    // Hand entries are the fixed configuration: the search's entries all lie above them.
    void ExpectNoHandEntryAboveTheSearch() {
        const PlacementTable& tab = puzzle().TabAuto;
        bool searchSeen = false;
        for (int i = 1; i <= tab.Last; ++i) {
            if (tab.Auto[i] != kFalse)
                searchSeen = true;
            else
                EXPECT_FALSE(searchSeen) << "hand entry " << i << " above an entry of the search";
        }
    }

    // Exactly these pieces are marked by hand, and the board and the placement stack say so: one hand
    // entry and five occupied squares each, nothing of the search, every other piece free.
    void ExpectMarkedByHand(std::set<int> pieces) {
        for (int p = 1; p <= kPieces; ++p) {
            EXPECT_EQ(board.Marked(p), pieces.count(p) == 1) << "piece " << p;
            EXPECT_EQ(puzzle().PieceState[p].Free, pieces.count(p) ? kFalse : kTrue) << "piece " << p;
        }
        const PlacementTable& tab = puzzle().TabAuto;
        EXPECT_EQ(tab.Last, int(pieces.size()));
        for (int i = 1; i <= tab.Last; ++i) EXPECT_EQ(tab.Auto[i], kFalse) << "entry " << i;
        EXPECT_EQ(OnesInBoard(), 5 * int(pieces.size()));
    }

    int OnesInBoard() {
        int n = 0;
        for (auto& column : puzzle().Board)
            for (int16_t v : column) n += v == 1;
        return n;
    }
    std::string Panel(int i) { return board.ui.StatusBar1->PanelText(i); }

    // Strips shown at the record's place and the twin hidden at the same place.
    void ExpectAtRest(int p) {
        SCOPED_TRACE("piece " + std::to_string(p));
        test_support::ExpectAtRest(board, p);
    }
};

// ---------------------------------------------------------------------------------------------
// Dragging and dropping.

TEST(HandPlayDrag, FromTrayOntoFreeSquaresMarksAsNewestHandEntry) {
    Window w;
    w.DropAt(4, 5, 0);  // L, standing: column 5 and 6, rows 0 to 3
    ASSERT_TRUE(w.board.Marked(4));
    ASSERT_EQ(w.puzzle().TabAuto.Last, 1);

    // Lifted: the strips vanish, the twin follows the pointer.
    const int32_t left0 = w.Rec(1).Left, top0 = w.Rec(1).Top;
    const float x = w.GripX(1), y = w.GripY(1);
    drive::MousePress(w.form(), kLeft, x, y);
    EXPECT_FALSE(w.Rec(1).Img[1]->Visible());
    EXPECT_TRUE(w.Twin(1).Img[1]->Visible());
    drive::MouseMove(w.form(), kLeft, x + 1500, y + 1200);
    EXPECT_EQ(w.Twin(1).Left, left0 + 1500);
    EXPECT_EQ(w.Twin(1).Top, top0 + 1200);
    EXPECT_EQ(w.Rec(1).Left, left0);  // the piece's own record stays until the drop
    EXPECT_EQ(w.puzzle().TabAuto.Last, 1);

    // Dropped on (0, 0): U covers columns 0 and 1, rows 0 to 2.
    const int32_t dx = kL - left0, dy = kT - top0;
    drive::MouseMove(w.form(), kLeft, x + float(dx), y + float(dy));
    drive::MouseRelease(w.form(), kLeft, x + float(dx), y + float(dy));
    EXPECT_EQ(w.Rec(1).Left, kL);
    EXPECT_EQ(w.Rec(1).Top, kT);
    w.ExpectAtRest(1);
    w.ExpectMarkedByHand({1, 4});
    const std::pair<int, int> uSquares[] = {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}};
    for (auto [c, r] : uSquares) EXPECT_EQ(w.puzzle().Board[c][r], 1);
    EXPECT_EQ(w.puzzle().Board[1][1], 0);
    EXPECT_EQ(w.board.ui.Picture1->ForeColor(), 0x0000FF00u);  // U's marks are green
    EXPECT_EQ(w.hand.HeldButton(), 0);
}

TEST(HandPlayDrag, PressAndReleaseInPlaceRemarksAsNewestEntry) {
    Window w;
    w.DropAt(1, 0, 0);
    w.DropAt(4, 5, 0);
    ASSERT_EQ(w.puzzle().TabAuto.Last, 2);

    w.Press(1, kLeft);
    w.ExpectMarkedByHand({4});  // the U unmarked at the press
    drive::MouseRelease(w.form(), kLeft, w.GripX(1), w.GripY(1));
    w.ExpectMarkedByHand({1, 4});
    EXPECT_EQ(w.Rec(1).Left, kL);
    EXPECT_EQ(w.Rec(1).Top, kT);
    w.ExpectAtRest(1);
}

// Drops whose reference corner lies in the snapping zone but off the grid.
TEST(HandPlayDrag, DropInZoneOffTheGridSnapsAndMarks) {
    struct Case {
        int32_t dx, dy;  // corner from the board origin at the release
        int col, row;    // square it snaps to
    };
    const Case cases[] = {
        {105, 300, 0, 1},    // back across, forward down
        {-240, -240, 0, 0},  // half a square before the board: forward onto it
        {705, 720, 1, 2},    // 1.47 squares back, 1.5 forward
        {1455, 945, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner at L" << c.dx << ", T" << c.dy);
        Window w;
        w.Drag(1, kL + c.dx - w.Rec(1).Left, kT + c.dy - w.Rec(1).Top);
        EXPECT_EQ(w.Rec(1).Left, kL + 480 * c.col);
        EXPECT_EQ(w.Rec(1).Top, kT + 480 * c.row);
        w.ExpectAtRest(1);
        w.ExpectMarkedByHand({1});
    }
}

TEST(HandPlayDrag, DropOutsideTheZoneLandsAtTheReleasedPointUnmarked) {
    struct Case {
        int32_t left, top;  // where the corner is released
    };
    const Case cases[] = {
        {1365, 585},            // in the top tray
        {kL - 255, kT + 495},   // just left of the zone, with the row well inside
        {kL + 4815, kT},        // just right of the board's right edge
        {kL + 960, kT + 2895},  // just below the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner at " << c.left << ", " << c.top);
        Window w;
        w.Drag(1, c.left - w.Rec(1).Left, c.top - w.Rec(1).Top);
        EXPECT_EQ(w.Rec(1).Left, c.left);
        EXPECT_EQ(w.Rec(1).Top, c.top);
        w.ExpectAtRest(1);
        w.ExpectMarkedByHand({});
    }
}

// A drop that would leave less than half of the piece's area where the user can reach it puts it back
// where the drag began; any other drop outside the zone stays where it is released. Reachable is the
// client area (11880 x 8280) less the windowed controls shown over it: the search panel "Find Next
// Solution" (120 to 2655 across, 6240 to 7695 down) and, while a search panel is open, the status bar
// (its bottom 255 twips, from 8025 down).
TEST(HandPlayDrag, DropMostlyOutOfReachGoesBackWhereTheDragBegan) {
    struct Case {
        const char* what;
        bool barShown;
        int piece;          // I lying (one row of five) or L standing (four down, foot right)
        int32_t left, top;  // where its reference corner is released
        bool stays;
    };
    const Case cases[] = {
        {"I, half over the right edge", false, 3, 10680, 4000, true},
        {"I, a twip more over the right edge", false, 3, 10681, 4000, false},
        {"I, half over the left edge", false, 3, -1200, 4000, true},
        {"I, a twip more over the left edge", false, 3, -1201, 4000, false},
        {"I, half a row above the top", false, 3, 1000, -240, true},
        {"I, a twip higher", false, 3, 1000, -241, false},
        {"I, half a row below the bottom", false, 3, 1000, 8040, true},
        {"I, a twip lower", false, 3, 1000, 8041, false},
        {"I, over the top-left corner, 0.8 x 0.75 inside", false, 3, -480, -120, true},
        {"I, over the top-left corner, 0.6 x 0.75 inside", false, 3, -960, -120, false},
        {"I, far beyond the window", false, 3, 30000, 20000, false},
        {"L, the foot over the right edge", false, 4, 11400, 4000, true},
        {"L, the long arm over the left edge: one square in five", false, 4, -480, 4000, false},
        {"I, half a row below the bottom, wholly under the shown bar", true, 3, 1000, 8040, false},
        {"I, half under the shown bar", true, 3, 1000, 7785, true},
        {"I, a twip more under the shown bar", true, 3, 1000, 7786, false},
        {"I, wholly under the search panel", false, 3, 120, 6600, false},
        {"I, half under the search panel", false, 3, 1455, 6600, true},
        {"I, a twip more under the search panel", false, 3, 1454, 6600, false},
        {"I, half under the panel, the rest under the shown bar", true, 3, 1455, 7800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        if (c.barShown) {
            ASSERT_TRUE(drive::ChooseMenu(*w.board.ui.mnuFindNextSolution));
        }
        ASSERT_EQ(w.board.ui.StatusBar1->Visible(), c.barShown);
        const int32_t left0 = w.Rec(c.piece).Left, top0 = w.Rec(c.piece).Top;
        w.Drag(c.piece, c.left - left0, c.top - top0);
        EXPECT_EQ(w.Rec(c.piece).Left, c.stays ? c.left : left0);
        EXPECT_EQ(w.Rec(c.piece).Top, c.stays ? c.top : top0);
        w.ExpectAtRest(c.piece);
        EXPECT_FALSE(w.board.Marked(c.piece));
        EXPECT_EQ(w.hand.HeldButton(), 0);
    }
}

// Put back on the board, a piece that was marked there is marked again, and the search keeps it.
TEST(HandPlayDrag, MarkedPieceDroppedOutOfTheWindowReturnsMarked) {
    Window w;
    w.DropAt(4, 0, 2);  // L down the left side from row 2
    w.DropAt(3, 0, 0);  // I along the top row
    ASSERT_TRUE(w.board.Marked(3));
    w.Drag(3, 30000 - kL, -5000 - kT);
    EXPECT_EQ(w.Rec(3).Left, kL);
    EXPECT_EQ(w.Rec(3).Top, kT);
    w.ExpectAtRest(3);
    w.ExpectMarkedByHand({3, 4});
    for (int c = 0; c < 5; ++c) EXPECT_EQ(w.puzzle().Board[c][0], 1) << c;

    ASSERT_TRUE(drive::ChooseMenu(*w.board.ui.mnuFindNextSolution));
    drive::ClickButton(*w.board.ui.Command6);  // "Show Result Only"
    EXPECT_EQ(w.puzzle().TabAuto.Last, 12);
    EXPECT_EQ(w.OnesInBoard(), 60);
    EXPECT_EQ(w.puzzle().TabAuto.Auto[1], kFalse);
    EXPECT_EQ(w.puzzle().TabAuto.Auto[2], kFalse);
    EXPECT_TRUE(w.board.ui.ImAutoS[3]->GetPicture().IsEmpty());  // the search did not place the I
    EXPECT_EQ(w.Rec(3).Left, kL);
}

// Within the zone the piece lies on the grid even where it cannot be marked; the other piece keeps
// its mark.
TEST(HandPlayDrag, DropOverAnotherPieceOrOffTheBoardLiesOnTheGridUnmarked) {
    struct Case {
        const char* what;
        int32_t dx, dy;  // corner from the origin at the release
        int col, row;
    };
    const Case cases[] = {
        {"over the L's foot", 480, 480, 1, 1},
        {"sticking out right", 4320, 960, 9, 2},
        {"sticking out below", 1440, 1920, 3, 4},
        {"snapped onto the right edge", 4560, 0, 10, 0},
        {"snapped onto the bottom edge", 1920, 2640, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        w.DropAt(4, 0, 0);  // L: column 0 rows 0 to 3, and (1, 3)
        ASSERT_TRUE(w.board.Marked(4));
        w.Drag(1, kL + c.dx - w.Rec(1).Left, kT + c.dy - w.Rec(1).Top);
        EXPECT_EQ(w.Rec(1).Left, kL + 480 * c.col);
        EXPECT_EQ(w.Rec(1).Top, kT + 480 * c.row);
        w.ExpectAtRest(1);
        w.ExpectMarkedByHand({4});
    }
}

// The twin keeps the grabbed point under the pointer, whichever strip was pressed.
TEST(HandPlayDrag, PressOnAnotherStripDragsByThePointersTravel) {
    Window w;
    const PieceOrientation& u = w.Rec(1);  // U upright: strip 2 is the single square right of the top
    const int32_t left0 = u.Left, top0 = u.Top;
    const float x = float(u.Left + u.ImgDX[2] + 240), y = float(u.Top + u.ImgDY[2] + 240);
    drive::MousePress(w.form(), kLeft, x, y);
    drive::MouseMove(w.form(), kLeft, x + 480, y);
    EXPECT_EQ(w.Twin(1).Left, left0 + 480);
    EXPECT_EQ(w.Twin(1).Top, top0);
    drive::MouseRelease(w.form(), kLeft, x + 480, y);
    EXPECT_EQ(w.Rec(1).Left, left0 + 480);
    EXPECT_EQ(w.Rec(1).Top, top0);
    w.ExpectAtRest(1);
}

// ---------------------------------------------------------------------------------------------
// Turning.

TEST(HandPlayTurn, RightClicksCycleThroughEveryOrientationAboutTheTurningPoint) {
    Window w;
    for (int p = 1; p <= kPieces; ++p) {
        if (p == 2) continue;
        SCOPED_TRACE("piece " + std::to_string(p));
        const int16_t start = w.board.PedraOri[p];
        const int16_t n = w.board.Pedra[p][1].NOrient;
        const int32_t left0 = w.Rec(p).Left, top0 = w.Rec(p).Top;
        const int32_t pivotX = left0 + w.Rec(p).PivotX, pivotY = top0 + w.Rec(p).PivotY;
        for (int i = 1; i <= n; ++i) {
            w.Click(p, kRight);
            EXPECT_EQ(w.board.PedraOri[p], (start - 1 + i) % n + 1);
            EXPECT_EQ(w.Rec(p).Left + w.Rec(p).PivotX, pivotX);
            EXPECT_EQ(w.Rec(p).Top + w.Rec(p).PivotY, pivotY);
            w.ExpectAtRest(p);
        }
        EXPECT_EQ(w.board.PedraOri[p], start);
        EXPECT_EQ(w.Rec(p).Left, left0);
        EXPECT_EQ(w.Rec(p).Top, top0);
    }
    EXPECT_EQ(w.puzzle().TabAuto.Last, 0);
}

// U and P change the parity of their bounding box at some turns: half a square off the grid, unmarked.
TEST(HandPlayTurn, UAndPTurnHalfASquareOffTheGridAndLoseTheirMark) {
    struct Case {
        int piece;
        int onGridClicks;  // turns that stay on the grid first
    };
    for (const Case c : {Case{1, 0}, Case{11, 1}}) {
        SCOPED_TRACE("piece " + std::to_string(c.piece));
        Window w;
        w.DropAt(c.piece, 2, 1);
        ASSERT_TRUE(w.board.Marked(c.piece));
        for (int i = 0; i < c.onGridClicks; ++i) {
            w.Click(c.piece, kRight);
            EXPECT_TRUE(w.board.Marked(c.piece));
            EXPECT_EQ((w.Rec(c.piece).Left - kL) % 480, 0);
        }
        const int16_t before = w.board.PedraOri[c.piece];
        w.Click(c.piece, kRight);
        EXPECT_EQ(w.board.PedraOri[c.piece], before + 1);
        EXPECT_EQ((w.Rec(c.piece).Left - kL) % 480, 240);
        EXPECT_EQ((w.Rec(c.piece).Top - kT) % 480, 240);
        w.ExpectMarkedByHand({});

        // A left click without moving puts it back onto the grid (halves go forward) and marks it.
        const int32_t left = w.Rec(c.piece).Left, top = w.Rec(c.piece).Top;
        w.Click(c.piece, kLeft);
        EXPECT_EQ(w.Rec(c.piece).Left, left + 240);
        EXPECT_EQ(w.Rec(c.piece).Top, top + 240);
        w.ExpectMarkedByHand({c.piece});
    }
}

TEST(HandPlayTurn, PieceXNeitherTurnsNorComesToTheFront) {
    Window w;
    w.DropAt(2, 3, 2);
    ASSERT_TRUE(w.board.Marked(2));
    const int32_t left = w.Rec(2).Left, top = w.Rec(2).Top;
    w.DropAt(1, 4, 3);  // U now lies in front of X's lower arm, away from its grip
    const std::vector<tk::Control*> order = w.form().Controls();

    w.Press(2, kRight);
    EXPECT_FALSE(w.board.Marked(2));  // unmarked at the press
    EXPECT_EQ(w.board.PedraOri[2], 1);
    EXPECT_EQ(w.form().Controls(), order);
    drive::MouseRelease(w.form(), kRight, w.GripX(2), w.GripY(2));
    w.ExpectMarkedByHand({2});  // marked again where it lies; the U overlaps it and stays unmarked
    EXPECT_EQ(w.Rec(2).Left, left);
    EXPECT_EQ(w.Rec(2).Top, top);
    w.ExpectAtRest(2);
}

// ---------------------------------------------------------------------------------------------
// Other buttons, and every press clearing the search.

TEST(HandPlayButtons, MoveWithLeftAndRightHeldDoesNotDrag) {
    Window w;
    const int32_t left0 = w.Twin(1).Left;
    const float x = w.GripX(1), y = w.GripY(1);
    drive::MousePress(w.form(), kLeft, x, y);
    drive::MouseMove(w.form(), kLeft | kRight, x + 960, y);
    EXPECT_EQ(w.Twin(1).Left, left0);
    drive::MouseMove(w.form(), kLeft, x + 960, y);
    EXPECT_EQ(w.Twin(1).Left, left0 + 960);
    drive::MouseRelease(w.form(), kLeft, x + 960, y);
    w.ExpectAtRest(1);
}

TEST(HandPlayButtons, MiddlePressUnmarksAndItsReleaseMarksAgain) {
    Window w;
    w.DropAt(1, 0, 0);
    drive::MousePress(w.form(), kMiddle, w.GripX(1), w.GripY(1));
    w.ExpectMarkedByHand({});
    EXPECT_TRUE(w.Rec(1).Img[1]->Visible());
    drive::MouseMove(w.form(), kMiddle, w.GripX(1) + 960, w.GripY(1));
    drive::MouseRelease(w.form(), kMiddle, w.GripX(1) + 960, w.GripY(1));
    w.ExpectMarkedByHand({1});
    EXPECT_EQ(w.Rec(1).Left, kL);  // nothing moved
    EXPECT_EQ(w.Rec(1).Top, kT);
    w.ExpectAtRest(1);
}

TEST(HandPlayButtons, AnyPressTakesBackTheSearchAndZeroesTheCounters) {
    for (int16_t button : {kLeft, kRight, kMiddle}) {
        SCOPED_TRACE("button " + std::to_string(button));
        Window w;
        w.DropAt(1, 0, 0);
        ASSERT_TRUE(drive::ChooseMenu(*w.board.ui.mnuFindNextSolution));
        drive::ClickButton(*w.board.ui.Command6);  // "Show Result Only"
        ASSERT_GT(w.puzzle().TabAuto.Last, 1);
        ASSERT_NE(w.Panel(5), "0");

        w.Press(4, button);
        w.ExpectMarkedByHand({1});  // the hand-placed U alone
        for (int p = 2; p <= kPieces; ++p) {
            EXPECT_TRUE(w.board.ui.ImAutoS[p]->GetPicture().IsEmpty()) << "piece " << p;
        }
        EXPECT_EQ(w.Panel(2), "0");
        EXPECT_EQ(w.Panel(5), "0");
        EXPECT_EQ(w.Panel(8), "0");
        EXPECT_EQ(w.Panel(10), "");
        drive::MouseRelease(w.form(), button, w.GripX(4), w.GripY(4));
        EXPECT_TRUE(w.board.Marked(1));
    }
}

// A press that arrives while a run of all solutions yields: the run's pieces are taken back there and
// then, and the piece is played as at any other time.
TEST(HandPlayButtons, PressDuringARunOfAllSolutions) {
    Window w;
    ASSERT_TRUE(drive::ChooseMenu(*w.board.ui.mnuFindAllSolutions));
    tk::Timer& timer = w.form().AddTimer("PressDuringRun");
    int ticks = 0;
    int lastAtPress = -1;
    timer.Tick = [&] {
        if (++ticks != 3) return;  // a few search calls in
        timer.SetEnabled(false);
        lastAtPress = w.puzzle().TabAuto.Last;
        w.Press(1, kLeft);
    };
    timer.SetInterval(1);
    timer.SetEnabled(true);
    drive::ClickButton(*w.board.ui.Command7);  // "Show Found Solutions"
    timer.SetEnabled(false);
    ASSERT_EQ(ticks, 3) << "the run never yielded";
    EXPECT_GT(lastAtPress, 0);  // the run had pieces on the board
    w.ExpectMarkedByHand({});
    EXPECT_EQ(w.Panel(2), "0");
    EXPECT_FALSE(w.Rec(1).Img[1]->Visible());  // still lifted: the button is down

    const float x = w.GripX(1), y = w.GripY(1);
    const float tx = x + float(kL - w.Rec(1).Left), ty = y + float(kT - w.Rec(1).Top);
    drive::MouseMove(w.form(), kLeft, tx, ty);
    drive::MouseRelease(w.form(), kLeft, tx, ty);
    w.ExpectMarkedByHand({1});
    w.ExpectAtRest(1);
}

// A search started from the keyboard while a piece is held: Enter on the focused search button. The X
// walls in the bottom-right corner, which the search reaches last, so no solution exists and every call
// runs to the trial cap, leaving the search's pieces on the board. The release, after the call or inside the
// run's yield, lands the I on squares that the search left free: it ends the search's work with Clear before
// it marks the piece, so that no hand entry lies above an entry of the search and Clear and Stop leave
// nothing of it behind.
TEST(HandPlaySearch, ReleaseAfterASearchStartedWhileHeldClearsBeforeItMarks) {
    struct Case {
        const char* what;
        tk::CommandButton* Form2::*button;
        bool run;  // an all-solutions run, which yields between its calls
    };
    const Case cases[] = {
        {"Show Result Only", &Form2::Command6, false},
        {"Show Found Solutions", &Form2::Command7, true},
        {"Show Final Number Only", &Form2::Command8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        Form2& ui = w.board.ui;
        w.DropOn(2, {{8, 3}, {7, 4}, {8, 4}, {9, 4}, {8, 5}});
        ASSERT_TRUE(w.board.Marked(2));
        ASSERT_TRUE(drive::ChooseMenu(c.run ? *ui.mnuFindAllSolutions : *ui.mnuFindNextSolution));
        ASSERT_TRUE(drive::TabTo(w.form(), *(ui.*c.button)));

        w.Press(3, kLeft);  // the I, lying, lifted from its tray
        ASSERT_EQ(drive::FocusedControl(w.form()), ui.*c.button);
        int searchEntriesAtRelease = 0;
        auto release = [&] {
            const PlacementTable& tab = w.puzzle().TabAuto;
            for (int i = 1; i <= tab.Last; ++i) searchEntriesAtRelease += tab.Auto[i] != kFalse;
            const auto [col, row] = w.FreeRowOfFive();
            ASSERT_GE(col, 0) << "no five free squares in a row";
            const float x = w.GripX(3) + float(kL + kCellSize * col - w.Rec(3).Left);
            const float y = w.GripY(3) + float(kT + kCellSize * row - w.Rec(3).Top);
            drive::MouseMove(w.form(), kLeft, x, y);
            drive::MouseRelease(w.form(), kLeft, x, y);
            EXPECT_TRUE(w.board.Marked(3));
            w.ExpectNoHandEntryAboveTheSearch();
            // Whatever the release did, the run must not go on for its 10,000 calls.
            if (w.panels.RunActive()) drive::ClickButton(*ui.Command9[0]);
        };
        tk::Timer& timer = w.form().AddTimer("ReleaseDuringRun");
        timer.Tick = [&] {
            if (!w.panels.RunActive()) return;
            timer.SetEnabled(false);
            release();
        };
        timer.SetInterval(1);
        timer.SetEnabled(c.run);
        drive::PressEnter(w.form());
        timer.SetEnabled(false);
        if (!c.run) release();
        EXPECT_GT(searchEntriesAtRelease, 0) << "the search left no piece to meet";
        EXPECT_FALSE(w.panels.RunActive());

        // The X and the I alone, by hand; Clear leaves them so.
        w.ExpectMarkedByHand({2, 3});
        for (int p = 1; p <= kPieces; ++p) EXPECT_TRUE(ui.ImAutoS[p]->GetPicture().IsEmpty()) << p;
        drive::ChooseMenu(*ui.mnuFindAllSolutions);
        drive::ClickButton(*ui.Command5);  // "Clear"
        w.ExpectMarkedByHand({2, 3});
        EXPECT_EQ(w.hand.HeldButton(), 0);
        w.ExpectAtRest(3);
    }
}

// A search started from the keyboard while the X is held ends in a message box, which takes the mouse
// while it is open. Whether the box took the release or the button is still held when it closes, the
// drop is finished by the rule for a lost release as soon as the handler that opened the box has
// returned, with no pointer move: the X lands where its twin stands (marked if it fits there) and Clear
// zeroes the counts. A later release finds nothing to finish, and no widget holds the mouse grab.
TEST(HandPlaySearch, AModalBoxThatOpensDuringADragFinishesTheDropWhenItCloses) {
    struct Case {
        const char* what;
        bool releasedOverTheBox;
        bool twinOverTheBoard;  // dragged so that it lands on the board, or still over its tray
        std::set<int> marked;
    };
    const Case cases[] = {{"released while the box is open", true, false, {3}},
                          {"held through two boxes, then released", false, true, {2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        Form2& ui = w.board.ui;
        w.Click(3, kRight);  // the I, upright
        w.DropOn(3, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}});
        ASSERT_TRUE(w.board.Marked(3));
        ASSERT_TRUE(drive::ChooseMenu(*ui.mnuFindNextSolution));
        ASSERT_TRUE(drive::TabTo(w.form(), *ui.Command6));  // "Show Result Only"
        drive::PressEnter(w.form());
        ASSERT_EQ(w.messages.size(), 1u);  // "There is no solution", after 1 trial
        ASSERT_EQ(w.Panel(5), "1");

        int boxes = 0;
        tk::App::Services scripted;
        scripted.messageBox = [&](const std::string&, int16_t, const std::string&) {
            ++boxes;
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
            if (c.releasedOverTheBox) drive::MouseReleaseOverModalBox(w.form(), kLeft);
            return int16_t{1};
        };
        const tk::App::ScopedServices box(std::move(scripted));
        const float x0 = w.GripX(2), y0 = w.GripY(2);
        float x = x0, y = y0;
        if (c.twinOverTheBoard) {
            x += float(kL + kCellSize * 5 - w.Rec(2).Left);
            y += float(kT + kCellSize * 1 - w.Rec(2).Top);
        }
        drive::MousePress(w.form(), kLeft, x0, y0);  // the X, lifted from its tray
        drive::MouseMove(w.form(), kLeft, x, y);
        const int32_t landLeft = c.twinOverTheBoard ? kL + kCellSize * 5 : w.Rec(2).Left;
        const int32_t landTop = c.twinOverTheBoard ? kT + kCellSize * 1 : w.Rec(2).Top;
        ASSERT_EQ(drive::FocusedControl(w.form()), ui.Command6);
        drive::PressEnter(w.form());  // the search again, and its End box
        ASSERT_EQ(boxes, 1);
        EXPECT_EQ(w.hand.HeldButton(), kLeft)
            << "the drop was finished inside the handler that opened the box";
        drive::ProcessEvents();

        EXPECT_EQ(w.hand.HeldButton(), 0);
        w.ExpectAtRest(2);
        EXPECT_EQ(w.Rec(2).Left, landLeft);
        EXPECT_EQ(w.Rec(2).Top, landTop);
        EXPECT_EQ(w.Panel(5), "0");  // the finishing release's Clear
        w.ExpectMarkedByHand(c.marked);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        if (!c.releasedOverTheBox) {
            drive::PressEnter(w.form());  // a second End box, the button still held
            ASSERT_EQ(boxes, 2);
            drive::ProcessEvents();
            drive::MouseRelease(w.form(), kLeft, x, y);
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
            w.ExpectAtRest(2);
            EXPECT_EQ(w.Rec(2).Left, landLeft);
            w.ExpectMarkedByHand(c.marked);
        }
        w.ExpectAtRest(3);
    }
}

// ---------------------------------------------------------------------------------------------
// Chords: only the button that started the press counts until it is released.

TEST(HandPlayChords, RightClickDuringALeftDragNeitherTurnsNorMarks) {
    Window w;
    const float x = w.GripX(1), y = w.GripY(1);
    const int32_t dx = kL - w.Rec(1).Left, dy = kT - w.Rec(1).Top;
    drive::MousePress(w.form(), kLeft, x, y);
    drive::MouseMove(w.form(), kLeft, x + float(dx), y + float(dy));
    w.board.ui.StatusBar1->SetPanelText(5, "7");
    drive::MousePress(w.form(), kRight, x + float(dx), y + float(dy));
    drive::MouseRelease(w.form(), kRight, x + float(dx), y + float(dy));
    EXPECT_EQ(w.board.PedraOri[1], 1);
    EXPECT_FALSE(w.board.Marked(1));
    EXPECT_EQ(w.Panel(5), "7");  // no Clear either
    EXPECT_FALSE(w.Rec(1).Img[1]->Visible());
    EXPECT_TRUE(w.Twin(1).Img[1]->Visible());
    drive::MouseMove(w.form(), kLeft, x + float(dx), y + float(dy));
    drive::MouseRelease(w.form(), kLeft, x + float(dx), y + float(dy));
    EXPECT_EQ(w.Rec(1).Left, kL);
    EXPECT_EQ(w.Rec(1).Top, kT);
    w.ExpectMarkedByHand({1});
    w.ExpectAtRest(1);
}

TEST(HandPlayChords, LeftPressDuringARightClickNeitherLiftsNorDrags) {
    Window w;
    w.DropAt(4, 5, 0);
    const float x = w.GripX(4), y = w.GripY(4);
    const int32_t left = w.Rec(4).Left;
    drive::MousePress(w.form(), kRight, x, y);  // turned once, unmarked
    ASSERT_EQ(w.board.PedraOri[4], 2);
    drive::MousePress(w.form(), kLeft, x, y);
    EXPECT_TRUE(w.Rec(4).Img[1]->Visible());
    EXPECT_FALSE(w.Twin(4).Img[1]->Visible());
    drive::MouseMove(w.form(), kLeft | kRight, x + 960, y);
    drive::MouseRelease(w.form(), kRight, x + 960, y);  // marks it where the turn left it
    EXPECT_TRUE(w.board.Marked(4));
    drive::MouseMove(w.form(), kLeft, x + 1920, y);  // the left button alone now: still no drag
    drive::MouseRelease(w.form(), kLeft, x + 1920, y);
    EXPECT_EQ(w.board.PedraOri[4], 2);
    EXPECT_EQ(w.Rec(4).Left, left + 480);  // L turned about its turning point, nothing more
    w.ExpectMarkedByHand({4});
    w.ExpectAtRest(4);
}

// A release that never arrives (taken by a box that opened meanwhile, say): the next press finishes the
// earlier one first, dropping the lifted piece where its twin stands.
TEST(HandPlayLostRelease, NextPressOnAnotherPieceDropsTheLiftedOne) {
    Window w;
    const float x = w.GripX(1), y = w.GripY(1);
    const float tx = x + float(kL - w.Rec(1).Left), ty = y + float(kT - w.Rec(1).Top);
    drive::MousePress(w.form(), kLeft, x, y);
    drive::MouseMove(w.form(), kLeft, tx, ty);
    w.Press(4, kLeft);  // the left button again, with no release between
    EXPECT_EQ(w.Rec(1).Left, kL);
    EXPECT_EQ(w.Rec(1).Top, kT);
    w.ExpectAtRest(1);
    EXPECT_TRUE(w.board.Marked(1));
    EXPECT_FALSE(w.Rec(4).Img[1]->Visible());  // the L is lifted now
    drive::MouseRelease(w.form(), kLeft, w.GripX(4), w.GripY(4));
    w.ExpectAtRest(4);
    w.ExpectMarkedByHand({1});
}

TEST(HandPlayLostRelease, PressOnTheFloatingTwinPutsThePieceDownThere) {
    Window w;
    const float x = w.GripX(1), y = w.GripY(1);
    const float tx = x + float(kL + 480 - w.Rec(1).Left), ty = y + float(kT - w.Rec(1).Top);
    drive::MousePress(w.form(), kLeft, x, y);
    drive::MouseMove(w.form(), kLeft, tx, ty);
    drive::MouseClick(w.form(), kLeft, tx, ty);  // lands on the twin, which is in front
    EXPECT_EQ(w.hand.HeldButton(), 0);
    EXPECT_EQ(w.Rec(1).Left, kL + 480);
    EXPECT_EQ(w.Rec(1).Top, kT);
    w.ExpectAtRest(1);
    w.ExpectMarkedByHand({1});
}

// The driver loses a release the way a modal box would: the button is pressed again elsewhere, and
// that press's capture takes the release.
TEST(HandPlayLostRelease, ThePointerComingBackWithoutTheButtonEndsTheOldPress) {
    Window w;
    w.Press(4, kRight);                                  // turned, unmarked
    drive::MousePress(w.form(), kRight, 11800, 2200);    // on the bare felt
    drive::MouseRelease(w.form(), kRight, 11800, 2200);  // never reaches the L
    ASSERT_EQ(w.hand.HeldButton(), kRight);
    drive::MouseMove(w.form(), 0, w.GripX(4), w.GripY(4));  // back over the L, no button
    EXPECT_EQ(w.hand.HeldButton(), 0);
    w.DropAt(4, 5, 0);  // and it can be dragged with the left button again
    EXPECT_EQ(w.Rec(4).Left, kL + 480 * 5);
    EXPECT_TRUE(w.board.Marked(4));
    w.ExpectAtRest(4);

    // A lifted piece whose release was lost goes down as soon as the pointer moves over its twin.
    const float x = w.GripX(1), y = w.GripY(1);
    const float tx = x + float(kL - w.Rec(1).Left), ty = y + float(kT - w.Rec(1).Top);
    drive::MousePress(w.form(), kLeft, x, y);
    drive::MouseMove(w.form(), kLeft, tx, ty);
    drive::MousePress(w.form(), kLeft, 11800, 2200);
    drive::MouseRelease(w.form(), kLeft, 11800, 2200);
    ASSERT_EQ(w.hand.HeldButton(), kLeft);
    drive::MouseMove(w.form(), 0, tx, ty);
    EXPECT_EQ(w.hand.HeldButton(), 0);
    EXPECT_EQ(w.Rec(1).Left, kL);
    w.ExpectAtRest(1);
    w.ExpectMarkedByHand({1, 4});
}

TEST(HandPlayLostRelease, SamePieceAgainDuringAChordKeepsThePointersFrame) {
    Window w;
    const float x = w.GripX(1), y = w.GripY(1);
    const float tx = x + float(kL - w.Rec(1).Left), ty = y + float(kT - w.Rec(1).Top);
    drive::MousePress(w.form(), kLeft, x, y);
    drive::MouseMove(w.form(), kLeft, tx, ty);
    drive::MousePress(w.form(), kRight, tx, ty);  // a chord: ignored
    drive::MousePress(w.form(), kLeft, tx, ty);   // left again, still captured by the U: lost release
    EXPECT_FALSE(w.board.Marked(1));              // dropped on (0, 0), marked, lifted again
    EXPECT_EQ(w.Rec(1).Left, kL);
    drive::MouseRelease(w.form(), kRight, tx, ty);
    drive::MouseMove(w.form(), kLeft, tx + 480, ty);
    EXPECT_EQ(w.Twin(1).Left, kL + 480);
    drive::MouseRelease(w.form(), kLeft, tx + 480, ty);
    EXPECT_EQ(w.Rec(1).Left, kL + 480);
    EXPECT_EQ(w.Rec(1).Top, kT);
    EXPECT_EQ(w.board.PedraOri[1], 1);
    w.ExpectAtRest(1);
    w.ExpectMarkedByHand({1});
}

// ---------------------------------------------------------------------------------------------

TEST(HandPlayTwin, ClickOnAMemberOfTheUsTwinHidesIt) {
    Window w;
    tk::Image& member = *w.board.ui.TwinImages[1][0];
    member.Move(1200, 4800);
    member.SetVisible(true);
    member.ZOrder();
    drive::MouseClick(w.form(), kLeft, 1440, 5040);
    EXPECT_FALSE(member.Visible());
}

// ---------------------------------------------------------------------------------------------
// The snapping itself, on the corner GrabDX + X, GrabDY + Y.

TEST(HandPlayFitGrid, SnapsInsideTheZoneOfTheBoardInUse) {
    struct Case {
        const char* what;
        bool threeByTwenty;
        float grabDX, grabDY;
        float x, y;
        float gridX, gridY;
    };
    // 6 x 10: L 3540, T 2760, zone 3300..8340 across, 2520..5640 down.
    // 3 x 20: L 1140, zone 900..10740 across, 2520..4200 down.
    const Case cases[] = {
        {"L - 240 inside, forward onto column 0", false, 0, 0, 3300, 2760, 3540, 2760},
        {"L - 241 outside: no snapping at all", false, 0, 0, 3299, 2900, 3299, 2900},
        {"T - 240 inside, forward onto row 0", false, 0, 0, 3600, 2520, 3540, 2760},
        {"T - 241 outside", false, 0, 0, 3600, 2519, 3600, 2519},
        {"right edge inside, stays", false, 0, 0, 8340, 2760, 8340, 2760},
        {"right edge + 1 outside", false, 0, 0, 8341, 2800, 8341, 2800},
        {"half a square before the right edge goes onto it", false, 0, 0, 8100, 2760, 8340, 2760},
        {"bottom edge inside, stays", false, 0, 0, 3540, 5640, 3540, 5640},
        {"bottom edge + 1 outside", false, 0, 0, 3600, 5641, 3600, 5641},
        {"L + 720: column 2, T + 240: row 1", false, 0, 0, 4260, 3000, 4500, 3240},
        {"L + 719: column 1", false, 0, 0, 4259, 2760, 4020, 2760},
        {"on the grid stays", false, 0, 0, 4980, 3720, 4980, 3720},
        {"in the frame of the pressed strip", false, 12.5f, -360, 3627.5f, 3460, 3527.5f, 3600},
        {"3 x 20: L - 240 inside", true, 0, 0, 900, 2760, 1140, 2760},
        {"3 x 20: L - 241 outside", true, 0, 0, 899, 2760, 899, 2760},
        {"3 x 20: right edge inside", true, 0, 0, 10740, 2760, 10740, 2760},
        {"3 x 20: bottom edge inside", true, 0, 0, 1140, 4200, 1140, 4200},
        {"3 x 20: below its bottom edge", true, 0, 0, 1140, 4201, 1140, 4201},
        {"3 x 20: left of the 6 x 10 zone, snaps", true, 0, 0, 3000, 3500, 3060, 3720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        if (c.threeByTwenty) {
            w.board.SelectBoard(kBoard3x20);
            w.board.LayOutBoard(kBoard3x20);
            ASSERT_EQ(w.board.BoardLeft(), 1140.0f);
        }
        w.board.GrabDX = c.grabDX;
        w.board.GrabDY = c.grabDY;
        w.hand.FitGrid(c.x, c.y);
        EXPECT_EQ(w.hand.GridX, c.gridX);
        EXPECT_EQ(w.hand.GridY, c.gridY);
    }
}

}  // namespace
}  // namespace tolvane
