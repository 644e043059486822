// The main window's life: File > Exit and the close box end the program at once, whatever runs; a
// click on the background does nothing; Help > About... shows the one About box modal.
#include <QWidget>
#include <cstdlib>

#include "tests/support/shell_fixture.h"

namespace tolvane::shell_test {
namespace {

enum class Ending { Exit, CloseBox };

struct EndCase {
    const char* name;
    Ending ending;
    bool duringCount;  // from inside "Show Final Number Only" on the empty 6 x 10 board
    bool secondWindowOpen;
};

// Runs in the child of a death test: builds the program with the real End, then ends it as a user
// would. Reaching the bottom means the program did not end.
[[noreturn]] void EndTheProgram(const EndCase& c) {
    std::vector<Message> messages;
    tk::App::ScopedServices scripted{MessagesTo(messages)};
    Application w;
    w.Show();
    if (c.secondWindowOpen) w.mnuForm3_Click();
    auto end = [&] {
        if (c.ending == Ending::Exit)
            tk::testing::ChooseMenu(*w.ui().mnuExit);
        else
            tk::testing::CloseWindow(w.form());
    };
    if (!c.duringCount) {
        end();
        std::_Exit(3);
    }
    tk::testing::ChooseMenu(*w.ui().mnuFindAllSolutions);
    tk::Timer timer;
    timer.SetInterval(1);
    timer.Tick = [&] {
        if (w.panels.RunActive()) end();
    };
    timer.SetEnabled(true);
    tk::testing::ClickButton(*w.ui().Command8);
    std::_Exit(4);  // the count ran to its end
}

TEST(ProgramEnd, ExitAndCloseBoxEndTheProgramAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const EndCase cases[] = {
        {"Exit", Ending::Exit, false, false},
        {"close box", Ending::CloseBox, false, false},
        {"Exit during a count", Ending::Exit, true, false},
        {"close box during a count", Ending::CloseBox, true, false},
        {"Exit with the second window open", Ending::Exit, false, true},
        {"close box during a count with the second window open", Ending::CloseBox, true, true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(EndTheProgram(c), ::testing::ExitedWithCode(0), "");
    }
}

class LifecycleTest : public ShellFixture {};

TEST_F(LifecycleTest, CloseBoxNeverRefusesTheClose) {
    int16_t cancel = 0;
    w.Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(LifecycleTest, BackgroundClickChangesNothing) {
    ShowResultOnly();
    ASSERT_EQ(puzzle.TabAuto.Last, 12);
    std::vector<std::string> panels;
    for (int i = 1; i <= 11; ++i) panels.push_back(ui.StatusBar1->PanelText(i));
    const tk::Picture before = w.form().Snapshot();

    // Right of the board, below the top tray: felt only.
    tk::testing::MouseClick(w.form(), tk::kLeftButton, 10500, 4500);
    tk::testing::MouseClick(w.form(), tk::kRightButton, 10500, 4500);

    EXPECT_EQ(puzzle.TabAuto.Last, 12);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(ui.StatusBar1->PanelText(i), panels[size_t(i - 1)]) << i;
    EXPECT_TRUE(SamePixels(before, w.form().Snapshot()));
}

// Runs body from inside the About box's modal showing, then makes sure the box closes.
void WhileAboutBoxShows(Application& w, const std::function<void(AboutBox&)>& body) {
    tk::Timer timer, safety;
    timer.SetInterval(1);
    timer.Tick = [&] {
        timer.SetEnabled(false);
        ASSERT_NE(w.about, nullptr);
        body(*w.about);
    };
    safety.SetInterval(5000);
    safety.Tick = [&] {
        safety.SetEnabled(false);
        ADD_FAILURE() << "the About box did not close";
        w.about->form().Unload();
    };
    timer.SetEnabled(true);
    safety.SetEnabled(true);
    ASSERT_TRUE(tk::testing::ChooseMenu(*w.ui().mnuAbout));
    safety.SetEnabled(false);
}

TEST_F(LifecycleTest, AboutBoxIsOneWindowLoadedAfreshAtEachShowing) {
    AboutBox* first = nullptr;
    WhileAboutBoxShows(w, [&](AboutBox& about) {
        first = &about;
        EXPECT_TRUE(about.form().IsModalShown());
        EXPECT_EQ(about.form().Caption(), "About Tolvane");
        EXPECT_EQ(about.lblTitle->Caption(), "Tolvane");
        about.lblTitle->SetCaption("changed");
        about.form().SetCaption("changed");
        tk::testing::ClickButton(*about.cmdOK);
    });
    EXPECT_FALSE(w.about->form().IsLoaded());
    WhileAboutBoxShows(w, [&](AboutBox& about) {
        EXPECT_EQ(&about, first);
        EXPECT_EQ(about.form().Caption(), "About Tolvane");
        EXPECT_EQ(about.lblTitle->Caption(), "Tolvane");
        // A second Help > About... while it shows opens nothing more.
        w.mnuAbout_Click();
        tk::testing::ClickButton(*about.cmdOK);
    });
    EXPECT_FALSE(w.about->form().IsLoaded());
}

// Each Help > About... shows the box loaded afresh, with the focus on "OK" wherever the user left it
// the time before: Enter then closes it instead of asking for System Information.
TEST_F(LifecycleTest, AboutBoxReopensWithTheFocusOnOk) {
    WhileAboutBoxShows(w, [&](AboutBox& about) {
        EXPECT_EQ(tk::testing::FocusedControl(about.form()), about.cmdOK);
        tk::testing::PressTab(about.form());
        EXPECT_EQ(tk::testing::FocusedControl(about.form()), about.cmdSysInfo);
        tk::testing::PressEscape(about.form());
    });
    ASSERT_FALSE(w.about->form().IsLoaded());
    WhileAboutBoxShows(w, [&](AboutBox& about) {
        EXPECT_EQ(tk::testing::FocusedControl(about.form()), about.cmdOK);
        tk::testing::PressEnter(about.form());
        EXPECT_FALSE(about.form().IsLoaded()) << "Enter did not close the box";
    });
    EXPECT_TRUE(messages.empty()) << messages.front().prompt;
}

// The About box holds a running count until it closes; the count then goes on.
TEST_F(LifecycleTest, AboutBoxDuringACountHoldsItUntilClosed) {
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu3X20));
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnuFindAllSolutions));
    EXPECT_TRUE(DuringCount([&] {
        WhileAboutBoxShows(w, [&](AboutBox& about) {
            EXPECT_TRUE(w.panels.RunActive());
            tk::testing::PressEscape(about.form());
        });
    }));
    EXPECT_EQ(ui.StatusBar1->PanelText(2), "8");
    EXPECT_EQ(ui.StatusBar1->PanelText(8), "142381");
}

// The left button held on the X through the About box and the System Information box inside it. No
// widget grabs the mouse while the boxes are open or once the button is up, so the boxes and every
// other program keep answering clicks. Once the About box has closed, the drop is finished as after a
// lost release: the X lands where its twin stands, and Clear zeroes the counts.
TEST_F(LifecycleTest, APieceHeldThroughTheAboutBoxIsDroppedWhenItCloses) {
    const tk::Image& i = *ui.PieceImages[3][0];
    tk::testing::MouseClick(w.form(), tk::kRightButton, i.Left() + 240, i.Top() + 240);  // the I, upright
    DragPieceToSquare(3, 1, 0);
    ASSERT_TRUE(w.board.Marked(3));
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnuFindNextSolution));
    ASSERT_TRUE(tk::testing::TabTo(w.form(), *ui.Command6));  // "Show Result Only"
    tk::testing::PressEnter(w.form());
    ASSERT_EQ(messages.size(), 1u);  // "There is no solution"
    ASSERT_EQ(ui.StatusBar1->PanelText(5), "1");

    const int32_t left = w.board.Shown(2).Left, top = w.board.Shown(2).Top;
    const tk::Image& x = *ui.PieceImages[2][0];
    tk::testing::MousePress(w.form(), tk::kLeftButton, x.Left() + x.Width() / 2, x.Top() + x.Height() / 2);
    WhileAboutBoxShows(w, [&](AboutBox& about) {
        ASSERT_TRUE(tk::testing::TabTo(about.form(), *about.cmdSysInfo));
        tk::testing::PressEnter(about.form());  // System Info..., whose box closes at once
        ASSERT_EQ(messages.size(), 2u);
        tk::testing::ProcessEvents();
        EXPECT_EQ(w.hand.HeldButton(), tk::kLeftButton) << "finished while the About box is open";
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        tk::testing::MouseReleaseOverModalBox(w.form(), tk::kLeftButton);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        tk::testing::ClickButton(*about.cmdOK);
    });
    tk::testing::ProcessEvents();
    EXPECT_EQ(w.hand.HeldButton(), 0);
    EXPECT_EQ(w.board.Shown(2).Left, left);
    EXPECT_EQ(w.board.Shown(2).Top, top);
    EXPECT_FALSE(w.board.Marked(2));
    EXPECT_TRUE(w.board.Marked(3));
    EXPECT_EQ(ui.StatusBar1->PanelText(5), "0");
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

}  // namespace
}  // namespace tolvane::shell_test
