// The start layout: every piece taken off the board, turned to its start orientation and put with its
// drag twin at its place in the trays.
#include "board/board_and_pieces.h"

namespace tolvane {

namespace {

struct StartPlace {
    int16_t orient;  // the orientation in which the piece is moved
    float left, top;
};

// 1-based by piece; the same places for every board, none of them on a board.
// clang-format off
constexpr StartPlace kStartPlaces[kPieces + 1] = {
    {0, 0, 0},
    {1, 360, 570},    {1, 1545, 1050},  {2, 3315, 1050}, {1, 6015, 90},   {1, 7155, 90},
    {1, 8835, 1050},  {1, 10125, 570},  {1, 3100, 6405}, {1, 4780, 6405}, {1, 6460, 6405},
    {1, 8140, 6615},  {1, 10290, 5940},
};
// clang-format on

}  // namespace

void BoardAndPieces::ArrangePieces() {
    PieceOrientation copy;
    for (int p = 1; p <= kPieces; ++p) {
        const int o = PedraOri[p];
        SetPieceVisible(Pedra[p][1], kFalse);
        SetPieceVisible(PedraDrag[p][1], kFalse);
        TakeOffBoard(Pedra[p][o], int16_t(p));
        copy = Pedra[p][o];
        PedraOri[p] = 1;
        TurnPiece(Pedra[p][1], copy);
        TurnPiece(PedraDrag[p][1], copy);
    }

    // The I waits lying, the Y in its third orientation; every other piece in its first.
    copy = Pedra[kPieceI][1];
    TurnPiece(Pedra[kPieceI][2], copy);
    TurnPiece(PedraDrag[kPieceI][2], copy);
    PedraOri[kPieceI] = 2;

    GrabDX = 0;
    GrabDY = 0;
    for (int p = 1; p <= kPieces; ++p) {
        const StartPlace& place = kStartPlaces[p];
        MovePiece(Pedra[p][place.orient], place.left, place.top);
        MovePiece(PedraDrag[p][place.orient], place.left, place.top);
    }

    copy = Pedra[kPieceY][1];
    TurnPiece(Pedra[kPieceY][3], copy);
    TurnPiece(PedraDrag[kPieceY][3], copy);
    PedraOri[kPieceY] = 3;

    SetPieceVisible(Pedra[kPieceU][1], kTrue);
    SetPieceVisible(Pedra[kPieceX][1], kTrue);
    SetPieceVisible(Pedra[kPieceI][2], kTrue);
    for (int p = kPieceL; p <= kPieces; ++p) SetPieceVisible(Pedra[p][1], kTrue);
    if (PiecesArranged) PiecesArranged();
}

}  // namespace tolvane
