// Checks of a piece on the main window.
#pragma once

#include "board/board_and_pieces.h"

namespace tolvane::test_support {

// Piece p at rest in its current orientation: its strips shown at the record's place, its drag twin
// hidden at the same place.
void ExpectAtRest(const BoardAndPieces& board, int p);

}  // namespace tolvane::test_support
