// The board and pieces with their tables and picture procedures open, for the tests of the board's own
// procedures and for fixtures that lay a piece down exactly where a test needs it. The program itself
// reaches them only through the board's operations.
#pragma once

#include "board/board_and_pieces.h"

namespace tolvane::test_support {

class OpenBoard : public BoardAndPieces {
public:
    Form2& ui = ui_;
    Puzzle& puzzle = puzzle_;
    using BoardAndPieces::GrabDX;
    using BoardAndPieces::GrabDY;
    using BoardAndPieces::Pedra;
    using BoardAndPieces::PedraDrag;
    using BoardAndPieces::PedraOri;

    using BoardAndPieces::BuildDisplayTable;
    using BoardAndPieces::LoadPiecePictures;
    using BoardAndPieces::MovePiece;
    using BoardAndPieces::PieceToFront;
    using BoardAndPieces::PlaceImages;
    using BoardAndPieces::PutOnBoard;
    using BoardAndPieces::SetPieceVisible;
    using BoardAndPieces::TakeOffBoard;
    using BoardAndPieces::TurnPiece;
};

}  // namespace tolvane::test_support
