// The fast form of one call of the search loop.
//
// It runs the same trials as the steps, on derived data: the board as a 64-bit mask in column order
// (bit column * rows + row), the 63 orientations as candidate bits in search order (piece, then
// orientation), and per board size the orientations that lie inside the board at each square and
// three byte tables that say which orientations the occupied squares after the anchor block. A
// trial then finds the first empty square, every fitting candidate, and the first of them that the
// search would take, in a handful of operations.
//
// The derived data is loaded from the puzzle's tables at the start of a call and written back when
// the call returns or calls back, so the tables are exact at those points. Tables that hold
// something the fast form does not model (a board size beyond the storage, a changed shape table,
// flags other than -1 and 0, a stack entry off the board ...) run the call step by step instead.
#pragma once

#include <cstdint>

#include "core/engine.h"
#include "core/puzzle.h"

namespace tolvane {

namespace detail {
// The call step by step on the tables; seg counts on from its value on entry.
CallEnd StepwiseCall(Puzzle& puzzle, int32_t& seg, int32_t trialCap, const SearchObserver* observer);
}  // namespace detail

class FastSearch {
public:
    FastSearch();

    // seg counts on from its value on entry.
    CallEnd Run(Puzzle& puzzle, int32_t& seg, int32_t trialCap, const SearchObserver* observer);

private:
    static constexpr int kCandidates = kOrientations;
    // Bit kNoCandidate (63) of a candidate mask: no candidate. Held by every mask the choice ANDs
    // together, so the first candidate is kNoCandidate exactly when none is left.
    static constexpr int kNoCandidate = 63;
    static constexpr uint64_t kNone = uint64_t{1} << kNoCandidate;
    static_assert(kCandidates <= kNoCandidate);

    // The squares after the anchor that an orientation can reach, and how Fitting reads whether they
    // are occupied: the anchor and the next kNearBits - 1 squares by one table, then each of kGroups
    // groups of kGroupBits squares by one table of its own.
    static constexpr int kWindow = 24;
    static constexpr int kNearBits = 9;
    static constexpr int kGroupBits = 8;
    static constexpr int kGroups = 2;
    static constexpr uint32_t kNearMask = (1u << kNearBits) - 1;
    static constexpr uint32_t kGroupMask = (1u << kGroupBits) - 1;
    static_assert(kNearBits + kGroups * kGroupBits == 1 + kWindow, "the tables cover the window exactly");
    static_assert(kWindow < 32, "an orientation's squares fit a 32-bit mask from its anchor");

    // What depends only on the board size.
    struct Geometry {
        int16_t maxCol = -1;
        int16_t maxRow = -1;
        bool usable = false;
        int rows = 0;
        int cells = 0;
        uint64_t sentinel = 0;          // bits cells..62, always set in occ; bit 63 stays clear
        uint32_t relMask[kCandidates];  // the five squares, as bits from the anchor
        // Candidate masks below all hold kNone. Per anchor square: the candidates that lie inside
        // the board.
        uint64_t inside[64];
        // The candidates that the occupied squares after the anchor leave open: by the anchor and
        // the next 8 squares, then by each of the following two groups of 8.
        uint64_t openNear[1u << kNearBits];
        uint64_t open[kGroups][1u << kGroupBits];
        int16_t colOf[64];
        int16_t rowOf[64];

        uint64_t Fitting(int anchor, uint64_t occ) const;
    };

    // The search state while a call runs. Stack entries placed during the call are kept as their
    // candidate and anchor square and written into the table when the call returns or calls back.
    struct State {
        uint64_t occ;
        uint64_t avail;     // candidates of free pieces after the piece's TriedOrient, and kNone
        uint32_t freeP;     // bit p: piece p free
        uint32_t nonzero;   // bit p: TriedOrient of p is not 0 (tried[p] holds it only then)
        uint32_t autoBits;  // bit i: Auto(i) true
        uint32_t written;   // bit i: entry i placed during the call
        int last;
        int lastAnchor;  // square of the last FirstEmptyCell, 64 for a full board, -1 for none
        Flag noMore;
        int16_t tried[kPieces + 1];
        int16_t jaTest[kPieces + 2];
        uint8_t entryCand[kPieces + 2];
        uint8_t entryAnchor[kPieces + 2];
        // Per entry placed during the call: the board before the placement and the candidates that
        // fitted on its square then. Its take-back restores that board, so the trial after it finds
        // the same square and the same candidates.
        uint64_t occAt[kPieces + 2];
        uint64_t fitsAt[kPieces + 2];
        // Per search entry: what its take-back gives back, ready before it is needed (the
        // candidates of its piece after its own, and its piece's bit).
        uint64_t afterAt[kPieces + 2];
        uint32_t pieceBitAt[kPieces + 2];
        PlacementTable tab;  // the table as loaded
    };

    enum class Stop { Solution, EndOfSearch, TrialCap, Placed };

    uint64_t CandidatesOf(uint32_t pieces) const;
    void SetGeometry(int16_t maxCol, int16_t maxRow);
    bool Load(const Puzzle& puzzle);
    void Store(Puzzle& puzzle) const;
    using TakenBack = decltype(SearchObserver::takenBack);
    using Placed = decltype(SearchObserver::placed);
    // kTakenBack: report every take-back to takenBack(context, piece). kPause: return after every
    // placement, for the caller to report it with the tables in step.
    template <bool kTakenBack, bool kPause>
    Stop Loop(int32_t& seg, int32_t trialCap, TakenBack takenBack, void* context);

    // Constant over the program: the candidates in search order.
    int16_t pieceOf_[kCandidates];
    int16_t orientOf_[kCandidates];
    int16_t firstCand_[kPieces + 2];     // first candidate of piece p; [13] = kCandidates
    uint64_t pieceBits_[kPieces + 1];    // candidates of piece p
    uint64_t afterBits_[kCandidates];    // candidates of the same piece after candidate k
    uint64_t abovePiece_[kPieces + 1];   // candidates of the pieces after piece j, and kNone
    uint64_t keepOthers_[kCandidates];   // all candidates but those of candidate k's piece
    uint32_t keepFree_[kCandidates];     // all piece bits but that of candidate k's piece
    uint32_t piecesAbove_[kPieces + 1];  // bit p for the pieces after piece j
    uint32_t piecesBefore_[64];          // bit p for the pieces before candidate k's; all for no candidate
    uint64_t spread_[2][64];             // the candidates of pieces 1..6, 7..12 by a mask of them
    Puzzle canonical_;                   // the shape table the derived data is built from

    Geometry geo_;
    State st_;
};

}  // namespace tolvane
