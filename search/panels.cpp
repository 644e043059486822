// The two search panels and the progress panel: their states, the buttons and menus that run the
// drivers, the status-bar reports, the end messages and Clear.
#include "search/panels.h"

#include "toolkit/numbers.h"

namespace tolvane {

namespace {

constexpr float kSecondsPerDay = 86400.0f;

}  // namespace

// Both Stop buttons and both Close buttons are wired by index. The take-back observer is built
// here, so the panels' calls and Clear empty the same pictures.
SearchPanels::SearchPanels(BoardAndPieces& board) : board_(board), takeBacks_(SearchPictureObserver(board)) {
    Form2& ui = board_.ui();
    wiring_.Set(ui.Command2->Click, [this] { Command2_Click(); });
    wiring_.Set(ui.Command5->Click, [this] { Command5_Click(); });
    wiring_.Set(ui.Command6->Click, [this] { Command6_Click(); });
    wiring_.Set(ui.Command7->Click, [this] { Command7_Click(); });
    wiring_.Set(ui.Command8->Click, [this] { Command8_Click(); });
    for (int16_t i = 0; i < 2; ++i) {
        wiring_.Set(ui.Command9[i]->Click, [this, i] { Command9_Click(i); });
        wiring_.Set(ui.Command10[i]->Click, [this, i] { Command10_Click(i); });
    }
    wiring_.Set(ui.mnuFindNextSolution->Click, [this] { mnuFindNextSolution_Click(); });
    wiring_.Set(ui.mnuFindAllSolutions->Click, [this] { mnuFindAllSolutions_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Status bar, clock and messages.

double SearchPanels::PanelNumber(int panel) const {
    // Reads the leading number of a panel's text; counts are read back from the status bar this
    // way.
    return tk::LeadingNumber(board_.ui().StatusBar1->PanelText(panel));
}

void SearchPanels::SetPanel(int panel, const std::string& text) {
    board_.ui().StatusBar1->SetPanelText(panel, text);
}

float SearchPanels::Elapsed(int decimals) const {
    float seconds = tk::App::Clock() - StartTime;
    if (seconds < 0) seconds += kSecondsPerDay;  // the clock passed midnight
    return tk::RoundDecimals(seconds, decimals);
}

std::string SearchPanels::EndMessageText() const {
    // This compares the status text, so only a panel showing exactly "0" counts as none found.
    // With none found, a stack short of kPieces entries means there is no solution, and a full
    // stack means the puzzle was already solved.
    const bool noneCounted = board_.ui().StatusBar1->PanelText(kPanelSolutions) == "0";
    if (noneCounted && board_.puzzle().TabAuto.Last < kPieces) {
        return "There is no solution\r\nwith the current fixed configuration";
    }
    if (noneCounted) return "The problem is already solved!";
    return "There are no more solutions\r\nwith the current fixed configuration";
}

void SearchPanels::ReportCallTrials() {
    SetPanel(kPanelLastTrials, tk::NumberText(int64_t{Seg}));
    // The total is parsed back from panel 8 and grows by this call's trials; for example, 1200
    // shown plus 300 gives 1500.
    SetPanel(kPanelTotalTrials, tk::NumberText(PanelNumber(kPanelTotalTrials) + Seg));
}

void SearchPanels::ShowEndMessage(const std::string& text) {
    tk::App::MsgBox(text, tk::App::kExclamation, "End");
}

// ---------------------------------------------------------------------------------------------
// Panels and buttons.

void SearchPanels::SetPanelState(PanelState state) {
    Form2& ui = board_.ui();
    const bool next = state == PanelState::FindNext;
    const bool all = state == PanelState::FindAll;
    // Closed leaves the next-solution picture shown but disabled, with its buttons greyed, and
    // hides the status bar. Each open state shows its own picture and enables only its own
    // buttons.
    ui.Picture4->SetVisible(!all);
    ui.Picture4->SetEnabled(next);
    for (tk::CommandButton* button : {ui.Command6, ui.Command2, ui.Command10[1]}) button->SetEnabled(next);
    ui.Label6->SetForeColor(next ? tk::kWhite : tk::kGrayTextColor);
    ui.Picture5->SetVisible(all);
    ui.Picture5->SetEnabled(all);
    for (tk::CommandButton* button :
         {ui.Command8, ui.Command7, ui.Command9[0], ui.Command5, ui.Command10[0]}) {
        button->SetEnabled(all);
    }
    ui.Label7->SetForeColor(all ? tk::kWhite : tk::kGrayTextColor);
    ui.StatusBar1->SetVisible(state != PanelState::Closed);
}

void SearchPanels::mnuFindNextSolution_Click() { SetPanelState(PanelState::FindNext); }

void SearchPanels::mnuFindAllSolutions_Click() { SetPanelState(PanelState::FindAll); }

void SearchPanels::Command10_Click(int16_t) { SetPanelState(PanelState::Closed); }

// The four search buttons are refused while an all-solutions run yields: no search call may slip in
// between two calls of a run, and no run may nest inside another.

void SearchPanels::Command2_Click() {
    if (RunActive()) return;
    // Repainting happens before the clock starts, so it is not counted in the elapsed seconds.
    board_.form().Refresh();
    StartTime = tk::App::Clock();
    ResultOnly = kFalse;
    AutoVis();
}

void SearchPanels::Command6_Click() {
    if (RunActive()) return;
    board_.form().Refresh();
    StartTime = tk::App::Clock();
    StopFlag = kFalse;
    ResultOnly = kTrue;
    AutoInvis();
    // The call drew nothing while it ran, so the whole stack is drawn once at the end.
    DrawPlacements();
}

void SearchPanels::Command7_Click() {
    if (RunActive()) return;
    board_.form().Refresh();
    StartTime = tk::App::Clock();
    StopFlag = kFalse;
    ResultOnly = kFalse;
    RunCalls([this] {
        AutoInvis();
        // Each solution is drawn before the yield lets the window repaint.
        if (!ResultOnly) DrawPlacements();
    });
}

void SearchPanels::Command8_Click() {
    if (RunActive()) return;
    board_.form().Refresh();
    StartTime = tk::App::Clock();
    ResultOnly = kTrue;
    StopFlag = kFalse;
    // The count goes on from the total already shown in panel 8.
    total_ = tk::SaturateInt64(PanelNumber(kPanelTotalTrials));
    TotTri = tk::SaturateInt32(total_);
    board_.ui().Label3->SetCaption("");
    // The progress picture stays up for the whole count, and SuperAuto hides it.
    board_.ui().Picture3->SetVisible(true);
    SuperAuto();
}

void SearchPanels::Command9_Click(int16_t) { StopFlag = kTrue; }

SearchPanels::RunEnd SearchPanels::RunCalls(const std::function<void()>& call) {
    // The scope keeps RunActive true through every yield and drops it on any return.
    RunScope run(runDepth_);
    const uint32_t clears = clears_;
    for (int n = 0; n < kRunCalls; ++n) {
        call();
        // End of search is checked before the yield, so a finished search returns without yielding
        // again.
        if (lastEnd_ == CallEnd::EndOfSearch) return RunEnd::EndOfSearch;
        tk::App::Yield();
        // Clear is tested before Stop, so a Clear in the same yield wins and SuperAuto writes no
        // counts back.
        if (clears_ != clears) return RunEnd::Cleared;
        if (StopFlag) return RunEnd::Stopped;
    }
    return RunEnd::OutOfCalls;
}

void SearchPanels::Command5_Click() {
    Puzzle& puzzle = board_.puzzle();
    // Takes back at most kPieces entries and stops early once NoMore is set.
    for (int i = 0; i < kPieces; ++i) {
        RemoveLast(puzzle, &takeBacks_);
        if (puzzle.NoMore) break;
    }
    ClearAutoEntries(puzzle);
    SetPanel(kPanelSolutions, "0");
    SetPanel(kPanelLastTrials, "0");
    SetPanel(kPanelTotalTrials, "0");
    SetPanel(kPanelElapsed, "");
    // This is raised last, after the panels read zero, so a run that sees the change ends with the
    // counts just cleared.
    ++clears_;
}

}  // namespace tolvane
