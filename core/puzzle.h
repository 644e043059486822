// The puzzle state shared by hand play and the search: the occupancy grid, the board size, the
// search's piece tables and the placement stack. Plain C++, no window code: the search engine, its
// tests and the benchmark use it without any window.
//
// Piece numbers (1 to 12 = U, X, I, L, N, F, W, T, Z, V, P, Y), orientation numbers (1 to NOrient) and
// stack entries (1 to 12) are 1-based, as everywhere in the program; element 0 of those tables is
// unused. Flags are 16-bit integers, -1 true and 0 false.
#pragma once

#include <cstdint>

#include "core/facts.h"

namespace tolvane {

using Flag = int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

// The search's record of one piece.
struct SearchPiece {
    Flag Free;            // on the board neither by hand nor by the search
    int16_t NOrient;      // kOrientCount of the piece
    int16_t TriedOrient;  // the search resumes this piece at TriedOrient + 1
};

// The search's record of one orientation: the four other squares from the anchor (the first square
// in column order), the picture number and the picture's top-left corner from the anchor.
struct SearchOrientation {
    int16_t CellDX[5];  // 1..4
    int16_t CellDY[5];  // 1..4
    int16_t ImgNum;     // 1..63
    int16_t MinDX;
    int16_t MinDY;
};

// The placement stack: entries 1..Last in the order of placement, hand entries below search entries;
// one entry a piece, and one depth more than entries.
struct PlacementTable {
    int16_t Last;                 // 0..12
    Flag Auto[kPieces + 1];       // 1..12: placed by the search
    int16_t PN[kPieces + 1];      // piece
    int16_t PPos[kPieces + 1];    // orientation
    int16_t Xi[kPieces + 1];      // anchor column
    int16_t Yi[kPieces + 1];      // anchor row
    int16_t JaTest[kPieces + 2];  // 1..13: per depth, the last piece exhausted there
};

struct Puzzle {
    int16_t Board[kBoardColumns][kBoardRows];  // Board[column][row]: 0 free, 1 occupied
    int16_t MaxCol;                            // columns - 1 of the current board
    int16_t MaxRow;                            // rows - 1
    SearchPiece PieceState[kPieces + 1];
    SearchOrientation PieceShape[kPieces + 1][kMaxOrient + 1];
    PlacementTable TabAuto;
    int16_t EmptyRow;  // row of the square FirstEmptyCell last returned; -1 when the board was full
    Flag NoMore;       // the last take-back found nothing placed by the search on top
};

// Whether square (column, row) lies on the current board, and so inside the storage of Board.
inline bool OnBoard(const Puzzle& puzzle, int column, int row) {
    return column >= 0 && column <= puzzle.MaxCol && row >= 0 && row <= puzzle.MaxRow &&
           InBoardStorage(column, row);
}

// Fills PieceState (every piece free, TriedOrient 0, NOrient) and the 63 PieceShape records; the
// entries beyond a piece's NOrient stay zero.
void InitPieceShapes(Puzzle& puzzle);

// Makes the board the current one: its MaxCol and MaxRow. Nothing else changes; the squares beyond it
// keep whatever they hold.
void SelectBoardSize(Puzzle& puzzle, BoardSize board);

// A fresh, all-zero puzzle with a board selected (by default the 6 x 10) and the search tables
// filled: what the engine's tests and the benchmark start from.
Puzzle MakePuzzle(int16_t maxCol = Dimensions(k6x10).MaxCol(), int16_t maxRow = Dimensions(k6x10).MaxRow());

}  // namespace tolvane
