// The twelve pieces on screen: the display table checked by its rules, the strips of ImageList1, the
// build of Pedra/PedraDrag, the picture procedures and the start layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "board/board_and_pieces.h"
#include "board/display_table.h"
#include "board/strip_pictures.h"
#include "tests/support/build_dir.h"
#include "tests/support/open_board.h"
#include "tests/support/shapes.h"

namespace tolvane {
namespace {

using test_support::Cells;  // (column, row)
using test_support::Normalised;
using test_support::Symmetries;
using CellSet = std::set<std::pair<int, int>>;

// Builds the five cells of a display row as (column, row) squares: the reference square (0, 0) and
// then the four offsets CellDX[0..3], CellDY[0..3]. For example, offsets (1,0), (2,0), (0,1) and
// (0,2) give an L of five squares.
Cells RowCells(const DisplayRow& row) {
    Cells cells{{0, 0}};
    for (int i = 0; i < 4; ++i) cells.emplace_back(row.CellDX[i], row.CellDY[i]);
    return cells;
}

// Counts the strips of a row. A picture index of 0 ends the list, so only the leading non-zero
// entries of PicIndex count, and there are at most three.
int StripCount(const DisplayRow& row) {
    int n = 0;
    while (n < 3 && row.PicIndex[n] != 0) ++n;
    return n;
}

// The cells of strip k (1-based), from its top-left square and its picture's size.
Cells StripCells(const DisplayRow& row, int k) {
    // Strip k uses PicIndex[k - 1]. That value indexes StripPictures() directly, so the entries
    // used run from 1.
    const StripPicture& pic = StripPictures()[size_t(row.PicIndex[k - 1])];
    // Strip 1 starts at the reference square. Strips 2 and 3 start at their offsets in
    // ImgDX/ImgDY, which are in twips at 480 per square, so an offset of 960 means column 2. The
    // division truncates, which is why StripsCoverExactlyThePieceSquares checks the offsets for
    // whole squares.
    const int x0 = k == 1 ? 0 : row.ImgDX[k - 2] / 480;
    const int y0 = k == 1 ? 0 : row.ImgDY[k - 2] / 480;
    Cells cells;
    // Lists the picture's Cols x Rows squares row by row, shifted to the strip's top-left square.
    for (int r = 0; r < pic.Rows; ++r)
        for (int c = 0; c < pic.Cols; ++c) cells.emplace_back(x0 + c, y0 + r);
    return cells;
}

// Finds a row by a linear search over the table and throws if no row has that piece and
// orientation.
const DisplayRow& Row(int piece, int orient) {
    for (const DisplayRow& row : DisplayRows())
        if (row.Piece == piece && row.Orient == orient) return row;
    throw std::out_of_range("no such row");
}

// ----- The table, by its rules ---------------------------------------------------------------

TEST(DisplayTableRules, RowsRunPieceByPieceThroughEveryOrientation) {
    // Walks the table with one running index i, so the rows must come piece 1 to 12, and within
    // each piece orientation 1 to kOrientCount[p], with no gaps.
    const auto& rows = DisplayRows();
    size_t i = 0;
    for (int p = 1; p <= 12; ++p) {
        std::set<Cells> shapes;
        for (int o = 1; o <= kOrientCount[p]; ++o, ++i) {
            // Stops the test before it reads past the end of the table.
            ASSERT_LT(i, rows.size());
            SCOPED_TRACE(testing::Message() << "row " << p << "." << o);
            EXPECT_EQ(rows[i].Piece, p);
            EXPECT_EQ(rows[i].Orient, o);
            EXPECT_EQ(StripCount(rows[i]), kStripCount[p]);
            const Cells cells = RowCells(rows[i]);
            // Five distinct cells means no offset repeats the reference square or another offset.
            EXPECT_EQ(CellSet(cells.begin(), cells.end()).size(), 5u);
            // Shapes are compared after normalising, so two rows that differ only by translation
            // count as one shape. The size check below then rules out duplicate orientations.
            shapes.insert(Normalised(cells));
        }
        // The orientations of a piece are all its distinct turns and mirror images.
        EXPECT_EQ(shapes, Symmetries(RowCells(Row(p, 1)))) << "piece " << p;
        EXPECT_EQ(int(shapes.size()), kOrientCount[p]) << "piece " << p;
    }
    // No rows may follow piece 12's last orientation.
    EXPECT_EQ(i, rows.size());
}

TEST(DisplayTableRules, TurningPointIsTheCentreOfTheBoundingBox) {
    // The pivot is in twips: 240 is half a 480-twip square, so the pivot is the midpoint between
    // the box's left edge and its right edge one square past maxX. For cells in columns 0..2 that
    // gives 240 * 3 = 720.
    for (const DisplayRow& row : DisplayRows()) {
        // Starting the bounds at 0 is correct because RowCells always includes (0, 0).
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (auto [x, y] : RowCells(row)) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_EQ(row.PivotX, 240 * (minX + maxX + 1)) << "row " << row.Piece << "." << row.Orient;
        EXPECT_EQ(row.PivotY, 240 * (minY + maxY + 1)) << "row " << row.Piece << "." << row.Orient;
    }
}

TEST(DisplayTableRules, StripsCoverExactlyThePieceSquares) {
    for (const DisplayRow& row : DisplayRows()) {
        SCOPED_TRACE(testing::Message() << "row " << row.Piece << "." << row.Orient);
        for (int k = 2; k <= 3; ++k) {
            // Both offset slots are checked whatever the strip count, so unused offsets must also
            // be whole squares (zero is one).
            EXPECT_EQ(row.ImgDX[k - 2] % 480, 0);
            EXPECT_EQ(row.ImgDY[k - 2] % 480, 0);
        }
        // A multiset keeps overlaps. The set comparison below checks coverage, and the size shows
        // how many squares two strips share.
        std::multiset<std::pair<int, int>> covered;
        for (int k = 1; k <= StripCount(row); ++k)
            for (auto cell : StripCells(row, k)) covered.insert(cell);
        const Cells cells = RowCells(row);
        EXPECT_EQ(CellSet(covered.begin(), covered.end()), CellSet(cells.begin(), cells.end()));
        // Only piece 2 may overlap: its two strips share one square, so 6 entries cover 5 cells.
        // Every other piece's strips tile its squares exactly.
        if (row.Piece == 2) {
            // The cross: the two strips share the centre square, (1, 0) from the reference square.
            EXPECT_EQ(covered.size(), 6u);
            EXPECT_EQ(covered.count(std::make_pair(1, 0)), 2u);
        } else {
            EXPECT_EQ(covered.size(), 5u);
        }
    }
}

TEST(DisplayTableRules, ReferenceSquareIsTheTopLeftOfStripOneAndDiffersFromTheAnchorIn25) {
    // PieceShape is indexed by piece and orientation like the display rows, and its CellDX/CellDY
    // offsets run 1..4.
    Puzzle puzzle = MakePuzzle();
    int differ = 0;
    for (const DisplayRow& row : DisplayRows()) {
        const SearchOrientation& shape = puzzle.PieceShape[row.Piece][row.Orient];
        Cells anchored{{0, 0}};
        for (int i = 1; i <= 4; ++i) anchored.emplace_back(shape.CellDX[i], shape.CellDY[i]);
        // The search shape and the display shape must match up to translation. Only the choice of
        // origin square may differ.
        EXPECT_EQ(Normalised(anchored), Normalised(RowCells(row)))
            << "row " << row.Piece << "." << row.Orient;
        // The anchor is the first square in column order; is it the reference square?
        const Cells cells = RowCells(row);
        // Pairs order by first element and then second, so the minimum is the leftmost column's
        // topmost square.
        const auto first = *std::min_element(cells.begin(), cells.end());
        if (first != std::make_pair(0, 0)) ++differ;
    }
    EXPECT_EQ(differ, 25);
}

// ----- The strips of ImageList1 ------------------------------------------------------------------

TEST(StripPictures, EveryRowUsingAStripMeetsTheOtherStripsOnTheSameSides) {
    // Collects each distinct picture index used by any row. Each use must agree with the picture's
    // own open sides, so a picture can be shared by several orientations only where they join it
    // the same way.
    std::set<int> used;
    for (const DisplayRow& row : DisplayRows()) {
        for (int k = 1; k <= StripCount(row); ++k) {
            const int pic = row.PicIndex[k - 1];
            used.insert(pic);
            EXPECT_EQ(StripOpenSides(row, k), StripOpenSides(pic))
                << "picture " << pic << " in row " << row.Piece << "." << row.Orient;
        }
    }
    EXPECT_EQ(used.size(), 74u);  // every picture of the list serves some orientation
}

// The single squares are named after their open sides: b bottom, c top, d right, e left.
TEST(StripPictures, SingleSquaresAreOpenOnTheSidesTheirKeysName) {
    // Pictures 65 to 74 are the single squares. Each key letter after "pent_" adds one side bit,
    // and any letter other than b, c or d maps to kLeft. For example, "pent_ce" gives kTop |
    // kLeft.
    for (int i = 65; i <= 74; ++i) {
        const std::string key = StripPictures()[size_t(i)].Key;
        // rfind with position 0 succeeds only when the key starts with "pent_".
        ASSERT_EQ(key.rfind("pent_", 0), 0u) << key;
        unsigned named = 0;
        for (char ch : key.substr(5))
            named |= ch == 'b'   ? assets::kBottom
                     : ch == 'c' ? assets::kTop
                     : ch == 'd' ? assets::kRight
                                 : assets::kLeft;
        // A single square has one entry of open sides, hence the one-element vector.
        EXPECT_EQ(StripOpenSides(i), std::vector<unsigned>{named}) << key;
    }
}

TEST(StripPictures, OpenSidesOfTheCrossLeaveTheCentreOpenInBothStrips) {
    // Pictures 5 and 6 are the cross's three-square strips, with one entry per square. Only the
    // middle square is open, top and bottom in one strip and left and right in the other, so the
    // shared centre shows no inner edges.
    EXPECT_EQ(StripOpenSides(5), (std::vector<unsigned>{0, assets::kTop | assets::kBottom, 0}));
    EXPECT_EQ(StripOpenSides(6), (std::vector<unsigned>{0, assets::kLeft | assets::kRight, 0}));
}

TEST(StripPictures, FillImageList1HasTheKeysAndSizesInOrder) {
    tk::ImageList list;
    // Fills a fresh list, which is 1-based by index. The sampled index/key pairs are held as
    // strings and read back with atoi.
    FillImageList1(list);
    ASSERT_EQ(list.Count(), 74);
    const char* some[][2] = {{"1", "1a1"},   {"5", "2_1"},     {"8", "3b"},
                             {"22", "5c2"},  {"41", "8a1"},    {"49", "11a1"},
                             {"64", "12h1"}, {"65", "pent_b"}, {"74", "pent_ce"}};
    for (auto& [i, key] : some) EXPECT_EQ(list.Key(std::atoi(i)), key);
    for (int i = 1; i <= 74; ++i) {
        const StripPicture& pic = StripPictures()[size_t(i)];
        // Every list image is 32 pixels per square in each direction, so its pixel size follows
        // the picture's Cols and Rows.
        EXPECT_EQ(list.ListImage(i).WidthPx(), 32 * pic.Cols) << pic.Key;
        EXPECT_EQ(list.ListImage(i).HeightPx(), 32 * pic.Rows) << pic.Key;
    }
}

// ----- The build ----------------------------------------------------------------------------------

struct LayoutPlace {
    float left, top;
};
// Indexed by piece number: entry 0 is unused, and entries 1 to 12 give orientation 1's Left and
// Top in twips right after BuildDisplayTable.
constexpr LayoutPlace kLayoutPlaces[13] = {
    {0, 0},       {360, 435},   {1545, 915},  {4320, 0},    {6015, 120},  {7155, 150},  {8835, 1005},
    {10125, 585}, {3765, 6375}, {5400, 6405}, {7155, 6405}, {8985, 6615}, {10725, 5940}};

class Built : public testing::Test {
protected:
    // Each test gets its own OpenBoard with the display table built, so no state carries over
    // between tests.
    void SetUp() override { w.BuildDisplayTable(); }
    test_support::OpenBoard w;
};

TEST_F(Built, EveryPieceShowsOrientationOneAtItsLayoutPlaceWithItsTwinHiddenThere) {
    for (int p = 1; p <= 12; ++p) {
        SCOPED_TRACE(testing::Message() << "piece " << p);
        // Pedra holds the shown records and PedraDrag their twins, both indexed by piece and
        // orientation from 1.
        const PieceOrientation& rec = w.Pedra[p][1];
        const PieceOrientation& twin = w.PedraDrag[p][1];
        EXPECT_EQ(w.PedraOri[p], 1);
        EXPECT_FALSE(w.Marked(p));
        EXPECT_EQ(rec.Left, kLayoutPlaces[p].left);
        EXPECT_EQ(rec.Top, kLayoutPlaces[p].top);
        EXPECT_EQ(twin.Left, rec.Left);
        EXPECT_EQ(twin.Top, rec.Top);
        ASSERT_EQ(rec.NImages, kStripCount[p]);
        for (int k = 1; k <= rec.NImages; ++k) {
            const tk::Image& img = *rec.Img[size_t(k)];
            const tk::Image& twinImg = *twin.Img[size_t(k)];
            // Checks pointer identity: the record's strips are the very controls the ui holds in
            // PieceImages, which is indexed from 0 by strip.
            EXPECT_EQ(&img, w.ui.PieceImages[size_t(p)][size_t(k - 1)]);
            EXPECT_EQ(&twinImg, w.ui.TwinImages[size_t(p)][size_t(k - 1)]);
            // Record arrays are 1-based, so ImgDX[k] here corresponds to the display row's ImgDX[k
            // - 2]. Strip 1 has no offset.
            const float dx = k == 1 ? 0.0f : float(rec.ImgDX[k]), dy = k == 1 ? 0.0f : float(rec.ImgDY[k]);
            EXPECT_EQ(img.Left(), float(rec.Left) + dx);
            EXPECT_EQ(img.Top(), float(rec.Top) + dy);
            EXPECT_EQ(twinImg.Left(), img.Left());
            EXPECT_EQ(twinImg.Top(), img.Top());
            EXPECT_TRUE(img.Visible());
            EXPECT_FALSE(twinImg.Visible());
            EXPECT_TRUE(img.GetPicture().SameImage(w.ui.ImageList1.ListImage(rec.PicIndex[k])));
            EXPECT_TRUE(twinImg.GetPicture().SameImage(img.GetPicture()));
            const StripPicture& pic = StripPictures()[size_t(rec.PicIndex[k])];
            // On screen a strip is 480 twips per square, against 32 pixels per square in the list.
            EXPECT_EQ(img.Width(), 480.0f * pic.Cols);
            EXPECT_EQ(img.Height(), 480.0f * pic.Rows);
        }
    }
}

TEST_F(Built, RecordsCarryTheirRowAndTwinsCarryNoSquares) {
    for (const DisplayRow& row : DisplayRows()) {
        const PieceOrientation& rec = w.Pedra[row.Piece][row.Orient];
        const PieceOrientation& twin = w.PedraDrag[row.Piece][row.Orient];
        SCOPED_TRACE(testing::Message() << "row " << row.Piece << "." << row.Orient);
        // Each record also stores how many orientations its piece has.
        EXPECT_EQ(rec.NOrient, kOrientCount[row.Piece]);
        EXPECT_EQ(twin.NOrient, rec.NOrient);
        EXPECT_EQ(twin.NImages, rec.NImages);
        EXPECT_EQ(rec.PivotX, row.PivotX);
        EXPECT_EQ(twin.PivotY, row.PivotY);
        for (int k = 1; k <= rec.NImages; ++k) {
            EXPECT_EQ(rec.PicIndex[k], row.PicIndex[k - 1]);
            EXPECT_EQ(twin.PicIndex[k], rec.PicIndex[k]);
            // All records of a piece share its strips.
            EXPECT_EQ(rec.Img[size_t(k)], w.Pedra[row.Piece][1].Img[size_t(k)]);
            EXPECT_EQ(twin.Img[size_t(k)], w.PedraDrag[row.Piece][1].Img[size_t(k)]);
        }
        for (int k = 2; k <= rec.NImages; ++k) {
            EXPECT_EQ(twin.ImgDX[k], rec.ImgDX[k]);
            EXPECT_EQ(twin.ImgDY[k], rec.ImgDY[k]);
        }
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(rec.CellDX[i], row.CellDX[i - 1]);
            EXPECT_EQ(rec.CellDY[i], row.CellDY[i - 1]);
            // Twins keep their pictures and offsets but carry no square offsets, so all four stay
            // zero.
            EXPECT_EQ(twin.CellDX[i], 0);
            EXPECT_EQ(twin.CellDY[i], 0);
        }
        if (row.Orient > 1) {
            // Only orientation 1 is placed by the build. The other records keep Left and Top at
            // zero until a turn fills them.
            EXPECT_EQ(rec.Left, 0);
            EXPECT_EQ(rec.Top, 0);
            EXPECT_EQ(rec.OffBoard, kFalse);
        }
    }
}

bool AllZero(const PieceOrientation& r) {
    // Compares each field against a value-initialised record. ImgDX, ImgDY and PicIndex hold 4
    // entries, while CellDX and CellDY hold 5 because they are used from index 1.
    const PieceOrientation zero{};
    return r.NImages == 0 && r.Img == zero.Img && r.Left == 0 && r.Top == 0 && r.PivotX == 0 &&
           r.PivotY == 0 && r.NOrient == 0 && r.OffBoard == 0 &&
           std::equal(r.ImgDX, r.ImgDX + 4, zero.ImgDX) && std::equal(r.ImgDY, r.ImgDY + 4, zero.ImgDY) &&
           std::equal(r.PicIndex, r.PicIndex + 4, zero.PicIndex) &&
           std::equal(r.CellDX, r.CellDX + 5, zero.CellDX) && std::equal(r.CellDY, r.CellDY + 5, zero.CellDY);
}

TEST_F(Built, ElementsBeyondAPieceOrientationsStayZero) {
    int zero = 0;
    for (int p = 1; p <= 12; ++p)
        for (int o = kOrientCount[p] + 1; o <= 8; ++o) {
            EXPECT_TRUE(AllZero(w.Pedra[p][o])) << p << "." << o;
            EXPECT_TRUE(AllZero(w.PedraDrag[p][o])) << p << "." << o;
            ++zero;
        }
    // 33 unused slots out of 12 * 8 leaves 63 records in use in each array.
    EXPECT_EQ(zero, 33);
}

// ----- The picture procedures -----------------------------------------------------------------

TEST_F(Built, MovePieceRoundsTheExactSumHalvesToEven) {
    // MovePiece sets Left and Top to GrabDX + x rounded half to even. For example, 1000 + 1.5 =
    // 1001.5 gives 1002, 1000 + 0.5 gives 1000, -1000 + 0.5 gives -1000, and 1200.5 - 200 = 1000.5
    // gives 1000.
    struct Case {
        float grab, x;
        int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {0, 360, 360},         {1000, 0.5f, 1000},  {1000, 1.5f, 1002},   {0, -0.5f, 0},    {2, 0.25f, 2},
        {-1000, 0.5f, -1000},  {1200.5f, -200, 1000},
        // The sum is not rounded to single precision first: 1000.50000006 goes up, although the same
        // sum in single precision would be 1000.5 and go down.
        {1000, 0.50000006f, 1001},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Piece 4 has a second strip, so the test can also see strip 2 follow at Left + ImgDX[2].
        PieceOrientation& rec = w.Pedra[4][1];
        w.GrabDX = c.grab;
        w.GrabDY = c.grab;
        // The same value is passed for x and y, with equal grabs, so Left and Top share one
        // expected value.
        w.MovePiece(rec, c.x, c.x);
        EXPECT_EQ(rec.Left, c.expected) << c.grab << " + " << c.x;
        EXPECT_EQ(rec.Top, c.expected) << c.grab << " + " << c.x;
        EXPECT_EQ(rec.Img[1]->Left(), float(c.expected));
        EXPECT_EQ(rec.Img[2]->Left(), float(c.expected + rec.ImgDX[2]));
        EXPECT_EQ(rec.Img[2]->Top(), float(c.expected + rec.ImgDY[2]));
    }
}

TEST_F(Built, TurnPieceWithACopyOfItselfOnlyReloadsAndPlaces) {
    PieceOrientation& rec = w.Pedra[6][1];
    // Moves strip 2 away first, so the check below shows that TurnPiece puts every strip back in
    // place.
    rec.Img[2]->Move(0, 0);
    PieceOrientation copy = rec;
    w.TurnPiece(rec, copy);
    // 8835 and 1005 are piece 6's layout place, so a turn onto identical data keeps the place.
    EXPECT_EQ(rec.Left, 8835);
    EXPECT_EQ(rec.Top, 1005);
    EXPECT_EQ(rec.Img[2]->Left(), float(8835 + rec.ImgDX[2]));
    EXPECT_EQ(rec.Img[2]->Top(), float(1005 + rec.ImgDY[2]));
}

// A turn keeps the centre of the bounding box: a piece on the grid stays on it, except where the box
// changes between an odd and an even number of squares across (U at every turn, P at four).
TEST_F(Built, TurnsMoveByWholeSquaresExceptTheHalfSquareTurnsOfUAndP) {
    // Lists the (piece, from-orientation) pairs whose turn shifts the piece by an odd number of
    // half squares.
    const std::set<std::pair<int, int>> halfSquare = {{1, 1},  {1, 2},  {1, 3},  {1, 4},
                                                      {11, 2}, {11, 4}, {11, 6}, {11, 8}};
    for (int p = 1; p <= 12; ++p) {
        const int n = kOrientCount[p];
        for (int o = 1; o <= n; ++o) {
            // Cycles through the orientations and wraps the last back to 1. With n = 4,
            // orientation 4 goes to 1.
            const int next = o % n + 1;
            PieceOrientation copy = w.Pedra[p][o];
            // 4800 and 2880 are whole squares (10 and 6 squares of 480), so whole-square moves
            // keep the piece on the grid.
            copy.Left = 4800;
            copy.Top = 2880;
            w.TurnPiece(w.Pedra[p][next], copy);
            const int32_t dx = w.Pedra[p][next].Left - copy.Left, dy = w.Pedra[p][next].Top - copy.Top;
            SCOPED_TRACE(testing::Message() << "piece " << p << " from " << o << " to " << next);
            if (halfSquare.count({p, o})) {
                // abs is needed because % on a negative int keeps the sign, so -240 % 480 is -240.
                EXPECT_EQ(std::abs(dx) % 480, 240);
                EXPECT_EQ(std::abs(dy) % 480, 240);
            } else {
                EXPECT_EQ(dx % 480, 0);
                EXPECT_EQ(dy % 480, 0);
            }
            EXPECT_EQ(w.Pedra[p][next].Img[1]->Left(), float(w.Pedra[p][next].Left));
        }
    }
    struct Known {
        int piece;
        int32_t dx, dy;
    };
    // Pins exact shifts for two turns from orientation 1 to 2 at the layout place: piece 1 moves
    // by half a square across and piece 3 by whole squares.
    for (Known k : {Known{1, -240, 720}, Known{3, -960, 960}}) {
        PieceOrientation copy = w.Pedra[k.piece][1];
        w.TurnPiece(w.Pedra[k.piece][2], copy);
        EXPECT_EQ(w.Pedra[k.piece][2].Left - copy.Left, k.dx) << "piece " << k.piece;
        EXPECT_EQ(w.Pedra[k.piece][2].Top - copy.Top, k.dy) << "piece " << k.piece;
    }
}

TEST_F(Built, TurningLoadsTheNewPicturesIntoTheSameStrips) {
    PieceOrientation copy = w.Pedra[1][1];
    PieceOrientation& rec = w.Pedra[1][2];
    // Piece 1 has three strips, so the loop below covers all of them.
    w.TurnPiece(rec, copy);
    for (int k = 1; k <= 3; ++k) {
        // The new record takes over the old strip controls rather than other ones.
        EXPECT_EQ(rec.Img[size_t(k)], copy.Img[size_t(k)]);
        EXPECT_TRUE(rec.Img[size_t(k)]->GetPicture().SameImage(w.ui.ImageList1.ListImage(rec.PicIndex[k])));
    }
    EXPECT_EQ(rec.Img[1]->Width(), 3 * 480.0f);  // "1d1", lying
}

TEST_F(Built, LoadPiecePicturesLeavesStripOneInPlace) {
    PieceOrientation& rec = w.Pedra[7][2];
    // Moves the record's place without touching strip 1, to show that LoadPiecePictures reads Left
    // and Top only for strips 2 and 3.
    rec.Left = 100;
    rec.Top = 200;
    const float left = rec.Img[1]->Left(), top = rec.Img[1]->Top();
    w.LoadPiecePictures(rec);
    EXPECT_EQ(rec.Img[1]->Left(), left);
    EXPECT_EQ(rec.Img[1]->Top(), top);
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(rec.Img[size_t(k)]->Left(), float(100 + rec.ImgDX[k]));
        EXPECT_EQ(rec.Img[size_t(k)]->Top(), float(200 + rec.ImgDY[k]));
    }
}

// Gives a control's index in the form's stacking order. It returns the count of controls if the
// control is not found.
int StackPosition(tk::Form& form, const tk::Control* control) {
    const auto controls = form.Controls();
    return int(std::find(controls.begin(), controls.end(), control) - controls.begin());
}

TEST_F(Built, PieceToFrontLeavesTheLastStripOnTop) {
    // Covers pieces with different strip counts, including the overlapping cross.
    for (int p : {2, 6, 3}) {
        PieceOrientation& rec = w.Pedra[p][1];
        w.PieceToFront(rec);
        const int n = rec.NImages;
        int topMost = -1;  // the last lightweight control: they come before the windowed ones
        const auto controls = w.form().Controls();
        for (size_t i = 0; i < controls.size(); ++i)
            if (!controls[i]->IsWindowed()) topMost = int(i);
        // The last strip must be the topmost lightweight control, and the earlier strips must
        // stack below it in order.
        EXPECT_EQ(StackPosition(w.form(), rec.Img[size_t(n)]), topMost) << "piece " << p;
        for (int k = 1; k < n; ++k)
            EXPECT_LT(StackPosition(w.form(), rec.Img[size_t(k)]),
                      StackPosition(w.form(), rec.Img[size_t(k + 1)]));
    }
}

TEST_F(Built, ProceduresOnARecordWithoutStripsDoNothing) {
    // Piece 2 has a single orientation, so this slot is an all-zero record with NImages 0.
    PieceOrientation& empty = w.Pedra[2][2];
    const auto before = w.form().Controls();
    w.SetPieceVisible(empty, kFalse);
    w.PieceToFront(empty);
    EXPECT_EQ(w.form().Controls(), before);
    // Piece 2's real strips must keep their visibility.
    EXPECT_TRUE(w.Pedra[2][1].Img[1]->Visible());
}

TEST_F(Built, SetPieceVisibleShowsAndHidesEveryStrip) {
    for (Flag vis : {kFalse, kTrue}) {
        // Orientation 3's twin shares its strip controls with orientation 1's twin, so the effect
        // is read through orientation 1. Piece 9 has three strips.
        w.SetPieceVisible(w.PedraDrag[9][3], vis);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.PedraDrag[9][1].Img[size_t(k)]->Visible(), vis != kFalse);
    }
}

// ----- The start layout -------------------------------------------------------------------------

struct StartPlace {
    // The places and orientations after start-up or ArrangePieces. Pieces 3 and 12 start turned,
    // unlike the build's orientation 1.
    int piece, orient;
    int32_t left, top;
};
constexpr StartPlace kStart[] = {
    {1, 1, 360, 570},   {2, 1, 1545, 1050},  {3, 2, 3315, 1050},  {4, 1, 6015, 90},
    {5, 1, 7155, 90},   {6, 1, 8835, 1050},  {7, 1, 10125, 570},  {8, 1, 3100, 6405},
    {9, 1, 4780, 6405}, {10, 1, 6460, 6405}, {11, 1, 8140, 6615}, {12, 3, 9810, 6900},
};

void ExpectAtStart(test_support::OpenBoard& w) {
    for (const StartPlace& s : kStart) {
        SCOPED_TRACE(testing::Message() << "piece " << s.piece);
        EXPECT_EQ(w.PedraOri[s.piece], s.orient);
        const PieceOrientation& rec = w.Pedra[s.piece][s.orient];
        const PieceOrientation& twin = w.PedraDrag[s.piece][s.orient];
        EXPECT_EQ(rec.Left, s.left);
        EXPECT_EQ(rec.Top, s.top);
        EXPECT_EQ(twin.Left, s.left);
        EXPECT_EQ(twin.Top, s.top);
        EXPECT_FALSE(w.Marked(s.piece));
        for (int k = 1; k <= rec.NImages; ++k) {
            const tk::Image& img = *rec.Img[size_t(k)];
            const tk::Image& twinImg = *twin.Img[size_t(k)];
            EXPECT_TRUE(img.Visible());
            EXPECT_FALSE(twinImg.Visible());
            EXPECT_TRUE(img.GetPicture().SameImage(w.ui.ImageList1.ListImage(rec.PicIndex[k])));
            EXPECT_TRUE(twinImg.GetPicture().SameImage(img.GetPicture()));
            const float dx = k == 1 ? 0.0f : float(rec.ImgDX[k]), dy = k == 1 ? 0.0f : float(rec.ImgDY[k]);
            EXPECT_EQ(img.Left(), float(s.left) + dx);
            EXPECT_EQ(img.Top(), float(s.top) + dy);
            EXPECT_EQ(twinImg.Left(), img.Left());
            EXPECT_EQ(twinImg.Top(), img.Top());
        }
    }
    // Start-up and arranging also leave the grab offsets at zero.
    EXPECT_EQ(w.GrabDX, 0.0f);
    EXPECT_EQ(w.GrabDY, 0.0f);
}

TEST(StartLayout, AfterStartUpEveryPieceStandsAtItsStartPlace) {
    test_support::OpenBoard w;
    // Showing the form runs the load, so the pieces are already arranged when checked.
    w.form().Show();
    ExpectAtStart(w);
    EXPECT_EQ(w.puzzle.TabAuto.Last, 0);

    // Every piece lies in its own tray compartment, clear of the board and of the other pieces.
    struct Box {
        float l, t, r, b;
    };
    std::vector<Box> boxes;
    for (const StartPlace& s : kStart) {
        const PieceOrientation& rec = w.Pedra[s.piece][s.orient];
        // The box starts inverted, so the first strip sets every side.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (int k = 1; k <= rec.NImages; ++k) {
            const tk::Image& img = *rec.Img[size_t(k)];
            box = {std::min(box.l, img.Left()), std::min(box.t, img.Top()),
                   std::max(box.r, img.Left() + img.Width()), std::max(box.b, img.Top() + img.Height())};
        }
        // Pieces 1 to 7 lie in the top tray and pieces 8 to 12 in the bottom one, with bounds in
        // twips.
        const bool top = s.piece <= 7;
        EXPECT_TRUE(top ? box.b <= 2085 : box.t >= 5940 && box.b <= 7965) << "piece " << s.piece;
        EXPECT_TRUE(box.l >= 120 && box.r <= 11820) << "piece " << s.piece;
        boxes.push_back(box);
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            // Two boxes are apart when one lies wholly to a side of the other. Touching edges
            // count as apart.
            const bool apart = boxes[i].r <= boxes[j].l || boxes[j].r <= boxes[i].l ||
                               boxes[i].b <= boxes[j].t || boxes[j].b <= boxes[i].t;
            EXPECT_TRUE(apart) << "pieces " << i + 1 << " and " << j + 1;
        }

    // The snapshot is written only when the build-directory variable is set.
    if (const auto dir = test_support::BuildDirVariable()) {
        EXPECT_TRUE(w.form().Snapshot().SavePng(*dir + "/pieces.png"));
    }
}

TEST(StartLayout, APieceLeftInAnotherOrientationComesBackInItsStartOrientation) {
    test_support::OpenBoard w;
    w.FormLoad();
    struct Turned {
        int piece, orient;
    };
    for (Turned t : {Turned{1, 4}, Turned{3, 1}, Turned{4, 6}, Turned{11, 5}, Turned{12, 6}}) {
        // Copies the record now shown, so both the record and its twin turn from the same data.
        PieceOrientation copy = w.Pedra[t.piece][w.PedraOri[t.piece]];
        w.TurnPiece(w.Pedra[t.piece][t.orient], copy);
        // The twin is turned alongside the record, as the shown piece and its drag copy are kept
        // in the same orientation.
        w.TurnPiece(w.PedraDrag[t.piece][t.orient], copy);
        // Piece 3 goes to orientation 1, away from its start orientation 2, so ArrangePieces must
        // also turn pieces back.
        w.PedraOri[t.piece] = int16_t(t.orient);
        // A non-zero grab offset makes the move below land off the grid at Left 5018 (5017.5
        // rounded to even). ExpectAtStart then also checks that the grab is reset.
        w.GrabDX = 17.5f;
        w.MovePiece(w.Pedra[t.piece][t.orient], 5000, 3000);
        // Shows the twin so that arranging must hide it again.
        w.SetPieceVisible(w.PedraDrag[t.piece][t.orient], kTrue);
    }
    w.ArrangePieces();
    ExpectAtStart(w);
}

}  // namespace
}  // namespace tolvane
