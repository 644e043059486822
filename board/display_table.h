// The display table of the piece orientations as data.
#pragma once

#include <array>
#include <cstdint>

#include "core/facts.h"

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
constexpr int kDisplayRows = kOrientations;
// The 63 rows, piece by piece, each piece's orientations in the order of the right-click cycle.
const std::array<DisplayRow, kDisplayRows>& DisplayRows();

}  // namespace tolvane
