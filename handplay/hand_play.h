// Playing by hand: the mouse handlers of the twelve pieces (lift, drag, turn, drop) and grid snapping.
#pragma once

#include <cstdint>
#include <functional>

#include "board/board_and_pieces.h"
#include "toolkit/toolkit.h"
#include "toolkit/wiring.h"

namespace tolvane {

class HandPlay {
public:
    // Wires the mouse events of every piece strip, the Click of piece 1's twin, the press and move
    // of every twin (see TwinReached) and the board's PiecesArranged. clear is the search's Clear, which
    // every press on a piece runs first and every release runs before it marks the piece.
    HandPlay(BoardAndPieces& board, std::function<void()> clear);
    HandPlay(const HandPlay&) = delete;
    HandPlay& operator=(const HandPlay&) = delete;

    // The landing point of a drop, in the frame of the event's X and Y.
    float GridX = 0, GridY = 0;
    // Snaps the release point (X, Y from the pressed strip) to the board grid when the first strip's
    // corner GrabDX + X, GrabDY + Y lies from half a square before the board's left and top edges up to
    // its right and bottom edges, all bounds included; a fraction of exactly one half goes forward.
    // Outside that zone the point stays. Works in single precision; reads the board origin afresh.
    void FitGrid(float x, float y);

    // Image<p>_MouseDown / _MouseMove / _MouseUp for piece p.
    //
    // Chords: only the button that started a press is served. While it is held, presses and releases
    // of other buttons are ignored (no Clear, no turn, no mark), and a move drags only when the press
    // was a left one. So a piece is never marked twice and never turned or moved while marked.
    // Drops: a left release lands the piece where FitGrid says, unless less than half of its area
    // would then lie where the user can reach it (WithinReach); such a piece goes back where its drag began
    // (and is marked there again if it fits, as after any release), so that none is lost from sight.
    // Arranging the pieces (a change of board) ends the press being served: the moves and the
    // release that follow it move, turn and mark nothing.
    // Search: every press runs Clear first, and so does every release before it marks the piece, since
    // a search may have started from the keyboard while the button was held.
    // Lost releases: a press that arrives while an earlier press still counts as held, or a move that
    // goes to another piece or comes without the held button, first finishes the earlier press as a
    // release where it stands: a lifted piece lands where its twin is. The toolkit sends such a move
    // after a modal box that opened during the press has closed, whether or not the button is still held.
    void MouseDown(int16_t piece, int16_t index, int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t piece, int16_t index, int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t piece, int16_t index, int16_t button, int16_t shift, float x, float y);
    void Image101_Click(int16_t index);
    // A twin is shown and reached by the mouse (a press, or a move with no capture) only when the
    // release of a left drag never came (a modal box took it): the piece is put down where its twin
    // stands, as that release would have done.
    void TwinReached(int16_t piece);

    // The colour of the marks of piece p (1..12) in the occupancy view.
    static tk::Color MarkColor(int16_t piece);

    // The button whose press is being served (0 when none) and its piece.
    int16_t HeldButton() const { return heldButton_; }
    int16_t HeldPiece() const { return heldPiece_; }

private:
    // Whether at least half of the piece's area lies where the user can reach it, with its reference
    // square at (left, top), in twips: inside the client area and under no windowed control that shows
    // there (the status bar while a search panel is open, the search panel itself).
    bool WithinReach(const PieceOrientation& rec, int32_t left, int32_t top) const;
    void Release(int16_t piece, int16_t button, float x, float y);
    void FinishStalePress();

    BoardAndPieces& board_;
    std::function<void()> clear_;
    // Unwires them again when this object goes, so that a window that outlives it never calls into it.
    tk::Wiring wiring_;
    int16_t heldButton_ = 0;
    int16_t heldPiece_ = 0;
};

}  // namespace tolvane
