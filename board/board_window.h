// The main window with its board and pieces: the layout, the shared puzzle state, the display table of
// the piece orientations, the piece picture procedures, marking on the board, the start layout and the
// start-up. The search, hand play and the menus build on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/form2.h"
#include "core/puzzle.h"
#include "toolkit/toolkit.h"

namespace tolvane {

// One orientation of one piece as displayed. Img refers to the window's image controls: a copy of a
// record refers to the same controls.
struct PieceOrientation {
    int16_t NImages = 0;
    std::array<tk::Image*, 4> Img{};  // 1..NImages
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t ImgDX[4] = {};  // 2..3
    int32_t ImgDY[4] = {};  // 2..3
    int32_t PivotX = 0;
    int32_t PivotY = 0;
    int16_t NOrient = 0;
    int16_t PicIndex[4] = {};  // 1..NImages, position in ImageList1
    Flag OffBoard = kFalse;    // in Pedra(p, 1) only: the piece is not marked by hand
    int16_t CellDX[5] = {};    // 1..4
    int16_t CellDY[5] = {};    // 1..4
};

// One row of the table of the four boards.
struct BoardRow {
    const char* menuCaption;
    BoardSize size;
    int16_t MaxCol() const { return Dimensions(size).MaxCol(); }
    int16_t MaxRow() const { return Dimensions(size).MaxRow(); }
    float boardLeft;
    std::array<tk::Image*, 4> Form2::*frame;
    tk::Image* Form2::*plaque;
    tk::Color bandColor;
    tk::Color markColor;
};
extern const BoardRow kBoard6x10, kBoard5x12, kBoard4x15, kBoard3x20;

// The mark of one occupied square in an occupancy view: U+00A6, which the view's symbol face shows as a
// small filled square.
constexpr const char* kSquareMark = "\xC2\xA6";

// The drawn pictures that the window shows when it first appears, for drawing them ahead while the
// program starts (tk::DrawingAhead): those without text need no application yet, those with text do.
struct StartPictures {
    std::vector<tk::Picture> withoutText;  // the felt, the icon and the frame of the start board
    std::vector<tk::Picture> withText;     // the start board's plaque and the piece numbers
};
StartPictures PicturesAtStart();

class BoardWindow {
public:
    BoardWindow();  // the layout in its design state; nothing loaded yet
    ~BoardWindow();
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    Form2 ui;
    tk::Form& form() { return *ui.form; }
    Puzzle puzzle{};

    // Display tables, 1-based by piece and orientation.
    PieceOrientation Pedra[kPieces + 1][kMaxOrient + 1];
    PieceOrientation PedraDrag[kPieces + 1][kMaxOrient + 1];
    int16_t PedraOri[kPieces + 1] = {};
    float GrabDX = 0, GrabDY = 0;

    // The board origin, read from Label13(1).
    float BoardLeft() const;
    float BoardTop() const;

    // Start-up, installed as the form's Load handler: selects and lays out the 6 x 10 board, builds the
    // display table and shows the pieces, hides the cell markers, paints the board, fills the search
    // tables and puts every piece at its start place.
    void FormLoad();
    // Makes the board the puzzle's board: its size. Laying it out and painting it follow separately.
    void SelectBoard(const BoardRow& board);
    void LayOutBoard(const BoardRow& board);
    void PaintBoard(const BoardRow& board);
    void BuildDisplayTable();
    void ArrangePieces();
    // Run at the end of ArrangePieces, once every piece rests at its start place: whoever serves a
    // press on a piece (hand play) ends it there.
    std::function<void()> PiecesArranged;

    // Piece picture procedures.
    void SetPieceVisible(PieceOrientation& rec, Flag vis);
    void MovePiece(PieceOrientation& rec, float x, float y);
    // Where MovePiece puts a piece's reference corner for the point (x, y): the point plus the grab
    // offset, each rounded halves to even from the exact sum.
    int32_t LandingLeft(float x) const;
    int32_t LandingTop(float y) const;
    void PlaceImages(PieceOrientation& rec);
    void TurnPiece(PieceOrientation& rec, PieceOrientation& src);
    void LoadPiecePictures(PieceOrientation& rec);
    void PieceToFront(PieceOrientation& rec);

    // Marking on the board.
    void PutOnBoard(PieceOrientation& rec, int16_t piece);
    void TakeOffBoard(PieceOrientation& rec, int16_t piece);
};

}  // namespace tolvane
