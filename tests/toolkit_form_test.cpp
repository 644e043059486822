/*
 * Exercises the form and application layer of the toolkit: Load and QueryUnload around Show, Hide,
 * Unload and ShowModal, where the focus lands, border styles and resizing, menu availability by
 * mouse and keyboard, replaceable App services, timers and the image list. User actions go through
 * tk::testing helpers. Asynchronous steps are queued with QTimer::singleShot so that they run only
 * once an event loop turns, such as the one inside ShowModal.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>
#include <string>
#include <vector>

#include "tests/support/scripted_boxes.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

namespace drive = tk::testing;

// Records each Load and QueryUnload in log. Load notes whether the form is already shown, and
// QueryUnload cancels with -1 while keep is set and otherwise lets the unload go on with 0.
class FormLifeTest : public ::testing::Test {
protected:
    FormLifeTest() : form("frmAbout") {
        form.Load = [this] { log.push_back(form.IsShown() ? "load (shown)" : "load"); };
        form.QueryUnload = [this](int16_t& cancel) {
            log.push_back("unload");
            cancel = keep ? -1 : 0;
        };
    }
    tk::Form form;
    std::vector<std::string> log;
    bool keep = false;
};

TEST_F(FormLifeTest, LoadRunsBeforeTheFirstShowAndAgainAfterAnUnload) {
    form.Show();
    form.Show();
    EXPECT_TRUE(form.IsShown());
    EXPECT_TRUE(form.IsLoaded());
    form.Unload();
    EXPECT_FALSE(form.IsShown());
    EXPECT_FALSE(form.IsLoaded());
    form.Show();
    // The entry reads plain load, so Load ran before the form became shown, and the repeated Show
    // added no second load.
    EXPECT_EQ(log, (std::vector<std::string>{"load", "unload", "load"}));
    form.Hide();
    form.Show();  // hiding does not unload
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(FormLifeTest, TheCloseBoxUnloadsUnlessTheHandlerCancels) {
    form.Show();
    keep = true;
    // QueryUnload runs on every close request, so the cancelled one still logs unload, but the
    // form stays shown and loaded.
    drive::CloseWindow(form);
    EXPECT_TRUE(form.IsShown());
    EXPECT_TRUE(form.IsLoaded());
    keep = false;
    drive::CloseWindow(form);
    EXPECT_FALSE(form.IsShown());
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"load", "unload", "unload"}));
}

TEST_F(FormLifeTest, AModalShowReturnsWhenTheFormIsUnloaded) {
    tk::CommandButton& ok = form.AddButton("cmdOK", -1, {120, 120, 1000, 400}, "OK");
    ok.Click = [this] { form.Unload(); };
    // Queued with zero delay, this runs only once the loop in ShowModal processes events, so it
    // sees the form as modal; the click's Unload then ends that loop and ShowModal returns.
    QTimer::singleShot(0, [&] {
        log.push_back(form.IsModalShown() ? "modal" : "not modal");
        drive::ClickButton(ok);
    });
    form.ShowModal();
    log.push_back("returned");
    EXPECT_FALSE(form.IsModalShown());
    EXPECT_EQ(log, (std::vector<std::string>{"load", "modal", "unload", "returned"}));
}

// A form loaded anew has the focus where a fresh one has it: on the first control of the tab order
// that can take it. Hiding and showing again keeps the focus where the user left it.
TEST_F(FormLifeTest, AFormLoadedAnewStartsWithTheFocusOnItsFirstControl) {
    tk::CommandButton& ok = form.AddButton("cmdOK", -1, {120, 120, 1000, 400}, "OK");
    tk::CommandButton& info = form.AddButton("cmdSysInfo", -1, {120, 720, 1000, 400}, "&System Info...");
    tk::CommandButton& off = form.AddButton("cmdOff", -1, {120, 1320, 1000, 400}, "Off");
    off.SetTabIndex(0);
    off.SetEnabled(false);  // first in the order, but it cannot take the focus
    ok.SetTabIndex(1);
    info.SetTabIndex(2);
    form.Show();
    EXPECT_EQ(drive::FocusedControl(form), &ok);
    drive::PressTab(form);
    ASSERT_EQ(drive::FocusedControl(form), &info);
    form.Hide();
    form.Show();
    EXPECT_EQ(drive::FocusedControl(form), &info) << "hidden and shown, not unloaded";
    form.Unload();
    form.Show();
    // Unloading forgets the focus, so the next Show starts again from the first enabled control in
    // tab order, which skips cmdOff.
    EXPECT_EQ(drive::FocusedControl(form), &ok);
}

TEST(FormWindow, CaptionClientSizeAndControlsByName) {
    tk::Form form("Form2");
    form.SetCaption("Tolvane");
    form.SetClientSize(11880, 8280);
    EXPECT_EQ(form.Caption(), "Tolvane");
    EXPECT_EQ(form.ScaleWidth(), 11880);
    EXPECT_EQ(form.ScaleHeight(), 8280);
    EXPECT_EQ(form.Snapshot().WidthPx(), 792);
    EXPECT_EQ(form.Snapshot().HeightPx(), 552);
    tk::PictureBox& box = form.AddPictureBox("Picture4", -1, {120, 6240, 2535, 1455});
    tk::Label& title = box.AddLabel("Label6", -1, {240, 120, 1875, 270}, "Find Next Solution");
    tk::Label& marker = form.AddLabel("Label13", 17, {0, 0, 480, 480}, "17");
    // Find reaches Label6 inside the picture box, so it searches nested containers. For an indexed
    // name it also matches the index, which gives null for 18.
    EXPECT_EQ(form.Find("Label6"), &title);
    EXPECT_EQ(form.Find("Label13", 17), &marker);
    EXPECT_EQ(form.Find("Label13", 18), nullptr);
    EXPECT_EQ(&title.Parent(), static_cast<tk::Container*>(&box));
    EXPECT_EQ(&box.OwnerForm(), &form);
}

// A fixed border keeps the client area; a sizable one follows the user's resizing, and the drawing
// reaches the new parts of the window.
TEST(FormWindow, OnlyASizableBorderLetsTheUserResize) {
    tk::Form fixed("Form2");
    fixed.SetBorderStyle(tk::BorderStyle::FixedSingle, true, false);
    fixed.SetClientSize(11880, 8280);
    fixed.Show();
    EXPECT_FALSE(drive::FrameOf(fixed).resizable);
    EXPECT_FALSE(drive::FrameOf(fixed).maximizeButton);
    // The fixed window ignores the resize, so its client width and snapshot keep 11880 twips and
    // 792 pixels.
    drive::ResizeWindow(fixed, 13500, 9000);
    EXPECT_EQ(fixed.ScaleWidth(), 11880);
    EXPECT_EQ(fixed.Snapshot().WidthPx(), 792);

    tk::Form sizable("Form3");
    sizable.SetBorderStyle(tk::BorderStyle::Sizable, true, true);
    sizable.SetClientSize(6930, 5310);
    sizable.SetBackColor(tk::Rgb(0, 255, 0));
    sizable.Show();
    EXPECT_TRUE(drive::FrameOf(sizable).resizable);
    EXPECT_EQ(sizable.Snapshot().WidthPx(), 462);
    // Sizes are in twips: 9000 x 7500 becomes 600 x 500 pixels.
    drive::ResizeWindow(sizable, 9000, 7500);
    EXPECT_EQ(sizable.ScaleWidth(), 9000);
    EXPECT_EQ(sizable.ScaleHeight(), 7500);
    sizable.SetForeColor(tk::Rgb(255, 0, 0));
    sizable.Line(8010, 6990, 8700, 6990);  // row 466
    const tk::Picture shot = sizable.Snapshot();
    ASSERT_EQ(shot.WidthPx(), 600);
    ASSERT_EQ(shot.HeightPx(), 500);
    // 6990 twips is row 466, and the line spans columns 534 to 580, so pixel 560 is red; row 480,
    // in the part the resize added, shows the back colour.
    EXPECT_EQ(shot.PixelArgb(560, 466), 0xFFFF0000u);
    EXPECT_EQ(shot.PixelArgb(560, 480), 0xFF00FF00u);
}

class MenuTest : public ::testing::Test {
protected:
    // Builds three titles, with Find Next Solution nested under Computer Assistance, and disables
    // Arranjo and the View title. Each leaf's Click appends its name to chosen, and m is captured
    // by value so each handler names its own entry.
    MenuTest() : form("Form2") {
        tk::Menu& file = form.AddMenu("mnuFile", "&File");
        arranjo = &file.Add("mnuArranjo", "Arranjo");
        exit = &file.Add("mnuExit", "E&xit");
        tk::Menu& view = form.AddMenu("mnuView", "&View");
        show = &view.Add("mnuShowImgFromList1", "Show Image From List 1");
        tk::Menu& help = form.AddMenu("mnuHelp", "&Help");
        assistance = &help.Add("mnuComputeAssistance", "&Computer Assistance");
        next = &assistance->Add("mnuFindNextSolution", "Find &Next Solution");
        arranjo->SetEnabled(false);
        view.SetEnabled(false);
        for (tk::Menu* m : {arranjo, exit, show, next}) {
            m->Click = [this, m] { chosen.push_back(m->Name()); };
        }
    }
    tk::Form form;
    tk::Menu *arranjo, *exit, *show, *assistance, *next;
    std::vector<std::string> chosen;
};

TEST_F(MenuTest, OnlyEntriesWhoseWholePathIsAvailableCanBeChosen) {
    struct Case {
        tk::Menu* menu;
        bool can;
    };
    // Arranjo is disabled itself and the View entry sits under a disabled title, so only Exit and
    // Find Next Solution can be chosen; ChooseMenu agrees and fires Click only for those.
    const Case cases[] = {{exit, true}, {next, true}, {arranjo, false}, {show, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.menu->CanBeChosen(), c.can) << c.menu->Name();
        EXPECT_EQ(drive::ChooseMenu(*c.menu), c.can) << c.menu->Name();
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"mnuExit", "mnuFindNextSolution"}));
    // Hiding an ancestor also blocks its descendants, so Find Next Solution can no longer be
    // chosen and chosen does not grow.
    assistance->SetVisible(false);
    EXPECT_FALSE(drive::ChooseMenu(*next));
    EXPECT_EQ(chosen.size(), 2u);
}

// The access key of an unavailable title highlights nothing, with Alt or in the menu bar's keyboard
// mode; an available title is highlighted and opens.
TEST_F(MenuTest, AnUnavailableTitleTakesNoKeyboardHighlight) {
    // Menus() holds the titles in the order they were added: File, View, Help.
    tk::Menu* view = form.Menus()[1].get();
    tk::Menu* help = form.Menus()[2].get();
    form.Show();
    drive::PressAltKey(form, 'v');
    EXPECT_EQ(drive::HighlightedMenu(form), nullptr);
    drive::PressAltKey(form, 'h');
    EXPECT_EQ(drive::HighlightedMenu(form), help);
    drive::PressEscape(form);  // the menu closes, its title stays highlighted
    ASSERT_EQ(drive::HighlightedMenu(form), help);
    // In the menu bar's keyboard mode, the letter of the unavailable View title leaves Help
    // highlighted.
    drive::PressLetter(form, 'v');
    EXPECT_EQ(drive::HighlightedMenu(form), help);
    drive::PressEscape(form);
    EXPECT_EQ(drive::HighlightedMenu(form), nullptr);
    view->SetEnabled(true);
    drive::PressAltKey(form, 'v');
    EXPECT_EQ(drive::HighlightedMenu(form), view) << "available again";
    drive::PressEscape(form);
    // The first Escape closes the opened View menu and the second leaves the keyboard mode.
    drive::PressEscape(form);
    EXPECT_EQ(drive::HighlightedMenu(form), nullptr);
}

TEST_F(MenuTest, EntriesKeepTheirTreeAndCaptions) {
    ASSERT_EQ(form.Menus().size(), 3u);
    EXPECT_EQ(form.Menus()[0]->Caption(), "&File");
    ASSERT_EQ(form.Menus()[0]->Items().size(), 2u);
    EXPECT_EQ(form.Menus()[0]->Items()[1].get(), exit);
    EXPECT_EQ(next->Parent(), assistance);
    EXPECT_EQ(form.Menus()[2]->Parent(), nullptr);
}

TEST(ServicesTest, ScriptedServicesReplaceTheRealOnesWhileTheyLive) {
    std::vector<tolvane::test_support::Message> asked;
    bool ended = false;
    {
        tk::App::Services services;
        services.messageBox = tolvane::test_support::RecordingMessageBox(asked);
        services.inputBox = [&](const std::string& prompt, const std::string&) { return prompt + "!"; };
        services.clock = [] { return 43200.5f; };
        services.end = [&] { ended = true; };
        // Installs the replacements for the life of scoped. Members a nested set leaves empty fall
        // through to what was installed before, as the clock does inside the inner scope.
        tk::App::ScopedServices scoped(services);
        {
            tk::App::Services inner;
            inner.path = [] { return std::string("/opt/tolvane"); };
            tk::App::ScopedServices nested(inner);
            EXPECT_EQ(tk::App::Path(), "/opt/tolvane");
            EXPECT_EQ(tk::App::Clock(), 43200.5f);  // the outer replacement stays
        }
        EXPECT_NE(tk::App::Path(), "/opt/tolvane");
        // The recording box answers 1 and records the exclamation style as 48, which is checked
        // after the scope ends.
        EXPECT_EQ(tk::App::MsgBox("No more solutions", tk::App::kExclamation, "End"), 1);
        EXPECT_EQ(tk::App::InputBox("Piece?", "Browse"), "Piece?!");
        tk::App::End();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(asked, (std::vector<tolvane::test_support::Message>{{"No more solutions", 48, "End"}}));
    // With the replacements gone, the real services answer: the clock lies within one day's
    // seconds, and the path is non-empty with no trailing slash.
    float now = tk::App::Clock();
    EXPECT_GE(now, 0.0f);
    EXPECT_LT(now, 86400.0f);
    EXPECT_EQ(tk::App::Title(), "Tolvane");
    EXPECT_FALSE(tk::App::Path().empty());
    EXPECT_NE(tk::App::Path().back(), '/');
}

TEST(ServicesTest, YieldRunsPendingEvents) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    // The zero-delay timer is only queued; Yield processes it before returning.
    tk::App::Yield();
    EXPECT_TRUE(ran);
}

TEST(TimerTest, TicksOnlyWhileEnabled) {
    tk::Form form("Form3");
    tk::Timer& timer = form.AddTimer("Timer1");
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.SetInterval(1);
    for (int i = 0; i < 5; ++i) tk::App::Yield();
    // A new timer starts disabled, so setting the interval alone produces no ticks.
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    // Waits for the first tick, sleeping 1 ms per turn and giving up after 2000 turns.
    for (int i = 0; i < 2000 && ticks == 0; ++i) {
        QThread::msleep(1);
        tk::App::Yield();
    }
    EXPECT_GT(ticks, 0);
    timer.SetEnabled(false);
    int before = ticks;
    // Sleeping past several intervals before yielding shows that no tick fires after
    // SetEnabled(false).
    QThread::msleep(5);
    for (int i = 0; i < 5; ++i) tk::App::Yield();
    EXPECT_EQ(ticks, before);
}

TEST(ImageListTest, PicturesAreNumberedFromOne) {
    tk::ImageList list;
    list.Add(tk::Picture(), "1a1");
    list.Add(tk::Picture(), "1b1");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Key(2), "1b1");
    EXPECT_NO_THROW(list.ListImage(1));
    // Indices run from 1 to Count(), so 0 and 3 both throw std::out_of_range.
    EXPECT_THROW(list.ListImage(0), std::out_of_range);
    EXPECT_THROW(list.ListImage(3), std::out_of_range);
}

}  // namespace
