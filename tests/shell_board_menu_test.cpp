// The Board menu: the four boards with their frames and plaques, the pieces going home, the search
// taken back.
#include <array>

#include "tests/support/shell_fixture.h"

namespace tolvane::shell_test {
namespace {

using FrameArray = std::array<tk::Image*, 4> Form2::*;
using Plaque = tk::Image* Form2::*;

struct BoardCase {
    const char* name;
    tk::Menu* Form2::*menu;
    int16_t maxCol, maxRow;
    float boardLeft;
    FrameArray frame;
    Plaque plaque;
    // Left and top of the left bar, top of the bottom bar, left of the right bar.
    float barLeft, barTop, bottomTop, rightLeft;
    const BoardRow* table;
};

const BoardCase kBoards[] = {
    {"6x10", &Form2::mnu6X10, 9, 5, 3540, &Form2::Image0, &Form2::Image18, 3285, 2505, 5655, 8355,
     &kBoard6x10},
    {"5x12", &Form2::mnu5X12, 11, 4, 3060, &Form2::Image15, &Form2::Image19, 2805, 2505, 5175, 8835,
     &kBoard5x12},
    {"4x15", &Form2::mnu4X15, 14, 3, 2340, &Form2::Image14, &Form2::Image20, 2085, 2505, 4695, 9555,
     &kBoard4x15},
    {"3x20", &Form2::mnu3X20, 19, 2, 1140, &Form2::Image16, &Form2::Image21, 885, 2505, 4215, 10755,
     &kBoard3x20},
};
const FrameArray kFrames[] = {&Form2::Image0, &Form2::Image15, &Form2::Image14, &Form2::Image16};
const Plaque kPlaques[] = {&Form2::Image18, &Form2::Image19, &Form2::Image20, &Form2::Image21};

class BoardMenuTest : public ShellFixture {
protected:
    void ExpectBoard(const BoardCase& b) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(puzzle.MaxCol, b.maxCol);
        EXPECT_EQ(puzzle.MaxRow, b.maxRow);
        EXPECT_EQ(w.board.BoardLeft(), b.boardLeft);
        EXPECT_EQ(w.board.BoardTop(), 2760);
        for (FrameArray frame : kFrames)
            for (tk::Image* bar : ui.*frame) EXPECT_EQ(bar->Visible(), frame == b.frame) << bar->Name();
        for (Plaque plaque : kPlaques)
            EXPECT_EQ((ui.*plaque)->Visible(), plaque == b.plaque) << (ui.*plaque)->Name();
        const auto& bars = ui.*b.frame;
        EXPECT_EQ(bars[0]->Left(), b.barLeft);
        EXPECT_EQ(bars[0]->Top(), b.barTop);
        EXPECT_EQ(bars[1]->Left(), b.barLeft);
        EXPECT_EQ(bars[1]->Top(), b.barTop);
        EXPECT_EQ(bars[2]->Left(), b.barLeft);
        EXPECT_EQ(bars[2]->Top(), b.bottomTop);
        EXPECT_EQ(bars[3]->Left(), b.rightLeft);
        EXPECT_EQ(bars[3]->Top(), b.barTop);
    }
};

TEST_F(BoardMenuTest, EachBoardIsFramedWithItsPlaqueAndPainted) {
    // From every board to every other, so that each hides what the one before showed.
    for (const BoardCase& from : kBoards) {
        for (const BoardCase& to : kBoards) {
            ASSERT_TRUE(tk::testing::ChooseMenu(*(ui.*from.menu)));
            ASSERT_TRUE(tk::testing::ChooseMenu(*(ui.*to.menu)));
            SCOPED_TRACE(std::string("from ") + from.name);
            ExpectBoard(to);
        }
    }
    for (const BoardCase& b : kBoards) {
        ASSERT_TRUE(tk::testing::ChooseMenu(*(ui.*b.menu)));
        const tk::Picture shot = w.form().Snapshot();
        EXPECT_TRUE(shot.SavePng(BuildDir() + "/board-" + b.name + ".png"));
        // The band colour fills square (0, 0) away from the grid marks.
        const int x = int((b.boardLeft + 100) / tk::kTwipsPerPixel),
                  y = int((2760 + 100) / tk::kTwipsPerPixel);
        const tk::Color c = b.table->bandColor;
        const uint32_t rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
        EXPECT_EQ(shot.PixelArgb(x, y) & 0xFFFFFF, rgb) << b.name;
    }
}

TEST_F(BoardMenuTest, SixByTenRightAfterStartUpLeavesTheSamePicture) {
    const tk::Picture before = w.form().Snapshot();
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu6X10));
    EXPECT_TRUE(SamePixels(before, w.form().Snapshot()));
}

TEST_F(BoardMenuTest, ThreeByTwentyAndBackToSixByTen) {
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu3X20));
    ExpectBoard(kBoards[3]);
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu6X10));
    ExpectBoard(kBoards[0]);
}

// The plaques of the other boards are hidden before the search is taken back on the 6 x 10 board, and
// after it on the other three; the origin moves only after the pieces have left the board.
TEST_F(BoardMenuTest, WhatTheClearOperationSeesOfPlaquesAndOrigin) {
    for (const BoardCase& b : kBoards) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu5X12));  // Image19 shown, Image18 hidden
        ShowResultOnly();
        ASSERT_EQ(puzzle.TabAuto.Last, 12);

        struct Seen {
            bool plaques[4];
            float origin;
        };
        std::vector<Seen> seen;
        SearchObserver& observer = w.panels.takeBackObserver();
        struct Hook {
            SearchObserver inner;
            std::function<void()> look;
        } hook{observer, {}};
        hook.look = [&] {
            Seen s{};
            for (int i = 0; i < 4; ++i) s.plaques[i] = (ui.*kPlaques[i])->Visible();
            s.origin = w.board.BoardLeft();
            seen.push_back(s);
        };
        observer.context = &hook;
        observer.takenBack = [](void* context, int16_t piece) {
            auto& h = *static_cast<Hook*>(context);
            h.look();
            h.inner.takenBack(h.inner.context, piece);
        };
        ASSERT_TRUE(tk::testing::ChooseMenu(*(ui.*b.menu)));
        observer = hook.inner;

        ASSERT_FALSE(seen.empty());  // the search placements were taken back
        const bool sixByTen = b.plaque == &Form2::Image18;
        const Seen& s = seen.front();
        EXPECT_EQ(s.origin, 3060);  // still the 5 x 12 origin
        EXPECT_FALSE(s.plaques[0]);
        EXPECT_EQ(s.plaques[1], !sixByTen) << "Image19 hidden before the take-back only on 6 x 10";
        ExpectBoard(b);
    }
}

TEST_F(BoardMenuTest, PieceMarkedByHandGoesHomeAndMarksOnTheNewBoard) {
    const float homeLeft = ui.PieceImages[2][0]->Left(), homeTop = ui.PieceImages[2][0]->Top();
    DragPieceToSquare(2, 1, 1);
    ASSERT_EQ(puzzle.TabAuto.Last, 1);
    ASSERT_EQ(OccupiedSquares(), 5);
    ASSERT_EQ(puzzle.PieceState[2].Free, kFalse);

    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu5X12));
    EXPECT_EQ(puzzle.TabAuto.Last, 0);
    EXPECT_EQ(OccupiedSquares(), 0);
    EXPECT_EQ(puzzle.PieceState[2].Free, kTrue);
    EXPECT_FALSE(w.board.Marked(2));
    EXPECT_EQ(ui.PieceImages[2][0]->Left(), homeLeft);
    EXPECT_EQ(ui.PieceImages[2][0]->Top(), homeTop);

    // Dropped with its first strip on square (9, 2) of the 5 x 12 board, origin (3060, 2760).
    DragPieceToSquare(2, 9, 2);
    ASSERT_EQ(puzzle.TabAuto.Last, 1);
    ASSERT_EQ(OccupiedSquares(), 5);
    EXPECT_EQ(ui.PieceImages[2][0]->Left(), 3060 + 9 * 480);
    EXPECT_EQ(ui.PieceImages[2][0]->Top(), 2760 + 2 * 480);
    // Every square under the piece's strips is taken.
    for (tk::Image* strip : ui.PieceImages[2]) {
        for (float y = strip->Top(); y < strip->Top() + strip->Height(); y += 480) {
            for (float x = strip->Left(); x < strip->Left() + strip->Width(); x += 480) {
                const int c = int((x - 3060) / 480), r = int((y - 2760) / 480);
                EXPECT_EQ(puzzle.Board[c][r], 1) << c << "," << r;
            }
        }
    }
}

TEST_F(BoardMenuTest, ChangingBoardTakesBackTheSearchAndZeroesTheCounters) {
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnuFindAllSolutions));
    ShowResultOnly();
    ASSERT_EQ(ui.StatusBar1->PanelText(2), "1");
    const bool panel4 = ui.Picture4->Visible(), panel5 = ui.Picture5->Visible();

    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu4X15));
    for (int p = 1; p <= kPieces; ++p) EXPECT_TRUE(ui.ImAutoS[p]->GetPicture().IsEmpty()) << p;
    EXPECT_EQ(puzzle.TabAuto.Last, 0);
    EXPECT_EQ(OccupiedSquares(), 0);
    EXPECT_EQ(ui.StatusBar1->PanelText(2), "0");
    EXPECT_EQ(ui.StatusBar1->PanelText(5), "0");
    EXPECT_EQ(ui.StatusBar1->PanelText(8), "0");
    EXPECT_EQ(ui.StatusBar1->PanelText(10), "");
    // The panels and the status bar stay as they were.
    EXPECT_EQ(ui.Picture4->Visible(), panel4);
    EXPECT_EQ(ui.Picture5->Visible(), panel5);
    EXPECT_TRUE(ui.StatusBar1->Visible());
}

// A board chosen from the keyboard while a piece is being dragged: the pieces go home, and the drag
// is over; the moves and the release that follow move nothing and mark nothing.
TEST_F(BoardMenuTest, BoardChosenDuringADragEndsTheDrag) {
    const PieceOrientation& u = w.board.Record(1, 1);
    const int32_t homeLeft = u.Left, homeTop = u.Top;
    const float x = float(homeLeft + 240), y = float(homeTop + 240);
    const float dx = w.board.BoardLeft() - float(homeLeft), dy = w.board.BoardTop() - float(homeTop);
    tk::testing::MousePress(w.form(), tk::kLeftButton, x, y);
    tk::testing::MouseMove(w.form(), tk::kLeftButton, x + dx, y + dy);

    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu5X12));
    EXPECT_EQ(w.hand.HeldButton(), 0);
    // Onto square (0, 0) of the new board, where the U would fit.
    const float nx = x + 3060 - float(homeLeft), ny = y + 2760 - float(homeTop);
    tk::testing::MouseMove(w.form(), tk::kLeftButton, nx, ny);
    tk::testing::MouseRelease(w.form(), tk::kLeftButton, nx, ny);

    EXPECT_EQ(w.board.Orientation(1), 1);
    EXPECT_EQ(u.Left, homeLeft);
    EXPECT_EQ(u.Top, homeTop);
    for (int k = 1; k <= u.NImages; ++k) {
        EXPECT_TRUE(u.Img[k]->Visible()) << k;
        EXPECT_FALSE(w.board.TwinRecord(1, 1).Img[k]->Visible()) << k;
        EXPECT_EQ(w.board.TwinRecord(1, 1).Img[k]->Left(), u.Img[k]->Left()) << k;
    }
    EXPECT_FALSE(w.board.Marked(1));
    EXPECT_EQ(puzzle.TabAuto.Last, 0);
    EXPECT_EQ(OccupiedSquares(), 0);

    // The next drag is an ordinary one.
    DragPieceToSquare(1, 0, 0);
    EXPECT_EQ(u.Left, 3060);
    EXPECT_TRUE(w.board.Marked(1));
    EXPECT_EQ(puzzle.TabAuto.Last, 1);
}

// The Board menu stays live while a count yields; the board changes and the count ends on it.
TEST_F(BoardMenuTest, BoardChosenDuringACountEndsTheCount) {
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnuFindAllSolutions));
    bool chosen = false;
    ASSERT_TRUE(DuringCount([&] { chosen = tk::testing::ChooseMenu(*ui.mnu3X20); }));
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(w.panels.RunActive());
    ExpectBoard(kBoards[3]);
    EXPECT_EQ(OccupiedSquares(), 5 * puzzle.TabAuto.Last);
    for (int n = 1; n <= puzzle.TabAuto.Last; ++n) EXPECT_EQ(puzzle.TabAuto.Auto[n], kFalse);
}

}  // namespace
}  // namespace tolvane::shell_test
