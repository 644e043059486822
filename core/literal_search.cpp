/*
 * Runs the backtracking search directly on the puzzle's own tables. Each trial takes the leftmost,
 * then topmost, empty square and tries the free pieces in number order, each from orientation
 * TriedOrient + 1. It places the first piece that fits there, or takes back the top entry when
 * none does. JaTest per depth and TriedOrient per piece let a later trial resume where an earlier
 * one stopped.
 */
#include "core/literal_search.h"

namespace tolvane::literal {

// Columns are scanned outer and rows inner: on the 6x10 with column 0 full and (1,0) free, it
// returns 1 and sets EmptyRow to 0. A full current board gives -1 for both.
int16_t FirstEmptyCell(Puzzle& puzzle) {
    for (int x = 0; x <= puzzle.MaxCol; ++x) {
        for (int y = 0; y <= puzzle.MaxRow; ++y) {
            if (puzzle.Board[x][y] == 0) {
                puzzle.EmptyRow = static_cast<int16_t>(y);
                return static_cast<int16_t>(x);
            }
        }
    }
    puzzle.EmptyRow = -1;
    return -1;
}

int16_t NextFreePiece(const Puzzle& puzzle) {
    // Starts just past JaTest at the next depth, the last piece exhausted there; a JaTest of 0
    // starts from piece 1. Returns 0 when no free piece remains past it.
    for (int p = puzzle.TabAuto.JaTest[puzzle.TabAuto.Last + 1] + 1; p <= 12; ++p) {
        if (puzzle.PieceState[p].Free) return static_cast<int16_t>(p);
    }
    return 0;
}

// Square 0 is the empty square just found, so only the four offsets are tested, against the
// current board's bounds.
bool PieceFits(const Puzzle& puzzle, const SearchOrientation& shape, int x, int y) {
    for (int i = 1; i <= 4; ++i) {
        const int cx = x + shape.CellDX[i];
        const int cy = y + shape.CellDY[i];
        if (cx < 0 || cx > puzzle.MaxCol || cy < 0 || cy > puzzle.MaxRow) return false;
        if (puzzle.Board[cx][cy] == 1) return false;
    }
    return true;
}

void PlacePiece(Puzzle& puzzle, const SearchOrientation& shape, int x, int y) {
    puzzle.Board[x][y] = 1;
    for (int i = 1; i <= 4; ++i) puzzle.Board[x + shape.CellDX[i]][y + shape.CellDY[i]] = 1;
}

void RemoveLast(Puzzle& puzzle, const SearchObserver* observer) {
    PlacementTable& t = puzzle.TabAuto;
    // There is nothing to take back when the stack is empty or its top entry was placed by hand,
    // so the search is over.
    if (t.Last == 0 || !t.Auto[t.Last]) {
        puzzle.NoMore = kTrue;
        return;
    }
    puzzle.NoMore = kFalse;
    const int p = t.PN[t.Last];
    const int o = t.PPos[t.Last];
    const int x = t.Xi[t.Last];
    const int y = t.Yi[t.Last];
    t.Last = static_cast<int16_t>(t.Last - 1);
    puzzle.PieceState[p].Free = kTrue;
    // Keeping the orientation lets the piece resume at o + 1 when this depth is tried again.
    puzzle.PieceState[p].TriedOrient = static_cast<int16_t>(o);
    if (observer && observer->takenBack) observer->takenBack(observer->context, static_cast<int16_t>(p));
    const SearchOrientation& shape = puzzle.PieceShape[p][o];
    puzzle.Board[x][y] = 0;
    for (int i = 1; i <= 4; ++i) puzzle.Board[x + shape.CellDX[i]][y + shape.CellDY[i]] = 0;
    // The removed entry sat at depth Last + 1, which keeps its JaTest. The depth above it is
    // reset, so a later visit there starts again from piece 1.
    t.JaTest[t.Last + 2] = 0;
}

void ClearAutoEntries(Puzzle& puzzle) {
    PlacementTable& t = puzzle.TabAuto;
    for (int i = 1; i <= 12; ++i) {
        if (t.Auto[i]) {
            t.Auto[i] = kFalse;
            puzzle.PieceState[t.PN[i]].Free = kTrue;
            puzzle.PieceState[t.PN[i]].TriedOrient = 0;
            t.PN[i] = 0;
            t.PPos[i] = 0;
            t.Xi[i] = 0;
            t.Yi[i] = 0;
        }
    }
    // Every depth 1..13 is reset, so the next search starts from piece 1 at every depth.
    for (int d = 1; d <= 13; ++d) t.JaTest[d] = 0;
}

CallEnd Call(Puzzle& puzzle, int32_t& seg, int32_t trialCap, const SearchObserver* observer) {
    PlacementTable& t = puzzle.TabAuto;
    seg = 0;
    for (;;) {
        seg = seg + 1;
        // With trialCap 3, trials 1 to 3 run and the fourth pass returns TrialCap.
        if (seg > trialCap) return CallEnd::TrialCap;
        const int x = literal::FirstEmptyCell(puzzle);
        const int y = puzzle.EmptyRow;
        int p = literal::NextFreePiece(puzzle);
        int o = 0;
        while (p != 0) {
            SearchPiece& piece = puzzle.PieceState[p];
            for (o = piece.TriedOrient + 1; o <= piece.NOrient; ++o) {
                if (literal::PieceFits(puzzle, puzzle.PieceShape[p][o], x, y)) break;
            }
            if (o <= piece.NOrient) break;
            // An exhausted piece starts again at orientation 1 next time. JaTest at this depth
            // moves past it, so NextFreePiece skips it.
            piece.TriedOrient = 0;
            t.JaTest[t.Last + 1] = static_cast<int16_t>(p);
            p = literal::NextFreePiece(puzzle);
        }
        if (p != 0) {
            literal::PlacePiece(puzzle, puzzle.PieceShape[p][o], x, y);
            puzzle.PieceState[p].Free = kFalse;
            t.Last = static_cast<int16_t>(t.Last + 1);
            t.Auto[t.Last] = kTrue;
            t.PN[t.Last] = static_cast<int16_t>(p);
            t.PPos[t.Last] = static_cast<int16_t>(o);
            t.Xi[t.Last] = static_cast<int16_t>(x);
            t.Yi[t.Last] = static_cast<int16_t>(y);
            if (observer && observer->placed) {
                observer->placed(observer->context, static_cast<int16_t>(p), static_cast<int16_t>(o),
                                 static_cast<int16_t>(x), static_cast<int16_t>(y));
            }
            // Twelve entries, hand and search together, mean every piece is on the board.
            if (t.Last >= 12) return CallEnd::Solution;
        } else {
            // No free piece fits the empty square, so the search backtracks one entry. It ends
            // once no search entry is left to take back.
            literal::RemoveLast(puzzle, observer);
            if (puzzle.NoMore) return CallEnd::EndOfSearch;
        }
    }
}

}  // namespace tolvane::literal
