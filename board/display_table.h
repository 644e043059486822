// The display table of the piece orientations as data, and the pictures of ImageList1 that it uses.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/facts.h"
#include "toolkit/toolkit.h"

namespace tolvane {

// The 74 hand-play picture strips of ImageList1, in their order, with their keys; each strip is
// outlined along the piece's outer edge and left open where another strip of the piece meets it.
void FillImageList1(tk::ImageList& list);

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

// A picture of ImageList1: its key and its size in squares.
struct StripPicture {
    const char* Key;
    int16_t Cols;
    int16_t Rows;
};
constexpr int kStripPictures = 74;
// 1-based: element i describes picture i; element 0 is empty.
const std::array<StripPicture, kStripPictures + 1>& StripPictures();

// The sides (assets::Side bits) of each square of picture picIndex, row by row, that meet another
// strip of the same piece, as the first row of the table that uses the picture lays it out.
std::vector<unsigned> StripOpenSides(int picIndex);
// The same, for the strip k (1-based) of one row.
std::vector<unsigned> StripOpenSides(const DisplayRow& row, int k);

}  // namespace tolvane
