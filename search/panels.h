// The search drivers and the two search panels of the main window: "Find Next Solution" and "Find All
// Solutions", the progress panel, the status-bar reports, the end messages and Clear.
#pragma once

#include <cstdint>

#include "board/board_window.h"
#include "search/engine.h"

namespace tolvane {

class SearchPanels {
public:
    // Wires the panels' buttons and the two Find menus of board.ui, and installs the hook that empties
    // a search picture at every take-back.
    explicit SearchPanels(BoardWindow& board);
    ~SearchPanels();
    SearchPanels(const SearchPanels&) = delete;
    SearchPanels& operator=(const SearchPanels&) = delete;

    // Counters and flags of the window.
    int16_t NSol = 0;
    int32_t Seg = 0;
    int32_t TotTri = 0;
    float StartTime = 0;
    Flag StopFlag = kFalse;
    Flag ResultOnly = kFalse;

    // Drivers.
    void AutoVis();
    void AutoInvis();
    void AutoSuperInvis();
    void SuperAuto();

    // Menu entries and buttons.
    void mnuFindNextSolution_Click();
    void mnuFindAllSolutions_Click();
    void Command10_Click(int16_t index);  // "Close"
    void Command2_Click();                // "Show Trials"
    void Command6_Click();                // "Show Result Only"
    void Command7_Click();                // "Show Found Solutions"
    void Command8_Click();                // "Show Final Number Only"
    void Command9_Click(int16_t index);   // "Stop"
    void Command5_Click();                // "Clear"; also run by every press on a piece and by the Board menu

    // Draws every search entry of the placement stack onto the board.
    void DrawPlacements();

    // An all-solutions run ("Show Found Solutions" or "Show Final Number Only") is under way and
    // yielding.
    bool RunActive() const { return runDepth_ > 0; }

    BoardWindow& board() { return board_; }
    SearchEngine& engine() { return engine_; }

private:
    BoardWindow& board_;
    SearchEngine engine_;
    int runDepth_ = 0;
};

}  // namespace tolvane
