// The board and the pieces of the main window: the window's layout, the shared puzzle state, the
// display table of the piece orientations, the piece picture procedures, marking on the board, the
// start layout and the start-up. The search, hand play and the menus build on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/assets.h"
#include "board/form2.h"
#include "core/puzzle.h"
#include "toolkit/toolkit.h"

namespace tolvane {

using assets::kCellSize;  // one board square, in twips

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
    BoardSize size;
    int16_t MaxCol() const { return Dimensions(size).MaxCol(); }
    int16_t MaxRow() const { return Dimensions(size).MaxRow(); }
    std::array<tk::Image*, 4> Form2::*frame;
    tk::Image* Form2::*plaque;
    tk::Color bandColor;
    tk::Color markColor;
};
extern const BoardRow kBoard6x10, kBoard5x12, kBoard4x15, kBoard3x20;

// The drawn pictures that the window shows when it first appears, for drawing them ahead while the
// program starts (tk::DrawingAhead): those drawn in plain memory call nothing of Qt and can be drawn
// while the application is being built; those drawn with Qt (they hold text) need the application.
struct StartPictures {
    std::vector<tk::PlainDrawing> inPlainMemory;  // the felt, the icon and the frame of the start board
    std::vector<tk::Picture> withQt;              // the start board's plaque and the piece numbers
};
StartPictures PicturesAtStart();

class BoardAndPieces {
public:
    BoardAndPieces();  // the layout in its design state; nothing loaded yet
    ~BoardAndPieces();
    BoardAndPieces(const BoardAndPieces&) = delete;
    BoardAndPieces& operator=(const BoardAndPieces&) = delete;

    // The window's layout: its form and controls, which every layer wires and writes for what it serves.
    Form2& ui() { return ui_; }
    const Form2& ui() const { return ui_; }
    tk::Form& form() { return *ui_.form; }
    // The puzzle state: the search changes it through the core's operations, and so does this board
    // when it marks a piece by hand or selects a board.
    Puzzle& puzzle() { return puzzle_; }
    const Puzzle& puzzle() const { return puzzle_; }

    // The display tables, for reading: the record of piece p in orientation o (1-based) and its drag
    // twin, the orientation each piece is shown in, the grab offset of the last lift.
    const PieceOrientation& Record(int16_t p, int16_t o) const { return Pedra[p][o]; }
    const PieceOrientation& TwinRecord(int16_t p, int16_t o) const { return PedraDrag[p][o]; }
    int16_t Orientation(int16_t p) const { return PedraOri[p]; }
    const PieceOrientation& Shown(int16_t p) const { return Pedra[p][PedraOri[p]]; }
    const PieceOrientation& ShownTwin(int16_t p) const { return PedraDrag[p][PedraOri[p]]; }
    // Whether piece p is marked on the board by hand.
    bool Marked(int16_t p) const { return Pedra[p][1].OffBoard == kFalse; }
    float GrabX() const { return GrabDX; }
    float GrabY() const { return GrabDY; }

    // The board origin, read from Label13(1), and the current board's extent from there.
    float BoardLeft() const;
    float BoardTop() const;
    float BoardWidth() const;
    float BoardHeight() const;

    // Start-up, installed as the form's Load handler: selects and lays out the 6 x 10 board, builds the
    // display table and shows the pieces, hides the cell markers, paints the board, fills the search
    // tables and puts every piece at its start place.
    void FormLoad();
    // Makes the board the puzzle's board: its size. Laying it out and painting it follow separately.
    void SelectBoard(const BoardRow& board);
    void LayOutBoard(const BoardRow& board);
    void PaintBoard(const BoardRow& board);
    void ArrangePieces();
    // Run at the end of ArrangePieces, once every piece rests at its start place: whoever serves a
    // press on a piece (hand play) ends it there.
    std::function<void()> PiecesArranged;

    // What hand play does to piece p, in the orientation it is shown in.
    // Lifted by a press at (x, y) of a strip: the strips vanish, the twin shows in front, and the grab
    // offset becomes the piece's corner less (x, y).
    void LiftPiece(int16_t p, float x, float y);
    // The twin follows the point (x, y): its corner goes to the grab offset plus (x, y).
    void DragTwin(int16_t p, float x, float y);
    // Put down with its corner on the grab offset plus (x, y), twin alike; shown in front, twin hidden.
    void LandPiece(int16_t p, float x, float y);
    // Put down where its lift began: the twin goes back onto it; shown in front, twin hidden.
    void ReturnPiece(int16_t p);
    // Turned to its next orientation about its turning point, both records; shown in front, twin
    // hidden. The piece must be off the board.
    void TurnToNext(int16_t p);
    // Marks it on the board where it lies, if it fits there, in the colour given in the occupancy
    // view; takes it off the board.
    void MarkPiece(int16_t p, tk::Color color);
    void UnmarkPiece(int16_t p);
    // Where a piece lands for the point (x, y): the point plus the grab offset, each rounded halves to
    // even from the exact sum.
    int32_t LandingLeft(float x) const;
    int32_t LandingTop(float y) const;

protected:
    // The tables and the procedures that keep them and the window in step. Open to the board's own
    // tests, which reach them through a class derived from this one.
    Form2 ui_;
    Puzzle puzzle_{};

    // Display tables, 1-based by piece and orientation.
    PieceOrientation Pedra[kPieces + 1][kMaxOrient + 1];
    PieceOrientation PedraDrag[kPieces + 1][kMaxOrient + 1];
    int16_t PedraOri[kPieces + 1] = {};
    float GrabDX = 0, GrabDY = 0;

    void BuildDisplayTable();

    // Piece picture procedures.
    void SetPieceVisible(PieceOrientation& rec, Flag vis);
    void MovePiece(PieceOrientation& rec, float x, float y);
    void PlaceImages(PieceOrientation& rec);
    void TurnPiece(PieceOrientation& rec, PieceOrientation& src);
    void LoadPiecePictures(PieceOrientation& rec);
    void PieceToFront(PieceOrientation& rec);

    // Marking on the board.
    void PutOnBoard(PieceOrientation& rec, int16_t piece);
    void TakeOffBoard(PieceOrientation& rec, int16_t piece);
};

}  // namespace tolvane
