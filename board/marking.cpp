// Marking a piece laid by hand on the board, and taking it off again; the hidden occupancy view
// Picture1 keeps one printed mark per occupied square.
#include <cmath>

#include "board/board_window.h"
#include "toolkit/numbers.h"

namespace tolvane {

namespace {

void MarkSquare(tk::PictureBox& view, int c, int r) {
    view.SetCurrentX(float(2 * c));
    view.SetCurrentY(float(2 * r));
    view.Print(kSquareMark);
}

}  // namespace

// Marks the piece only if rec lies exactly on a grid position, inside the board and on five free
// squares; every square is tested before any is written.
void BoardWindow::PutOnBoard(PieceOrientation& rec, int16_t piece) {
    Puzzle& pz = puzzle;
    const float qx = float((double(rec.Left) - double(BoardLeft())) / kCellSize);
    const float qy = float((double(rec.Top) - double(BoardTop())) / kCellSize);
    // Far outside any board (beyond the 16-bit range of a column): not on the board.
    if (!(std::fabs(qx) < 32767.0f && std::fabs(qy) < 32767.0f)) return;
    const int16_t col = tk::FloorInt16(qx);
    const int16_t row = tk::FloorInt16(qy);
    if (float(col) != qx || float(row) != qy) return;
    if (col < 0 || col > pz.MaxCol || row < 0 || row > pz.MaxRow) return;
    if (pz.Board[col][row] == 1) return;
    for (int i = 1; i <= 4; ++i) {
        const int c = col + rec.CellDX[i], r = row + rec.CellDY[i];
        if (c < 0 || c > pz.MaxCol || r < 0 || r > pz.MaxRow) return;
        if (pz.Board[c][r] == 1) return;
    }
    tk::PictureBox& view = *ui.Picture1;
    pz.Board[col][row] = 1;
    MarkSquare(view, col, row);
    for (int i = 1; i <= 4; ++i) {
        const int c = col + rec.CellDX[i], r = row + rec.CellDY[i];
        pz.Board[c][r] = 1;
        MarkSquare(view, c, r);
    }
    Pedra[piece][1].OffBoard = kFalse;
    pz.PieceState[piece].Free = kFalse;
    pz.TabAuto.Last = int16_t(pz.TabAuto.Last + 1);
    pz.TabAuto.Auto[pz.TabAuto.Last] = kFalse;
}

// Clears the squares that rec covers; rec must be where the piece was marked. Should a square of rec
// fall outside the storage of Board (rec moved or turned while marked), nothing changes: the piece
// stays marked, so that Board keeps five squares per entry counted in TabAuto.Last.
void BoardWindow::TakeOffBoard(PieceOrientation& rec, int16_t piece) {
    Puzzle& pz = puzzle;
    if (Pedra[piece][1].OffBoard != kFalse) return;
    const double qx = tk::RoundHalfEven((double(rec.Left) - double(BoardLeft())) / kCellSize);
    const double qy = tk::RoundHalfEven((double(rec.Top) - double(BoardTop())) / kCellSize);
    if (!InBoardStorage(qx, qy)) return;  // also NaN
    const int16_t col = tk::ToInt16(qx);
    const int16_t row = tk::ToInt16(qy);
    for (int i = 1; i <= 4; ++i)
        if (!InBoardStorage(col + rec.CellDX[i], row + rec.CellDY[i])) return;

    tk::PictureBox& view = *ui.Picture1;
    pz.Board[col][row] = 0;
    const tk::Color saved = view.ForeColor();
    view.SetForeColor(view.BackColor());
    MarkSquare(view, col, row);
    for (int i = 1; i <= 4; ++i) {
        const int c = col + rec.CellDX[i], r = row + rec.CellDY[i];
        pz.Board[c][r] = 0;
        MarkSquare(view, c, r);
    }
    view.SetForeColor(saved);
    Pedra[piece][1].OffBoard = kTrue;
    pz.PieceState[piece].Free = kTrue;
    pz.TabAuto.Last = int16_t(pz.TabAuto.Last - 1);
}

}  // namespace tolvane
