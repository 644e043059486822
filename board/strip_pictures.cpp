// The picture strips of ImageList1: their keys and sizes, the sides where they meet another strip of
// their piece, and the filling of the list.
#include "board/strip_pictures.h"

#include "assets/assets.h"
#include "core/puzzle.h"

namespace tolvane {

namespace {

// clang-format off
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
// clang-format on

struct Square {
    // Column and row in whole squares; negative values are allowed, since a strip may lie left of
    // or above the reference square.
    int x, y;
};

// The top-left square of strip k (1-based) of a row, in squares from the reference square.
Square StripOrigin(const DisplayRow& row, int k) {
    // Strip 1 always starts on the reference square, so it has no stored offset.
    if (k == 1) return {0, 0};
    // The offsets of strip k are stored at k-2 because strip 1 has none; integer division turns
    // them into squares.
    return {row.ImgDX[k - 2] / assets::kCellSize, row.ImgDY[k - 2] / assets::kCellSize};
}

// True when square (x, y) falls inside the rectangle that strip k's picture covers, its width
// being Cols and its height Rows.
bool InStrip(const DisplayRow& row, int k, int x, int y) {
    const StripPicture& pic = kStrips[row.PicIndex[k - 1]];
    const Square o = StripOrigin(row, k);
    return x >= o.x && x < o.x + pic.Cols && y >= o.y && y < o.y + pic.Rows;
}

// A piece is its reference square (0, 0) plus the four squares at CellDX/CellDY, so five squares
// in all.
bool InPiece(const DisplayRow& row, int x, int y) {
    if (x == 0 && y == 0) return true;
    for (int i = 0; i < 4; ++i)
        if (row.CellDX[i] == x && row.CellDY[i] == y) return true;
    return false;
}

// Strips are the leading nonzero PicIndex entries; counting stops at the first zero or after
// three.
int StripCount(const DisplayRow& row) {
    int n = 0;
    while (n < 3 && row.PicIndex[n] != 0) ++n;
    return n;
}

}  // namespace

const std::array<StripPicture, kStripPictures + 1>& StripPictures() { return kStrips; }

// One bit set per side of each square of strip k where the piece continues into another strip. The
// result is row-major, r * Cols + c. For example, in a one-column, two-row strip at (0, 0) whose
// piece also holds (1, 0), entry 0 gets kRight.
std::vector<unsigned> StripOpenSides(const DisplayRow& row, int k) {
    const StripPicture& pic = kStrips[row.PicIndex[k - 1]];
    const Square o = StripOrigin(row, k);
    struct Neighbour {
        int dx, dy;
        unsigned side;
    };
    constexpr Neighbour kNeighbours[] = {
        {0, -1, assets::kTop}, {0, 1, assets::kBottom}, {-1, 0, assets::kLeft}, {1, 0, assets::kRight}};
    std::vector<unsigned> open(size_t(pic.Cols) * size_t(pic.Rows), 0u);
    for (int r = 0; r < pic.Rows; ++r) {
        for (int c = 0; c < pic.Cols; ++c) {
            for (const Neighbour& nb : kNeighbours) {
                const int x = o.x + c + nb.dx, y = o.y + r + nb.dy;
                if (InPiece(row, x, y) && !InStrip(row, k, x, y)) open[size_t(r * pic.Cols + c)] |= nb.side;
            }
        }
    }
    return open;
}

// Uses the first display row and strip showing this picture. If none shows it, the result has no
// open sides; kStrips.at throws for an index past the table.
std::vector<unsigned> StripOpenSides(int picIndex) {
    for (const DisplayRow& row : DisplayRows())
        for (int k = 1; k <= StripCount(row); ++k)
            if (row.PicIndex[k - 1] == picIndex) return StripOpenSides(row, k);
    const StripPicture& pic = kStrips.at(size_t(picIndex));
    return std::vector<unsigned>(size_t(pic.Cols) * size_t(pic.Rows), 0u);
}

// Pictures are added in table order from 1, so their order in the list follows kStrips, each under
// its own key.
void FillImageList1(tk::ImageList& list) {
    for (int i = 1; i <= kStripPictures; ++i) {
        const StripPicture& pic = kStrips[size_t(i)];
        list.Add(assets::PieceStrip(pic.Cols, pic.Rows, StripOpenSides(i)), pic.Key);
    }
}

}  // namespace tolvane
