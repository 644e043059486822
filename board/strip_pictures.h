// The pictures of ImageList1: the piece strips that the display table draws the pieces with.
#pragma once

#include <array>
#include <vector>

#include "board/display_table.h"
#include "toolkit/toolkit.h"

namespace tolvane {

// The 74 hand-play picture strips of ImageList1, in their order, with their keys; each strip is
// outlined along the piece's outer edge and left open where another strip of the piece meets it.
void FillImageList1(tk::ImageList& list);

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
