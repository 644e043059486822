// The puzzle's fixed facts, each written here once: the pieces, the four boards, the storage that
// holds any of them, orientations and picture strips per piece. Plain constants, no code to link: the
// pictures use the board sizes without the rest of the core.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tolvane {

constexpr int kPieces = 12;
// The squares of every board: the pieces, of five squares each, fill it exactly.
constexpr int kBoardSquares = 5 * kPieces;
constexpr int kMaxOrient = 8;

// The pieces by their letters, with their numbers: the number is the piece everywhere in the program.
enum PieceName : int16_t {
    kPieceU = 1,
    kPieceX,
    kPieceI,
    kPieceL,
    kPieceN,
    kPieceF,
    kPieceW,
    kPieceT,
    kPieceZ,
    kPieceV,
    kPieceP,
    kPieceY
};
static_assert(kPieceY == kPieces);

// Whether p numbers a piece.
constexpr bool IsPiece(int p) { return p >= 1 && p <= kPieces; }

// The four boards, in the order of the Board menu.
enum BoardSize : int { k6x10 = 0, k5x12 = 1, k4x15 = 2, k3x20 = 3 };
constexpr int kBoardSizes = 4;

struct BoardDimensions {
    const char* name;  // rows x columns, as "6x10"
    int16_t columns;
    int16_t rows;
    constexpr int16_t MaxCol() const { return int16_t(columns - 1); }
    constexpr int16_t MaxRow() const { return int16_t(rows - 1); }
};

// Indexed by BoardSize.
// clang-format off
constexpr std::array<BoardDimensions, kBoardSizes> kBoardDimensions{{
    {"6x10", 10, 6},
    {"5x12", 12, 5},
    {"4x15", 15, 4},
    {"3x20", 20, 3},
}};
// clang-format on

constexpr const BoardDimensions& Dimensions(BoardSize board) { return kBoardDimensions[std::size_t(board)]; }

// The storage of the occupancy grid: wide enough for the widest board (3 x 20), tall enough for the
// tallest (6 x 10).
constexpr int kBoardColumns = Dimensions(k3x20).columns;
constexpr int kBoardRows = Dimensions(k6x10).rows;
// Every board fits the storage and holds the pieces exactly.
static_assert([] {
    for (const BoardDimensions& b : kBoardDimensions)
        if (b.columns > kBoardColumns || b.rows > kBoardRows || b.columns * b.rows != kBoardSquares)
            return false;
    return true;
}());

// Whether square (column, row) lies inside that storage, whatever the current board. Whole numbers of
// any type; a NaN lies outside.
template <typename Number>
constexpr bool InBoardStorage(Number column, Number row) {
    return column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows;
}

// Orientations per piece (the search's NOrient) and picture strips per piece (hand play), 1-based by
// piece; element 0 is unused.
constexpr int16_t kOrientCount[kPieces + 1] = {0, 4, 1, 2, 8, 8, 8, 4, 4, 4, 4, 8, 8};
constexpr int16_t kStripCount[kPieces + 1] = {0, 3, 2, 1, 2, 2, 3, 3, 2, 3, 2, 2, 2};
// All orientations of all pieces: 63.
constexpr int kOrientations = [] {
    int n = 0;
    for (int p = 1; p <= kPieces; ++p) n += kOrientCount[p];
    return n;
}();

}  // namespace tolvane
