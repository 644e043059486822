// What hand play does to a piece, as operations of the board: lifting, dragging the twin, putting down,
// turning, marking and unmarking, each on the piece's records in the orientation it is shown in.
#include "board/board_and_pieces.h"

namespace tolvane {

void BoardAndPieces::LiftPiece(int16_t p, float x, float y) {
    PieceOrientation& rec = Pedra[p][PedraOri[p]];
    PieceOrientation& twin = PedraDrag[p][PedraOri[p]];
    SetPieceVisible(rec, kFalse);
    SetPieceVisible(twin, kTrue);
    PieceToFront(twin);
    // The 32-bit position less the coordinate, in floating point, kept in single precision.
    GrabDX = float(double(rec.Left) - double(x));
    GrabDY = float(double(rec.Top) - double(y));
}

void BoardAndPieces::DragTwin(int16_t p, float x, float y) { MovePiece(PedraDrag[p][PedraOri[p]], x, y); }

void BoardAndPieces::LandPiece(int16_t p, float x, float y) {
    PieceOrientation& rec = Pedra[p][PedraOri[p]];
    PieceOrientation& twin = PedraDrag[p][PedraOri[p]];
    MovePiece(rec, x, y);
    MovePiece(twin, x, y);
    PieceToFront(rec);
    SetPieceVisible(rec, kTrue);
    SetPieceVisible(twin, kFalse);
}

void BoardAndPieces::ReturnPiece(int16_t p) {
    PieceOrientation& rec = Pedra[p][PedraOri[p]];
    PieceOrientation& twin = PedraDrag[p][PedraOri[p]];
    // The piece's own record has not moved since the lift.
    twin.Left = rec.Left;
    twin.Top = rec.Top;
    PlaceImages(twin);
    PieceToFront(rec);
    SetPieceVisible(rec, kTrue);
    SetPieceVisible(twin, kFalse);
}

void BoardAndPieces::TurnToNext(int16_t p) {
    const int16_t o = PedraOri[p];
    // A full copy of the record before the turn: both turned records take their place from it.
    PieceOrientation copy = Pedra[p][o];
    auto n = int16_t(o + 1);
    if (n > Pedra[p][1].NOrient) n = 1;
    PedraOri[p] = n;
    TurnPiece(Pedra[p][n], copy);
    TurnPiece(PedraDrag[p][n], copy);
    SetPieceVisible(PedraDrag[p][n], kFalse);
    SetPieceVisible(Pedra[p][n], kTrue);
    PieceToFront(Pedra[p][n]);
}

void BoardAndPieces::MarkPiece(int16_t p, tk::Color color) {
    ui_.Picture1->SetForeColor(color);
    PutOnBoard(Pedra[p][PedraOri[p]], p);
}

void BoardAndPieces::UnmarkPiece(int16_t p) { TakeOffBoard(Pedra[p][PedraOri[p]], p); }

}  // namespace tolvane
