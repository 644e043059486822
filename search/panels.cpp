// The search drivers, the two search panels, the progress panel and Clear.
#include "search/panels.h"

#include <cmath>
#include <limits>

#include "toolkit/numbers.h"

namespace tolvane {

namespace {

constexpr int kPanelSolutions = 2;
constexpr int kPanelLastTrials = 5;
constexpr int kPanelTotalTrials = 8;
constexpr int kPanelElapsed = 10;

constexpr int kRunCalls = 10000;
constexpr float kSecondsPerDay = 86400.0f;
constexpr tk::Color kWhite = tk::Rgb(255, 255, 255);

std::string CountText(int64_t value) { return tk::NumberText(value); }

// A count read back from a panel, held inside the 16-bit range.
int16_t Count16(double value) {
    if (std::isnan(value)) return 0;
    return tk::ToInt16(std::fmin(std::fmax(value, -32768.0), 32767.0));
}

// A total read back from a panel, rounded and held inside the 64-bit range.
int64_t Count64(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = tk::RoundHalfEven(value);
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (rounded >= kLimit) return std::numeric_limits<int64_t>::max();
    if (rounded < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

int32_t Saturate32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t AddSaturated(int64_t total, int32_t add) {
    if (add > 0 && total > std::numeric_limits<int64_t>::max() - add) {
        return std::numeric_limits<int64_t>::max();
    }
    if (add < 0 && total < std::numeric_limits<int64_t>::min() - add) {
        return std::numeric_limits<int64_t>::min();
    }
    return total + add;
}

// Writes a caption only when it changes: the count of all solutions writes the seconds at every
// solution, and an unchanged label need not be painted again.
void SetCaption(tk::Label& label, const std::string& caption) {
    if (label.Caption() != caption) label.SetCaption(caption);
}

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

}  // namespace

SearchPanels::SearchPanels(BoardWindow& board) : board_(board), takeBacks_(SearchPictureObserver(board)) {
    Form2& ui = board_.ui;
    ui.Command2->Click = [this] { Command2_Click(); };
    ui.Command5->Click = [this] { Command5_Click(); };
    ui.Command6->Click = [this] { Command6_Click(); };
    ui.Command7->Click = [this] { Command7_Click(); };
    ui.Command8->Click = [this] { Command8_Click(); };
    for (int16_t i = 0; i < 2; ++i) {
        ui.Command9[i]->Click = [this, i] { Command9_Click(i); };
        ui.Command10[i]->Click = [this, i] { Command10_Click(i); };
    }
    ui.mnuFindNextSolution->Click = [this] { mnuFindNextSolution_Click(); };
    ui.mnuFindAllSolutions->Click = [this] { mnuFindAllSolutions_Click(); };
}

SearchPanels::~SearchPanels() {
    Form2& ui = board_.ui;
    for (tk::CommandButton* button : {ui.Command2, ui.Command5, ui.Command6, ui.Command7, ui.Command8,
                                      ui.Command9[0], ui.Command9[1], ui.Command10[0], ui.Command10[1]}) {
        if (button) button->Click = nullptr;
    }
    if (ui.mnuFindNextSolution) ui.mnuFindNextSolution->Click = nullptr;
    if (ui.mnuFindAllSolutions) ui.mnuFindAllSolutions->Click = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Status bar, clock and messages.

double SearchPanels::PanelNumber(int panel) const {
    return tk::LeadingNumber(board_.ui.StatusBar1->PanelText(panel));
}

void SearchPanels::SetPanel(int panel, const std::string& text) {
    board_.ui.StatusBar1->SetPanelText(panel, text);
}

float SearchPanels::Elapsed(int decimals) const {
    float seconds = tk::App::Clock() - StartTime;
    if (seconds < 0) seconds += kSecondsPerDay;  // the clock passed midnight
    return tk::RoundDecimals(seconds, decimals);
}

std::string SearchPanels::EndMessageText() const {
    const bool noneCounted = board_.ui.StatusBar1->PanelText(kPanelSolutions) == "0";
    if (noneCounted && board_.puzzle.TabAuto.Last < kPieces) {
        return "There is no solution\r\nwith the current fixed configuration";
    }
    if (noneCounted) return "The problem is already solved!";
    return "There are no more solutions\r\nwith the current fixed configuration";
}

void SearchPanels::ReportCallTrials() {
    SetPanel(kPanelLastTrials, CountText(Seg));
    SetPanel(kPanelTotalTrials, tk::NumberText(PanelNumber(kPanelTotalTrials) + Seg));
}

void SearchPanels::ShowEndMessage(const std::string& text) {
    tk::App::MsgBox(text, tk::App::kExclamation, "End");
}

// ---------------------------------------------------------------------------------------------
// Pictures of the search.

void SearchPanels::DrawPlacement(int16_t piece, int16_t orientation, int16_t column, int16_t row) {
    Form2& ui = board_.ui;
    const SearchOrientation& shape = board_.puzzle.PieceShape[piece][orientation];
    const int16_t c = static_cast<int16_t>(shape.MinDX + column);
    const int16_t r = static_cast<int16_t>(shape.MinDY + row);
    const float left = static_cast<int16_t>(c * kCellSize) + board_.BoardLeft();
    const float top = static_cast<int16_t>(r * kCellSize) + board_.BoardTop();
    tk::Image& image = *ui.ImAutoS[piece];
    image.Move(left, top);
    image.SetPicture(ui.ImAuto[shape.ImgNum]->GetPicture());
}

void SearchPanels::AfterPlacement(void* context, int16_t piece, int16_t orientation, int16_t column,
                                  int16_t row) {
    auto& self = *static_cast<SearchPanels*>(context);
    self.DrawPlacement(piece, orientation, column, row);
    self.SetPanel(kPanelElapsed, tk::NumberText(self.Elapsed(3)));
    if (self.trialsPacer_) self.trialsPacer_->Step();
}

void SearchPanels::PictureCleared(void* context, int16_t piece) {
    const SearchObserver& takeBacks = static_cast<SearchPanels*>(context)->takeBacks_;
    takeBacks.takenBack(takeBacks.context, piece);
}

SearchObserver SearchPictureObserver(BoardWindow& board) {
    SearchObserver observer;
    observer.context = &board;
    observer.takenBack = [](void* context, int16_t piece) {
        if (piece < 1 || piece > kPieces) return;
        tk::Image* image = static_cast<BoardWindow*>(context)->ui.ImAutoS[piece];
        if (image == nullptr || image->GetPicture().IsEmpty()) return;
        image->SetPicture(tk::Picture());
    };
    return observer;
}

void SearchPanels::DrawPlacements() {
    const PlacementTable& tab = board_.puzzle.TabAuto;
    const int16_t n = tab.Last;
    for (int16_t i = 1; i <= n; ++i) {
        if (tab.Auto[i]) DrawPlacement(tab.PN[i], tab.PPos[i], tab.Xi[i], tab.Yi[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Drivers.

void SearchPanels::AutoVis() {
    NSol = Count16(PanelNumber(kPanelSolutions));
    trialsPacer_.emplace(board_.form());
    SearchObserver drawing;
    drawing.context = this;
    drawing.placed = &SearchPanels::AfterPlacement;
    drawing.takenBack = &SearchPanels::PictureCleared;
    lastEnd_ = engine_.Call(board_.puzzle, Seg, kTrialCap, &drawing);
    trialsPacer_.reset();
    switch (lastEnd_) {
    case CallEnd::Solution:
        if (NSol < std::numeric_limits<int16_t>::max()) ++NSol;
        SetPanel(kPanelSolutions, CountText(NSol));
        ReportCallTrials();
        break;
    case CallEnd::EndOfSearch: {
        ReportCallTrials();
        const std::string text = EndMessageText();
        SetPanel(kPanelElapsed, tk::NumberText(Elapsed(2)));
        ShowEndMessage(text);
        break;
    }
    case CallEnd::TrialCap:
        break;
    }
}

void SearchPanels::AutoInvis() {
    NSol = Count16(PanelNumber(kPanelSolutions));
    lastEnd_ = engine_.Call(board_.puzzle, Seg, kTrialCap, &takeBacks_);
    switch (lastEnd_) {
    case CallEnd::Solution:
        if (NSol < std::numeric_limits<int16_t>::max()) ++NSol;
        SetPanel(kPanelSolutions, CountText(NSol));
        ReportCallTrials();
        SetPanel(kPanelElapsed, tk::NumberText(Elapsed(3)));
        break;
    case CallEnd::EndOfSearch:
        ReportCallTrials();
        SetPanel(kPanelElapsed, tk::NumberText(Elapsed(3)));
        ShowEndMessage(EndMessageText());
        break;
    case CallEnd::TrialCap:
        break;
    }
}

void SearchPanels::AutoSuperInvis() {
    // TotTri set from outside since the last call takes over the running total.
    if (TotTri != Saturate32(total_)) total_ = TotTri;
    lastEnd_ = engine_.Call(board_.puzzle, Seg, kTrialCap, &takeBacks_);
    switch (lastEnd_) {
    case CallEnd::Solution:
        if (NSol < std::numeric_limits<int16_t>::max()) ++NSol;
        total_ = AddSaturated(total_, Seg);
        TotTri = Saturate32(total_);
        SetCaption(*board_.ui.Label3, tk::NumberText(Elapsed(0)));
        break;
    case CallEnd::EndOfSearch:
        total_ = AddSaturated(total_, Seg);
        TotTri = Saturate32(total_);
        SetPanel(kPanelSolutions, CountText(NSol));
        SetPanel(kPanelLastTrials, CountText(Seg));
        SetPanel(kPanelTotalTrials, CountText(total_));
        SetPanel(kPanelElapsed, tk::NumberText(Elapsed(3)));
        ShowEndMessage(EndMessageText());
        break;
    case CallEnd::TrialCap:
        break;
    }
}

void SearchPanels::CloseCount() {
    board_.ui.Picture3->SetVisible(false);
    if (TotTri != Saturate32(total_)) total_ = TotTri;
    SetPanel(kPanelSolutions, CountText(NSol));
    SetPanel(kPanelLastTrials, CountText(Seg));
    SetPanel(kPanelTotalTrials, CountText(total_));
    SetPanel(kPanelElapsed, tk::NumberText(Elapsed(3)));
}

// The count ends only when a call really ended the search: a call that completes a solution without a
// take-back leaves NoMore as it was, and that solution is counted and reported like any other.
// A Clear inside the yield also ends the count, at once and without writing the counts back: the
// panels were just reset, and no search call may run between a Clear and the hand play or board change
// that follows it.
void SearchPanels::SuperAuto() {
    RunScope run(runDepth_);
    const uint32_t clears = clears_;
    NSol = Count16(PanelNumber(kPanelSolutions));
    for (int call = 0; call < kRunCalls; ++call) {
        AutoSuperInvis();
        if (lastEnd_ == CallEnd::EndOfSearch) {
            board_.ui.Picture3->SetVisible(false);
            return;
        }
        tk::App::Yield();
        if (clears_ != clears) {
            board_.ui.Picture3->SetVisible(false);
            return;
        }
        if (StopFlag) {
            CloseCount();
            return;
        }
    }
    CloseCount();
}

// ---------------------------------------------------------------------------------------------
// Panels and buttons.

void SearchPanels::SetPanelState(PanelState state) {
    Form2& ui = board_.ui;
    const bool next = state == PanelState::FindNext;
    const bool all = state == PanelState::FindAll;
    ui.Picture4->SetVisible(!all);
    ui.Picture4->SetEnabled(next);
    for (tk::CommandButton* button : {ui.Command6, ui.Command2, ui.Command10[1]}) button->SetEnabled(next);
    ui.Label6->SetForeColor(next ? kWhite : tk::kGrayTextColor);
    ui.Picture5->SetVisible(all);
    ui.Picture5->SetEnabled(all);
    for (tk::CommandButton* button : {ui.Command8, ui.Command7, ui.Command9[0], ui.Command5, ui.Command10[0]}) {
        button->SetEnabled(all);
    }
    ui.Label7->SetForeColor(all ? kWhite : tk::kGrayTextColor);
    ui.StatusBar1->SetVisible(state != PanelState::Closed);
}

void SearchPanels::mnuFindNextSolution_Click() { SetPanelState(PanelState::FindNext); }

void SearchPanels::mnuFindAllSolutions_Click() { SetPanelState(PanelState::FindAll); }

void SearchPanels::Command10_Click(int16_t) { SetPanelState(PanelState::Closed); }

// The four search buttons are refused while an all-solutions run yields: no search call may slip in
// between two calls of a run, and no run may nest inside another.

void SearchPanels::Command2_Click() {
    if (RunActive()) return;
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
    DrawPlacements();
}

void SearchPanels::Command7_Click() {
    if (RunActive()) return;
    RunScope run(runDepth_);
    board_.form().Refresh();
    StartTime = tk::App::Clock();
    StopFlag = kFalse;
    ResultOnly = kFalse;
    const uint32_t clears = clears_;
    for (int call = 0; call < kRunCalls; ++call) {
        AutoInvis();
        if (!ResultOnly) DrawPlacements();
        if (lastEnd_ == CallEnd::EndOfSearch) return;
        tk::App::Yield();
        if (clears_ != clears || StopFlag) return;
    }
}

void SearchPanels::Command8_Click() {
    if (RunActive()) return;
    board_.form().Refresh();
    StartTime = tk::App::Clock();
    ResultOnly = kTrue;
    StopFlag = kFalse;
    total_ = Count64(PanelNumber(kPanelTotalTrials));
    TotTri = Saturate32(total_);
    board_.ui.Label3->SetCaption("");
    board_.ui.Picture3->SetVisible(true);
    SuperAuto();
}

void SearchPanels::Command9_Click(int16_t) { StopFlag = kTrue; }

void SearchPanels::Command5_Click() {
    Puzzle& puzzle = board_.puzzle;
    for (int i = 0; i < kPieces; ++i) {
        RemoveLast(puzzle, &takeBacks_);
        if (puzzle.NoMore) break;
    }
    ClearAutoEntries(puzzle);
    SetPanel(kPanelSolutions, "0");
    SetPanel(kPanelLastTrials, "0");
    SetPanel(kPanelTotalTrials, "0");
    SetPanel(kPanelElapsed, "");
    ++clears_;
}

}  // namespace tolvane
