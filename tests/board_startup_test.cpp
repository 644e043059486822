// Start-up of the main window, the board layout of the four boards and the board painting, checked on
// the window's properties and on the pixels of its snapshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "board/board_and_pieces.h"
#include "tests/support/open_board.h"
#include "toolkit/numbers.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace tolvane {
namespace {

// 0x00BBGGRR as the snapshot's 0xAARRGGBB.
uint32_t Argb(tk::Color c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

const BoardRow* const kBoards[4] = {&kBoard6x10, &kBoard5x12, &kBoard4x15, &kBoard3x20};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { w.FormLoad(); }

    // What the Board menu does to switch boards, without the pieces.
    void SwitchTo(const BoardRow& board) {
        w.SelectBoard(board);
        w.form().Cls();
        for (const BoardRow* b : kBoards) {
            for (tk::Image* bar : w.ui.*b->frame) bar->SetVisible(b == &board);
            (w.ui.*b->plaque)->SetVisible(false);
        }
        w.LayOutBoard(board);
        w.PaintBoard(board);
    }

    test_support::OpenBoard w;
};

TEST_F(StartupTest, LoadLeavesTheSixByTenBoardFramedAndTheMarkersHidden) {
    EXPECT_EQ(w.puzzle.MaxCol, 9);
    EXPECT_EQ(w.puzzle.MaxRow, 5);
    EXPECT_EQ(w.BoardLeft(), 3540.0f);
    EXPECT_EQ(w.BoardTop(), 2760.0f);
    const float bars[4][2] = {{3285, 2505}, {3285, 2505}, {3285, 5655}, {8355, 2505}};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(w.ui.Image0[m]->Left(), bars[m][0]) << m;
        EXPECT_EQ(w.ui.Image0[m]->Top(), bars[m][1]) << m;
        EXPECT_TRUE(w.ui.Image0[m]->Visible()) << m;
        EXPECT_FALSE(w.ui.Image15[m]->Visible()) << m;
        EXPECT_FALSE(w.ui.Image14[m]->Visible()) << m;
        EXPECT_FALSE(w.ui.Image16[m]->Visible()) << m;
    }
    EXPECT_TRUE(w.ui.Image18->Visible());
    EXPECT_FALSE(w.ui.Image19->Visible());
    EXPECT_FALSE(w.ui.Image20->Visible());
    EXPECT_FALSE(w.ui.Image21->Visible());
    for (int k = 1; k <= 60; ++k) EXPECT_FALSE(w.ui.Label13[k]->Visible()) << k;
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r < kBoardRows; ++r) EXPECT_EQ(w.puzzle.Board[c][r], 0) << c << "," << r;
    // The pen is left thin, in the mark colour.
    EXPECT_EQ(w.form().DrawWidth(), 1);
    EXPECT_EQ(w.form().ForeColor(), kBoard6x10.markColor);
    // The rest of the load ran: search tables built, pieces shown.
    EXPECT_EQ(w.puzzle.PieceState[1].NOrient, 4);
    EXPECT_EQ(w.PedraOri[12], 3);
    for (int p = 1; p <= kPieces; ++p) EXPECT_TRUE(w.ui.PieceImages[p][0]->Visible()) << p;
}

TEST_F(StartupTest, ShowingTheWindowRunsTheLoadOnce) {
    test_support::OpenBoard fresh;
    EXPECT_TRUE(fresh.ui.Label13[1]->Visible());
    fresh.form().Show();
    EXPECT_TRUE(fresh.form().IsLoaded());
    EXPECT_FALSE(fresh.ui.Label13[1]->Visible());
    EXPECT_EQ(fresh.BoardLeft(), 3540.0f);
    fresh.form().Hide();
}

// Origin and bars of every board after LayOutBoard, and the same places when it runs again.
TEST_F(StartupTest, LayOutBoardCentresEveryBoardInItsFrame) {
    struct Row {
        const BoardRow* board;
        float originLeft, sideLeft, bottomTop, rightLeft;
    };
    const Row rows[] = {
        {&kBoard6x10, 3540, 3285, 5655, 8355},
        {&kBoard5x12, 3060, 2805, 5175, 8835},
        {&kBoard4x15, 2340, 2085, 4695, 9555},
        {&kBoard3x20, 1140, 885, 4215, 10755},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(Dimensions(r.board->size).name);
        for (int pass = 0; pass < 2; ++pass) {
            w.SelectBoard(*r.board);
            w.LayOutBoard(*r.board);
            EXPECT_EQ(w.BoardLeft(), r.originLeft);
            EXPECT_EQ(w.BoardTop(), 2760.0f);
            const auto& f = w.ui.*r.board->frame;
            const float lefts[4] = {r.sideLeft, r.sideLeft, r.sideLeft, r.rightLeft};
            const float tops[4] = {2505, 2505, r.bottomTop, 2505};
            for (int m = 0; m < 4; ++m) {
                EXPECT_EQ(f[m]->Left(), lefts[m]) << "bar " << m << " pass " << pass;
                EXPECT_EQ(f[m]->Top(), tops[m]) << "bar " << m << " pass " << pass;
            }
            // Nothing changes visibility.
            EXPECT_EQ(f[0]->Visible(), r.board == &kBoard6x10);
        }
    }
}

struct Pixels {
    explicit Pixels(const tk::Picture& p) : pic(p) {}
    uint32_t at(int x, int y) const { return pic.PixelArgb(x, y); }
    tk::Picture pic;
};

// Twips to the pixel that covers them.
int Px(float twips) { return int(twips) / tk::kTwipsPerPixel; }

// The band covers the board rectangle exactly on the 6 x 10 board: every pixel inside is band or mark,
// the ring of pixels around it (the gap to the frame) is neither.
TEST_F(StartupTest, SixByTenBandCoversExactlyTheBoard) {
    const Pixels s(w.form().Snapshot());
    const uint32_t band = Argb(kBoard6x10.bandColor), mark = Argb(kBoard6x10.markColor);
    const int x0 = Px(3540), x1 = Px(8340), y0 = Px(2760), y1 = Px(5640);
    int bandPixels = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = s.at(x, y);
            ASSERT_TRUE(c == band || c == mark) << x << "," << y << " " << std::hex << c;
            bandPixels += c == band;
        }
    }
    EXPECT_GT(bandPixels, (x1 - x0) * (y1 - y0) * 9 / 10);
    for (int x = x0 - 1; x <= x1; ++x) {
        EXPECT_NE(s.at(x, y0 - 1), band) << x;
        EXPECT_NE(s.at(x, y1), band) << x;
    }
    for (int y = y0 - 1; y <= y1; ++y) {
        EXPECT_NE(s.at(x0 - 1, y), band) << y;
        EXPECT_NE(s.at(x1, y), band) << y;
    }
}

// The other boards' bands reach half a line beyond the top and bottom edges: the one-pixel gaps above
// and below the board show the band colour, the gaps at the sides do not.
TEST_F(StartupTest, OtherBandsShowInTheGapsAboveAndBelow) {
    for (const BoardRow* b : {&kBoard5x12, &kBoard4x15, &kBoard3x20}) {
        SCOPED_TRACE(Dimensions(b->size).name);
        SwitchTo(*b);
        const Pixels s(w.form().Snapshot());
        const uint32_t band = Argb(b->bandColor);
        const float l = w.BoardLeft(), t = w.BoardTop();
        const float width = float(480 * (b->MaxCol() + 1)), height = float(480 * (b->MaxRow() + 1));
        const int x0 = Px(l), x1 = Px(l + width), y0 = Px(t), y1 = Px(t + height);
        for (int x = x0; x < x1; ++x) {
            EXPECT_EQ(s.at(x, y0 - 1), band) << x;  // gap above
            EXPECT_EQ(s.at(x, y1), band) << x;      // gap below
            EXPECT_NE(s.at(x, y0 - 2), band) << x;  // the top bar
            EXPECT_NE(s.at(x, y1 + 1), band) << x;  // the bottom bar
        }
        for (int y = y0; y < y1; ++y) {
            EXPECT_NE(s.at(x0 - 1, y), band) << y;
            EXPECT_NE(s.at(x1, y), band) << y;
        }
    }
}

// Groups of 4-connected pixels of one colour inside a rectangle of pixels.
int CountBlobs(const Pixels& s, uint32_t color, int x0, int y0, int x1, int y1) {
    const int wd = x1 - x0, ht = y1 - y0;
    std::vector<char> seen(size_t(wd * ht), 0);
    int blobs = 0;
    std::vector<std::pair<int, int>> todo;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (seen[size_t((y - y0) * wd + (x - x0))] || s.at(x, y) != color) continue;
            ++blobs;
            todo.assign(1, {x, y});
            seen[size_t((y - y0) * wd + (x - x0))] = 1;
            while (!todo.empty()) {
                auto [cx, cy] = todo.back();
                todo.pop_back();
                const int nb[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto& n : nb) {
                    if (n[0] < x0 || n[0] >= x1 || n[1] < y0 || n[1] >= y1) continue;
                    char& v = seen[size_t((n[1] - y0) * wd + (n[0] - x0))];
                    if (v || s.at(n[0], n[1]) != color) continue;
                    v = 1;
                    todo.push_back({n[0], n[1]});
                }
            }
        }
    }
    return blobs;
}

// Each mark is a "+" of four separate arms at an inner grid point; none stands on the board's edge.
TEST_F(StartupTest, EveryBoardHasOneMarkPerInnerGridPoint) {
    const int expected[4] = {45, 44, 42, 38};
    for (int i = 0; i < 4; ++i) {
        const BoardRow& b = *kBoards[i];
        SCOPED_TRACE(Dimensions(b.size).name);
        if (i > 0) SwitchTo(b);
        const Pixels s(w.form().Snapshot());
        const uint32_t mark = Argb(b.markColor);
        const float l = w.BoardLeft(), t = w.BoardTop();
        // Search a little beyond the board, to see that nothing is drawn on its edges.
        const int x0 = Px(l) - 8, x1 = Px(l + float(480 * (b.MaxCol() + 1))) + 8;
        const int y0 = Px(t) - 8, y1 = Px(t + float(480 * (b.MaxRow() + 1))) + 8;
        EXPECT_EQ(CountBlobs(s, mark, x0, y0, x1, y1), 4 * expected[i]);
        // The first mark: arms around (L + 480, T + 480), open in the middle.
        const int cx = Px(l + 480), cy = Px(t + 480);
        EXPECT_EQ(s.at(cx - 6, cy), mark);
        EXPECT_EQ(s.at(cx + 6, cy), mark);
        EXPECT_EQ(s.at(cx, cy - 6), mark);
        EXPECT_EQ(s.at(cx, cy + 6), mark);
        EXPECT_NE(s.at(cx, cy), mark);
    }
}

TEST_F(StartupTest, PaintingTwiceDrawsTheSamePicture) {
    const Pixels before(w.form().Snapshot());
    w.PaintBoard(kBoard6x10);
    const Pixels after(w.form().Snapshot());
    ASSERT_EQ(before.pic.WidthPx(), 792);
    ASSERT_EQ(before.pic.HeightPx(), 552);
    int differing = 0;
    for (int y = 0; y < 552; ++y)
        for (int x = 0; x < 792; ++x) differing += before.at(x, y) != after.at(x, y);
    EXPECT_EQ(differing, 0);
}

// The program draws these ahead while it starts: each one is the window's background or icon, or the
// picture of an image that the first screen shows.
TEST(StartupPicture, ThePicturesDrawnAheadAreOnTheFirstScreen) {
    BoardAndPieces w;
    w.form().Show();
    tk::testing::ProcessEvents();
    auto shown = [&w](const tk::Picture& picture) {
        for (const tk::Control* control : w.form().Controls()) {
            const auto* image = dynamic_cast<const tk::Image*>(control);
            if (image && image->Visible() && image->GetPicture().SameImage(picture)) return true;
        }
        return false;
    };
    const StartPictures pictures = PicturesAtStart();
    std::vector<tk::Picture> all(pictures.inPlainMemory.begin(), pictures.inPlainMemory.end());
    all.insert(all.end(), pictures.withQt.begin(), pictures.withQt.end());
    for (const tk::Picture& picture : all) {
        if (picture.SameImage(assets::Felt()) || picture.SameImage(assets::Icon())) continue;
        EXPECT_TRUE(shown(picture)) << picture.WidthPx() << " x " << picture.HeightPx();
    }
}

// The program starts drawing these while the application is being built, when no thread but the main
// one may call into Qt; their type (tk::PlainDrawing) holds them to plain memory. There are some, and
// none is the empty picture, which would leave the worker nothing to draw.
TEST(StartupPicture, SomePicturesAreDrawnWhileQtStarts) {
    const StartPictures pictures = PicturesAtStart();
    ASSERT_FALSE(pictures.inPlainMemory.empty());
    for (const tk::PlainDrawing& picture : pictures.inPlainMemory) EXPECT_FALSE(picture.IsEmpty());
}

// Pictures are drawn when first shown: the first screen shows the felt and every picture of every
// image on it, wherever no control lies over it.
TEST(StartupPicture, TheFirstScreenShowsEveryPictureOfItsShownImages) {
    test_support::OpenBoard w;
    w.form().Show();
    tk::testing::ProcessEvents();
    const Pixels shot(w.form().Snapshot());
    const std::vector<tk::Control*> controls = w.form().Controls();  // back to front
    // The whole window, and no status bar: the bottom rows are felt, not a bar.
    EXPECT_EQ(shot.pic.WidthPx(), 792);
    EXPECT_EQ(shot.pic.HeightPx(), 552);
    EXPECT_FALSE(w.ui.StatusBar1->Visible());

    // Twips to pixels as the toolkit rounds them.
    auto px = [](float twips) { return int(tk::RoundHalfEven(twips / tk::kTwipsPerPixel)); };
    auto covers = [&](const tk::Control& c, int x, int y) {
        return x >= px(c.Left()) && y >= px(c.Top()) && x < px(c.Left() + c.Width()) &&
               y < px(c.Top() + c.Height());
    };
    // Shown above the control at index i at pixel (x, y): a later lightweight control or any windowed one.
    auto coveredAbove = [&](size_t i, int x, int y) {
        for (size_t j = 0; j < controls.size(); ++j) {
            const tk::Control& c = *controls[j];
            if ((j > i || c.IsWindowed()) && c.Visible() && covers(c, x, y)) return true;
        }
        return false;
    };

    int images = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        const auto* image = dynamic_cast<const tk::Image*>(controls[i]);
        if (!image || !image->Visible() || image->GetPicture().IsEmpty()) continue;
        const tk::Picture& picture = image->GetPicture();
        const int left = px(image->Left()), top = px(image->Top());
        int checked = 0, wrong = 0;
        for (int y = 0; y < picture.HeightPx(); y += 3) {
            for (int x = 0; x < picture.WidthPx(); x += 3) {
                const uint32_t expected = picture.PixelArgb(x, y);
                if ((expected >> 24) != 0xFF || coveredAbove(i, left + x, top + y)) continue;
                ++checked;
                wrong += shot.at(left + x, top + y) != expected;
            }
        }
        if (checked == 0) continue;  // wholly under other controls
        ++images;
        EXPECT_EQ(wrong, 0) << image->Name() << "(" << image->Index() << "): " << wrong << " of " << checked;
    }
    EXPECT_GE(images, 4 + 1 + 12 + 12);  // frame bars, plaque, numerals, at least one strip of every piece

    // The felt, where nothing lies over it: the trays' corners.
    const tk::Picture felt = assets::Felt();
    for (auto [x, y] : {std::pair{5, 30}, std::pair{780, 120}, std::pair{400, 540}, std::pair{190, 400}}) {
        ASSERT_FALSE(coveredAbove(0, x, y)) << x << "," << y;
        EXPECT_EQ(shot.at(x, y), felt.PixelArgb(x, y)) << x << "," << y;
    }
    w.form().Hide();
}

}  // namespace
}  // namespace tolvane
