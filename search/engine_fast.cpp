/*
 * Runs one search call on 64-bit masks. Board squares are numbered column by column (square =
 * column * rows + row), and each piece and orientation pair is one candidate bit. Run loads the
 * puzzle's tables into State, Loop places and takes back pieces on local copies, and Store writes
 * the result back. A puzzle that Load cannot take is handed to the stepwise call. SetGeometry
 * rebuilds the fit tables only when the board size changes, and every table shares the candidate
 * numbering fixed by the constructor.
 */
#include "search/engine_fast.h"

#include <bit>
#include <cstring>

namespace tolvane {
namespace {

constexpr uint32_t kAllPieces = 0x1FFEu;  // bits 1..12
constexpr int kWindow = 24;               // squares after the anchor that an orientation can reach

// Pieces after piece j.
constexpr uint32_t PiecesAbove(int j) { return kAllPieces & ~((2u << j) - 1u); }

}  // namespace

// Numbers candidates piece by piece and then orientation by orientation, so piece p's orientation
// o is candidate firstCand_[p] + o - 1, and firstCand_[kPieces + 1] closes the last run. For
// example, if piece 1 has 2 orientations and piece 2 has 3, piece 2's candidates are 2..4 and
// abovePiece_[1] starts at bit 2. afterBits_[c] holds the later orientations of c's piece.
FastSearch::FastSearch() : canonical_(MakePuzzle()), geo_(), st_() {
    int k = 0;
    abovePiece_[0] = 0;
    for (int p = 1; p <= kPieces; ++p) {
        firstCand_[p] = static_cast<int16_t>(k);
        pieceBits_[p] = 0;
        for (int o = 1; o <= canonical_.PieceState[p].NOrient; ++o, ++k) {
            pieceOf_[k] = static_cast<int16_t>(p);
            orientOf_[k] = static_cast<int16_t>(o);
            pieceBits_[p] |= uint64_t{1} << k;
        }
    }
    firstCand_[kPieces + 1] = static_cast<int16_t>(k);
    for (int c = 0; c < kCandidates; ++c) {
        const int end = firstCand_[pieceOf_[c] + 1];
        afterBits_[c] = 0;
        for (int j = c + 1; j < end; ++j) afterBits_[c] |= uint64_t{1} << j;
    }
    for (int j = 0; j <= kPieces; ++j) {
        abovePiece_[j] = 0;
        for (int p = j + 1; p <= kPieces; ++p) abovePiece_[j] |= pieceBits_[p];
    }
}

void FastSearch::SetGeometry(int16_t maxCol, int16_t maxRow) {
    Geometry& g = geo_;
    g.maxCol = maxCol;
    g.maxRow = maxRow;
    g.usable = false;
    const int cols = maxCol + 1;
    const int rows = maxRow + 1;
    // A board the masks cannot hold leaves usable false, so Load refuses it and the call runs step
    // by step.
    if (cols < 1 || rows < 1 || cols > kBoardColumns || rows > kBoardRows || cols * rows > 64) return;
    g.rows = rows;
    g.cells = cols * rows;
    // Bits from cells upward read as filled squares, so countr_zero(~occ) gives the first empty
    // square, or at least cells when the board is full. A 64-square board needs no such bits, and
    // this also avoids a shift by 64.
    g.sentinel = g.cells == 64 ? 0 : ~uint64_t{0} << g.cells;
    for (int a = 0; a < 64; ++a) {
        g.colOf[a] = static_cast<int16_t>(a < g.cells ? a / rows : -1);
        g.rowOf[a] = static_cast<int16_t>(a < g.cells ? a % rows : -1);
        g.inside[a] = 0;
    }
    for (auto& table : g.block) {
        for (uint64_t& entry : table) entry = 0;
    }
    for (int k = 0; k < kCandidates; ++k) {
        const SearchOrientation& s = canonical_.PieceShape[pieceOf_[k]][orientOf_[k]];
        // The offsets in bits hold for every square inside the board, where the candidate is used.
        uint32_t rel = 1;
        bool inWindow = true;
        for (int i = 1; i <= 4; ++i) {
            // The anchor is the first empty square in column order, so every other cell must come
            // after it. For example, dx 1 and dy -1 on a 5-row board give offset 4. Bit 0 of rel
            // is the anchor itself.
            const int offset = s.CellDX[i] * rows + s.CellDY[i];
            if (offset < 1 || offset > kWindow) {
                inWindow = false;
            } else {
                rel |= 1u << offset;
            }
        }
        // A relMask of 0 marks a shape beyond the window. It is reached only when that shape fits
        // nowhere on this board, so inside[] never gets its bit.
        g.relMask[k] = inWindow ? rel : 0;
        for (int a = 0; a < g.cells; ++a) {
            const int x = g.colOf[a];
            const int y = g.rowOf[a];
            bool inside = true;
            for (int i = 1; i <= 4; ++i) {
                const int cx = x + s.CellDX[i];
                const int cy = y + s.CellDY[i];
                if (cx < 0 || cx > maxCol || cy < 0 || cy > maxRow) inside = false;
            }
            if (!inside) continue;
            if (!inWindow) return;  // a shape the window cannot hold: run step by step
            g.inside[a] |= uint64_t{1} << k;
        }
        if (!inWindow) continue;
        // Splits the 24 window bits into three bytes. block[byte][b] holds each candidate with a
        // cell on a set bit of b, so three lookups on the squares after the anchor give every
        // candidate that would overlap a filled square.
        for (int byte = 0; byte < 3; ++byte) {
            const uint32_t bits = (rel >> (1 + 8 * byte)) & 0xFFu;
            for (uint32_t b = 0; b < 256; ++b) {
                if ((b & bits) != 0) g.block[byte][b] |= uint64_t{1} << k;
            }
        }
    }
    g.usable = true;
}

bool FastSearch::Load(const Puzzle& puzzle) {
    if (puzzle.MaxCol != geo_.maxCol || puzzle.MaxRow != geo_.maxRow) SetGeometry(puzzle.MaxCol, puzzle.MaxRow);
    const Geometry& g = geo_;
    if (!g.usable) return false;
    // Every table was built from canonical_'s shapes, so a puzzle with other shapes goes step by
    // step.
    if (std::memcmp(puzzle.PieceShape, canonical_.PieceShape, sizeof puzzle.PieceShape) != 0) return false;

    State& s = st_;
    // Starting from the sentinel makes squares past the board read as filled.
    s.occ = g.sentinel;
    for (int a = 0; a < g.cells; ++a) {
        const int16_t v = puzzle.Board[g.colOf[a]][g.rowOf[a]];
        if (v == 1) {
            s.occ |= uint64_t{1} << a;
        } else if (v != 0) {
            return false;
        }
    }

    s.avail = 0;
    s.freeP = 0;
    s.nonzero = 0;
    for (int p = 1; p <= kPieces; ++p) {
        const SearchPiece& ps = puzzle.PieceState[p];
        if (ps.NOrient != canonical_.PieceState[p].NOrient || ps.TriedOrient < 0) return false;
        if (ps.Free != kTrue && ps.Free != kFalse) return false;
        s.tried[p] = ps.TriedOrient;
        // nonzero marks the pieces whose TriedOrient must go back to 0 when the loop finds them
        // exhausted.
        if (ps.TriedOrient != 0) s.nonzero |= 1u << p;
        if (ps.Free == kTrue) {
            s.freeP |= 1u << p;
            if (ps.TriedOrient < ps.NOrient) {
                // Keeps the orientations after TriedOrient. With firstCand_ 10 and TriedOrient 2,
                // the mask starts at bit 12, which is orientation 3.
                s.avail |= pieceBits_[p] & ~((uint64_t{1} << (firstCand_[p] + ps.TriedOrient)) - 1);
            }
        }
    }

    const PlacementTable& tab = puzzle.TabAuto;
    if (tab.Last < 0 || tab.Last > kPieces) return false;
    for (int d = 1; d <= kPieces + 1; ++d) {
        if (tab.JaTest[d] < 0 || tab.JaTest[d] > kPieces) return false;
    }
    for (int i = 1; i <= tab.Last; ++i) {
        // Fixed entries get no mask: a fixed entry on top of the stack ends the search, so it is
        // never taken back.
        if (tab.Auto[i] == kFalse) continue;
        const int p = tab.PN[i];
        const int o = tab.PPos[i];
        if (p < 1 || p > kPieces || o < 1 || o > canonical_.PieceState[p].NOrient) return false;
        const int x = tab.Xi[i];
        const int y = tab.Yi[i];
        if (x < 0 || x > g.maxCol || y < 0 || y > g.maxRow) return false;
        const int k = firstCand_[p] + o - 1;
        const int a = x * g.rows + y;
        if ((g.inside[a] >> k & 1) == 0) return false;
        // entryMask lets a take-back clear exactly the squares this entry filled.
        s.entryMask[i] = uint64_t{g.relMask[k]} << a;
        s.entryCand[i] = static_cast<uint8_t>(k);
    }
    s.tab = tab;
    // A lastAnchor of -1 tells Store that no trial has run, so EmptyRow is left as it was.
    s.lastAnchor = -1;
    s.noMore = puzzle.NoMore;
    return true;
}

void FastSearch::Store(Puzzle& puzzle) const {
    const Geometry& g = geo_;
    const State& s = st_;
    for (int a = 0; a < g.cells; ++a) {
        puzzle.Board[g.colOf[a]][g.rowOf[a]] = static_cast<int16_t>(s.occ >> a & 1);
    }
    for (int p = 1; p <= kPieces; ++p) {
        puzzle.PieceState[p].Free = (s.freeP >> p & 1) != 0 ? kTrue : kFalse;
        puzzle.PieceState[p].TriedOrient = s.tried[p];
    }
    puzzle.TabAuto = s.tab;
    // EmptyRow gets the row of the last anchor, or -1 when the board was full there.
    if (s.lastAnchor >= 0) puzzle.EmptyRow = s.lastAnchor < g.cells ? g.rowOf[s.lastAnchor] : int16_t{-1};
    puzzle.NoMore = s.noMore;
}

// kHook calls the take-back hook and kPause stops after each placement. Both are fixed at compile
// time, and the locals are written back only on leaving the loop.
template <bool kHook, bool kPause>
FastSearch::Stop FastSearch::Loop(int32_t& segRef, int32_t trialCap, PictureClearedHook hook, void* hookContext) {
    const Geometry& g = geo_;
    State& s = st_;
    PlacementTable& tab = s.tab;
    uint64_t occ = s.occ;
    uint64_t avail = s.avail;
    uint32_t freeP = s.freeP;
    uint32_t nonzero = s.nonzero;
    int32_t seg = segRef;
    const int cells = g.cells;
    Stop stop;
    int anchor = s.lastAnchor;

    for (;;) {
        // Each trial is counted before any work. With trialCap 1000 and seg 1000 on entry, the
        // loop stops at once with seg 1001.
        if (++seg > trialCap) {
            stop = Stop::TrialCap;
            break;
        }
        const int last = tab.Last;
        anchor = std::countr_zero(~occ);
        uint64_t cand = 0;
        if (last < kPieces) {
            // JaTest[depth] is the highest piece already exhausted at this depth, and only pieces
            // above it are tried.
            const int ja = tab.JaTest[last + 1];
            if (anchor < cells) {
                // The shift is done in two steps because a single shift by 64 would be undefined
                // when the anchor is square 63. Bit i of w is square anchor + 1 + i.
                const uint64_t w = (occ >> anchor) >> 1;
                const uint64_t blocked = g.block[0][w & 0xFF] | g.block[1][(w >> 8) & 0xFF] |
                                         g.block[2][(w >> 16) & 0xFF];
                // The lowest bit of cand is the lowest piece in its lowest remaining orientation,
                // and that one is placed.
                cand = g.inside[anchor] & ~blocked & avail & abovePiece_[ja];
            }
            // Every free piece between the depth's last exhausted piece and the chosen one (all of
            // them when none is chosen) fits in none of its remaining orientations here.
            const uint32_t below = cand != 0 ? (1u << pieceOf_[std::countr_zero(cand)]) - 2u : kAllPieces;
            // For example, with ja 0, the first candidate of piece 4, and pieces 1 to 3 free, all
            // three are exhausted and JaTest becomes 3.
            const uint32_t exhausted = freeP & below & PiecesAbove(ja);
            if (exhausted != 0) {
                tab.JaTest[last + 1] = static_cast<int16_t>(31 - std::countl_zero(exhausted));
                // An exhausted piece gets all its orientations back and TriedOrient 0, so wherever
                // it is tried next it starts from orientation 1.
                uint32_t reset = exhausted & nonzero;
                if (reset != 0) {
                    nonzero &= ~reset;
                    do {
                        const int q = std::countr_zero(reset);
                        s.tried[q] = 0;
                        avail |= pieceBits_[q];
                        reset &= reset - 1;
                    } while (reset != 0);
                }
            }
        }
        if (cand != 0) {
            const int k = std::countr_zero(cand);
            const int p = pieceOf_[k];
            const uint64_t m = uint64_t{g.relMask[k]} << anchor;
            occ |= m;
            freeP &= ~(1u << p);
            avail &= ~pieceBits_[p];
            const int n = last + 1;
            tab.Last = static_cast<int16_t>(n);
            tab.Auto[n] = kTrue;
            tab.PN[n] = static_cast<int16_t>(p);
            tab.PPos[n] = orientOf_[k];
            tab.Xi[n] = g.colOf[anchor];
            tab.Yi[n] = g.rowOf[anchor];
            s.entryMask[n] = m;
            s.entryCand[n] = static_cast<uint8_t>(k);
            // With a callback the loop stops after every placement, and Run decides whether the
            // board is full.
            if constexpr (kPause) {
                stop = Stop::Placed;
                break;
            }
            if (n >= kPieces) {
                stop = Stop::Solution;
                break;
            }
        } else {
            // Nothing is left to take back, or the top entry is fixed, so the search is over.
            if (last == 0 || tab.Auto[last] == kFalse) {
                s.noMore = kTrue;
                stop = Stop::EndOfSearch;
                break;
            }
            // A take-back clears NoMore, while a solution reached without one keeps it.
            s.noMore = kFalse;
            const int p = tab.PN[last];
            const int k = s.entryCand[last];
            tab.Last = static_cast<int16_t>(last - 1);
            freeP |= 1u << p;
            nonzero |= 1u << p;
            s.tried[p] = tab.PPos[last];
            // The piece comes back with only the orientations after the one just taken back, so
            // this square goes on with the next orientation.
            avail |= afterBits_[k];
            // The hook runs before the squares are cleared, and before Store writes anything back
            // to the puzzle.
            if constexpr (kHook) hook(hookContext, static_cast<int16_t>(p));
            occ &= ~s.entryMask[last];
            // The progress kept for the depth after the popped one is dropped, since that depth
            // will be reached next on another square.
            tab.JaTest[last + 1] = 0;
        }
    }
    s.occ = occ;
    s.avail = avail;
    s.freeP = freeP;
    s.nonzero = nonzero;
    s.lastAnchor = anchor;
    segRef = seg;
    return stop;
}

// Each round reloads the puzzle, so whatever the callback leaves there is what the next round
// sees. seg carries over, so the trial cap holds for the whole call.
CallEnd FastSearch::Run(Puzzle& puzzle, int32_t& seg, int32_t trialCap, SearchEngine::AfterPlacement after,
                        void* context) {
    for (;;) {
        if (!Load(puzzle)) return detail::StepwiseCall(puzzle, seg, trialCap, after, context);
        const PictureClearedHook hook = puzzle.PictureCleared;
        void* const hookContext = puzzle.PictureClearedContext;
        Stop stop;
        if (hook != nullptr) {
            // Four instantiations keep the hook and pause tests out of the inner loop.
            stop = after != nullptr ? Loop<true, true>(seg, trialCap, hook, hookContext)
                                    : Loop<true, false>(seg, trialCap, hook, hookContext);
        } else {
            stop = after != nullptr ? Loop<false, true>(seg, trialCap, hook, hookContext)
                                    : Loop<false, false>(seg, trialCap, hook, hookContext);
        }
        Store(puzzle);
        switch (stop) {
            case Stop::Solution:
                return CallEnd::Solution;
            case Stop::EndOfSearch:
                return CallEnd::EndOfSearch;
            case Stop::TrialCap:
                return CallEnd::TrialCap;
            case Stop::Placed:
                break;
        }
        const PlacementTable& tab = puzzle.TabAuto;
        const int n = tab.Last;
        after(context, tab.PN[n], tab.PPos[n], tab.Xi[n], tab.Yi[n]);
        // With a callback the full-board test happens here, after the last piece has been
        // reported.
        if (puzzle.TabAuto.Last >= kPieces) return CallEnd::Solution;
    }
}

}  // namespace tolvane
