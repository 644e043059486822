// Marking a piece laid by hand on the board, and taking it off again; the hidden occupancy view
// Picture1 keeps one printed mark per occupied square.
#include <cmath>

#include "board/board_and_pieces.h"
#include "core/hand_marking.h"
#include "toolkit/numbers.h"

namespace tolvane {

namespace {

void MarkSquare(tk::PictureBox& view, int c, int r) {
    view.SetCurrentX(float(2 * c));
    view.SetCurrentY(float(2 * r));
    view.Print(tk::kSquareMark);
}

// Prints every square's mark in the view's fore colour.
void MarkSquares(tk::PictureBox& view, const PieceSquares& squares) {
    for (const Square& s : squares) MarkSquare(view, s.column, s.row);
}

}  // namespace

// Marks the piece only if rec lies exactly on a grid position and the core takes it there: inside the
// board and on five free squares.
void BoardAndPieces::PutOnBoard(PieceOrientation& rec, int16_t piece) {
    const float qx = float((double(rec.Left) - double(BoardLeft())) / kCellSize);
    const float qy = float((double(rec.Top) - double(BoardTop())) / kCellSize);
    // Far outside any board (beyond the 16-bit range of a column): not on the board.
    if (!(std::fabs(qx) < 32767.0f && std::fabs(qy) < 32767.0f)) return;
    const int16_t col = tk::FloorInt16(qx);
    const int16_t row = tk::FloorInt16(qy);
    if (float(col) != qx || float(row) != qy) return;
    const PieceSquares squares = SquaresAround(col, row, rec.CellDX, rec.CellDY);
    if (!PlaceByHand(puzzle_, piece, squares)) return;
    MarkSquares(*ui_.Picture1, squares);
    Pedra[piece][1].OffBoard = kFalse;
}

// Clears the squares that rec covers; rec must be where the piece was marked. Should a square of rec
// fall outside the storage of Board (rec moved or turned while marked), nothing changes: the piece
// stays marked, so that Board keeps five squares per entry counted in TabAuto.Last.
void BoardAndPieces::TakeOffBoard(PieceOrientation& rec, int16_t piece) {
    if (Pedra[piece][1].OffBoard != kFalse) return;
    const double qx = tk::RoundHalfEven((double(rec.Left) - double(BoardLeft())) / kCellSize);
    const double qy = tk::RoundHalfEven((double(rec.Top) - double(BoardTop())) / kCellSize);
    if (!InBoardStorage(qx, qy)) return;  // also NaN
    const PieceSquares squares = SquaresAround(tk::ToInt16(qx), tk::ToInt16(qy), rec.CellDX, rec.CellDY);
    if (!TakeOffByHand(puzzle_, piece, squares)) return;

    tk::PictureBox& view = *ui_.Picture1;
    const tk::Color saved = view.ForeColor();
    view.SetForeColor(view.BackColor());
    MarkSquares(view, squares);
    view.SetForeColor(saved);
    Pedra[piece][1].OffBoard = kTrue;
}

}  // namespace tolvane
