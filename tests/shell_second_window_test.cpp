// The second window: dragging the yellow U and X through their copies; the window of layout alone.
#include <gtest/gtest.h>

#include "shell/second_window.h"
#include "tests/support/shell_fixture.h"
#include "toolkit/testing.h"

namespace tolvane::shell_test {
namespace {

class SecondWindowTest : public ::testing::Test {
protected:
    SecondWindowTest() { second.Show(); }
    Form3 second;
    tk::Form& form = second.form();

    // Press, moves and release of one button, in form coordinates.
    void Drag(int16_t button, float x, float y, float dx, float dy) {
        tk::testing::MousePress(form, button, x, y);
        tk::testing::MouseMove(form, button, x + dx / 2, y + dy / 2);
        tk::testing::MouseMove(form, button, x + dx, y + dy);
        tk::testing::MouseRelease(form, button, x + dx, y + dy);
    }
};

TEST_F(SecondWindowTest, AfterLoadingTheCopiesAreHiddenAndTheTimerOff) {
    EXPECT_EQ(form.Caption(), "Form3");
    EXPECT_EQ(form.ScaleWidth(), 6930);
    EXPECT_EQ(form.ScaleHeight(), 5310);
    for (auto* image : {&second.Image1, &second.Image2}) {
        EXPECT_TRUE((*image)[0]->Visible());
        EXPECT_FALSE((*image)[1]->Visible());
        EXPECT_TRUE((*image)[2]->Visible());
        EXPECT_TRUE((*image)[3]->Visible());
    }
    EXPECT_EQ(second.Timer1->Name(), "Timer1");
    EXPECT_FALSE(second.Timer1->Enabled());
    EXPECT_EQ(second.Timer1->Interval(), 10);
    EXPECT_EQ(second.Image1[0]->Width(), 64 * 15);
    EXPECT_EQ(second.Image1[0]->Height(), 96 * 15);
    EXPECT_EQ(second.Image2[0]->Width(), 96 * 15);
    EXPECT_TRUE(form.Snapshot().SavePng(BuildDir() + "/second-window.png"));
    // Its handler is wired all the same.
    second.Timer1->Tick();
    EXPECT_TRUE(second.Image1[1]->Visible());
}

struct ClickCase {
    const char* name;
    std::array<tk::Image*, 4> Form3::*array;
    int16_t pressed;     // the member pressed
    float jumpX, jumpY;  // member 0's move at the first click
};

TEST_F(SecondWindowTest, FirstClickJumpsToTheCopysDesignPlace) {
    const ClickCase cases[] = {
        {"U member 0", &Form3::Image1, 0, -120, -120},
        {"X member 0", &Form3::Image2, 0, 480, 360},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = second.*c.array;
        const float left = image[0]->Left(), top = image[0]->Top();
        // The middle of the piece's middle cell: a cell of both the U and the X.
        const float x = left + 720, y = top + 720;
        tk::testing::MouseClick(form, tk::kLeftButton, x, y);
        EXPECT_EQ(image[0]->Left(), left + c.jumpX);
        EXPECT_EQ(image[0]->Top(), top + c.jumpY);
        EXPECT_TRUE(image[0]->Visible());
        EXPECT_FALSE(image[1]->Visible());
        // From the second drag on, a click leaves it where it is.
        tk::testing::MouseClick(form, tk::kLeftButton, x + c.jumpX, y + c.jumpY);
        EXPECT_EQ(image[0]->Left(), left + c.jumpX);
        EXPECT_EQ(image[0]->Top(), top + c.jumpY);
    }
}

TEST_F(SecondWindowTest, DragMovesMemberZeroByTheMousesDisplacement) {
    // A first click puts the copy on member 0.
    tk::testing::MouseClick(form, tk::kLeftButton, 960 + 720, 600 + 720);
    const float left = second.Image1[0]->Left(), top = second.Image1[0]->Top();
    tk::testing::MousePress(form, tk::kLeftButton, left + 720, top + 720);
    EXPECT_FALSE(second.Image1[0]->Visible());
    EXPECT_TRUE(second.Image1[1]->Visible());
    tk::testing::MouseMove(form, tk::kLeftButton, left + 720 + 300, top + 720 + 150);
    EXPECT_EQ(second.Image1[1]->Left(), left + 300);
    EXPECT_EQ(second.Image1[1]->Top(), top + 150);
    tk::testing::MouseMove(form, tk::kLeftButton, left + 720 + 1500, top + 720 + 45);
    tk::testing::MouseRelease(form, tk::kLeftButton, left + 720 + 1500, top + 720 + 45);
    EXPECT_EQ(second.Image1[0]->Left(), left + 1500);
    EXPECT_EQ(second.Image1[0]->Top(), top + 45);
    EXPECT_TRUE(second.Image1[0]->Visible());
    EXPECT_FALSE(second.Image1[1]->Visible());
}

// A press on the cyan or pink member drags the yellow member 0 of the same array; the pressed one and
// the other array stay put.
TEST_F(SecondWindowTest, PressOnMembersTwoAndThreeDragsMemberZero) {
    struct Case {
        const char* name;
        std::array<tk::Image*, 4> Form3::*array;
        std::array<tk::Image*, 4> Form3::*other;
        int16_t member;
    };
    const Case cases[] = {
        {"U cyan", &Form3::Image1, &Form3::Image2, 2},
        {"U pink", &Form3::Image1, &Form3::Image2, 3},
        {"X cyan", &Form3::Image2, &Form3::Image1, 2},
        {"X pink", &Form3::Image2, &Form3::Image1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = second.*c.array;
        auto& other = second.*c.other;
        // The copy stands on member 0 after one click there.
        tk::testing::MouseClick(form, tk::kLeftButton, image[0]->Left() + 720, image[0]->Top() + 720);
        const float left = image[0]->Left(), top = image[0]->Top();
        const float pressedLeft = image[c.member]->Left(), pressedTop = image[c.member]->Top();
        const float otherLeft = other[0]->Left(), otherTop = other[0]->Top();
        Drag(tk::kLeftButton, pressedLeft + 720, pressedTop + 720, -240, 480);
        EXPECT_EQ(image[0]->Left(), left - 240);
        EXPECT_EQ(image[0]->Top(), top + 480);
        EXPECT_EQ(image[c.member]->Left(), pressedLeft);
        EXPECT_EQ(image[c.member]->Top(), pressedTop);
        EXPECT_EQ(other[0]->Left(), otherLeft);
        EXPECT_EQ(other[0]->Top(), otherTop);
        EXPECT_TRUE(image[c.member]->Visible());
    }
}

TEST_F(SecondWindowTest, OtherButtonsChangeNothing) {
    const float left = second.Image2[0]->Left(), top = second.Image2[0]->Top();
    for (int16_t button : {tk::kRightButton, tk::kMiddleButton}) {
        Drag(button, left + 720, top + 720, 600, 600);
        EXPECT_EQ(second.Image2[0]->Left(), left);
        EXPECT_EQ(second.Image2[0]->Top(), top);
        EXPECT_TRUE(second.Image2[0]->Visible());
        EXPECT_FALSE(second.Image2[1]->Visible());
    }
    // Handlers called directly with other buttons: a move with the left and right held, a release of
    // the right one.
    second.Image2_MouseDown(0, tk::kLeftButton, 0, 720, 720);
    const float copyLeft = second.Image2[1]->Left();
    second.Image2_MouseMove(0, tk::kLeftButton + tk::kRightButton, 0, 1000, 1000);
    EXPECT_EQ(second.Image2[1]->Left(), copyLeft);
    second.Image2_MouseMove(0, 0, 0, 1000, 1000);
    EXPECT_EQ(second.Image2[1]->Left(), copyLeft);
    second.Image2_MouseUp(0, tk::kRightButton, 0, 1000, 1000);
    EXPECT_FALSE(second.Image2[0]->Visible());
    second.Image2_MouseUp(0, tk::kLeftButton, 0, 720, 720);
    EXPECT_TRUE(second.Image2[0]->Visible());
}

TEST_F(SecondWindowTest, ReopenedAfterItsCloseBoxInItsDesignLayout) {
    tk::testing::MouseClick(form, tk::kLeftButton, 960 + 720, 600 + 720);
    ASSERT_EQ(second.Image1[0]->Left(), 840);
    tk::testing::CloseWindow(form);
    tk::testing::ProcessEvents();
    EXPECT_FALSE(second.form().IsLoaded());
    second.Show();
    EXPECT_TRUE(second.form().IsShown());
    EXPECT_EQ(second.Image1[0]->Left(), 960);
    EXPECT_EQ(second.Image1[0]->Top(), 600);
    EXPECT_FALSE(second.Image1[1]->Visible());
    EXPECT_EQ(second.Image1[1]->Left(), 840);
}

// A sizable window with the usual title-bar buttons: the user can resize it, and it comes back at its
// design size after its close box.
TEST_F(SecondWindowTest, SizableWithTheUsualTitleBarButtons) {
    const tk::testing::WindowFrame frame = tk::testing::FrameOf(form);
    EXPECT_TRUE(frame.resizable);
    EXPECT_TRUE(frame.minimizeButton);
    EXPECT_TRUE(frame.maximizeButton);
    const float sizes[2][2] = {{9000, 6600}, {3000, 2100}};
    for (const auto& size : sizes) {
        tk::testing::ResizeWindow(form, size[0], size[1]);
        EXPECT_EQ(form.ScaleWidth(), size[0]);
        EXPECT_EQ(form.ScaleHeight(), size[1]);
        const tk::Picture shot = form.Snapshot();
        EXPECT_EQ(shot.WidthPx(), int(size[0]) / 15);
        EXPECT_EQ(shot.HeightPx(), int(size[1]) / 15);
    }
    EXPECT_EQ(second.Image1[0]->Left(), 960);  // resizing moves nothing
    tk::testing::CloseWindow(form);
    tk::testing::ProcessEvents();
    second.Show();
    EXPECT_EQ(second.form().ScaleWidth(), 6930);
    EXPECT_EQ(second.form().ScaleHeight(), 5310);
    EXPECT_EQ(second.form().Snapshot().WidthPx(), 462);
}

TEST(LayoutOnlyWindow, Form4) {
    Form4 window;
    EXPECT_EQ(window.form().Caption(), "Form4");
    EXPECT_EQ(window.form().ScaleWidth(), 4695);
    EXPECT_EQ(window.form().ScaleHeight(), 3195);
    EXPECT_TRUE(window.form().Controls().empty());
    EXPECT_FALSE(window.form().IsShown());
}

}  // namespace
}  // namespace tolvane::shell_test
