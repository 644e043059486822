// Pieces placed on the board by hand and taken off again: the one way in which anything but the search
// itself changes the search's state. The hand's entries are the fixed configuration that the search
// starts from, so both operations are refused while the stack holds an entry of the search: a hand
// entry never lies above one of the search's.
#pragma once

#include <array>
#include <cstdint>

#include "core/puzzle.h"

namespace tolvane {

// A square of the board.
struct Square {
    int16_t column;
    int16_t row;
};
using PieceSquares = std::array<Square, 5>;

// Marks the five squares occupied, takes the piece from the search and pushes a hand entry. Refused,
// with nothing changed, unless the piece is free, the stack holds no entry of the search and every
// square lies inside the current board and is free.
bool PlaceByHand(Puzzle& puzzle, int16_t piece, const PieceSquares& squares);

// Frees the five squares of a piece placed by hand, gives the piece back to the search and pops one
// hand entry. Refused, with nothing changed, unless the piece is not free, the stack holds hand
// entries only and every square lies inside the storage of Board and is occupied. The squares may
// lie beyond the current board: a change of board takes the pieces off after the new size is set.
bool TakeOffByHand(Puzzle& puzzle, int16_t piece, const PieceSquares& squares);

// The square (column, row) and the four at the offsets dx[1..4], dy[1..4] from it.
PieceSquares SquaresAround(int16_t column, int16_t row, const int16_t (&dx)[5], const int16_t (&dy)[5]);
// The squares that a search orientation covers with its anchor on (column, row).
inline PieceSquares SquaresOf(const SearchOrientation& shape, int16_t column, int16_t row) {
    return SquaresAround(column, row, shape.CellDX, shape.CellDY);
}

}  // namespace tolvane
