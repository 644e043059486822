#include "core/engine_fast.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace tolvane {
namespace {

constexpr uint32_t kAllPieces = (2u << kPieces) - 2u;  // bits 1..12

// Pieces after piece j.
constexpr uint32_t PiecesAbove(int j) { return kAllPieces & ~((2u << j) - 1u); }

// The bit operations, by what they find. Bit sets are read from bit 0 up: squares in column order,
// candidates in search order, pieces and stack entries by number.

// A set the loop reads a first or last member of is never empty: asserted in debug builds, and told to
// the compiler, so std::countr_zero and std::bit_width need no test for an empty set.
template <typename Set>
inline void NeverEmpty(Set set) {
    assert(set != 0);
    if (set == 0) __builtin_unreachable();
}

// Whether bit i of a set is set.
inline bool Holds(uint64_t set, int i) { return (set >> i & 1) != 0; }

// The first empty square of a board mask. Bit 63 is never occupied, so a full board gives 63.
inline int FirstEmptySquare(uint64_t occ) {
    NeverEmpty(~occ);
    return std::countr_zero(~occ);
}

// The first candidate of a candidate mask. Every mask the loop chooses from holds kNone, so
// FastSearch::kNoCandidate means none.
inline int FirstCandidate(uint64_t candidates) {
    NeverEmpty(candidates);
    return std::countr_zero(candidates);
}

// The highest-numbered piece of a set of piece bits.
inline int LastPiece(uint32_t pieces) {
    NeverEmpty(pieces);
    return std::bit_width(pieces) - 1;
}

// The lowest-numbered stack entry of a set of entry bits, and the set without it.
inline int FirstEntry(uint32_t entries) {
    NeverEmpty(entries);
    return std::countr_zero(entries);
}
inline uint32_t WithoutFirst(uint32_t entries) { return entries & (entries - 1); }

// The candidates of the search's order from candidate k on.
inline uint64_t CandidatesFrom(int k) { return ~((uint64_t{1} << k) - 1); }

}  // namespace

// The candidates of a set of pieces (bits 1..12).
inline uint64_t FastSearch::CandidatesOf(uint32_t pieces) const {
    return spread_[0][(pieces >> 1) & 63] | spread_[1][(pieces >> 7) & 63];
}

// The candidates inside the board at the anchor square that the occupied squares after it leave open.
inline uint64_t FastSearch::Geometry::Fitting(int anchor, uint64_t occ) const {
    static_assert(kGroups == 2, "one table lookup per group");
    const uint64_t w = occ >> anchor;
    return (inside[anchor] & openNear[w & kNearMask]) &
           (open[0][(w >> kNearBits) & kGroupMask] & open[1][(w >> (kNearBits + kGroupBits)) & kGroupMask]);
}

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
        abovePiece_[j] |= kNone;
        piecesAbove_[j] = PiecesAbove(j);
    }
    for (int c = 0; c < kCandidates; ++c) {
        keepOthers_[c] = ~pieceBits_[pieceOf_[c]];
        keepFree_[c] = ~(1u << pieceOf_[c]);
    }
    for (int c = 0; c < 64; ++c) piecesBefore_[c] = c < kCandidates ? (1u << pieceOf_[c]) - 2u : kAllPieces;
    for (int half = 0; half < 2; ++half) {
        for (uint32_t m = 0; m < 64; ++m) {
            spread_[half][m] = 0;
            for (int i = 0; i < 6; ++i) {
                if (Holds(m, i)) spread_[half][m] |= pieceBits_[1 + 6 * half + i];
            }
        }
    }
}

void FastSearch::SetGeometry(int16_t maxCol, int16_t maxRow) {
    Geometry& g = geo_;
    g.maxCol = maxCol;
    g.maxRow = maxRow;
    g.usable = false;
    const int cols = maxCol + 1;
    const int rows = maxRow + 1;
    if (cols < 1 || rows < 1 || cols > kBoardColumns || rows > kBoardRows || cols * rows > 63) return;
    g.rows = rows;
    g.cells = cols * rows;
    g.sentinel = (~uint64_t{0} << g.cells) & ~(uint64_t{1} << 63);
    for (int a = 0; a < 64; ++a) {
        g.colOf[a] = static_cast<int16_t>(a < g.cells ? a / rows : -1);
        g.rowOf[a] = static_cast<int16_t>(a < g.cells ? a % rows : -1);
        g.inside[a] = kNone;
    }
    for (uint64_t& entry : g.openNear) entry = ~uint64_t{0};
    for (auto& table : g.open) {
        for (uint64_t& entry : table) entry = ~uint64_t{0};
    }
    for (int k = 0; k < kCandidates; ++k) {
        const SearchOrientation& s = canonical_.PieceShape[pieceOf_[k]][orientOf_[k]];
        // The offsets in bits hold for every square inside the board, where the candidate is used.
        uint32_t rel = 1;
        bool inWindow = true;
        for (int i = 1; i <= 4; ++i) {
            const int offset = s.CellDX[i] * rows + s.CellDY[i];
            if (offset < 1 || offset > kWindow) {
                inWindow = false;
            } else {
                rel |= 1u << offset;
            }
        }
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
        // The anchor itself is free whenever it is chosen: only the squares after it block.
        for (uint32_t b = 0; b <= kNearMask; ++b) {
            if ((b & rel & kNearMask & ~1u) != 0) g.openNear[b] &= ~(uint64_t{1} << k);
        }
        for (int group = 0; group < kGroups; ++group) {
            const uint32_t bits = (rel >> (kNearBits + kGroupBits * group)) & kGroupMask;
            for (uint32_t b = 0; b <= kGroupMask; ++b) {
                if ((b & bits) != 0) g.open[group][b] &= ~(uint64_t{1} << k);
            }
        }
    }
    g.usable = true;
}

bool FastSearch::Load(const Puzzle& puzzle) {
    if (puzzle.MaxCol != geo_.maxCol || puzzle.MaxRow != geo_.maxRow)
        SetGeometry(puzzle.MaxCol, puzzle.MaxRow);
    const Geometry& g = geo_;
    if (!g.usable) return false;
    if (std::memcmp(puzzle.PieceShape, canonical_.PieceShape, sizeof puzzle.PieceShape) != 0) return false;

    State& s = st_;
    s.occ = g.sentinel;
    for (int a = 0; a < g.cells; ++a) {
        const int16_t v = puzzle.Board[g.colOf[a]][g.rowOf[a]];
        if (v == 1) {
            s.occ |= uint64_t{1} << a;
        } else if (v != 0) {
            return false;
        }
    }

    s.avail = kNone;
    s.freeP = 0;
    s.nonzero = 0;
    for (int p = 1; p <= kPieces; ++p) {
        const SearchPiece& ps = puzzle.PieceState[p];
        if (ps.NOrient != canonical_.PieceState[p].NOrient || ps.TriedOrient < 0) return false;
        if (ps.Free != kTrue && ps.Free != kFalse) return false;
        s.tried[p] = ps.TriedOrient;
        if (ps.TriedOrient != 0) s.nonzero |= 1u << p;
        if (ps.Free == kTrue) {
            s.freeP |= 1u << p;
            if (ps.TriedOrient < ps.NOrient) {
                s.avail |= pieceBits_[p] & CandidatesFrom(firstCand_[p] + ps.TriedOrient);
            }
        }
    }

    const PlacementTable& tab = puzzle.TabAuto;
    if (tab.Last < 0 || tab.Last > kPieces) return false;
    for (int d = 1; d <= kPieces + 1; ++d) {
        if (tab.JaTest[d] < 0 || tab.JaTest[d] > kPieces) return false;
        s.jaTest[d] = tab.JaTest[d];
    }
    s.autoBits = 0;
    for (int i = 1; i <= kPieces; ++i) {
        if (tab.Auto[i] != kFalse) s.autoBits |= 1u << i;
    }
    for (int i = 1; i <= tab.Last; ++i) {
        if (tab.Auto[i] == kFalse) continue;
        const int p = tab.PN[i];
        const int o = tab.PPos[i];
        if (!IsPiece(p) || o < 1 || o > canonical_.PieceState[p].NOrient) return false;
        const int x = tab.Xi[i];
        const int y = tab.Yi[i];
        if (x < 0 || x > g.maxCol || y < 0 || y > g.maxRow) return false;
        const int k = firstCand_[p] + o - 1;
        const int a = x * g.rows + y;
        if (!Holds(g.inside[a], k)) return false;
        s.entryCand[i] = static_cast<uint8_t>(k);
        s.entryAnchor[i] = static_cast<uint8_t>(a);
        s.afterAt[i] = afterBits_[k];
        s.pieceBitAt[i] = 1u << p;
    }
    s.tab = tab;
    s.last = tab.Last;
    s.written = 0;
    s.lastAnchor = -1;
    s.noMore = puzzle.NoMore;
    return true;
}

void FastSearch::Store(Puzzle& puzzle) const {
    const Geometry& g = geo_;
    const State& s = st_;
    for (int a = 0; a < g.cells; ++a) {
        puzzle.Board[g.colOf[a]][g.rowOf[a]] = Holds(s.occ, a) ? int16_t{1} : int16_t{0};
    }
    for (int p = 1; p <= kPieces; ++p) {
        puzzle.PieceState[p].Free = Holds(s.freeP, p) ? kTrue : kFalse;
        puzzle.PieceState[p].TriedOrient = Holds(s.nonzero, p) ? s.tried[p] : int16_t{0};
    }
    PlacementTable& tab = puzzle.TabAuto;
    tab = s.tab;
    tab.Last = static_cast<int16_t>(s.last);
    for (uint32_t entries = s.written; entries != 0; entries = WithoutFirst(entries)) {
        const int i = FirstEntry(entries);
        const int k = s.entryCand[i];
        const int a = s.entryAnchor[i];
        tab.Auto[i] = kTrue;
        tab.PN[i] = pieceOf_[k];
        tab.PPos[i] = orientOf_[k];
        tab.Xi[i] = g.colOf[a];
        tab.Yi[i] = g.rowOf[a];
    }
    for (int d = 1; d <= kPieces + 1; ++d) tab.JaTest[d] = s.jaTest[d];
    if (s.lastAnchor >= 0) puzzle.EmptyRow = s.lastAnchor < g.cells ? g.rowOf[s.lastAnchor] : int16_t{-1};
    puzzle.NoMore = s.noMore;
}

template <bool kTakenBack, bool kPause>
FastSearch::Stop FastSearch::Loop(int32_t& segRef, int32_t trialCap, TakenBack takenBack, void* context) {
    // The steps (numbered where they are in the body):
    //  1. Take the search state into locals.
    //  2. A full stack: one trial that finds no room, then a take-back (7).
    //  3. A trial after a placement, or after the take-back of an entry loaded with the tables: count
    //     it, find the first empty square and the candidates that fit there, and choose the first one
    //     the search takes: none is a dead end (5), one is placed (6).
    //  4. A trial after the take-back of an entry placed during the call: the same, with the square
    //     and the fitting candidates of that entry's placement.
    //  5. A dead end: every free piece left is passed over, then a take-back (7).
    //  6. A placement: the pieces before the chosen one are passed over and the entry is pushed; then
    //     a pause for the caller to report it, the end at a solution, or the next trial (3).
    //  7. A take-back: the end of the search when nothing of the search lies on top; else the piece
    //     is free again with its orientations after the one taken back, is reported, and the next
    //     trial follows (4 for an entry placed during the call, 3 for one loaded with the tables).
    //  8. Write the locals back into the state.

    // 1.
    const Geometry& g = geo_;
    State& s = st_;
    uint64_t occ = s.occ;
    uint64_t avail = s.avail;
    uint32_t freeP = s.freeP;
    uint32_t nonzero = s.nonzero;
    int last = s.last;
    // The entries placed during the call are those above the lowest the stack has been in it.
    int low = last;
    int64_t budget = int64_t{trialCap} - segRef;  // trials left before the cap
    int anchor = s.lastAnchor;
    Stop stop;
    int d = 0;
    int k;
    assert(last >= 0 && last <= kPieces);

    // A trial at depth d takes the first candidate left (kNoCandidate: none), after ja, the depth's last
    // exhausted piece. Every free piece between ja and the chosen one's (all of them when none is
    // chosen) fits in none of its remaining orientations: its TriedOrient goes back to 0, and the
    // last of them becomes JaTest. The two outcomes pass over their pieces in separate code, so
    // that what a dead end gives back does not wait for the lookups that found it: with the branch
    // foreseen, the next candidate at the depth above is chosen while they are still under way.
    //
    // After a dead end: nearly always some pieces are passed over, most of them with a TriedOrient
    // to reset, so these branches are foreseen.
    const auto passOverAll = [&](uint32_t exhausted) __attribute__((always_inline)) {
        if (exhausted != 0) {
            s.jaTest[d] = static_cast<int16_t>(LastPiece(exhausted));
            const uint32_t reset = exhausted & nonzero;
            if (reset != 0) {
                nonzero &= ~reset;
                avail |= CandidatesOf(reset);
            }
        }
    };
    // Before a placement the pieces passed over come and go with no pattern the processor could
    // foresee, so without a branch: none passed over gives top 0 (bit 0 is no piece), not above
    // ja, and an empty reset, which gives nothing back.
    const auto passOverBefore = [&](uint32_t exhausted, int ja) __attribute__((always_inline)) {
        const int top = LastPiece(exhausted | 1u);
        assert(top <= kPieces);
        s.jaTest[d] = static_cast<int16_t>(top > ja ? top : ja);
        const uint32_t reset = exhausted & nonzero;
        nonzero &= ~reset;
        avail |= CandidatesOf(reset);
    };

    // 2. A full stack has no room for another entry, whatever the board holds.
    if (last >= kPieces) {
        if (--budget < 0) {
            stop = Stop::TrialCap;
            goto done;
        }
        d = last + 1;
        anchor = FirstEmptySquare(occ);
        k = kNoCandidate;
        passOverAll(freeP & piecesAbove_[s.jaTest[d]]);
        goto takeBack;
    }

    // Two entries to a trial: after a placement the square and the candidates are worked out from
    // the board; after the take-back of an entry placed during this call they are those of its
    // placement. Both end in a placement or a take-back, and are written out apart so that the
    // processor tells their branches apart: after a placement it asks whether the new square is a
    // dead end, after a take-back whether the square has another candidate. A full board puts the
    // first empty square on bit 63, where nothing lies inside.
fresh:  // 3.
    if (--budget < 0) {
        stop = Stop::TrialCap;
        goto done;
    }
    d = last + 1;
    assert(d >= 1 && d <= kPieces);
    anchor = FirstEmptySquare(occ);
    {
        const uint64_t fits = g.Fitting(anchor, occ);
        const int ja = s.jaTest[d];
        k = FirstCandidate(fits & avail & abovePiece_[ja]);
        if (k == kNoCandidate) {  // 5.
            passOverAll(freeP & piecesAbove_[ja]);
            goto takeBack;
        }
        passOverBefore(freeP & piecesBefore_[k] & piecesAbove_[ja], ja);  // 6.
        s.fitsAt[d] = fits;
        goto place;
    }

resumed:  // 4.
    if (--budget < 0) {
        stop = Stop::TrialCap;
        goto done;
    }
    d = last + 1;
    assert(d >= 1 && d <= kPieces && Holds(s.written, d));
    anchor = s.entryAnchor[d];
    {
        const int ja = s.jaTest[d];
        k = FirstCandidate(s.fitsAt[d] & avail & abovePiece_[ja]);
        if (k == kNoCandidate) {  // 5.
            passOverAll(freeP & piecesAbove_[ja]);
            goto takeBack;
        }
        passOverBefore(freeP & piecesBefore_[k] & piecesAbove_[ja], ja);  // 6.
    }

place:
    // The candidate lies inside the board at the anchor, on free squares, and its piece is free.
    assert(k >= 0 && k < kCandidates);
    assert(anchor >= 0 && anchor < g.cells && Holds(g.inside[anchor], k));
    assert((occ & (uint64_t{g.relMask[k]} << anchor)) == 0);
    assert(Holds(freeP, pieceOf_[k]));
    s.occAt[d] = occ;
    s.entryCand[d] = static_cast<uint8_t>(k);
    s.entryAnchor[d] = static_cast<uint8_t>(anchor);
    s.afterAt[d] = afterBits_[k];
    s.pieceBitAt[d] = ~keepFree_[k];
    s.written |= 1u << d;
    occ |= uint64_t{g.relMask[k]} << anchor;
    freeP &= keepFree_[k];
    avail &= keepOthers_[k];
    last = d;
    if constexpr (kPause) {
        stop = Stop::Placed;
        goto done;
    }
    if (d >= kPieces) {
        stop = Stop::Solution;
        goto done;
    }
    goto fresh;

takeBack:  // 7.
    // Entries placed during the call are search entries above entry 0; others are checked here.
    if (last <= low && (last == 0 || !Holds(s.autoBits, last))) {
        s.noMore = kTrue;
        stop = Stop::EndOfSearch;
        goto done;
    }
    s.noMore = kFalse;
    {
        const int n = last;
        const int kb = s.entryCand[n];
        assert(n >= 1 && n <= kPieces && kb >= 0 && kb < kCandidates);
        assert(n <= low || Holds(s.written, n));
        freeP |= s.pieceBitAt[n];
        nonzero |= s.pieceBitAt[n];
        avail |= s.afterAt[n];
        const int p = pieceOf_[kb];
        s.tried[p] = orientOf_[kb];
        if constexpr (kTakenBack) takenBack(context, static_cast<int16_t>(p));
        s.jaTest[n + 1] = 0;
        last = n - 1;
        if (n > low) {
            occ = s.occAt[n];
            goto resumed;
        }
        low = last;
        occ &= ~(uint64_t{g.relMask[kb]} << s.entryAnchor[n]);
        goto fresh;
    }

done:  // 8.
    assert(last >= 0 && last <= kPieces);
    s.occ = occ;
    s.avail = avail;
    s.freeP = freeP;
    s.nonzero = nonzero;
    s.autoBits |= s.written;
    s.last = last;
    s.lastAnchor = anchor;
    segRef = static_cast<int32_t>(int64_t{trialCap} - budget);
    return stop;
}

CallEnd FastSearch::Run(Puzzle& puzzle, int32_t& seg, int32_t trialCap, const SearchObserver* observer) {
    // The events as plain values: they choose the loop's form, and the loop takes the take-back's
    // function and context by value. (Handing the loop the observer by reference made every board's
    // count a few per cent slower.)
    const TakenBack takenBack = observer != nullptr ? observer->takenBack : nullptr;
    const Placed placed = observer != nullptr ? observer->placed : nullptr;
    void* const context = observer != nullptr ? observer->context : nullptr;
    for (;;) {
        if (!Load(puzzle)) return detail::StepwiseCall(puzzle, seg, trialCap, observer);
        Stop stop;
        if (takenBack != nullptr) {
            stop = placed != nullptr ? Loop<true, true>(seg, trialCap, takenBack, context)
                                     : Loop<true, false>(seg, trialCap, takenBack, context);
        } else {
            stop = placed != nullptr ? Loop<false, true>(seg, trialCap, takenBack, context)
                                     : Loop<false, false>(seg, trialCap, takenBack, context);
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
        placed(context, tab.PN[n], tab.PPos[n], tab.Xi[n], tab.Yi[n]);
        if (puzzle.TabAuto.Last >= kPieces) return CallEnd::Solution;
    }
}

}  // namespace tolvane
