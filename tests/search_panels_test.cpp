// The two search panels and their states, Stop, Clear, and what input does while a run yields.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "tests/support/search_fixture.h"

namespace tolvane::search_test {
namespace {

const Counts3 kZero = {"0", "0", "0"};
const Counts3 kFull3x20 = {"8", "39107", "142381"};

// ---------------------------------------------------------------------------------------------
// Panel states.

enum class Act { MenuNext, MenuAll, CloseNext, CloseAll };
enum class State { Closed, FindNext, FindAll };

struct StateCase {
    const char* name;
    std::vector<Act> acts;
    State state;
};

class PanelStates : public SearchFixture, public ::testing::WithParamInterface<StateCase> {
protected:
    void Do(Act a) {
        switch (a) {
            case Act::MenuNext:
                OpenFindNext();
                break;
            case Act::MenuAll:
                OpenFindAll();
                break;
            case Act::CloseNext:
                // Command10[1] belongs to the Find Next group checked below and Command10[0] to
                // the Find All group, so each close act clicks its own panel's close button. A
                // click on a disabled button is ignored, which the HiddenCloseIgnored case relies
                // on.
                Click(ui().Command10[1]);
                break;
            case Act::CloseAll:
                Click(ui().Command10[0]);
                break;
        }
    }
};

// Both panels are checked against one state. Picture4 stays visible unless Find All is open, but
// it is enabled only with Find Next. Picture5 is visible and enabled only with Find All. So in
// Closed, Picture4 shows but is disabled.
TEST_P(PanelStates, EveryControlFollowsTheState) {
    for (Act a : GetParam().acts) Do(a);
    const State s = GetParam().state;
    // In Closed, next and all are both false, so every button in both groups must then be
    // disabled.
    const bool next = s == State::FindNext, all = s == State::FindAll;
    EXPECT_EQ(ui().Picture4->Visible(), !all);
    EXPECT_EQ(ui().Picture4->Enabled(), next);
    for (tk::CommandButton* b : {ui().Command6, ui().Command2, ui().Command10[1]}) {
        EXPECT_EQ(b->Enabled(), next) << b->Caption();
    }
    // A panel's label is white while its panel is live and grey text otherwise. The same rule
    // holds for Label7 below.
    EXPECT_EQ(ui().Label6->ForeColor(), next ? tk::kWhite : tk::kGrayTextColor);
    EXPECT_EQ(ui().Picture5->Visible(), all);
    EXPECT_EQ(ui().Picture5->Enabled(), all);
    for (tk::CommandButton* b :
         {ui().Command8, ui().Command7, ui().Command9[0], ui().Command5, ui().Command10[0]}) {
        EXPECT_EQ(b->Enabled(), all) << b->Caption();
    }
    EXPECT_EQ(ui().Label7->ForeColor(), all ? tk::kWhite : tk::kGrayTextColor);
    // The status bar shows whenever either panel is open, and hides only when both are closed.
    EXPECT_EQ(ui().StatusBar1->Visible(), s != State::Closed);
    // Without a run, Picture3 never shows and Command9[1] stays enabled, whatever the panel state.
    EXPECT_FALSE(ui().Picture3->Visible());
    EXPECT_TRUE(ui().Command9[1]->Enabled());
}

// Each case starts from a fresh fixture, so AtStart is the state on opening. SameMenuTwice shows
// that reopening the open panel changes nothing. ReopenedAfterClose shows that a close does not
// block a later open.
INSTANTIATE_TEST_SUITE_P(
    Transitions, PanelStates,
    // clang-format off
    ::testing::Values(StateCase{"AtStart", {}, State::Closed},
                      StateCase{"FindNext", {Act::MenuNext}, State::FindNext},
                      StateCase{"FindAll", {Act::MenuAll}, State::FindAll},
                      StateCase{"FindNextClosed", {Act::MenuNext, Act::CloseNext}, State::Closed},
                      StateCase{"FindAllClosed", {Act::MenuAll, Act::CloseAll}, State::Closed},
                      StateCase{"NextThenAll", {Act::MenuNext, Act::MenuAll}, State::FindAll},
                      StateCase{"AllThenNext", {Act::MenuAll, Act::MenuNext}, State::FindNext},
                      StateCase{"SameMenuTwice", {Act::MenuAll, Act::MenuAll}, State::FindAll},
                      StateCase{"HiddenCloseIgnored", {Act::MenuAll, Act::CloseNext}, State::FindAll},
                      StateCase{"ReopenedAfterClose", {Act::MenuNext, Act::CloseNext, Act::MenuNext}, State::FindNext}),
    // clang-format on
    CaseName<StateCase>);

// Relative luminance and contrast ratio of two 0xAARRGGBB colours, as the accessibility guidelines
// define them.
double Luminance(uint32_t argb) {
    // This is the standard sRGB transfer: the low byte is scaled to 0..1, then linearised, with a
    // straight segment below 0.04045 and a 2.4 power curve above it.
    auto linear = [](uint32_t channel) {
        const double c = double(channel & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The shifts bring red and then green down to the low byte, and linear masks with 0xFF, so
    // higher bits and alpha are never counted.
    return 0.2126 * linear(argb >> 16) + 0.7152 * linear(argb >> 8) + 0.0722 * linear(argb);
}
double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The ratio runs from 1 to 21 and does not depend on argument order. White against black gives
    // (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels inside a button's edge (and its focus mark) on its panel's picture, row by row.
std::vector<uint32_t> FacePixels(tk::PictureBox& panel, const tk::CommandButton& button) {
    // One snapshot of the whole panel is taken, and the button's face is cut out of it.
    const tk::Picture shot = panel.Snapshot();
    // Button geometry divided by 15 gives picture pixels, plus a frame offset of 2. For example,
    // Left 300 gives left = 20 + 2 = 22.
    const int frame = 2, left = int(button.Left()) / 15 + frame, top = int(button.Top()) / 15 + frame;
    const int width = int(button.Width()) / 15, height = int(button.Height()) / 15;
    std::vector<uint32_t> pixels;
    // An inset of 3 on every side skips the edge and the focus mark. With Width 1200 (80 px), each
    // row reads x from left+3 up to left+76, which is 74 pixels. The order is row by row, so two
    // calls with the same geometry line up index for index.
    for (int y = top + 3; y < top + height - 3; ++y)
        for (int x = left + 3; x < left + width - 3; ++x) pixels.push_back(shot.PixelArgb(x, y));
    return pixels;
}

// >> binds tighter than &, so this is (argb >> shift) & 0xFF. Shift 16 gives red, 8 gives green
// and 0 gives blue.
int Channel(uint32_t argb, int shift) { return int(argb >> shift & 0xFF); }

// The search buttons: a flat olive face and a caption in one colour, smoothed at its edges: black, and
// while the panel is unavailable greyed in a colour that stands at 3 : 1 or more against the face. A
// smoothed caption seldom covers a whole pixel, so the greyed colour is worked out from how much of
// each pixel the same caption covers in black.
TEST_F(SearchFixture, SearchButtonsAreFlatOliveWithReadableGreyedCaptions) {
    // Red and green are 0xC0 (192) and blue is 0, which is where the 192 in the cover sums comes
    // from.
    constexpr uint32_t kOlive = 0xFFC0C000;
    const tk::CommandButton* const buttons[] = {ui().Command6, ui().Command2, ui().Command10[1]};
    std::vector<std::vector<uint32_t>> greyed;
    // The greyed faces are read before any panel opens, while Picture4 is disabled in the Closed
    // state.
    for (const tk::CommandButton* b : buttons) greyed.push_back(FacePixels(*ui().Picture4, *b));
    OpenFindNext();
    for (size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i]->Caption());
        const std::vector<uint32_t> black = FacePixels(*ui().Picture4, *buttons[i]);
        // Nothing moves between the two reads, so index p names the same pixel in both vectors.
        ASSERT_EQ(black.size(), greyed[i].size());

        // Black over olive: red and green fall together from 192, blue stays 0; the share of the fall
        // is how much of the pixel the caption covers.
        std::vector<double> cover;
        int face = 0, notBlack = 0;
        for (uint32_t p : black) {
            // Any blend of black over olive keeps red equal to green and blue at 0. A pixel that
            // breaks either rule is counted here.
            notBlack += Channel(p, 16) != Channel(p, 8) || Channel(p, 0) != 0;
            // The cover is read from the red channel: 192 gives 0, 96 gives 0.5 and 0 gives 1.
            cover.push_back(1.0 - Channel(p, 16) / 192.0);
            face += p == kOlive;
        }
        EXPECT_EQ(notBlack, 0) << "pixels that are neither the face, black nor a mix of the two";
        // More than half the face must be exactly olive, which shows that the face is flat and not
        // shaded.
        EXPECT_GT(face, int(black.size()) / 2);
        // At least one pixel must be more than 75% covered, which proves the caption really
        // reaches black somewhere.
        EXPECT_GT(*std::max_element(cover.begin(), cover.end()), 0.75) << "a caption as dark as black";

        // The greyed colour that fits the greyed pixels best at the same covers, and every pixel that
        // colour's mix with olive, give or take rounding.
        uint32_t grey = 0xFF000000;
        // Each channel is fitted by least squares through the origin: greyed − olive ≈ cover ×
        // (grey − olive), with slope sum/norm. For example, a single pixel with cover 1 and greyed
        // red 128 gives sum −64 and norm 1, so red = 192 − 64 = 128.
        for (int shift : {16, 8, 0}) {
            double sum = 0, norm = 0;
            for (size_t p = 0; p < cover.size(); ++p) {
                sum += cover[p] * (Channel(greyed[i][p], shift) - Channel(kOlive, shift));
                norm += cover[p] * cover[p];
            }
            // norm is zero only when no pixel is covered at all; the assert stops the division by
            // zero.
            ASSERT_GT(norm, 0);
            grey |= uint32_t(std::clamp(std::lround(Channel(kOlive, shift) + sum / norm), 0L, 255L)) << shift;
        }
        int misfits = 0;
        for (size_t p = 0; p < cover.size(); ++p)
            for (int shift : {16, 8, 0}) {
                const double mix =
                    Channel(kOlive, shift) + cover[p] * (Channel(grey, shift) - Channel(kOlive, shift));
                // Each channel may miss the predicted mix by up to 2, which allows for rounding in
                // the drawing.
                misfits += std::abs(Channel(greyed[i][p], shift) - mix) > 2.0;
            }
        EXPECT_EQ(misfits, 0) << "greyed pixels that are not the face, the caption's colour or a mix of them";
        // std::hex prints the fitted colour in hex when the contrast falls short.
        EXPECT_GE(Contrast(grey, kOlive), 3.0) << std::hex << grey;
    }
}

// At start both panels are closed, so these clicks reach disabled buttons and start no search. The
// counts stay at zero and the stack stays empty.
TEST_F(SearchFixture, ClosedPanelTakesNoPress) {
    UseBoard(kBoard3x20);
    Click(ui().Command6);
    Click(ui().Command2);
    EXPECT_EQ(Counts(), kZero);
    EXPECT_EQ(puzzle().TabAuto.Last, 0);
}

// After Close and a reopen as Find All, the pictures and counts remain, and the next press carries
// on from the first solution instead of starting over.
TEST_F(SearchFixture, ClosingAndReopeningKeepsTheCountsAndPictures) {
    UseBoard(kBoard3x20);
    Press(Button::ShowResultOnly);
    Click(ui().Command10[1]);
    EXPECT_FALSE(ui().StatusBar1->Visible());
    OpenFindAll();
    EXPECT_EQ(Counts(), (Counts3{"1", "434", "434"}));
    for (const Entry& e : kFirst3x20) ExpectPicture(e);
    Press(Button::ShowResultOnly);
    EXPECT_EQ(Counts(), (Counts3{"2", "436", "870"}));
}

// ---------------------------------------------------------------------------------------------
// Clear.

TEST_F(SearchFixture, ClearWithNothingPlacedBySearchKeepsHandPieces) {
    // A single hand-placed piece sits beneath any search entries, which lets the test show that
    // Clear stops at it.
    UseBoard(kBoard3x20);
    PlaceByHand(kFirst3x20[0]);
    OpenFindAll();
    // The panel text is set first so the test can show that Clear empties it.
    ui().StatusBar1->SetPanelText(10, "1.5");
    // Both flags are saved before Clear to show that Clear leaves them as they were.
    const Flag stop = panels.StopRequested(), resultOnly = panels.ShowsResultOnly();
    Click(ui().Command5);
    // With no search entry to take back, NoMore ends true, while the hand entry (Auto false) stays
    // at Last 1.
    EXPECT_EQ(puzzle().NoMore, kTrue);
    EXPECT_EQ(puzzle().TabAuto.Last, 1);
    EXPECT_EQ(puzzle().TabAuto.Auto[1], kFalse);
    EXPECT_EQ(puzzle().PieceState[1].Free, kFalse);
    int occupied = 0;
    for (const auto& column : puzzle().Board) {
        for (int16_t square : column) occupied += square;
    }
    EXPECT_EQ(puzzle().Board[0][0], 1);
    // The board sums to 5 with Board[0][0] equal to 1, so the one hand piece keeps five squares of
    // value 1.
    EXPECT_EQ(occupied, 5);
    EXPECT_EQ(Counts(), kZero);
    EXPECT_EQ(Panel(10), "");
    EXPECT_EQ(panels.StopRequested(), stop);
    EXPECT_EQ(panels.ShowsResultOnly(), resultOnly);
    EXPECT_TRUE(ui().Picture5->Visible());
}

TEST_F(SearchFixture, ClearAfterAFullSolutionTakesBackTwelve) {
    UseBoard(kBoard3x20);
    Press(Button::ShowResultOnly);
    Press(Button::ShowResultOnly);
    // Two presses leave twelve search-placed entries on the stack, so Clear has a full solution to
    // take back.
    ASSERT_EQ(puzzle().TabAuto.Last, 12);
    OpenFindAll();
    Click(ui().Command5);
    // Twelve take-backs, each of a search entry: no thirteenth call to find the stack empty.
    EXPECT_EQ(puzzle().NoMore, kFalse);
    EXPECT_EQ(puzzle().TabAuto.Last, 0);
    // MaxCol and MaxRow are inclusive bounds, hence <=.
    for (int c = 0; c <= puzzle().MaxCol; ++c) {
        for (int r = 0; r <= puzzle().MaxRow; ++r) EXPECT_EQ(puzzle().Board[c][r], 0) << c << "," << r;
    }
    for (int p = 1; p <= kPieces; ++p) {
        EXPECT_EQ(puzzle().PieceState[p].Free, kTrue) << p;
        EXPECT_EQ(puzzle().PieceState[p].TriedOrient, 0) << p;
        EXPECT_EQ(puzzle().TabAuto.Auto[p], kFalse) << p;
    }
    // JaTest is checked from index 1 to 13.
    for (int d = 1; d <= 13; ++d) EXPECT_EQ(puzzle().TabAuto.JaTest[d], 0) << d;
    ExpectNoPictures();
    EXPECT_EQ(Counts(), kZero);
    EXPECT_EQ(Panel(10), "");
    // The search starts afresh.
    Press(Button::ShowResultOnly);
    EXPECT_EQ(Counts(), (Counts3{"1", "434", "434"}));
    // After Clear, the first press finds the same first solution as on a freshly chosen board.
    EXPECT_EQ(Stack(), std::vector<Entry>(kFirst3x20.begin(), kFirst3x20.end()));
}

// ---------------------------------------------------------------------------------------------
// Stop with no run under way.

struct StopFlagCase {
    const char* name;
    // after lists the buttons pressed after Stop, and flag is the stop flag expected once they
    // have run.
    std::vector<Button> after;
    Flag flag;
};

class StopWithoutRun : public SearchFixture, public ::testing::WithParamInterface<StopFlagCase> {};

// With Find All open and no run, Stop only sets the flag. Show Trials keeps the flag, while each
// of the other three run buttons clears it.
TEST_P(StopWithoutRun, OnlySetsTheFlag) {
    UseBoard(kBoard3x20);
    OpenFindAll();
    Click(ui().Command9[0]);
    EXPECT_EQ(panels.StopRequested(), kTrue);
    EXPECT_EQ(Counts(), kZero);
    for (Button b : GetParam().after) Press(b);
    EXPECT_EQ(panels.StopRequested(), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, StopWithoutRun,
    ::testing::Values(StopFlagCase{"Alone", {}, kTrue},
                      StopFlagCase{"ShowTrialsKeepsIt", {Button::ShowTrials}, kTrue},
                      StopFlagCase{"ShowResultOnlyClearsIt", {Button::ShowResultOnly}, kFalse},
                      StopFlagCase{"ShowFoundSolutionsClearsIt", {Button::ShowFoundSolutions}, kFalse},
                      StopFlagCase{"ShowFinalNumberOnlyClearsIt", {Button::ShowFinalNumberOnly}, kFalse}),
    CaseName<StopFlagCase>);

// ---------------------------------------------------------------------------------------------
// Input while a run of "Show Found Solutions" or "Show Final Number Only" yields.

class DuringRun : public SearchFixture, public ::testing::WithParamInterface<Button> {
protected:
    // Runs the button's run on the 3 x 20 board; action runs once in the yield after the second
    // solution.
    void RunWith(std::function<void()> action) {
        // armed_ is reset so that another RunWith in the same test can arm again.
        armed_ = false;
        // The hook waits for an active run that has reached two solutions, then arms the yield
        // action. armed_ stops it arming again on later calls while Solutions stays at 2.
        onClock = [this, action] {
            if (!armed_ && panels.RunActive() && panels.Solutions() == 2) {
                armed_ = true;
                // The action runs inside the yield; yielded records that it ran, and the check
                // confirms the run was still going at that moment.
                ArmYieldAction([this, action] {
                    yielded = true;
                    EXPECT_TRUE(panels.RunActive());
                    action();
                });
            }
        };
        // Press must come back with the run over and the action done, which the two checks below
        // require.
        Press(GetParam());
        // The hook is dropped so later presses in the same test run without it.
        onClock = nullptr;
        EXPECT_TRUE(yielded);
        EXPECT_FALSE(panels.RunActive());
    }
    bool yielded = false;

private:
    bool armed_ = false;
};

// Inside the yield, every search button is clicked. The stack and CallTrials stay as they were,
// the run goes on to the full counts and ends with a single kNoMore message.
TEST_P(DuringRun, SearchButtonsAreRefused) {
    UseBoard(kBoard3x20);
    RunWith([&] {
        const std::vector<Entry> stack = Stack();
        const int32_t seg = panels.CallTrials();
        Click(ui().Command7);
        Click(ui().Command8);
        OpenFindNext();  // the menus stay live
        Click(ui().Command6);
        Click(ui().Command2);
        EXPECT_EQ(Stack(), stack);
        EXPECT_EQ(panels.CallTrials(), seg);
        // Find All is reopened before the run resumes, after the menu opened Find Next.
        OpenFindAll();
    });
    EXPECT_EQ(Counts(), kFull3x20);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoMore);
}

TEST_P(DuringRun, ClearEndsTheRunWithCountsAtZero) {
    UseBoard(kBoard3x20);
    // Clear inside the yield ends the run without any message, leaving zero counts, an empty stack
    // and no pictures.
    RunWith([&] { Click(ui().Command5); });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Counts(), kZero);
    EXPECT_EQ(Panel(10), "");
    EXPECT_FALSE(ui().Picture3->Visible());
    EXPECT_EQ(puzzle().TabAuto.Last, 0);
    ExpectNoPictures();
    // A new count starts afresh and finds everything.
    Press(GetParam());
    EXPECT_EQ(Counts(), kFull3x20);
    EXPECT_EQ(messages.size(), 1u);
}

// A press on a piece runs Clear; the release marks the piece. No search entry ever lies beneath it.
TEST_P(DuringRun, HandPlayEndsTheRunBeforeAnotherSearchCall) {
    UseBoard(kBoard3x20);
    RunWith([&] {
        // Command5_Click is called directly, as a press on a piece does, and the release then
        // places piece 3 by hand.
        panels.Command5_Click();
        PlaceByHand({3, 2, 0, 1});
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(puzzle().TabAuto.Last, 1);
    EXPECT_EQ(puzzle().TabAuto.Auto[1], kFalse);
    EXPECT_EQ(Counts(), kZero);
    // The run on a board with a hand piece in place finds nothing and ends with kNoSolution, and
    // the hand entry stays.
    Press(GetParam());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoSolution);
    EXPECT_EQ(puzzle().TabAuto.Last, 1);
}

TEST_P(DuringRun, ABoardChangeEndsTheRun) {
    UseBoard(kBoard4x15);
    // The run starts on 4 x 15, and switching the board inside the yield ends it. A new press then
    // counts the 3 x 20 board in full.
    RunWith([&] { UseBoard(kBoard3x20); });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Counts(), kZero);
    Press(GetParam());
    EXPECT_EQ(Counts(), kFull3x20);
}

TEST_P(DuringRun, CloseLeavesTheRunGoing) {
    UseBoard(kBoard3x20);
    // Close hides the Find All panel and the status bar, but the run still reaches the full counts
    // and its one message.
    RunWith([&] { Click(ui().Command10[0]); });
    EXPECT_EQ(Counts(), kFull3x20);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(ui().StatusBar1->Visible());
    EXPECT_FALSE(ui().Picture5->Visible());
}

TEST_P(DuringRun, StopEndsTheRunAfterItsCall) {
    UseBoard(kBoard3x20);
    // Stop lets the current call finish and then ends the run: the counts stay at two solutions,
    // no message appears and Picture3 is hidden.
    RunWith([&] { Click(ui().Command9[0]); });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Counts(), (Counts3{"2", "436", "870"}));
    EXPECT_FALSE(ui().Picture3->Visible());
}

// Each DuringRun test runs once for each of the two counting buttons.
INSTANTIATE_TEST_SUITE_P(Runs, DuringRun,
                         ::testing::Values(Button::ShowFoundSolutions, Button::ShowFinalNumberOnly),
                         ButtonCaseName);

// After "Close" the Find All panel's Stop is disabled; the progress panel's Stop still works.
TEST_F(SearchFixture, ProgressPanelStopWorksAfterClose) {
    UseBoard(kBoard3x20);
    bool armed = false;
    onClock = [&] {
        // The hook waits for the third solution, so the check at the end reads "3" in panel 2.
        if (!armed && panels.RunActive() && panels.Solutions() == 3) {
            armed = true;
            ArmYieldAction([&] {
                // Close disables the Find All Stop, so the next click is refused and the flag
                // stays false. The progress panel's Stop, Command9[1], still ends the run.
                Click(ui().Command10[0]);
                Click(ui().Command9[0]);  // disabled now: ignored
                EXPECT_EQ(panels.StopRequested(), kFalse);
                Click(ui().Command9[1]);
            });
        }
    };
    Press(Button::ShowFinalNumberOnly);
    EXPECT_TRUE(armed);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Panel(2), "3");
    EXPECT_FALSE(ui().Picture3->Visible());
}

}  // namespace
}  // namespace tolvane::search_test
