// The four drivers of the search and the pictures they draw: one call drawn placement by placement
// (AutoVis), one call unseen (AutoInvis), one call of a count of all solutions (AutoSuperInvis) and that
// count run call after call (SuperAuto).
#include <limits>

#include "search/panels.h"
#include "toolkit/numbers.h"

namespace tolvane {

namespace {

// Writes a caption only when it changes: the count of all solutions writes the seconds at every
// solution, and an unchanged label need not be painted again.
void SetCaption(tk::Label& label, const std::string& caption) {
    if (label.Caption() != caption) label.SetCaption(caption);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pictures of the search.

void SearchPanels::DrawPlacement(int16_t piece, int16_t orientation, int16_t column, int16_t row) {
    Form2& ui = board_.ui();
    const SearchOrientation& shape = board_.puzzle().PieceShape[piece][orientation];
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

SearchObserver SearchPictureObserver(BoardAndPieces& board) {
    SearchObserver observer;
    observer.context = &board;
    observer.takenBack = [](void* context, int16_t piece) {
        if (!IsPiece(piece)) return;
        tk::Image* image = static_cast<BoardAndPieces*>(context)->ui().ImAutoS[piece];
        if (image == nullptr || image->GetPicture().IsEmpty()) return;
        image->SetPicture(tk::Picture());
    };
    return observer;
}

void SearchPanels::DrawPlacements() {
    const PlacementTable& tab = board_.puzzle().TabAuto;
    const int16_t n = tab.Last;
    for (int16_t i = 1; i <= n; ++i) {
        if (tab.Auto[i]) DrawPlacement(tab.PN[i], tab.PPos[i], tab.Xi[i], tab.Yi[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Drivers.

void SearchPanels::AutoVis() {
    NSol = tk::SaturateInt16(PanelNumber(kPanelSolutions));
    trialsPacer_.emplace(board_.form());
    SearchObserver drawing;
    drawing.context = this;
    drawing.placed = &SearchPanels::AfterPlacement;
    drawing.takenBack = &SearchPanels::PictureCleared;
    lastEnd_ = engine_.Call(board_.puzzle(), Seg, kTrialCap, &drawing);
    trialsPacer_.reset();
    switch (lastEnd_) {
        case CallEnd::Solution:
            if (NSol < std::numeric_limits<int16_t>::max()) ++NSol;
            SetPanel(kPanelSolutions, tk::NumberText(int64_t{NSol}));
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
    NSol = tk::SaturateInt16(PanelNumber(kPanelSolutions));
    lastEnd_ = engine_.Call(board_.puzzle(), Seg, kTrialCap, &takeBacks_);
    switch (lastEnd_) {
        case CallEnd::Solution:
            if (NSol < std::numeric_limits<int16_t>::max()) ++NSol;
            SetPanel(kPanelSolutions, tk::NumberText(int64_t{NSol}));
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
    lastEnd_ = engine_.Call(board_.puzzle(), Seg, kTrialCap, &takeBacks_);
    switch (lastEnd_) {
        case CallEnd::Solution:
            if (NSol < std::numeric_limits<int16_t>::max()) ++NSol;
            total_ = tk::AddSaturated(total_, Seg);
            TotTri = tk::SaturateInt32(total_);
            SetCaption(*board_.ui().Label3, tk::NumberText(Elapsed(0)));
            break;
        case CallEnd::EndOfSearch:
            total_ = tk::AddSaturated(total_, Seg);
            TotTri = tk::SaturateInt32(total_);
            ReportCount();
            ShowEndMessage(EndMessageText());
            break;
        case CallEnd::TrialCap:
            break;
    }
}

void SearchPanels::ReportCount() {
    SetPanel(kPanelSolutions, tk::NumberText(int64_t{NSol}));
    SetPanel(kPanelLastTrials, tk::NumberText(int64_t{Seg}));
    SetPanel(kPanelTotalTrials, tk::NumberText(total_));
    SetPanel(kPanelElapsed, tk::NumberText(Elapsed(3)));
}

// The count ends only when a call really ended the search: a call that completes a solution without a
// take-back leaves NoMore as it was, and that solution is counted and reported like any other.
// A Clear inside the yield also ends the count, at once and without writing the counts back: the
// panels were just reset, and no search call may run between a Clear and the hand play or board change
// that follows it. Stopped, or out of calls, the count reports where it got to.
void SearchPanels::SuperAuto() {
    NSol = tk::SaturateInt16(PanelNumber(kPanelSolutions));
    const RunEnd end = RunCalls([this] { AutoSuperInvis(); });
    board_.ui().Picture3->SetVisible(false);
    if (end == RunEnd::Stopped || end == RunEnd::OutOfCalls) ReportCount();
}

}  // namespace tolvane
