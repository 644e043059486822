/*
 * Puts pieces on the board by hand and takes them off again. Each operation changes Board, the
 * piece's Free flag and the stack's Last together. It checks every condition before it writes
 * anything, so a refusal leaves the puzzle exactly as it was.
 */
#include "core/hand_marking.h"

namespace tolvane {

namespace {

// True when every entry 1..Last was pushed by hand; an empty stack (Last 0) passes.
bool HoldsOnlyHandEntries(const PlacementTable& tab) {
    for (int i = 1; i <= tab.Last; ++i)
        if (tab.Auto[i] != kFalse) return false;
    return true;
}

}  // namespace

bool PlaceByHand(Puzzle& puzzle, int16_t piece, const PieceSquares& squares) {
    PlacementTable& tab = puzzle.TabAuto;
    if (!IsPiece(piece) || puzzle.PieceState[piece].Free == kFalse) return false;
    if (tab.Last >= kPieces || !HoldsOnlyHandEntries(tab)) return false;
    for (const Square& s : squares) {
        // Checked against the current board, and all five squares are tested before any square is
        // written.
        if (!OnBoard(puzzle, s.column, s.row) || puzzle.Board[s.column][s.row] == 1) return false;
    }
    for (const Square& s : squares) puzzle.Board[s.column][s.row] = 1;
    puzzle.PieceState[piece].Free = kFalse;
    tab.Last = int16_t(tab.Last + 1);
    // A hand entry records only Auto false: PN, PPos, Xi and Yi keep whatever they held.
    tab.Auto[tab.Last] = kFalse;
    return true;
}

bool TakeOffByHand(Puzzle& puzzle, int16_t piece, const PieceSquares& squares) {
    PlacementTable& tab = puzzle.TabAuto;
    if (!IsPiece(piece) || puzzle.PieceState[piece].Free != kFalse) return false;
    if (tab.Last < 1 || !HoldsOnlyHandEntries(tab)) return false;
    for (const Square& s : squares) {
        // Only the storage bounds are checked, so squares lying beyond a smaller current board can
        // still be freed.
        if (!InBoardStorage(s.column, s.row) || puzzle.Board[s.column][s.row] != 1) return false;
    }
    for (const Square& s : squares) puzzle.Board[s.column][s.row] = 0;
    puzzle.PieceState[piece].Free = kTrue;
    tab.Last = int16_t(tab.Last - 1);
    return true;
}

PieceSquares SquaresAround(int16_t column, int16_t row, const int16_t (&dx)[5], const int16_t (&dy)[5]) {
    PieceSquares squares{};
    squares[0] = {column, row};
    // Element 0 of dx and dy is not read, because the anchor itself is square 0.
    for (int i = 1; i <= 4; ++i) squares[size_t(i)] = {int16_t(column + dx[i]), int16_t(row + dy[i])};
    return squares;
}

}  // namespace tolvane
