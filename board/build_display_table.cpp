// The build of Pedra, PedraDrag and PedraOri from the display table and the window's piece images.
#include <stdexcept>

#include "board/board_and_pieces.h"
#include "board/display_table.h"
#include "toolkit/numbers.h"

namespace tolvane {

// Fills both tables piece by piece with a single cursor over the rows, so the rows must run in
// piece order and, within a piece, in orientation order. A row out of place throws logic_error,
// and too few rows make at() throw out_of_range.
void BoardAndPieces::BuildDisplayTable() {
    const auto& rows = DisplayRows();
    size_t next = 0;
    for (int p = 1; p <= kPieces; ++p) {
        const int16_t n = kStripCount[p];
        const int16_t nOrient = kOrientCount[p];
        PedraOri[p] = 1;
        Pedra[p][1].OffBoard = kTrue;
        for (int o = 1; o <= nOrient; ++o) {
            for (int k = 1; k <= n; ++k) {
                // Every orientation of a piece refers to the same image controls; only the
                // pictures loaded into them change.
                Pedra[p][o].Img[size_t(k)] = ui_.PieceImages[size_t(p)].at(size_t(k - 1));
                PedraDrag[p][o].Img[size_t(k)] = ui_.TwinImages[size_t(p)].at(size_t(k - 1));
            }
            Pedra[p][o].NImages = PedraDrag[p][o].NImages = n;
            Pedra[p][o].NOrient = PedraDrag[p][o].NOrient = nOrient;
        }
        for (int o = 1; o <= nOrient; ++o) {
            const DisplayRow& row = rows.at(next++);
            if (row.Piece != p || row.Orient != o) throw std::logic_error("display table out of order");
            PieceOrientation& rec = Pedra[p][o];
            for (int k = 1; k <= n; ++k) rec.PicIndex[k] = row.PicIndex[k - 1];
            // Strips 2 and 3 are the row's entries 0 and 1, hence k - 2.
            for (int k = 2; k <= n; ++k) {
                rec.ImgDX[k] = row.ImgDX[k - 2];
                rec.ImgDY[k] = row.ImgDY[k - 2];
            }
            rec.PivotX = row.PivotX;
            rec.PivotY = row.PivotY;
            for (int i = 1; i <= 4; ++i) {
                rec.CellDX[i] = row.CellDX[i - 1];
                rec.CellDY[i] = row.CellDY[i - 1];
            }
            // Only orientation 1 takes a place, read from the design position of the piece's first
            // strip.
            if (o == 1) {
                rec.Left = tk::ToInt32(rec.Img[1]->Left());
                rec.Top = tk::ToInt32(rec.Img[1]->Top());
            }
        }
        PedraDrag[p][1].Left = Pedra[p][1].Left;
        PedraDrag[p][1].Top = Pedra[p][1].Top;
        // Twins copy the drawing data but not the squares.
        for (int o = 1; o <= nOrient; ++o) {
            PieceOrientation& twin = PedraDrag[p][o];
            const PieceOrientation& rec = Pedra[p][o];
            for (int k = 2; k <= n; ++k) {
                twin.ImgDX[k] = rec.ImgDX[k];
                twin.ImgDY[k] = rec.ImgDY[k];
            }
            twin.PivotX = rec.PivotX;
            twin.PivotY = rec.PivotY;
            for (int k = 1; k <= n; ++k) twin.PicIndex[k] = rec.PicIndex[k];
        }
        // Only orientation 1 is drawn at start: the piece shows, and its twin is laid out and then
        // hidden.
        LoadPiecePictures(Pedra[p][1]);
        SetPieceVisible(Pedra[p][1], kTrue);
        LoadPiecePictures(PedraDrag[p][1]);
        PlaceImages(PedraDrag[p][1]);
        SetPieceVisible(PedraDrag[p][1], kFalse);
    }
}

}  // namespace tolvane
