// The search drivers as the buttons run them: counts in the status bar, the search pictures, the
// progress panel's seconds, the elapsed time and the end messages.
#include <algorithm>
#include <set>
#include <tuple>

#include "tests/support/search_fixture.h"
#include "toolkit/numbers.h"

namespace tolvane::search_test {
namespace {

// ---------------------------------------------------------------------------------------------
// One press on an empty board.

struct FirstPressCase {
    // Used by CaseName to build the test's name.
    const char* name;
    const BoardRow* layout;
    Button button;
    // In the order solutions found, trials of the last call, total trials; the later tests bear
    // this out, for example 5768 + 1670 = 7438.
    Counts3 counts;
};

class FirstPress : public SearchFixture, public ::testing::WithParamInterface<FirstPressCase> {};

// A single press on a fresh board stops at the first solution without a message. That solution's
// 12 entries must all be drawn.
TEST_P(FirstPress, CountsTheFirstSolutionAndShowsItsPictures) {
    const FirstPressCase& c = GetParam();
    UseBoard(*c.layout);
    Press(c.button);
    EXPECT_EQ(Counts(), c.counts);
    EXPECT_TRUE(messages.empty());
    const std::vector<Entry> stack = Stack();
    ASSERT_EQ(stack.size(), 12u);
    for (const Entry& e : stack) ExpectPicture(e);
    // Every first solution starts with piece 1 in its first orientation in the corner.
    EXPECT_EQ(stack[0], (Entry{1, 1, 0, 0}));
    // The picture of piece 1 sits exactly on the board's top-left corner, matching the entry at
    // column 0, row 0.
    EXPECT_EQ(ui().ImAutoS[1]->Left(), board.BoardLeft());
    EXPECT_EQ(ui().ImAutoS[1]->Top(), board.BoardTop());
}

// One press counts one solution, so the call's trials equal the total trials in every case.
INSTANTIATE_TEST_SUITE_P(
    Boards, FirstPress,
    ::testing::Values(
        FirstPressCase{"Trials3x20", &kBoard3x20, Button::ShowTrials, {"1", "434", "434"}},
        FirstPressCase{"ResultOnly3x20", &kBoard3x20, Button::ShowResultOnly, {"1", "434", "434"}},
        FirstPressCase{"Trials4x15", &kBoard4x15, Button::ShowTrials, {"1", "134", "134"}},
        FirstPressCase{"ResultOnly5x12", &kBoard5x12, Button::ShowResultOnly, {"1", "1686", "1686"}},
        FirstPressCase{"ResultOnly6x10", &kBoard6x10, Button::ShowResultOnly, {"1", "5768", "5768"}}),
    CaseName<FirstPressCase>);

// The first Show Trials solution on 3 x 20 must match the kFirst3x20 table entry for entry, in
// order.
TEST_F(SearchFixture, ShowTrialsOn3x20LaysTheFirstSolution) {
    UseBoard(kBoard3x20);
    Press(Button::ShowTrials);
    EXPECT_EQ(Stack(), std::vector<Entry>(kFirst3x20.begin(), kFirst3x20.end()));
    for (const Entry& e : kFirst3x20) ExpectPicture(e);
}

// Without UseBoard the counts match the 6 x 10 case above. The second press goes on from the first
// solution, so the total adds up: 5768 + 1670 = 7438.
TEST_F(SearchFixture, ShowResultOnlyTwiceOn6x10) {
    Press(Button::ShowResultOnly);
    EXPECT_EQ(Counts(), (Counts3{"1", "5768", "5768"}));
    const std::vector<Entry> first = Stack();
    Press(Button::ShowResultOnly);
    EXPECT_EQ(Counts(), (Counts3{"2", "1670", "7438"}));
    const std::vector<Entry> second = Stack();
    ASSERT_EQ(second.size(), 12u);
    // The second solution differs from the first only in entries 6 and 8; all others must stay as
    // they were.
    for (size_t i = 0; i < 12; ++i) {
        if (i == 5 || i == 7) continue;
        EXPECT_EQ(second[i], first[i]) << "entry " << i + 1;
    }
    EXPECT_EQ(second[5], (Entry{8, 1, 3, 0}));
    EXPECT_EQ(second[7], (Entry{6, 1, 5, 1}));
    for (const Entry& e : second) ExpectPicture(e);
}

// Show Trials moves the pictures as the search goes: at every placement (when it reads the clock)
// exactly the pieces on the stack are drawn, and a piece taken back on the way shows nothing.
TEST_F(SearchFixture, ShowTrialsDrawsExactlyThePiecesOnTheStack) {
    // The first press only brings the search to its first solution. The hook is armed afterwards,
    // so that it watches only the search for the second one.
    UseBoard(kBoard3x20);
    Press(Button::ShowTrials);
    int placements = 0;
    bool sawTakeBack = false;
    size_t deepest = 0;
    onClock = [&] {
        if (clockReadings == 1) return;  // the button's start time
        ++placements;
        const std::vector<Entry> stack = Stack();
        // A stack shorter than at some earlier reading means that pieces were taken back.
        if (stack.size() < deepest) sawTakeBack = true;
        deepest = std::max(deepest, stack.size());
        std::set<int> onStack;
        for (const Entry& e : stack) onStack.insert(e.piece);
        for (const Entry& e : stack) ExpectPicture(e);
        for (int p = 1; p <= kPieces; ++p) {
            if (!onStack.count(p)) {
                EXPECT_TRUE(ui().ImAutoS[p]->GetPicture().IsEmpty()) << p;
            }
        }
    };
    // This resets the count so that the second press's start reading is number 1, which the hook
    // skips.
    clockReadings = 0;
    Press(Button::ShowTrials);  // the second solution: 436 trials, pieces taken back on the way
    onClock = nullptr;
    EXPECT_TRUE(sawTakeBack);
    // More readings than the 12 placements of the final solution show that the search tried and
    // took back placements on the way.
    EXPECT_GT(placements, 12);
    // 434 + 436 = 870 total trials over the two presses.
    EXPECT_EQ(Counts(), (Counts3{"2", "436", "870"}));
}

// ---------------------------------------------------------------------------------------------
// Counting all solutions.

struct FullCountCase {
    const char* name;
    const BoardRow* layout;
    Counts3 counts;
};

class FullCount : public SearchFixture, public ::testing::WithParamInterface<FullCountCase> {};

// A full count ends with a single end message with flags 48 and title "End". The progress picture
// is hidden, no run is active and the stack is emptied to 0 entries.
TEST_P(FullCount, ShowFinalNumberOnlyCountsEverySolution) {
    const FullCountCase& c = GetParam();
    UseBoard(*c.layout);
    Press(Button::ShowFinalNumberOnly);
    EXPECT_EQ(Counts(), c.counts);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoMore);
    EXPECT_EQ(messages[0].flags, 48);
    EXPECT_EQ(messages[0].title, "End");
    EXPECT_FALSE(ui().Picture3->Visible());
    EXPECT_FALSE(panels.RunActive());
    EXPECT_EQ(puzzle().TabAuto.Last, 0);
    ExpectNoPictures();
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FullCount,
    ::testing::Values(FullCountCase{"Board6x10", &kBoard6x10, {"9356", "393", "51697831"}},
                      FullCountCase{"Board5x12", &kBoard5x12, {"4040", "877", "16774519"}},
                      FullCountCase{"Board4x15", &kBoard4x15, {"1472", "32977", "3579355"}},
                      FullCountCase{"Board3x20", &kBoard3x20, {"8", "39107", "142381"}}),
    CaseName<FullCountCase>);

// However the presses are mixed, the counts carried in the panels end the same.
struct RouteCase {
    const char* name;
    std::vector<Button> presses;  // then Show Final Number Only until the end
};

class Routes : public SearchFixture, public ::testing::WithParamInterface<RouteCase> {};

// At most 20 further presses are made, and they stop once a message appears, so a route that never
// ends fails instead of hanging. On every route the middle count ends at 39107, the trials after
// the eighth solution up to the end.
TEST_P(Routes, EndWithTheSameCounts) {
    UseBoard(kBoard3x20);
    for (Button b : GetParam().presses) Press(b);
    for (int i = 0; i < 20 && messages.empty(); ++i) Press(Button::ShowFinalNumberOnly);
    EXPECT_EQ(Counts(), (Counts3{"8", "39107", "142381"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoMore);
}

// Nine presses finding one solution each need a ninth to reach the end after eight solutions.
// CountOnly is a single press of Show Final Number Only.
INSTANTIATE_TEST_SUITE_P(
    Presses, Routes,
    ::testing::Values(RouteCase{"ResultOnlyToTheEnd", std::vector<Button>(9, Button::ShowResultOnly)},
                      RouteCase{"TrialsToTheEnd", std::vector<Button>(9, Button::ShowTrials)},
                      RouteCase{"FoundSolutions", {Button::ShowFoundSolutions}},
                      RouteCase{"ResultOnlyThenCount",
                                {Button::ShowResultOnly, Button::ShowTrials, Button::ShowResultOnly}},
                      RouteCase{"CountOnly", {}}),
    CaseName<RouteCase>);

// Exactly 8 solutions must be drawn, one for each of the 3 x 20 solutions, and no pictures remain
// once the run ends.
TEST_F(SearchFixture, ShowFoundSolutionsDrawsEachSolutionAndStopsAtTheEnd) {
    UseBoard(kBoard3x20);
    int drawnSolutions = 0;
    // At every solution AutoInvis reads the clock; in the yield that follows, the solution is drawn.
    onClock = [&] {
        // The hook acts only during a run and only when all 12 pieces are on the stack.
        if (!panels.RunActive() || puzzle().TabAuto.Last != 12) return;
        ArmYieldAction([&] {
            const std::vector<Entry> stack = Stack();
            ASSERT_EQ(stack.size(), 12u);
            for (const Entry& e : stack) ExpectPicture(e);
            ++drawnSolutions;
        });
    };
    Press(Button::ShowFoundSolutions);
    EXPECT_EQ(drawnSolutions, 8);
    EXPECT_EQ(Counts(), (Counts3{"8", "39107", "142381"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoMore);
    ExpectNoPictures();
}

// ---------------------------------------------------------------------------------------------
// Stop in the middle of a count, and go on.

struct StopCase {
    const char* name;
    bool progressPanelStop;   // Command9(1) on the progress panel, else Command9(0)
    std::vector<int> stopAt;  // solution after which each successive press is stopped
};

class StopAndResume : public SearchFixture, public ::testing::WithParamInterface<StopCase> {};

// When the run's solution count reaches the next stop value, a click on the chosen stop button is
// armed for the following yield. Each press is therefore stopped just after that solution.
TEST_P(StopAndResume, EndsWithTheSameCounts) {
    const StopCase& c = GetParam();
    UseBoard(kBoard3x20);
    // The trials of each 3 x 20 solution call, in order; a stop reports their sum so far.
    const int32_t trials[] = {434, 436};
    size_t next = 0;
    onClock = [&] {
        if (next < c.stopAt.size() && panels.RunActive() && panels.Solutions() == c.stopAt[next]) {
            ++next;
            ArmYieldAction([&] { Click(c.progressPanelStop ? ui().Command9[1] : ui().Command9[0]); });
        }
    };
    for (size_t press = 0; press < c.stopAt.size(); ++press) {
        Press(Button::ShowFinalNumberOnly);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(ui().Picture3->Visible());
        // After each stop, the panels must hold the stop's solution count and the same trial
        // figures as the run's own counters.
        EXPECT_EQ(Panel(2), tk::NumberText(int64_t{c.stopAt[press]}));
        EXPECT_EQ(Panel(5), tk::NumberText(int64_t{panels.CallTrials()}));
        EXPECT_EQ(Panel(8), tk::NumberText(int64_t{panels.TotalTrials()}));
        // Only the trials of the first two solutions are known here, so the total is checked
        // against their sum only for stops at 1 or 2: for example 434 + 436 = 870.
        if (c.stopAt[press] <= 2) {
            int32_t sum = 0;
            for (int i = 0; i < c.stopAt[press]; ++i) sum += trials[i];
            EXPECT_EQ(Panel(8), tk::NumberText(int64_t{sum}));
        }
    }
    // Every stop must have fired before the final press. The final press must then finish with the
    // same counts as an uninterrupted count.
    ASSERT_EQ(next, c.stopAt.size());
    Press(Button::ShowFinalNumberOnly);
    EXPECT_EQ(Counts(), (Counts3{"8", "39107", "142381"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoMore);
}

INSTANTIATE_TEST_SUITE_P(Stops, StopAndResume,
                         ::testing::Values(StopCase{"OnceAtTheFirst", true, {1}},
                                           StopCase{"AtTheSecondFromThePanel", false, {2}},
                                           StopCase{"AfterEverySolution", true, {1, 2, 3, 4, 5, 6, 7, 8}},
                                           StopCase{"ThreeTimes", false, {1, 4, 7}}),
                         CaseName<StopCase>);

// ---------------------------------------------------------------------------------------------
// Fixed configurations and the end messages.

class AllByHand : public SearchFixture, public ::testing::WithParamInterface<Button> {};

// With all 12 pieces placed by hand, every button reports the board as solved after one trial. The
// 12 hand-placed entries stay, and no search pictures are shown.
TEST_P(AllByHand, IsAlreadySolved) {
    UseBoard(kBoard3x20);
    for (const Entry& e : kFirst3x20) PlaceByHand(e);
    ASSERT_EQ(puzzle().TabAuto.Last, 12);
    Press(GetParam());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kSolved);
    EXPECT_EQ(messages[0].title, "End");
    EXPECT_EQ(Counts(), (Counts3{"0", "1", "1"}));
    EXPECT_EQ(puzzle().TabAuto.Last, 12);
    ExpectNoPictures();
}

INSTANTIATE_TEST_SUITE_P(Drivers, AllByHand,
                         ::testing::Values(Button::ShowTrials, Button::ShowResultOnly,
                                           Button::ShowFoundSolutions, Button::ShowFinalNumberOnly),
                         ButtonCaseName);

// Fixed configurations of the 3 x 20 board without a solution.
struct Unsolvable {
    const char* name;
    // The hand-placed entry that leaves the board without a solution.
    Entry piece;
    bool oneTrial;  // the first empty square is walled in: the search ends in its first trial
};
const Unsolvable kUnsolvable[] = {
    // The I lying in the middle row: nothing else covers the corner square above it.
    {"WalledCorner", {3, 2, 0, 1}, true},
    // The X with its left arm in column 2: eight squares left of it, no multiple of five.
    {"EightSquaresLeft", {2, 1, 2, 1}, false},
};

class NoSolution : public SearchFixture,
                   public ::testing::WithParamInterface<std::tuple<Unsolvable, Button>> {};

// The first press reports no solution and counts none. The second press takes exactly one trial,
// adds 1 to the total, and leaves only the hand-placed piece on the stack.
TEST_P(NoSolution, SaysSoAndSaysItAgainAfterOneTrial) {
    const auto& [config, button] = GetParam();
    UseBoard(kBoard3x20);
    PlaceByHand(config.piece);
    Press(button);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoSolution);
    EXPECT_EQ(messages[0].flags, 48);
    EXPECT_EQ(messages[0].title, "End");
    EXPECT_EQ(Panel(2), "0");
    // The walled-in corner ends in its first trial, for a total of 1; the other layout searches
    // further first.
    const double total = tk::LeadingNumber(Panel(8));
    if (config.oneTrial) {
        EXPECT_EQ(total, 1);
    } else {
        EXPECT_GT(total, 1);
    }
    Press(button);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].prompt, kNoSolution);
    EXPECT_EQ(Panel(5), "1");
    EXPECT_EQ(tk::LeadingNumber(Panel(8)), total + 1);
    EXPECT_EQ(puzzle().TabAuto.Last, 1);
    ExpectNoPictures();
}

// Joins the layout's name and the button's name with an underscore, so every combination gets its
// own test name.
std::string UnsolvableCaseName(const ::testing::TestParamInfo<std::tuple<Unsolvable, Button>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + ButtonName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoSolution,
                         ::testing::Combine(::testing::ValuesIn(kUnsolvable),
                                            ::testing::Values(Button::ShowTrials, Button::ShowResultOnly,
                                                              Button::ShowFoundSolutions,
                                                              Button::ShowFinalNumberOnly)),
                         UnsolvableCaseName);

class AfterTheEnd : public SearchFixture, public ::testing::WithParamInterface<Button> {};

// After a full count, any button reports the end again after one trial: 142381 + 1 = 142382.
TEST_P(AfterTheEnd, TheEndMessageComesAgainAfterOneTrial) {
    UseBoard(kBoard3x20);
    Press(Button::ShowFinalNumberOnly);
    ASSERT_EQ(messages.size(), 1u);
    Press(GetParam());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].prompt, kNoMore);
    EXPECT_EQ(Counts(), (Counts3{"8", "1", "142382"}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, AfterTheEnd,
                         ::testing::Values(Button::ShowTrials, Button::ShowResultOnly,
                                           Button::ShowFoundSolutions, Button::ShowFinalNumberOnly),
                         ButtonCaseName);

// Eleven pieces by hand and the twelfth fits at once: that call takes nothing back, so NoMore still
// holds the value Clear left. The solution is counted and reported, and the run goes on to the end.
class LastPieceFits : public SearchFixture, public ::testing::WithParamInterface<Button> {};

// Only the first 11 pieces of kFirst3x20 are placed by hand, so one press finds the last piece and
// counts one solution. The run then goes on to the end message and leaves only the 11 hand-placed
// entries.
TEST_P(LastPieceFits, TheSolutionIsCountedAndReported) {
    UseBoard(kBoard3x20);
    for (size_t i = 0; i + 1 < kFirst3x20.size(); ++i) PlaceByHand(kFirst3x20[i]);
    ASSERT_EQ(puzzle().NoMore, kTrue);
    Press(GetParam());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, kNoMore);
    EXPECT_EQ(Panel(2), "1");
    EXPECT_FALSE(ui().Picture3->Visible());
    EXPECT_EQ(puzzle().TabAuto.Last, 11);
}

// These are the two buttons whose run goes on past a solution to the end.
INSTANTIATE_TEST_SUITE_P(Runs, LastPieceFits,
                         ::testing::Values(Button::ShowFoundSolutions, Button::ShowFinalNumberOnly),
                         ButtonCaseName);

// ---------------------------------------------------------------------------------------------
// Elapsed time.

struct SecondsCase {
    const char* name;
    float start, later;
    const char* label3;
    const char* panel10;
};

class ProgressSeconds : public SearchFixture, public ::testing::WithParamInterface<SecondsCase> {};

// The start time is taken at the first reading and every later reading returns the later time.
// Label3 rounds the seconds half to even (2.5 gives 2, 3.5 gives 4), while panel 10 keeps the
// decimals. Across midnight the day wraps: 86400 - 86399 + 1.5 = 2.5.
TEST_P(ProgressSeconds, Label3ShowsWholeSecondsHalvesToEven) {
    const SecondsCase& c = GetParam();
    UseBoard(kBoard3x20);
    clockNow = c.start;
    onClock = [&] {
        if (clockReadings > 1) clockNow = c.later;
    };
    Press(Button::ShowFinalNumberOnly);
    EXPECT_EQ(ui().Label3->Caption(), c.label3);
    EXPECT_EQ(Panel(10), c.panel10);
}

INSTANTIATE_TEST_SUITE_P(Seconds, ProgressSeconds,
                         ::testing::Values(SecondsCase{"TwoAndAHalf", 1000.0f, 1002.5f, "2", "2.5"},
                                           SecondsCase{"ThreeAndAHalf", 1000.0f, 1003.5f, "4", "3.5"},
                                           SecondsCase{"UnderAHalf", 50.0f, 50.25f, "0", "0.25"},
                                           SecondsCase{"AcrossMidnight", 86399.0f, 1.5f, "2", "2.5"}),
                         CaseName<SecondsCase>);

// A caption left over from before must be cleared by the time of the first reading during the run.
TEST_F(SearchFixture, Label3IsEmptiedAtTheStartOfACount) {
    UseBoard(kBoard3x20);
    ui().Label3->SetCaption("7");
    std::string seen = "unread";
    onClock = [&] {
        if (panels.RunActive() && seen == "unread") seen = ui().Label3->Caption();
    };
    Press(Button::ShowFinalNumberOnly);
    EXPECT_EQ(seen, "");
}

struct Panel10Case {
    const char* name;
    Button button;
    bool endOfSearch;  // run on a search that has already ended
    float start, later;
    const char* panel10;
};

class ElapsedPanel : public SearchFixture, public ::testing::WithParamInterface<Panel10Case> {};

// The reading count is taken before the measured press, so its first reading still returns the
// start time. 11.23456 - 10 = 1.23456, written as 1.235 at three decimals, or as 1.23 where Show
// Trials reaches the end.
TEST_P(ElapsedPanel, ShowsRoundedSeconds) {
    const Panel10Case& c = GetParam();
    UseBoard(kBoard3x20);
    if (c.endOfSearch) Press(Button::ShowFinalNumberOnly);
    clockNow = c.start;
    const int before = clockReadings;
    onClock = [&] {
        if (clockReadings > before + 1) clockNow = c.later;
    };
    Press(c.button);
    EXPECT_EQ(Panel(10), c.panel10);
}

// Across midnight: 86400 - 86399.5 + 0.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Seconds, ElapsedPanel,
    ::testing::Values(
        Panel10Case{"ResultOnlySolution", Button::ShowResultOnly, false, 10.0f, 11.23456f, "1.235"},
        Panel10Case{"TrialsSolution", Button::ShowTrials, false, 10.0f, 11.23456f, "1.235"},
        Panel10Case{"TrialsEndTwoDecimals", Button::ShowTrials, true, 10.0f, 11.23456f, "1.23"},
        Panel10Case{"ResultOnlyEndThreeDecimals", Button::ShowResultOnly, true, 10.0f, 11.23456f, "1.235"},
        Panel10Case{"CountEndThreeDecimals", Button::ShowFinalNumberOnly, true, 10.0f, 11.23456f, "1.235"},
        Panel10Case{"WholeSeconds", Button::ShowResultOnly, false, 10.0f, 17.0f, "7"},
        Panel10Case{"AcrossMidnight", Button::ShowResultOnly, false, 86399.5f, 0.25f, "0.75"}),
    CaseName<Panel10Case>);

// ---------------------------------------------------------------------------------------------
// A total of trials beyond the 32-bit range.

TEST_F(SearchFixture, ATotalBeyond32BitsKeepsCounting) {
    // The total trials are carried in panel 8's text.
    UseBoard(kBoard3x20);
    OpenFindAll();
    ui().StatusBar1->SetPanelText(8, "4294967296");
    Click(ui().Command8);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Panel(2), "8");
    // Panel 8 keeps counting past 2^32 as text.
    EXPECT_EQ(Panel(8), "4295109677");  // 2^32 + 142381
    // The numeric total stops at INT32_MAX.
    EXPECT_EQ(panels.TotalTrials(), INT32_MAX);
}

// 2147483000 + 142381 = 2147625381, past INT32_MAX, and the text still adds up exactly.
TEST_F(SearchFixture, ATotalNearTheTopOf32BitsCarriesOn) {
    UseBoard(kBoard3x20);
    OpenFindAll();
    ui().StatusBar1->SetPanelText(8, "2147483000");
    Click(ui().Command8);
    EXPECT_EQ(Panel(8), "2147625381");
    // Show Result Only adds on to the same text.
    Click(ui().Command5);
    ui().StatusBar1->SetPanelText(8, "2147625381");
    Press(Button::ShowResultOnly);
    // 2147625381 + 434 = 2147625815, the 434 trials of the first 3 x 20 solution added to the
    // text.
    EXPECT_EQ(Panel(8), "2147625815");
}

}  // namespace
}  // namespace tolvane::search_test
