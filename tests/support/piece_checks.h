// Checks of a piece on the main window.
#pragma once

#include "board/board_window.h"

namespace tolvane::test_support {

// Piece p at rest in its current orientation: its strips shown at the record's place, its drag twin
// hidden at the same place.
void ExpectAtRest(const BoardWindow& board, int p);

}  // namespace tolvane::test_support
