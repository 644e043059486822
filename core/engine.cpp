// The search steps and one call of the search loop.
//
// The steps work on the puzzle's tables exactly as the search defines them. They also stay within
// the tables' storage whatever the tables hold (a board size beyond the storage, an orientation
// number outside 1..8, a stack count outside 0..12): such states cannot arise from the program's own
// operations, but a step must never read or write outside its arrays.
#include "core/engine.h"

#include "core/engine_fast.h"

namespace tolvane {
namespace {

bool ValidOrient(int o) { return o >= 1 && o <= kMaxOrient; }

}  // namespace

int16_t FirstEmptyCell(Puzzle& puzzle) {
    for (int x = 0; x <= puzzle.MaxCol && x < kBoardColumns; ++x) {
        for (int y = 0; y <= puzzle.MaxRow && y < kBoardRows; ++y) {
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
    const PlacementTable& tab = puzzle.TabAuto;
    if (tab.Last < 0 || tab.Last > kPieces) return 0;
    for (int p = tab.JaTest[tab.Last + 1] + 1; p <= kPieces; ++p) {
        if (p >= 1 && puzzle.PieceState[p].Free != kFalse) return static_cast<int16_t>(p);
    }
    return 0;
}

Flag PieceFits(const Puzzle& puzzle, const SearchOrientation& shape, int16_t x, int16_t y) {
    for (int i = 1; i <= 4; ++i) {
        const int cx = x + shape.CellDX[i];
        const int cy = y + shape.CellDY[i];
        if (!OnBoard(puzzle, cx, cy)) return kFalse;
        if (puzzle.Board[cx][cy] == 1) return kFalse;
    }
    return kTrue;
}

void PlacePiece(Puzzle& puzzle, const SearchOrientation& shape, int16_t x, int16_t y) {
    if (InBoardStorage(x, y)) puzzle.Board[x][y] = 1;
    for (int i = 1; i <= 4; ++i) {
        const int cx = x + shape.CellDX[i];
        const int cy = y + shape.CellDY[i];
        if (InBoardStorage(cx, cy)) puzzle.Board[cx][cy] = 1;
    }
}

void RemoveLast(Puzzle& puzzle, const SearchObserver* observer) {
    PlacementTable& tab = puzzle.TabAuto;
    if (tab.Last <= 0 || tab.Last > kPieces || tab.Auto[tab.Last] == kFalse) {
        puzzle.NoMore = kTrue;
        return;
    }
    puzzle.NoMore = kFalse;
    const int16_t p = tab.PN[tab.Last];
    const int16_t o = tab.PPos[tab.Last];
    const int16_t x = tab.Xi[tab.Last];
    const int16_t y = tab.Yi[tab.Last];
    tab.Last = static_cast<int16_t>(tab.Last - 1);
    if (IsPiece(p)) {
        puzzle.PieceState[p].Free = kTrue;
        puzzle.PieceState[p].TriedOrient = o;
        if (observer != nullptr && observer->takenBack != nullptr) observer->takenBack(observer->context, p);
        if (InBoardStorage(x, y)) puzzle.Board[x][y] = 0;
        if (ValidOrient(o)) {
            const SearchOrientation& shape = puzzle.PieceShape[p][o];
            for (int i = 1; i <= 4; ++i) {
                const int cx = x + shape.CellDX[i];
                const int cy = y + shape.CellDY[i];
                if (InBoardStorage(cx, cy)) puzzle.Board[cx][cy] = 0;
            }
        }
    }
    tab.JaTest[tab.Last + 2] = 0;
}

void ClearAutoEntries(Puzzle& puzzle) {
    PlacementTable& tab = puzzle.TabAuto;
    for (int i = 1; i <= kPieces; ++i) {
        if (tab.Auto[i] == kFalse) continue;
        tab.Auto[i] = kFalse;
        if (IsPiece(tab.PN[i])) {
            puzzle.PieceState[tab.PN[i]].Free = kTrue;
            puzzle.PieceState[tab.PN[i]].TriedOrient = 0;
        }
        tab.PN[i] = 0;
        tab.PPos[i] = 0;
        tab.Xi[i] = 0;
        tab.Yi[i] = 0;
    }
    for (int d = 1; d <= kPieces + 1; ++d) tab.JaTest[d] = 0;
}

namespace detail {

// The loop step by step on the tables themselves, used whenever the tables hold something the fast
// loop does not model. With twelve entries on the stack no orientation fits: the stack has no room
// for a thirteenth. (Twelve entries normally mean a full board, where nothing fits anyway; squares
// left occupied by entries that hand marking during an all-solutions count cut loose can leave free
// squares under a full stack.)
CallEnd StepwiseCall(Puzzle& puzzle, int32_t& seg, int32_t trialCap, const SearchObserver* observer) {
    PlacementTable& tab = puzzle.TabAuto;
    for (;;) {
        ++seg;
        if (seg > trialCap) return CallEnd::TrialCap;
        const int16_t x = FirstEmptyCell(puzzle);
        const int16_t y = puzzle.EmptyRow;
        int16_t p = 0;
        int16_t o = 0;
        if (tab.Last >= 0 && tab.Last <= kPieces) {
            const bool room = tab.Last < kPieces;
            for (p = NextFreePiece(puzzle); p != 0; p = NextFreePiece(puzzle)) {
                SearchPiece& state = puzzle.PieceState[p];
                const int last = state.NOrient < kMaxOrient ? state.NOrient : kMaxOrient;
                int first = state.TriedOrient + 1;
                if (first < 1) first = 1;
                for (o = static_cast<int16_t>(first); room && o <= last; ++o) {
                    if (PieceFits(puzzle, puzzle.PieceShape[p][o], x, y) != kFalse) break;
                }
                if (room && o <= last) break;
                state.TriedOrient = 0;
                tab.JaTest[tab.Last + 1] = p;
            }
        }
        if (p != 0) {
            PlacePiece(puzzle, puzzle.PieceShape[p][o], x, y);
            puzzle.PieceState[p].Free = kFalse;
            tab.Last = static_cast<int16_t>(tab.Last + 1);
            tab.Auto[tab.Last] = kTrue;
            tab.PN[tab.Last] = p;
            tab.PPos[tab.Last] = o;
            tab.Xi[tab.Last] = x;
            tab.Yi[tab.Last] = y;
            if (observer != nullptr && observer->placed != nullptr) {
                observer->placed(observer->context, p, o, x, y);
            }
            if (tab.Last >= kPieces) return CallEnd::Solution;
        } else {
            RemoveLast(puzzle, observer);
            if (puzzle.NoMore != kFalse) return CallEnd::EndOfSearch;
        }
    }
}

}  // namespace detail

struct SearchEngine::Impl {
    FastSearch fast;
};

SearchEngine::SearchEngine() : impl_(std::make_unique<Impl>()) {}

SearchEngine::~SearchEngine() = default;

CallEnd SearchEngine::Call(Puzzle& puzzle, int32_t& seg, int32_t trialCap, const SearchObserver* observer) {
    seg = 0;
    return impl_->fast.Run(puzzle, seg, trialCap, observer);
}

}  // namespace tolvane
