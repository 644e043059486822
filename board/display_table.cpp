// The display table of the twelve pieces: how each orientation is drawn from the strips of
// ImageList1, and the build of Pedra, PedraDrag and PedraOri.
#include "board/display_table.h"

#include <stdexcept>

#include "assets/assets.h"
#include "board/board_window.h"
#include "toolkit/numbers.h"

namespace tolvane {

namespace {

// Piece, orientation, pictures of strips 1..3, strips 2..3 left and top from the reference square,
// turning point, the other four squares. The comment draws the bounding box row by row from the top:
// R the reference square, # another square.
constexpr std::array<DisplayRow, kDisplayRows> kRows{{
    {1, 1, {1, 68, 68}, {480, 480}, {0, 960}, 480, 720, {1, 0, 0, 1}, {0, 1, 2, 2}},  // R#/#./##
    {1, 2, {4, 65, 65}, {0, 960}, {-480, -480}, 720, 0, {0, 1, 2, 2}, {-1, 0, 0, -1}},  // #.#/R##
    {1, 3, {3, 67, 67}, {-480, -480}, {0, 960}, 0, 720, {-1, 0, 0, -1}, {0, 1, 2, 2}},  // #R/.#/##
    {1, 4, {2, 66, 66}, {0, 960}, {480, 480}, 720, 480, {0, 1, 2, 2}, {1, 0, 0, 1}},  // R##/#.#
    {2, 1, {5, 6, 0}, {480, 0}, {-480, 0}, 720, 240, {1, 1, 1, 2}, {0, -1, 1, 0}},  // .#./R##/.#.
    {3, 1, {7, 0, 0}, {0, 0}, {0, 0}, 240, 1200, {0, 0, 0, 0}, {1, 2, 3, 4}},  // R/#/#/#/#
    {3, 2, {8, 0, 0}, {0, 0}, {0, 0}, 1200, 240, {1, 2, 3, 4}, {0, 0, 0, 0}},  // R####
    {4, 1, {9, 68, 0}, {480, 0}, {1440, 0}, 480, 960, {0, 0, 0, 1}, {1, 2, 3, 3}},  // R./#./#./##
    {4, 2, {10, 67, 0}, {-480, 0}, {1440, 0}, 0, 960, {0, 0, 0, -1}, {1, 2, 3, 3}},  // .R/.#/.#/##
    {4, 3, {15, 65, 0}, {1440, 0}, {-480, 0}, 960, 0, {1, 2, 3, 3}, {0, 0, 0, -1}},  // ...#/R###
    {4, 4, {16, 66, 0}, {1440, 0}, {480, 0}, 960, 480, {1, 2, 3, 3}, {0, 0, 0, 1}},  // R###/...#
    {4, 5, {13, 67, 0}, {-480, 0}, {0, 0}, 0, 960, {-1, 0, 0, 0}, {0, 1, 2, 3}},  // #R/.#/.#/.#
    {4, 6, {14, 68, 0}, {480, 0}, {0, 0}, 480, 960, {1, 0, 0, 0}, {0, 1, 2, 3}},  // R#/#./#./#.
    {4, 7, {12, 66, 0}, {0, 0}, {480, 0}, 960, 480, {0, 1, 2, 3}, {1, 0, 0, 0}},  // R###/#...
    {4, 8, {11, 65, 0}, {0, 0}, {-480, 0}, 960, 0, {0, 1, 2, 3}, {-1, 0, 0, 0}},  // #.../R###
    {5, 1, {27, 28, 0}, {480, 0}, {960, 0}, 480, 960, {0, 0, 1, 1}, {1, 2, 2, 3}},  // R./#./##/.#
    {5, 2, {25, 26, 0}, {-480, 0}, {960, 0}, 0, 960, {0, 0, -1, -1}, {1, 2, 2, 3}},  // .R/.#/##/#.
    {5, 3, {21, 22, 0}, {960, 0}, {-480, 0}, 960, 0, {1, 2, 2, 3}, {0, 0, -1, -1}},  // ..##/R##.
    {5, 4, {23, 24, 0}, {960, 0}, {480, 0}, 960, 480, {1, 2, 2, 3}, {0, 0, 1, 1}},  // R##./..##
    {5, 5, {17, 18, 0}, {-480, 0}, {-480, 0}, 0, 480, {-1, -1, 0, 0}, {0, -1, 1, 2}},  // #./#R/.#/.#
    {5, 6, {19, 20, 0}, {480, 0}, {-480, 0}, 480, 480, {1, 1, 0, 0}, {0, -1, 1, 2}},  // .#/R#/#./#.
    {5, 7, {31, 32, 0}, {-480, 0}, {480, 0}, 480, 480, {0, -1, 1, 2}, {1, 1, 0, 0}},  // .R##/##..
    {5, 8, {29, 30, 0}, {-480, 0}, {-480, 0}, 480, 0, {0, -1, 1, 2}, {-1, -1, 0, 0}},  // ##../.R##
    {6, 1, {33, 22, 67}, {0, -480}, {-480, 0}, 240, 240, {-1, 0, 0, 1}, {0, 1, -1, -1}},  // .##/#R./.#.
    {6, 2, {34, 30, 68}, {-480, 480}, {-480, 0}, 240, 240, {1, 0, 0, -1}, {0, 1, -1, -1}},  // ##./.R#/.#.
    {6, 3, {40, 18, 66}, {-480, 0}, {-480, 480}, 240, 240, {1, 0, -1, -1}, {0, 1, 0, -1}},  // #../#R#/.#.
    {6, 4, {39, 26, 65}, {-480, 0}, {0, -480}, 240, 240, {1, 0, -1, -1}, {0, -1, 0, 1}},  // .#./#R#/#..
    {6, 5, {38, 32, 68}, {-480, 480}, {960, 480}, 240, 720, {0, 1, 0, -1}, {1, 1, 2, 2}},  // .R./.##/##.
    {6, 6, {37, 24, 67}, {0, -480}, {960, 480}, 240, 720, {0, -1, 0, 1}, {1, 1, 2, 2}},  // .R./##./.##
    {6, 7, {35, 28, 65}, {960, 480}, {0, -480}, 720, 240, {1, 1, 2, 2}, {0, -1, 0, 1}},  // .#./R##/..#
    {6, 8, {36, 20, 66}, {960, 480}, {-480, 480}, 720, 240, {1, 1, 2, 2}, {0, 1, 0, -1}},  // ..#/R##/.#.
    {7, 1, {18, 24, 72}, {480, 480}, {960, 480}, 720, 720, {0, 1, 1, 2}, {1, 1, 2, 2}},  // R../##./.##
    {7, 2, {32, 20, 71}, {960, 480}, {-960, -480}, 720, -240, {1, 1, 2, 2}, {0, -1, -1, -2}},  // ..#/.##/R#.
    {7, 3, {28, 30, 73}, {-960, -480}, {-480, 0}, -240, 240, {0, -1, -1, -2}, {1, 0, -1, -1}},  // ##./.#R/..#
    {7, 4, {22, 26, 74}, {-480, 0}, {480, 480}, 240, 720, {1, 0, -1, -1}, {0, 1, 1, 2}},  // .R#/##./#..
    {8, 1, {42, 41, 0}, {480, 0}, {480, 0}, 720, 720, {1, 2, 1, 1}, {0, 0, 1, 2}},  // R##/.#./.#.
    {8, 2, {48, 47, 0}, {480, 0}, {480, 0}, 720, 720, {0, 0, 1, 2}, {1, 2, 1, 1}},  // R../###/#..
    {8, 3, {46, 45, 0}, {480, 0}, {-960, 0}, 720, -240, {1, 2, 1, 1}, {0, 0, -1, -2}},  // .#./.#./R##
    {8, 4, {44, 43, 0}, {-960, 0}, {480, 0}, -240, 720, {0, 0, -1, -2}, {1, 2, 1, 1}},  // ..R/###/..#
    {9, 1, {30, 69, 24}, {480, 480}, {480, 960}, 720, 720, {1, 1, 1, 2}, {0, 1, 2, 2}},  // R#./.#./.##
    {9, 2, {22, 69, 32}, {0, -480}, {480, 960}, 240, 720, {1, 0, 0, -1}, {0, 1, 2, 2}},  // .R#/.#./##.
    {9, 3, {26, 70, 20}, {480, 960}, {0, -480}, 720, 240, {0, 1, 2, 2}, {1, 0, 0, -1}},  // ..#/R##/#..
    {9, 4, {18, 70, 28}, {480, 960}, {480, 480}, 720, 720, {0, 1, 2, 2}, {1, 1, 1, 2}},  // R../###/..#
    {10, 1, {27, 47, 0}, {480, 0}, {960, 0}, 720, 720, {0, 0, 1, 2}, {1, 2, 2, 2}},  // R../#../###
    {10, 2, {21, 45, 0}, {960, 0}, {-960, 0}, 720, -240, {1, 2, 2, 2}, {0, 0, -1, -2}},  // ..#/..#/R##
    {10, 3, {17, 43, 0}, {-960, 0}, {0, 0}, -240, 720, {0, 0, -1, -2}, {1, 2, 0, 0}},  // ##R/..#/..#
    {10, 4, {19, 47, 0}, {480, 0}, {0, 0}, 720, 720, {0, 0, 1, 2}, {1, 2, 0, 0}},  // R##/#../#..
    {11, 1, {56, 68, 0}, {960, 0}, {0, 0}, 720, 480, {1, 2, 0, 1}, {0, 0, 1, 1}},  // R##/##.
    {11, 2, {55, 68, 0}, {960, 0}, {480, 0}, 720, 480, {1, 0, 1, 2}, {0, 1, 1, 1}},  // R#./###
    {11, 3, {54, 65, 0}, {0, 0}, {-480, 0}, 480, 240, {0, 1, 0, 1}, {-1, 0, 1, 1}},  // #./R#/##
    {11, 4, {53, 65, 0}, {480, 0}, {-480, 0}, 480, 240, {1, 1, 1, 0}, {0, -1, 1, 1}},  // .#/R#/##
    {11, 5, {52, 67, 0}, {-480, 0}, {0, 0}, 240, 480, {-1, 1, 0, 1}, {0, 0, 1, 1}},  // #R#/.##
    {11, 6, {51, 67, 0}, {-480, 0}, {480, 0}, 240, 480, {1, -1, 0, 1}, {0, 1, 1, 1}},  // .R#/###
    {11, 7, {50, 66, 0}, {0, 0}, {960, 0}, 480, 720, {1, 0, 1, 0}, {0, 1, 1, 2}},  // R#/##/#.
    {11, 8, {49, 66, 0}, {480, 0}, {960, 0}, 480, 720, {1, 0, 1, 1}, {0, 1, 1, 2}},  // R#/##/.#
    {12, 1, {58, 68, 0}, {480, 0}, {480, 0}, 480, 960, {0, 0, 0, 1}, {1, 2, 3, 1}},  // R./##/#./#.
    {12, 2, {57, 67, 0}, {-480, 0}, {480, 0}, 0, 960, {0, 0, 0, -1}, {1, 2, 3, 1}},  // .R/##/.#/.#
    {12, 3, {63, 65, 0}, {480, 0}, {-480, 0}, 960, 0, {1, 2, 3, 1}, {0, 0, 0, -1}},  // .#../R###
    {12, 4, {64, 66, 0}, {480, 0}, {480, 0}, 960, 480, {1, 2, 3, 1}, {0, 0, 0, 1}},  // R###/.#..
    {12, 5, {61, 67, 0}, {-480, 0}, {960, 0}, 0, 960, {0, 0, 0, -1}, {1, 2, 3, 2}},  // .R/.#/##/.#
    {12, 6, {62, 68, 0}, {480, 0}, {960, 0}, 480, 960, {0, 0, 0, 1}, {1, 2, 3, 2}},  // R./#./##/#.
    {12, 7, {60, 66, 0}, {960, 0}, {480, 0}, 960, 480, {1, 2, 3, 2}, {0, 0, 0, 1}},  // R###/..#.
    {12, 8, {59, 65, 0}, {960, 0}, {-480, 0}, 960, 0, {1, 2, 3, 2}, {0, 0, 0, -1}},  // ..#./R###
}};

// Indexed by PicIndex. Entry 0 is a blank, so that 0 can mean no strip. Each entry gives a key and
// two sizes in squares, which InStrip, StripOpenSides and assets::PieceStrip read as Cols and
// Rows. FillImageList1 adds entries 1 onward in this order.
constexpr std::array<StripPicture, kStripPictures + 1> kStrips{{
    {"", 0, 0},
    {"1a1", 1, 3}, {"1b1", 3, 1}, {"1c1", 1, 3}, {"1d1", 3, 1},
    {"2_1", 3, 1}, {"2_2", 1, 3},
    {"3a", 1, 5}, {"3b", 5, 1},
    {"4a1", 1, 4}, {"4b1", 1, 4}, {"4c1", 4, 1}, {"4d1", 4, 1},
    {"4e1", 1, 4}, {"4f1", 1, 4}, {"4g1", 4, 1}, {"4h1", 4, 1},
    {"5a1", 1, 3}, {"5a2", 1, 2}, {"5b1", 1, 3}, {"5b2", 1, 2},
    {"5c1", 3, 1}, {"5c2", 2, 1}, {"5d1", 3, 1}, {"5d2", 2, 1},
    {"5e1", 1, 3}, {"5e2", 1, 2}, {"5f1", 1, 3}, {"5f2", 1, 2},
    {"5g1", 3, 1}, {"5g2", 2, 1}, {"5h1", 3, 1}, {"5h2", 2, 1},
    {"6a1", 1, 2}, {"6b1", 1, 2}, {"6c1", 2, 1}, {"6d1", 2, 1},
    {"6e1", 1, 2}, {"6f1", 1, 2}, {"6g1", 2, 1}, {"6h1", 2, 1},
    {"8a1", 1, 2}, {"8a2", 3, 1}, {"8b1", 2, 1}, {"8b2", 1, 3},
    {"8c1", 1, 2}, {"8c2", 3, 1}, {"8d1", 2, 1}, {"8d2", 1, 3},
    {"11a1", 2, 2}, {"11b1", 2, 2}, {"11c1", 2, 2}, {"11d1", 2, 2},
    {"11e1", 2, 2}, {"11f1", 2, 2}, {"11g1", 2, 2}, {"11h1", 2, 2},
    {"12a1", 1, 4}, {"12b1", 1, 4}, {"12c1", 4, 1}, {"12d1", 4, 1},
    {"12e1", 1, 4}, {"12f1", 1, 4}, {"12g1", 4, 1}, {"12h1", 4, 1},
    {"pent_b", 1, 1}, {"pent_c", 1, 1}, {"pent_d", 1, 1}, {"pent_e", 1, 1}, {"pent_bc", 1, 1},
    {"pent_de", 1, 1}, {"pent_bd", 1, 1}, {"pent_be", 1, 1}, {"pent_cd", 1, 1}, {"pent_ce", 1, 1},
}};

// A square position counted in whole squares, with x to the right and y downward from the
// reference square.
struct Square {
    int x, y;
};

// The top-left square of strip k (1-based) of a row, in squares from the reference square.
Square StripOrigin(const DisplayRow& row, int k) {
    // Strip 1 always starts on the reference square. Strips 2 and 3 take their offsets from the
    // row's entries 0 and 1, converted by integer division, so an offset that is not a multiple of
    // kCellSize is truncated toward zero.
    if (k == 1) return {0, 0};
    return {row.ImgDX[k - 2] / kCellSize, row.ImgDY[k - 2] / kCellSize};
}

// Tests whether square (x, y) lies in strip k's rectangle, which is Cols squares wide and Rows
// high from the strip's origin, its far edges excluded.
bool InStrip(const DisplayRow& row, int k, int x, int y) {
    const StripPicture& pic = kStrips[row.PicIndex[k - 1]];
    const Square o = StripOrigin(row, k);
    return x >= o.x && x < o.x + pic.Cols && y >= o.y && y < o.y + pic.Rows;
}

// The reference square belongs to every orientation without being listed; the other four come from
// CellDX/CellDY. For piece 1's first row the squares are (0, 0), (1, 0), (0, 1), (0, 2) and (1,
// 2), the R#/#./## of its drawing.
bool InPiece(const DisplayRow& row, int x, int y) {
    if (x == 0 && y == 0) return true;
    for (int i = 0; i < 4; ++i)
        if (row.CellDX[i] == x && row.CellDY[i] == y) return true;
    return false;
}

// Counts the leading non-zero pictures, at most three: {5, 6, 0} gives 2 and {7, 0, 0} gives 1. A
// zero ends the count even if a later entry is set.
int StripCount(const DisplayRow& row) {
    int n = 0;
    while (n < 3 && row.PicIndex[n] != 0) ++n;
    return n;
}

}  // namespace

// Read-only access to the rows, which BuildDisplayTable walks in order.
const std::array<DisplayRow, kDisplayRows>& DisplayRows() { return kRows; }

// Includes the blank entry 0, so callers index it by PicIndex directly.
const std::array<StripPicture, kStripPictures + 1>& StripPictures() { return kStrips; }

// Returns one mask per square of strip k, row by row at index r * Cols + c. A side is marked when
// its neighbour belongs to the piece but lies in another strip, that is, where this strip joins
// the rest of the piece. For piece 1's first row, strip 2 is the 1 x 1 picture 68 on the # right
// of R; its left neighbour R is in the piece but in strip 1, so its single mask is kLeft.
std::vector<unsigned> StripOpenSides(const DisplayRow& row, int k) {
    const StripPicture& pic = kStrips[row.PicIndex[k - 1]];
    const Square o = StripOrigin(row, k);
    struct Neighbour {
        int dx, dy;
        unsigned side;
    };
    // Offsets in squares, each paired with the side bit it sets; y grows downward, so dy -1 is the
    // top.
    constexpr Neighbour kNeighbours[] = {
        {0, -1, assets::kTop}, {0, 1, assets::kBottom}, {-1, 0, assets::kLeft}, {1, 0, assets::kRight}};
    std::vector<unsigned> open(size_t(pic.Cols) * size_t(pic.Rows), 0u);
    for (int r = 0; r < pic.Rows; ++r) {
        for (int c = 0; c < pic.Cols; ++c) {
            for (const Neighbour& nb : kNeighbours) {
                const int x = o.x + c + nb.dx, y = o.y + r + nb.dy;
                // Masks are combined with OR, so a square joined on two sides carries both bits.
                if (InPiece(row, x, y) && !InStrip(row, k, x, y)) open[size_t(r * pic.Cols + c)] |= nb.side;
            }
        }
    }
    return open;
}

// Uses the first row and strip, in table order, whose picture is picIndex, so a picture shared by
// several rows gets the joins of its first use. A picture no row uses gets all-zero masks sized
// from its entry. Index 0 matches no strip, since StripCount stops at a zero, and yields an empty
// vector; an index past the table makes at() throw out_of_range.
std::vector<unsigned> StripOpenSides(int picIndex) {
    for (const DisplayRow& row : kRows)
        for (int k = 1; k <= StripCount(row); ++k)
            if (row.PicIndex[k - 1] == picIndex) return StripOpenSides(row, k);
    const StripPicture& pic = kStrips.at(size_t(picIndex));
    return std::vector<unsigned>(size_t(pic.Cols) * size_t(pic.Rows), 0u);
}

// Each picture is drawn by assets::PieceStrip with its open sides and added under its key in index
// order, so if the list starts empty, position i holds the picture a row names with PicIndex i.
void FillImageList1(tk::ImageList& list) {
    for (int i = 1; i <= kStripPictures; ++i) {
        const StripPicture& pic = kStrips[size_t(i)];
        list.Add(assets::PieceStrip(pic.Cols, pic.Rows, StripOpenSides(i)), pic.Key);
    }
}

// Fills Pedra and PedraDrag piece by piece with a single cursor over the rows, so the table must
// run in piece order and, within a piece, in the order of the right-click cycle. A mismatch throws
// logic_error, and too few rows make at() throw out_of_range.
void BoardWindow::BuildDisplayTable() {
    const auto& rows = DisplayRows();
    size_t next = 0;
    for (int p = 1; p <= kPieces; ++p) {
        const int16_t n = kStripCount[p];
        const int16_t nOrient = kOrientCount[p];
        PedraOri[p] = 1;
        // PedraOri starts every piece at orientation 1, and only that record carries the OffBoard
        // flag.
        Pedra[p][1].OffBoard = kTrue;
        for (int o = 1; o <= nOrient; ++o) {
            for (int k = 1; k <= n; ++k) {
                // All orientations of a piece share the same strip images, and PedraDrag shares
                // the twin images, so a change of orientation reloads pictures into the same
                // controls. at() throws if the window holds fewer images than kStripCount gives.
                Pedra[p][o].Img[size_t(k)] = ui.PieceImages[size_t(p)].at(size_t(k - 1));
                PedraDrag[p][o].Img[size_t(k)] = ui.TwinImages[size_t(p)].at(size_t(k - 1));
            }
            Pedra[p][o].NImages = PedraDrag[p][o].NImages = n;
            Pedra[p][o].NOrient = PedraDrag[p][o].NOrient = nOrient;
        }
        for (int o = 1; o <= nOrient; ++o) {
            const DisplayRow& row = rows.at(next++);
            if (row.Piece != p || row.Orient != o) throw std::logic_error("display table out of order");
            PieceOrientation& rec = Pedra[p][o];
            for (int k = 1; k <= n; ++k) rec.PicIndex[k] = row.PicIndex[k - 1];
            // Record arrays are 1-based and row arrays 0-based, and the offsets start at strip 2,
            // hence row index k - 2. With three strips, piece 1's first row gives PicIndex 1, 68,
            // 68, ImgDX[2..3] = 480, 480 and ImgDY[2..3] = 0, 960.
            for (int k = 2; k <= n; ++k) {
                rec.ImgDX[k] = row.ImgDX[k - 2];
                rec.ImgDY[k] = row.ImgDY[k - 2];
            }
            rec.PivotX = row.PivotX;
            rec.PivotY = row.PivotY;
            for (int i = 1; i <= 4; ++i) {
                rec.CellDX[i] = row.CellDX[i - 1];
                rec.CellDY[i] = row.CellDY[i - 1];
            }
            // Only orientation 1 gets a place, read from the design position of the piece's first
            // strip image.
            if (o == 1) {
                rec.Left = tk::ToInt32(rec.Img[1]->Left());
                rec.Top = tk::ToInt32(rec.Img[1]->Top());
            }
        }
        // The twin starts where the piece stands.
        PedraDrag[p][1].Left = Pedra[p][1].Left;
        PedraDrag[p][1].Top = Pedra[p][1].Top;
        // Twins copy the strip offsets, the pivot and the pictures, but not CellDX/CellDY.
        for (int o = 1; o <= nOrient; ++o) {
            PieceOrientation& twin = PedraDrag[p][o];
            const PieceOrientation& rec = Pedra[p][o];
            for (int k = 2; k <= n; ++k) {
                twin.ImgDX[k] = rec.ImgDX[k];
                twin.ImgDY[k] = rec.ImgDY[k];
            }
            twin.PivotX = rec.PivotX;
            twin.PivotY = rec.PivotY;
            for (int k = 1; k <= n; ++k) twin.PicIndex[k] = rec.PicIndex[k];
        }
        // Only orientation 1 is drawn now: the piece's pictures load and show, while the twin's
        // pictures load, its strips are laid out around its place and it stays hidden.
        LoadPiecePictures(Pedra[p][1]);
        SetPieceVisible(Pedra[p][1], kTrue);
        LoadPiecePictures(PedraDrag[p][1]);
        PlaceImages(PedraDrag[p][1]);
        SetPieceVisible(PedraDrag[p][1], kFalse);
    }
}

}  // namespace tolvane
