// The display table of the piece orientations as data.
#pragma once

#include <array>
#include <cstdint>

namespace tolvane {

// One row of the display table: how orientation Orient of piece Piece is drawn. PicIndex holds the
// pictures of strips 1..3 (0 past the piece's strips), ImgDX/ImgDY the places of strips 2 and 3 from
// the reference square (the top-left square of strip 1), CellDX/CellDY the four other squares.
struct DisplayRow {
    int16_t Piece;
    int16_t Orient;
    int16_t PicIndex[3];
    int32_t ImgDX[2];  // strips 2, 3
    int32_t ImgDY[2];
    int32_t PivotX;
    int32_t PivotY;
    int16_t CellDX[4];
    int16_t CellDY[4];
};
constexpr int kDisplayRows = 63;
// The 63 rows, piece by piece, each piece's orientations in the order of the right-click cycle.
const std::array<DisplayRow, kDisplayRows>& DisplayRows();

// Strips per piece and orientations per piece, 1-based by piece.
constexpr int16_t kPieceImages[13] = {0, 3, 2, 1, 2, 2, 3, 3, 2, 3, 2, 2, 2};
constexpr int16_t kPieceOrients[13] = {0, 4, 1, 2, 8, 8, 8, 4, 4, 4, 4, 8, 8};

}  // namespace tolvane
