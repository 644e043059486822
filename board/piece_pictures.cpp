// Showing, moving, turning and loading the picture strips of one orientation record.
#include "board/board_and_pieces.h"
#include "toolkit/numbers.h"

namespace tolvane {

void BoardAndPieces::SetPieceVisible(PieceOrientation& rec, Flag vis) {
    const int n = rec.NImages;
    for (int k = 1; k <= n; ++k) rec.Img[size_t(k)]->SetVisible(vis != kFalse);
}

// A record beyond the piece's orientations has no strips; it is left alone.
void BoardAndPieces::PlaceImages(PieceOrientation& rec) {
    const int n = rec.NImages;
    if (rec.Img[1] == nullptr) return;
    rec.Img[1]->SetLeft(float(rec.Left));
    rec.Img[1]->SetTop(float(rec.Top));
    for (int k = 2; k <= n; ++k) {
        rec.Img[size_t(k)]->SetLeft(float(rec.Left + rec.ImgDX[k]));
        rec.Img[size_t(k)]->SetTop(float(rec.Top + rec.ImgDY[k]));
    }
}

// The sums are formed in double, so that GrabDX + X is not rounded to single precision before it is
// rounded to whole twips (halves to even).
int32_t BoardAndPieces::LandingLeft(float x) const { return tk::ToInt32(double(GrabDX) + double(x)); }
int32_t BoardAndPieces::LandingTop(float y) const { return tk::ToInt32(double(GrabDY) + double(y)); }

void BoardAndPieces::MovePiece(PieceOrientation& rec, float x, float y) {
    rec.Left = LandingLeft(x);
    rec.Top = LandingTop(y);
    PlaceImages(rec);
}

// Strip 1 keeps its place: only the strips after it are put next to it.
void BoardAndPieces::LoadPiecePictures(PieceOrientation& rec) {
    const int n = rec.NImages;
    if (rec.Img[1] == nullptr) return;
    rec.Img[1]->SetPicture(ui_.ImageList1.ListImage(rec.PicIndex[1]));
    for (int k = 2; k <= n; ++k) {
        rec.Img[size_t(k)]->SetPicture(ui_.ImageList1.ListImage(rec.PicIndex[k]));
        rec.Img[size_t(k)]->SetLeft(float(rec.Left + rec.ImgDX[k]));
        rec.Img[size_t(k)]->SetTop(float(rec.Top + rec.ImgDY[k]));
    }
}

// Turns about the centre of the bounding box: rec's turning point ends where src's lay.
void BoardAndPieces::TurnPiece(PieceOrientation& rec, PieceOrientation& src) {
    LoadPiecePictures(rec);
    const int32_t left = src.Left + src.PivotX - rec.PivotX;
    const int32_t top = src.Top + src.PivotY - rec.PivotY;
    rec.Left = left;
    rec.Top = top;
    PlaceImages(rec);
}

void BoardAndPieces::PieceToFront(PieceOrientation& rec) {
    const int n = rec.NImages;
    for (int k = 1; k <= n; ++k) rec.Img[size_t(k)]->ZOrder();
}

}  // namespace tolvane
