// Playing by hand: the mouse handlers of the twelve pieces (lift, drag, turn, drop) and grid snapping.
#pragma once

#include <cstdint>

#include "board/board_window.h"
#include "search/panels.h"

namespace tolvane {

class HandPlay {
public:
    // Wires the mouse events of every piece strip and the Click of piece 1's twin.
    HandPlay(BoardWindow& board, SearchPanels& panels);
    HandPlay(const HandPlay&) = delete;
    HandPlay& operator=(const HandPlay&) = delete;

    // The landing point of a drop, in the frame of the event's X and Y.
    float GridX = 0, GridY = 0;
    void FitGrid(float x, float y);

    // Image<p>_MouseDown / _MouseMove / _MouseUp for piece p.
    void MouseDown(int16_t piece, int16_t index, int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t piece, int16_t index, int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t piece, int16_t index, int16_t button, int16_t shift, float x, float y);
    void Image101_Click(int16_t index);

private:
    BoardWindow& board_;
    SearchPanels& panels_;
};

}  // namespace tolvane
