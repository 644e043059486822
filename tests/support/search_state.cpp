/*
 * Compares the search tables of two puzzles field by field and prints the placement stack. It also
 * turns a search orientation and anchor into squares for the core's hand marking, and runs Clear
 * on the tables. SameSearchState sends every field through one Compare helper, so the differences
 * pile up in one stream and an empty stream means the states agree. MarkByHand and UnmarkByHand
 * pass the squares that SquaresOf gives to the core's PlaceByHand and TakeOffByHand. ClearSearch
 * takes entries back until NoMore is set, and only then clears the automatic entries.
 */
#include "tests/support/search_state.h"

#include <sstream>

#include "core/hand_marking.h"
#include "core/literal_search.h"

namespace tolvane::test_support {

namespace {

// T must be printable to an ostream and comparable with !=.
template <typename T>
void Compare(std::ostringstream& out, const char* name, int index, T a, T b) {
    // Writes "name(index): a vs b; " only for a difference, so equal values add nothing to the
    // stream.
    if (a != b) out << name << "(" << index << "): " << a << " vs " << b << "; ";
}

}  // namespace

bool SameSearchState(const Puzzle& a, const Puzzle& b, std::string* difference) {
    std::ostringstream out;
    for (int x = 0; x < kBoardColumns; ++x) {
        // The key packs column and row, so column 2, row 3 prints as Board(23).
        for (int y = 0; y < kBoardRows; ++y) Compare(out, "Board", x * 10 + y, a.Board[x][y], b.Board[x][y]);
    }
    Compare(out, "MaxCol", 0, a.MaxCol, b.MaxCol);
    Compare(out, "MaxRow", 0, a.MaxRow, b.MaxRow);
    for (int p = 1; p <= kPieces; ++p) {
        Compare(out, "Free", p, a.PieceState[p].Free, b.PieceState[p].Free);
        Compare(out, "NOrient", p, a.PieceState[p].NOrient, b.PieceState[p].NOrient);
        Compare(out, "TriedOrient", p, a.PieceState[p].TriedOrient, b.PieceState[p].TriedOrient);
    }
    const PlacementTable& s = a.TabAuto;
    const PlacementTable& t = b.TabAuto;
    Compare(out, "Last", 0, s.Last, t.Last);
    // Entries 1..kPieces are compared whatever Last is, so leftovers above Last also count as
    // differences.
    for (int i = 1; i <= kPieces; ++i) {
        Compare(out, "Auto", i, s.Auto[i], t.Auto[i]);
        Compare(out, "PN", i, s.PN[i], t.PN[i]);
        Compare(out, "PPos", i, s.PPos[i], t.PPos[i]);
        Compare(out, "Xi", i, s.Xi[i], t.Xi[i]);
        Compare(out, "Yi", i, s.Yi[i], t.Yi[i]);
    }
    // JaTest runs one place past the pieces, from 1 to kPieces + 1.
    for (int d = 1; d <= kPieces + 1; ++d) Compare(out, "JaTest", d, s.JaTest[d], t.JaTest[d]);
    Compare(out, "EmptyRow", 0, a.EmptyRow, b.EmptyRow);
    Compare(out, "NoMore", 0, a.NoMore, b.NoMore);
    const std::string text = out.str();
    // A given string is always overwritten, with an empty text when the states agree; a null
    // pointer skips this.
    if (difference != nullptr) *difference = text;
    return text.empty();
}

std::string StackText(const Puzzle& puzzle) {
    std::ostringstream out;
    const PlacementTable& t = puzzle.TabAuto;
    for (int i = 1; i <= t.Last; ++i) {
        // Entries are separated by ", ": a search entry followed by a hand entry reads "(1, 1, 0,
        // 0), hand".
        if (i > 1) out << ", ";
        if (t.Auto[i]) {
            out << "(" << t.PN[i] << ", " << t.PPos[i] << ", " << t.Xi[i] << ", " << t.Yi[i] << ")";
        } else {
            out << "hand";
        }
    }
    return out.str();
}

bool MarkByHand(Puzzle& puzzle, int16_t piece, int16_t orientation, int16_t column, int16_t row) {
    // The call returns whatever the core's PlaceByHand reports for those squares; the search's
    // orientation table only supplies the cells.
    return PlaceByHand(puzzle, piece, SquaresOf(puzzle.PieceShape[piece][orientation], column, row));
}

bool UnmarkByHand(Puzzle& puzzle, int16_t piece, int16_t orientation, int16_t column, int16_t row) {
    return TakeOffByHand(puzzle, piece, SquaresOf(puzzle.PieceShape[piece][orientation], column, row));
}

void ClearSearch(Puzzle& puzzle, const SearchObserver* observer) {
    // A do-while, so RemoveLast runs at least once even when NoMore is already set; the loop ends
    // on the take-back that sets it.
    do {
        literal::RemoveLast(puzzle, observer);
    } while (!puzzle.NoMore);
    // This runs only after the take-backs have emptied the stack.
    literal::ClearAutoEntries(puzzle);
}

}  // namespace tolvane::test_support
