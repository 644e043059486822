// The search drivers and the two search panels of the main window: "Find Next Solution" and "Find All
// Solutions", the progress panel, the status-bar reports, the end messages and Clear.
// One class in two files: search/drivers.cpp holds the four drivers and the pictures they draw,
// search/panels.cpp the panels' states, their buttons and menus, the reports, the messages and Clear.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board/board_and_pieces.h"
#include "core/engine.h"
#include "toolkit/wiring.h"

namespace tolvane {

class SearchPanels {
public:
    // Wires the panels' buttons and the two Find menus of board.ui().
    explicit SearchPanels(BoardAndPieces& board);
    SearchPanels(const SearchPanels&) = delete;
    SearchPanels& operator=(const SearchPanels&) = delete;

    // The counters and flags of the window, for reading: the solutions counted (NSol), the trials of the
    // last search call (Seg), the total of a count of all solutions (TotTri), whether Stop was pressed
    // (StopFlag) and whether the search shows its result only (ResultOnly).
    int16_t Solutions() const { return NSol; }
    int32_t CallTrials() const { return Seg; }
    int32_t TotalTrials() const { return TotTri; }
    Flag StopRequested() const { return StopFlag; }
    Flag ShowsResultOnly() const { return ResultOnly; }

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
    // yielding. Meanwhile the four search buttons are refused; Stop, Close, the menus and Clear work,
    // and Clear (also run by a press on a piece and by a change of board) ends the run right after the
    // yield, before any further search call, leaving the counts at zero.
    bool RunActive() const { return runDepth_ > 0; }

    // Hears every take-back of the panels' search calls and of Clear; it empties the search picture of
    // the piece taken back. A test may wrap it to look at the window at that moment.
    SearchObserver& takeBackObserver() { return takeBacks_; }

private:
    // The status bar's panels that the search writes.
    static constexpr int kPanelSolutions = 2;
    static constexpr int kPanelLastTrials = 5;
    static constexpr int kPanelTotalTrials = 8;
    static constexpr int kPanelElapsed = 10;
    // The most search calls of one all-solutions run.
    static constexpr int kRunCalls = 10000;

    // Counts the depth of nested all-solutions runs for as long as it lives.
    class RunScope {
    public:
        explicit RunScope(int& depth) : depth_(depth) { ++depth_; }
        ~RunScope() { --depth_; }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        int& depth_;
    };

    enum class PanelState { Closed, FindNext, FindAll };
    void SetPanelState(PanelState state);
    void DrawPlacement(int16_t piece, int16_t orientation, int16_t column, int16_t row);
    static void AfterPlacement(void* context, int16_t piece, int16_t orientation, int16_t column,
                               int16_t row);
    static void PictureCleared(void* context, int16_t piece);
    // Seconds since StartTime, rounded to the given decimals; a run across midnight adds a day.
    float Elapsed(int decimals) const;
    double PanelNumber(int panel) const;
    void SetPanel(int panel, const std::string& text);
    // Panel 5 = this call's trials; panel 8 = the total read back from it plus this call's trials.
    void ReportCallTrials();
    void ShowEndMessage(const std::string& text);
    std::string EndMessageText() const;
    // Panels 2, 5, 8 and 10 at the end of a count of all solutions: its solutions, the last call's
    // trials, the count's total and the seconds.
    void ReportCount();
    // An all-solutions run: call after call, each followed by a yield, for at most kRunCalls calls.
    // It ends when a call ends the search, when a Clear came in the yield, or when Stop was pressed.
    // The four search buttons are refused while it runs (RunActive).
    enum class RunEnd { EndOfSearch, Cleared, Stopped, OutOfCalls };
    RunEnd RunCalls(const std::function<void()>& call);

    // Counters and flags of the window.
    int16_t NSol = 0;
    int32_t Seg = 0;
    int32_t TotTri = 0;
    float StartTime = 0;
    Flag StopFlag = kFalse;
    Flag ResultOnly = kFalse;

    BoardAndPieces& board_;
    SearchEngine engine_;
    SearchObserver takeBacks_;
    int runDepth_ = 0;
    // Paints the placements of a "Show Trials" call as it goes.
    std::optional<tk::PaintPacer> trialsPacer_;
    // How the last search call of a driver ended.
    CallEnd lastEnd_ = CallEnd::TrialCap;
    // The total of trials of a count of all solutions, kept in 64 bits for panel 8; TotTri follows it,
    // held at the ends of its range.
    int64_t total_ = 0;
    // Raised by every Clear: a running loop that sees it changed after its yield ends at once.
    uint32_t clears_ = 0;
    // The handlers of the buttons and menus, unwired when the panels go.
    tk::Wiring wiring_;
};

// The observer of a take-back outside the panels (the developer's one-step take-back): it empties the
// search picture of the piece taken back, as the panels' take-backs do.
SearchObserver SearchPictureObserver(BoardAndPieces& board);

}  // namespace tolvane
