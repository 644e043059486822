// The pictures of the window layouts, drawn by code: the same pixels on every run. Each function draws
// its picture once per process and hands out the shared result afterwards. Arguments outside the
// ranges given below yield the empty picture.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/facts.h"
#include "toolkit/toolkit.h"

namespace assets {

// One board square: 480 twips on the window, which make 32 pixels.
constexpr int16_t kCellSize = 480;
constexpr int kCellPx = kCellSize / tk::kTwipsPerPixel;
static_assert(kCellPx * tk::kTwipsPerPixel == kCellSize && kCellPx == 32);

// Which board: the core's four, 0 = 6 x 10, 1 = 5 x 12, 2 = 4 x 15, 3 = 3 x 20.
using tolvane::BoardSize;
using tolvane::k6x10, tolvane::k5x12, tolvane::k4x15, tolvane::k3x20;

// The felt, the icon and the frame bars are drawn in plain memory (tk::PlainDrawing): they may be
// drawn ahead while the application is being built.

// Green felt with a fine diagonal fibre texture, 801 x 577 px (the main window's background).
tk::PlainDrawing Felt();
// 32 x 32, 16 colours: a grey tile, a yellow stepped piece overlapped by a cyan one with a blue
// shadow, a small red checkered triangle in the lower right corner.
tk::PlainDrawing Icon();
// A wooden frame bar of the board: member 0 left, 1 top, 2 bottom, 3 right; 16 px thick, mitred
// ends, lighter outer edge. Horizontal bars are columns x 32 + 34 px long, vertical rows x 32 + 34.
tk::PlainDrawing FrameBar(BoardSize board, int member);
// The solution-count plaque of a board (158 x 207, 126 x 208, 127 x 208, 208 x 98 px).
tk::Picture Plaque(BoardSize board);
// Red italic numeral n (1..12) on felt green, 20 px high.
tk::Picture PieceNumber(int n);
// Where numeral n stands in the window, kNumberPlaces[n - 1]: its top-left corner in pixels from the
// client area's, and its width. Its picture shows the felt that lies there, so it belongs there.
struct NumberPlace {
    int left, top, width;
};
// clang-format off
constexpr std::array<NumberPlace, tolvane::kPieces> kNumberPlaces = {{
    {48, 6, 12}, {144, 6, 14}, {288, 6, 14}, {440, 6, 15}, {520, 6, 16}, {600, 6, 14}, {720, 6, 14},
    {288, 504, 14}, {328, 504, 14}, {484, 448, 27}, {612, 504, 26}, {704, 504, 28}}};
// clang-format on

// Sides of a cell, as bits.
enum Side : unsigned { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };
// A hand-play picture strip of cols x rows yellow cells (32 px each) with a grey checkered fill,
// outlined in black and grey along every side except those listed as open: openSides[row * cols + col]
// holds the sides of that cell that meet another strip of the same piece. 4-bit look. An empty
// openSides closes every side; one of another length than cols x rows gives the empty picture.
tk::Picture PieceStrip(int cols, int rows, const std::vector<unsigned>& openSides);
// The search's picture of one orientation: the cells (column, row) counted from the top-left of the
// bounding box, cyan with a checkered fill and a dark outline; the other cells of the box transparent.
tk::Picture OrientationPicture(const std::vector<std::pair<int, int>>& cells);
// A solved 6 x 10 board (yellow pieces with black outlines) in a red-brown wooden frame,
// 346 x 220 px; i = 1 or 2 (two different solutions).
tk::Picture ExampleBoard(int i);
// The solution that ExampleBoard(i) shows: 6 rows of 10 piece letters (F I L N P T U V W X Y Z);
// all rows empty for any other i.
std::array<std::string, 6> ExampleSolution(int i);

// The second window's pictures: a U (64 x 96 px, opening to the left) or an X (96 x 96 px) with a
// dark outline and a fine chequered fill; member 0 and 1 yellow, 2 cyan, 3 pink; white is transparent.
tk::Picture TestWindowPiece(char letter, int member);
// Green textured cloth, 813 x 593 px.
tk::Picture Cloth();

// Every kind of picture above with sample arguments, named; with fresh = true each is drawn anew
// instead of taken from the cache (for checking that drawing is repeatable, and for contact sheets).
struct NamedPicture {
    std::string name;
    tk::Picture picture;
};
std::vector<NamedPicture> Catalogue(bool fresh);

}  // namespace assets
