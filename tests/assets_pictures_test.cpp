// The drawn pictures: sizes, repeatability, transparency, how strips join and the example solutions.
// tools/pictures.cpp writes a contact sheet of them all for a look by eye.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "tests/support/shapes.h"
#include "toolkit/qt_bridge.h"

namespace {

using assets::BoardSize;
using tolvane::test_support::Cells;
using tolvane::test_support::Symmetries;

// The top byte of an ARGB value: 0 is fully transparent and 255 is opaque.
uint32_t Alpha(uint32_t argb) { return argb >> 24; }

// The sixteen colours of a 4-bit picture.
bool InSixteenColours(uint32_t argb) {
    static const std::set<uint32_t> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                               0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // The palette holds RGB values only, so the alpha byte is masked off and any alpha matches.
    return palette.count(argb & 0xFFFFFFu) > 0;
}
uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFFu; }
// Alpha is ignored, so a transparent black pixel also counts as black.
bool IsBlack(uint32_t argb) { return Rgb(argb) == 0; }

// ---------------------------------------------------------------------------------------------
TEST(AssetsPictures, EveryPictureHasItsSize) {
    struct Case {
        std::string what;
        std::function<tk::Picture()> draw;
        int w, h;
    };
    // Strips and orientation pictures are 32 pixels per cell. For example, the L cells span
    // columns 0 to 3 and rows 0 to 1, giving 128 by 64, and the offset case spans columns -1 to 1
    // and rows 1 to 3, giving 96 by 96 whatever the sign of the coordinates.
    std::vector<Case> cases = {
        {"felt", assets::Felt, 801, 577},
        {"cloth", assets::Cloth, 813, 593},
        {"icon", assets::Icon, 32, 32},
        {"plaque 6x10", [] { return assets::Plaque(assets::k6x10); }, 158, 207},
        {"plaque 5x12", [] { return assets::Plaque(assets::k5x12); }, 126, 208},
        {"plaque 4x15", [] { return assets::Plaque(assets::k4x15); }, 127, 208},
        {"plaque 3x20", [] { return assets::Plaque(assets::k3x20); }, 208, 98},
        {"number 5", [] { return assets::PieceNumber(5); }, 16, 21},
        {"example 1", [] { return assets::ExampleBoard(1); }, 346, 220},
        {"example 2", [] { return assets::ExampleBoard(2); }, 346, 220},
        {"strip 1x3", [] { return assets::PieceStrip(1, 3, {}); }, 32, 96},
        {"strip 5x1", [] { return assets::PieceStrip(5, 1, {}); }, 160, 32},
        {"strip 2x2",
         [] {
             return assets::PieceStrip(2, 2, {0, 0, 0, 0});
         },
         64, 64},
        {"strip 1x1", [] { return assets::PieceStrip(1, 1, {assets::kLeft}); }, 32, 32},
        {"orientation I",
         [] {
             return assets::OrientationPicture({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
         },
         32, 160},
        {"orientation L",
         [] {
             return assets::OrientationPicture({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 0}});
         },
         128, 64},
        {"orientation offset",
         [] {
             return assets::OrientationPicture({{-1, 2}, {0, 2}, {1, 2}, {0, 1}, {0, 3}});
         },
         96, 96},
    };
    // A bar's length is the full framed width or height, the board's cells times 32 plus 34. For
    // 6x10 that is 10 * 32 + 34 = 354 across and 6 * 32 + 34 = 226 down.
    const int horizontal[] = {354, 418, 514, 674}, vertical[] = {226, 194, 162, 130};
    for (int b = 0; b < 4; ++b)
        for (int m = 0; m < 4; ++m) {
            // Bars 0 and 3 are the left and right ones, 16 pixels wide. Bars 1 and 2 lie across,
            // 16 pixels high.
            const bool upright = m == 0 || m == 3;
            cases.push_back({"frame " + std::to_string(b) + "/" + std::to_string(m),
                             [b, m] { return assets::FrameBar(BoardSize(b), m); },
                             upright ? 16 : horizontal[b], upright ? vertical[b] : 16});
        }
    for (int m = 0; m < 4; ++m) {
        // U is two cells wide and three high (64 by 96), and X is three by three (96 by 96).
        cases.push_back(
            {"test U " + std::to_string(m), [m] { return assets::TestWindowPiece('U', m); }, 64, 96});
        cases.push_back(
            {"test X " + std::to_string(m), [m] { return assets::TestWindowPiece('X', m); }, 96, 96});
    }
    for (const Case& c : cases) {
        const tk::Picture p = c.draw();
        EXPECT_EQ(p.WidthPx(), c.w) << c.what;
        EXPECT_EQ(p.HeightPx(), c.h) << c.what;
    }
}

TEST(AssetsPictures, PieceNumbersAreTwentyPixelsHighAndAsWideAsTheirDigits) {
    for (int n = 1; n <= 12; ++n) {
        const tk::Picture p = assets::PieceNumber(n);
        // The 5 alone is one pixel taller. One digit is 12 to 16 pixels wide and two digits are 26
        // to 28.
        EXPECT_EQ(p.HeightPx(), n == 5 ? 21 : 20) << n;
        if (n < 10) {
            EXPECT_GE(p.WidthPx(), 12) << n;
            EXPECT_LE(p.WidthPx(), 16) << n;
        } else {
            EXPECT_GE(p.WidthPx(), 26) << n;
            EXPECT_LE(p.WidthPx(), 28) << n;
        }
        // Red numerals: some clearly red pixels.
        int red = 0;
        for (int y = 0; y < p.HeightPx(); ++y)
            for (int x = 0; x < p.WidthPx(); ++x) {
                const uint32_t c = p.PixelArgb(x, y);
                // Strong red with little green or blue; anti-aliased edge pixels mostly fall
                // outside it.
                if (qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90) ++red;
            }
        EXPECT_GT(red, 10) << n;
    }
}

TEST(AssetsPictures, IconIsOpaqueInSixteenColoursWithEveryPartShowing) {
    const tk::Picture icon = assets::Icon();
    std::map<uint32_t, int> count;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // ASSERT stops at the first failing pixel instead of reporting all 1024.
            ASSERT_EQ(Alpha(icon.PixelArgb(x, y)), 255u);
            ASSERT_TRUE(InSixteenColours(icon.PixelArgb(x, y))) << x << "," << y;
            ++count[Rgb(icon.PixelArgb(x, y))];
        }
    // Grey tile, yellow and cyan pieces, blue shadow, red triangle.
    for (uint32_t c : {0xC0C0C0u, 0xFFFF00u, 0x00FFFFu, 0x000080u, 0xFF0000u})
        EXPECT_GT(count[c], 8) << std::hex << c;
    // The mask keeps green and blue, so a zero leaves the corner pixel red or black only.
    EXPECT_EQ(Rgb(icon.PixelArgb(28, 28)) & 0x00FFFF, 0u) << "red corner";
}

TEST(AssetsPictures, ArgumentsOutsideTheirRangesGiveTheEmptyPicture) {
    // BoardSize(4) is one past the four board sizes.
    EXPECT_TRUE(assets::FrameBar(BoardSize(4), 0).IsEmpty());
    EXPECT_TRUE(assets::FrameBar(assets::k6x10, 4).IsEmpty());
    EXPECT_TRUE(assets::FrameBar(assets::k6x10, -1).IsEmpty());
    EXPECT_TRUE(assets::Plaque(BoardSize(-1)).IsEmpty());
    EXPECT_TRUE(assets::PieceNumber(0).IsEmpty());
    EXPECT_TRUE(assets::PieceNumber(13).IsEmpty());
    EXPECT_TRUE(assets::ExampleBoard(3).IsEmpty());
    EXPECT_TRUE(assets::TestWindowPiece('I', 0).IsEmpty());
    EXPECT_TRUE(assets::TestWindowPiece('U', 4).IsEmpty());
    EXPECT_TRUE(assets::PieceStrip(0, 3, {}).IsEmpty());
    // An empty list is accepted as all sides closed (the 1x3 size case), but a non-empty one needs
    // cols * rows entries.
    EXPECT_TRUE(assets::PieceStrip(1, 3, {0, 0}).IsEmpty());  // one entry short
    EXPECT_TRUE(assets::OrientationPicture({}).IsEmpty());
    EXPECT_TRUE(assets::ExampleSolution(0)[0].empty());
}

// ---------------------------------------------------------------------------------------------
TEST(AssetsPictures, DrawingAgainGivesTheSamePixelsAndTheCacheHandsOutOnePicture) {
    // false takes the cached pictures and true draws every one afresh. The names must line up
    // index by index.
    const auto cached = assets::Catalogue(false);
    const auto fresh = assets::Catalogue(true);
    ASSERT_EQ(cached.size(), fresh.size());
    for (size_t i = 0; i < cached.size(); ++i) {
        ASSERT_EQ(cached[i].name, fresh[i].name);
        ASSERT_FALSE(cached[i].picture.IsEmpty()) << cached[i].name;
        // A fresh draw is a separate image but has pixel for pixel the same content as the cached
        // one.
        EXPECT_FALSE(cached[i].picture.SameImage(fresh[i].picture)) << cached[i].name;
        EXPECT_TRUE(tk::ImageOf(cached[i].picture) == tk::ImageOf(fresh[i].picture)) << cached[i].name;
    }
    // Equal arguments return the one cached image, and different open bits give a different one.
    EXPECT_TRUE(assets::Felt().SameImage(assets::Felt()));
    EXPECT_TRUE(assets::PieceStrip(1, 3, {assets::kRight, 0, 0})
                    .SameImage(assets::PieceStrip(1, 3, {assets::kRight, 0, 0})));
    EXPECT_FALSE(
        assets::PieceStrip(1, 3, {assets::kRight, 0, 0}).SameImage(assets::PieceStrip(1, 3, {0, 0, 0})));
}

// The program draws the first window's pictures on a worker thread while the window is built, text
// included: drawn on two threads at once, every picture comes out with the same pixels on both.
TEST(AssetsPictures, DrawingOnAWorkerThreadGivesTheSamePixels) {
    std::vector<assets::NamedPicture> onWorker;
    // Both catalogues are drawn at the same time. The join comes before onWorker is read.
    std::thread worker([&onWorker] { onWorker = assets::Catalogue(true); });
    const auto here = assets::Catalogue(true);
    worker.join();
    ASSERT_EQ(onWorker.size(), here.size());
    for (size_t i = 0; i < here.size(); ++i)
        EXPECT_TRUE(tk::ImageOf(onWorker[i].picture) == tk::ImageOf(here[i].picture)) << here[i].name;
}

// ---------------------------------------------------------------------------------------------
// Search pictures: the piece's cells opaque, the rest of the box fully transparent.
TEST(AssetsPictures, OrientationPicturesAreTransparentExactlyOutsideTheirCells) {
    const std::vector<Cells> shapes = {
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},  // I upright
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},  // I lying
        {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}},  // X
        {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},  // U
        {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}},  // W
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},  // P
    };
    for (const Cells& cells : shapes) {
        const tk::Picture p = assets::OrientationPicture(cells);
        ASSERT_FALSE(p.IsEmpty());
        const std::set<std::pair<int, int>> in(cells.begin(), cells.end());
        int transparent = 0;
        for (int y = 0; y < p.HeightPx(); ++y)
            for (int x = 0; x < p.WidthPx(); ++x) {
                const uint32_t a = Alpha(p.PixelArgb(x, y));
                // A pixel belongs to cell (x / 32, y / 32). These shapes start at column and row
                // 0, so no offset is needed.
                if (in.count({x / 32, y / 32})) {
                    ASSERT_EQ(a, 255u) << x << "," << y;
                } else {
                    ASSERT_EQ(a, 0u) << x << "," << y;
                    ++transparent;
                }
            }
        EXPECT_EQ(transparent, (p.WidthPx() * p.HeightPx()) - 5 * 32 * 32);
        // Cyan at the middle of every cell, dark along the outer edge of the first cell's top.
        for (const auto& [c, r] : cells) {
            int cyan = 0;
            // The middle 16 by 16 of each cell holds 256 pixels, and more than half of them must
            // be cyan.
            for (int y = 8; y < 24; ++y)
                for (int x = 8; x < 24; ++x) cyan += Rgb(p.PixelArgb(c * 32 + x, r * 32 + y)) == 0x00FFFF;
            EXPECT_GT(cyan, 128) << c << "," << r;
        }
    }
}

// Hand-play strips: opaque, yellow showing, outlined on closed sides only.
TEST(AssetsPictures, StripsAreOpaqueYellowAndOutlinedOnlyOnTheirClosedSides) {
    struct Case {
        int cols, rows;
        std::vector<unsigned> open;
    };
    const std::vector<Case> cases = {
        {1, 1, {}},
        {1, 1, {assets::kLeft}},
        {1, 1, {assets::kTop | assets::kBottom}},
        {1, 1, {assets::kRight | assets::kBottom}},
        {1, 3, {assets::kRight, 0, assets::kRight}},
        {4, 1, {0, assets::kBottom, 0, assets::kTop}},
        {2, 2, {0, assets::kRight, 0, 0}},
    };
    for (const Case& c : cases) {
        const tk::Picture p = assets::PieceStrip(c.cols, c.rows, c.open);
        ASSERT_EQ(p.WidthPx(), c.cols * 32);
        int yellow = 0;
        for (int y = 0; y < p.HeightPx(); ++y)
            for (int x = 0; x < p.WidthPx(); ++x) {
                ASSERT_EQ(Alpha(p.PixelArgb(x, y)), 255u);
                ASSERT_TRUE(InSixteenColours(p.PixelArgb(x, y))) << x << "," << y;
                yellow += Rgb(p.PixelArgb(x, y)) == 0xFFFF00;
            }
        // Yellow must be more than half of all pixels; outlines and shading take the rest.
        EXPECT_GT(yellow, p.WidthPx() * p.HeightPx() / 2);
        // Each cell side: the pixel line at the edge of the cell, away from its corners.
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.cols; ++col) {
                // An empty list means every cell is fully closed.
                const unsigned open = c.open.empty() ? 0u : c.open[size_t(r * c.cols + col)];
                const int x0 = col * 32, y0 = r * 32;
                struct Side {
                    unsigned bit;
                    bool outer;  // on the strip's border
                    int x, y, dx, dy;
                };
                const Side sides[] = {{assets::kTop, r == 0, x0, y0, 1, 0},
                                      {assets::kBottom, r == c.rows - 1, x0, y0 + 31, 1, 0},
                                      {assets::kLeft, col == 0, x0, y0, 0, 1},
                                      {assets::kRight, col == c.cols - 1, x0 + 31, y0, 0, 1}};
                for (const Side& s : sides) {
                    int black = 0;
                    // i from 3 to 28 checks 26 pixels, skipping three at each end where corner
                    // shading may differ.
                    for (int i = 3; i < 29; ++i)
                        black += IsBlack(p.PixelArgb(s.x + s.dx * i, s.y + s.dy * i));
                    // A side is drawn only on the strip's border and only when its bit is not
                    // open. Sides between cells of one strip are never black. Example: in 1x3
                    // {kRight, 0, kRight} the middle cell's right side gives 26 and the others'
                    // give 0.
                    const bool closed = s.outer && !(open & s.bit);
                    EXPECT_EQ(black, closed ? 26 : 0)
                        << c.cols << "x" << c.rows << " cell " << col << "," << r << " side " << s.bit;
                }
            }
    }
}

// The strips of one orientation, laid side by side, make the same outline as the search's picture
// of that orientation: open sides leave no seam, and the inner corners are closed.
TEST(AssetsPictures, StripsOfOnePieceJoinIntoOneOutline) {
    struct Strip {
        int col, row, cols, rows;
        // col and row place the strip in cells within the search picture. open holds one entry per
        // cell, as for PieceStrip.
        std::vector<unsigned> open;
    };
    struct Case {
        std::string piece;
        Cells cells;
        std::vector<Strip> strips;
    };
    using assets::kBottom, assets::kLeft, assets::kRight, assets::kTop;
    const std::vector<Case> cases = {
        {"U",
         {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}},
         {{0, 0, 1, 3, {kRight, 0, kRight}}, {1, 0, 1, 1, {kLeft}}, {1, 2, 1, 1, {kLeft}}}},
        {"L",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}},
         {{0, 0, 1, 4, {0, 0, 0, kRight}}, {1, 3, 1, 1, {kLeft}}}},
        {"P",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
         {{0, 0, 2, 2, {0, kRight, 0, 0}}, {2, 0, 1, 1, {kLeft}}}},
        {"W",
         {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}},
         {{0, 0, 1, 2, {0, kRight}}, {1, 1, 1, 2, {kLeft, kRight}}, {2, 2, 1, 1, {kLeft}}}},
        {"F",
         {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}},
         {{1, 1, 1, 2, {kTop | kLeft, 0}}, {1, 0, 2, 1, {kBottom, 0}}, {0, 1, 1, 1, {kRight}}}},
        // The X's two strips overlap in the centre square.
        {"X",
         {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}},
         {{0, 1, 3, 1, {0, kTop | kBottom, 0}}, {1, 0, 1, 3, {0, kLeft | kRight, 0}}}},
    };
    for (const Case& c : cases) {
        const tk::Picture search = assets::OrientationPicture(c.cells);
        // The canvas starts fully transparent and has the search picture's size, so the pixel
        // coordinates match.
        QImage joined(search.WidthPx(), search.HeightPx(), QImage::Format_ARGB32);
        joined.fill(Qt::transparent);
        {
            QPainter painter(&joined);
            for (const Strip& s : c.strips)
                painter.drawImage(s.col * 32, s.row * 32,
                                  tk::ImageOf(assets::PieceStrip(s.cols, s.rows, s.open)));
        }
        // Outline pixels: black in the strips; the darkest colours in the search picture.
        for (int y = 0; y < joined.height(); ++y)
            for (int x = 0; x < joined.width(); ++x) {
                const uint32_t s = search.PixelArgb(x, y);
                // Only pixels inside the piece are compared; the strips leave the rest
                // transparent.
                if (Alpha(s) == 0) continue;
                // The search picture's darkest outline colours: no red, little green and moderate
                // blue at most.
                const bool searchEdge = qRed(s) == 0 && qGreen(s) < 0x40 && qBlue(s) < 0x80;
                ASSERT_EQ(IsBlack(joined.pixel(x, y)), searchEdge) << c.piece << " at " << x << "," << y;
            }
    }
}

// ---------------------------------------------------------------------------------------------
// The frame bars of each board, placed one pixel off its edges, cover the 16-pixel ring around it
// exactly once, corners included; their outer edges are lighter than their middles.
TEST(AssetsPictures, FrameBarsMeetAlongTheDiagonalsWithoutGapOrOverlap) {
    for (int b = 0; b < tolvane::kBoardSizes; ++b) {
        const tolvane::BoardDimensions& board = tolvane::Dimensions(BoardSize(b));
        // Each side has a 1-pixel gap and a 16-pixel bar, so 32 * columns + 2 + 32. For 6x10 this
        // is 354 by 226.
        const int w = board.columns * 32 + 34, h = board.rows * 32 + 34;
        std::vector<int> cover(size_t(w * h), 0);
        // The left and top bars both start at the corner. The bottom bar sits 16 up from the foot
        // and the right bar 16 in from the right.
        const int places[4][2] = {{0, 0}, {0, 0}, {0, h - 16}, {w - 16, 0}};
        for (int m = 0; m < 4; ++m) {
            const tk::Picture bar = assets::FrameBar(BoardSize(b), m);
            for (int y = 0; y < bar.HeightPx(); ++y)
                for (int x = 0; x < bar.WidthPx(); ++x)
                    if (Alpha(bar.PixelArgb(x, y)) == 255)
                        ++cover[size_t((places[m][1] + y) * w + places[m][0] + x)];
                    else
                        ASSERT_EQ(Alpha(bar.PixelArgb(x, y)), 0u);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The ring is the outer 16 pixels. The gap and the board area inside it must stay
                // uncovered.
                const bool ring = x < 16 || y < 16 || x >= w - 16 || y >= h - 16;
                ASSERT_EQ(cover[size_t(y * w + x)], ring ? 1 : 0) << "board " << b << " at " << x << "," << y;
            }
        // The top bar: lighter along its outer (top) edge than along its middle.
        const tk::Picture top = assets::FrameBar(BoardSize(b), 1);
        // Mean grey of one row, skipping 20 pixels at each end where the mitred corners are.
        auto lightness = [&](int y) {
            long sum = 0;
            for (int x = 20; x < top.WidthPx() - 20; ++x) sum += qGray(top.PixelArgb(x, y));
            return sum / (top.WidthPx() - 40);
        };
        EXPECT_GT(lightness(0), lightness(8) + 20) << b;
    }
}

// ---------------------------------------------------------------------------------------------
// The example boards: valid tilings by the twelve pentominoes, two different ones, drawn as shown.
TEST(AssetsPictures, ExampleBoardsShowTwoDifferentValidSolutions) {
    // One orientation of each of the twelve pentominoes, as (column, row) cells.
    const std::map<char, Cells> pentominoes = {
        {'F', {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}}}, {'I', {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {'L', {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}}, {'N', {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}},
        {'P', {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}}, {'T', {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}},
        {'U', {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}}, {'V', {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {'W', {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}}, {'X', {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
        {'Y', {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}}, {'Z', {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}}};
    std::vector<std::array<std::string, 6>> grids;
    for (int i = 1; i <= 2; ++i) {
        const auto grid = assets::ExampleSolution(i);
        std::map<char, Cells> found;
        for (int r = 0; r < 6; ++r) {
            ASSERT_EQ(grid[size_t(r)].size(), 10u);
            for (int c = 0; c < 10; ++c) found[grid[size_t(r)][size_t(c)]].push_back({c, r});
        }
        // Twelve distinct letters over the 60 squares, each of them a known pentomino.
        ASSERT_EQ(found.size(), 12u) << i;
        for (const auto& [letter, cells] : found) {
            ASSERT_TRUE(pentominoes.count(letter)) << i << " " << letter;
            const auto shapes = Symmetries(pentominoes.at(letter));
            // This passes only if the first variant of the found cells is among the letter's
            // variants.
            EXPECT_TRUE(shapes.count(*Symmetries(cells).begin())) << i << " " << letter;
        }
        // The picture: squares of one piece meet without a line, squares of two pieces with one.
        const tk::Picture p = assets::ExampleBoard(i);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 10; ++c) {
                // The board's squares start at (13, 14) in the picture. The last square, c 9 and r
                // 5, starts at (301, 174) and ends inside 346 by 220.
                const int x = 13 + c * 32, y = 14 + r * 32;
                for (int yy = y; yy < y + 32; ++yy)  // silver is the list's mask colour: never used
                    for (int xx = x; xx < x + 32; ++xx) ASSERT_NE(Rgb(p.PixelArgb(xx, yy)), 0xC0C0C0u);
                const uint32_t middle = p.PixelArgb(x + 17, y + 17);
                EXPECT_TRUE(qRed(middle) > 200 && qGreen(middle) > 200 && qBlue(middle) < 100)
                    << c << "," << r;
                if (c < 9) {
                    const bool same = grid[size_t(r)][size_t(c)] == grid[size_t(r)][size_t(c + 1)];
                    // The pixel on a square's right column, half way down, is black exactly when
                    // the square to its right holds another piece.
                    EXPECT_EQ(IsBlack(p.PixelArgb(x + 31, y + 16)), !same) << i << " " << c << "," << r;
                }
            }
        grids.push_back(grid);
    }
    // Different, also when one is turned over or round.
    auto flipped = [](std::array<std::string, 6> g, bool h, bool v) {
        // v reverses the row order and h reverses each row. Both together give the half turn, so
        // the four calls cover every turn or flip that keeps a 6 by 10 board.
        if (v) std::reverse(g.begin(), g.end());
        if (h)
            for (auto& row : g) std::reverse(row.begin(), row.end());
        return g;
    };
    for (bool h : {false, true})
        for (bool v : {false, true}) EXPECT_NE(flipped(grids[0], h, v), grids[1]);
}

// ---------------------------------------------------------------------------------------------
TEST(AssetsPictures, TestWindowPiecesAreOneShapeOnATransparentGround) {
    struct Case {
        char letter;
        Cells cells;
    };
    const Case cases[] = {{'U', {{0, 0}, {1, 0}, {1, 1}, {0, 2}, {1, 2}}},
                          {'X', {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}}};
    // Fill colours for members 0 to 2. Member 3's colour is read from its own picture instead.
    const uint32_t fills[] = {0xFFFF00, 0xFFFF00, 0x00FFFF};
    for (const Case& c : cases) {
        // Member 1 is pixel for pixel the same as member 0.
        EXPECT_TRUE(tk::ImageOf(assets::TestWindowPiece(c.letter, 0)) ==
                    tk::ImageOf(assets::TestWindowPiece(c.letter, 1)));
        for (int m = 0; m < 4; ++m) {
            const tk::Picture p = assets::TestWindowPiece(c.letter, m);
            const std::set<std::pair<int, int>> in(c.cells.begin(), c.cells.end());
            std::map<uint32_t, int> colours;
            for (int y = 0; y < p.HeightPx(); ++y)
                for (int x = 0; x < p.WidthPx(); ++x) {
                    const uint32_t px = p.PixelArgb(x, y);
                    ASSERT_EQ(Alpha(px), in.count({x / 32, y / 32}) ? 255u : 0u)
                        << c.letter << m << " " << x << "," << y;
                    if (Alpha(px)) ++colours[Rgb(px)];
                }
            // The fill colour covers a good part of the shape (the chequer takes the rest).
            const uint32_t fill =
                m < 3 ? fills[m] : Rgb(tk::ImageOf(assets::TestWindowPiece(c.letter, 3)).pixel(49, 49));
            // 5 * 32 * 32 / 3 is 1706, a third of the shape's 5120 pixels.
            EXPECT_GT(colours[fill], 5 * 32 * 32 / 3) << c.letter << m;
            if (m == 3) {
                EXPECT_TRUE(qRed(fill) == 255 && qGreen(fill) < qBlue(fill)) << "pink";
            }
        }
    }
}

TEST(AssetsPictures, PlaquesCarryTheCountInTheirBoardsColour) {
    // Blue, red, green and gold pixels of the large count.
    const std::function<bool(QRgb)> colour[] = {
        [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 80 && qGreen(c) < 80; },
        [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60; },
        [](QRgb c) { return qGreen(c) > 90 && qRed(c) < 40 && qBlue(c) < 40; },
        [](QRgb c) { return qRed(c) > 170 && qGreen(c) > 120 && qBlue(c) < 50; }};
    for (int b = 0; b < 4; ++b) {
        const tk::Picture p = assets::Plaque(BoardSize(b));
        int hits = 0;
        // A 10-pixel margin is skipped all round, so the count comes from inside the plaque.
        for (int y = 10; y < p.HeightPx() - 10; ++y)
            for (int x = 10; x < p.WidthPx() - 10; ++x) hits += colour[b](p.PixelArgb(x, y));
        EXPECT_GT(hits, 60) << b;
    }
}

}  // namespace
