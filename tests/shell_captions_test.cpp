// Every caption of every window fits its control, in the face and size the toolkit draws it in: the
// main window's labels, buttons and status-bar panels (shown or hidden), the About box as loaded, and
// the second window. A status bar's last panel is cut at the bar's right edge by design: it is judged
// by the part that the bar shows, and its text must fit there.
#include <set>

#include "shell/about_box.h"
#include "shell/second_window.h"
#include "tests/support/shell_fixture.h"

namespace tolvane::shell_test {
namespace {

class CaptionsTest : public ShellFixture {
protected:
    // Checks every caption of the form; returns the names of the controls whose captions it saw.
    std::set<std::string> ExpectAllFit(tk::Form& form) {
        std::set<std::string> seen;
        for (const tk::testing::CaptionFit& c : tk::testing::Captions(form)) {
            seen.insert(c.control);
            EXPECT_TRUE(c.Fits()) << form.Name() << "." << c.control << " \"" << c.text << "\" needs "
                                  << c.needWidth << " x " << c.needHeight << " px, has " << c.roomWidth
                                  << " x " << c.roomHeight;
        }
        return seen;
    }
};

TEST_F(CaptionsTest, EveryCaptionOfEveryFormFitsItsControl) {
    const std::set<std::string> main = ExpectAllFit(w.form());
    // clang-format off
    const char* const measured[] = {
        "Label6", "Label7", "Label2", "Label4", "Label5", "Label1", "Label13(1)", "Label13(13)",
        "Command6", "Command2", "Command10(1)", "Command8", "Command7", "Command9(0)", "Command5",
        "Command10(0)", "Command9(1)", "Command1", "Command3", "Command4", "StatusBar1 panel 1",
        "StatusBar1 panel 4", "StatusBar1 panel 7", "StatusBar1 panel 9", "StatusBar1 panel 11"};
    // clang-format on
    for (const char* name : measured) EXPECT_TRUE(main.count(name)) << name << " not measured";

    // The value panels and the seconds of the progress panel at the widest a search writes them: the
    // 6 x 10 board's solutions and trials of a full count, a call's trials past the cap, seconds with
    // three decimals.
    const std::pair<int, const char*> values[] = {
        {2, "9356"}, {5, "300001"}, {8, "51697831"}, {10, "999.999"}};
    for (const auto& [panel, text] : values) ui.StatusBar1->SetPanelText(panel, text);
    ui.Label3->SetCaption("9999");
    const std::set<std::string> widest = ExpectAllFit(w.form());
    EXPECT_TRUE(widest.count("StatusBar1 panel 8"));
    EXPECT_TRUE(widest.count("Label3"));

    AboutBox about(w.system);
    about.form().Show();  // its load handler writes the title
    const std::set<std::string> box = ExpectAllFit(about.form());
    for (const char* name : {"lblTitle", "lblDescription", "cmdOK", "cmdSysInfo"})
        EXPECT_TRUE(box.count(name)) << name << " not measured";
    about.form().Unload();

    Form3 second;
    second.Show();
    EXPECT_TRUE(ExpectAllFit(second.form()).empty()) << "the second window has pictures only";
    second.form().Unload();
}

}  // namespace
}  // namespace tolvane::shell_test
