#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/handler_errors.h"
#include "tests/support/scripted_boxes.h"
#include "tests/support/solid_pictures.h"
#include "toolkit/internal.h"
#include "toolkit/qt_bridge.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

using tk::kLeftButton;
using tk::kRightButton;
using tolvane::test_support::Filled;
namespace drive = tk::testing;

// A 32 x 32 picture whose left half is transparent.
tk::Picture HalfTransparent() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    return tk::PictureFromImage(image);
}

struct Event {
    std::string what;
    int button, shift;
    float x, y;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << e.what << "(" << e.button << "," << e.shift << "," << e.x << "," << e.y << ")";
}

class MouseTest : public ::testing::Test {
protected:
    MouseTest() : form("Form1") {
        form.SetClientSize(9000, 6000);
        form.Click = [this] { events.push_back({"FormClick", 0, 0, 0, 0}); };
    }

    void Record(tk::Control& control, const std::string& name) {
        control.MouseDown = [this, name](int16_t b, int16_t s, float x, float y) {
            events.push_back({name + ".Down", b, s, x, y});
        };
        control.MouseMove = [this, name](int16_t b, int16_t s, float x, float y) {
            events.push_back({name + ".Move", b, s, x, y});
        };
        control.MouseUp = [this, name](int16_t b, int16_t s, float x, float y) {
            events.push_back({name + ".Up", b, s, x, y});
        };
        control.Click = [this, name] { events.push_back({name + ".Click", 0, 0, 0, 0}); };
    }

    // Two recorded images side by side: A at the top-left corner, B two squares right of it.
    void AddImagesAAndB() {
        Record(form.AddImage("A", -1, {0, 0, 480, 480}), "a");
        Record(form.AddImage("B", -1, {960, 0, 480, 480}), "b");
    }

    // The events so far as "name(buttons)".
    std::vector<std::string> WhatAndButtons() const {
        std::vector<std::string> out;
        for (const Event& e : events) out.push_back(e.what + "(" + std::to_string(e.button) + ")");
        return out;
    }

    tk::Form form;
    std::vector<Event> events;
};

TEST_F(MouseTest, PressCapturesTheMouseEvenWhileTheControlIsHidden) {
    tk::Image& piece = form.AddImage("Image1", 0, {960, 960, 480, 480});
    tk::Image& other = form.AddImage("Image2", -1, {3000, 960, 480, 480});
    Record(piece, "piece");
    Record(other, "other");
    drive::MousePress(form, kLeftButton, 1000, 1060);
    piece.SetVisible(false);
    drive::MouseMove(form, kLeftButton, 3100, 1000);  // over the other image
    drive::MouseRelease(form, kLeftButton, 3200, 1100);
    const std::vector<Event> expected = {
        {"piece.Down", 1, 0, 40, 100}, {"piece.Move", 1, 0, 2140, 40}, {"piece.Up", 1, 0, 2240, 140}};
    EXPECT_EQ(events, expected);
}

TEST_F(MouseTest, CoordinatesFollowTheControlWhenItMovesDuringTheCapture) {
    tk::Image& piece = form.AddImage("Image1", 0, {960, 960, 480, 480});
    Record(piece, "piece");
    drive::MousePress(form, kLeftButton, 1200, 1200);
    piece.Move(1440, 1440);
    drive::MouseMove(form, kLeftButton, 1200, 1200);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], (Event{"piece.Move", 1, 0, -240, -240}));
}

TEST_F(MouseTest, ButtonsOfPressMoveAndReleaseAndASecondButtonDuringTheCapture) {
    tk::Image& piece = form.AddImage("Image1", 0, {0, 0, 480, 480});
    Record(piece, "piece");
    drive::MousePress(form, kLeftButton, 150, 150);
    drive::MousePress(form, kRightButton, 150, 150);
    drive::MouseMove(form, kLeftButton + kRightButton, 6000, 150);
    drive::MouseRelease(form, kRightButton, 6000, 150);
    drive::MouseRelease(form, kLeftButton, 150, 150);
    const std::vector<Event> expected = {{"piece.Down", 1, 0, 150, 150},  {"piece.Down", 2, 0, 150, 150},
                                         {"piece.Move", 3, 0, 6000, 150}, {"piece.Up", 2, 0, 6000, 150},
                                         {"piece.Up", 1, 0, 150, 150},    {"piece.Click", 0, 0, 0, 0}};
    EXPECT_EQ(events, expected);
}

TEST_F(MouseTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    AddImagesAAndB();
    drive::MousePress(form, kLeftButton, 100, 100);
    drive::MouseRelease(form, kLeftButton, 1000, 100);
    drive::MouseClick(form, kLeftButton, 3000, 3000);  // on the background
    const std::vector<Event> expected = {
        {"a.Down", 1, 0, 100, 100}, {"a.Up", 1, 0, 1000, 100}, {"FormClick", 0, 0, 0, 0}};
    EXPECT_EQ(events, expected);
}

TEST_F(MouseTest, MovesWithoutAButtonGoToTheControlUnderThePointer) {
    tk::Image& a = form.AddImage("A", -1, {0, 0, 480, 480});
    Record(a, "a");
    drive::MouseMove(form, 0, 300, 150);
    drive::MouseMove(form, 0, 3000, 3000);
    const std::vector<Event> expected = {{"a.Move", 0, 0, 300, 150}};
    EXPECT_EQ(events, expected);
}

TEST_F(MouseTest, TopmostOpaqueControlIsHitAndTransparentPixelsPassThrough) {
    tk::Image& under = form.AddImage("Under", -1, {0, 0, 0, 0});
    under.SetPicture(Filled(32, 32, Qt::blue));
    tk::Image& over = form.AddImage("Over", -1, {0, 0, 0, 0});
    over.SetPicture(HalfTransparent());
    Record(under, "under");
    Record(over, "over");
    struct Case {
        float x;
        const char* hit;
    };
    const Case cases[] = {{60, "under.Down"}, {300, "over.Down"}};
    for (const auto& c : cases) {
        events.clear();
        drive::MouseClick(form, kLeftButton, c.x, 60);
        ASSERT_FALSE(events.empty()) << c.x;
        EXPECT_EQ(events[0].what, c.hit) << c.x;
    }
    under.ZOrder();  // now in front everywhere
    events.clear();
    drive::MouseClick(form, kLeftButton, 300, 60);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].what, "under.Down");
}

TEST_F(MouseTest, HiddenControlsAndLinesAreNotHitButEmptyImagesAndLabelsAre) {
    tk::Image& empty = form.AddImage("Empty", -1, {0, 0, 960, 960});
    tk::Label& label = form.AddLabel("Label", -1, {1500, 0, 960, 960}, "text");
    tk::Image& hidden = form.AddImage("Hidden", -1, {3000, 0, 960, 960});
    tk::Line& line = form.AddLine("Line", -1, 4500, 300, 6000, 300);
    hidden.SetVisible(false);
    Record(empty, "empty");
    Record(label, "label");
    Record(hidden, "hidden");
    Record(line, "line");
    for (float x : {300.0f, 1800.0f, 3300.0f, 5000.0f})
        drive::MousePress(form, kLeftButton, x, 300), drive::MouseRelease(form, kLeftButton, x, 300);
    std::vector<std::string> downs;
    for (const auto& e : events)
        if (e.what.find(".Down") != std::string::npos || e.what == "FormClick") downs.push_back(e.what);
    EXPECT_EQ(downs, (std::vector<std::string>{"empty.Down", "label.Down", "FormClick", "FormClick"}));
}

// Regression: a press whose release never reached the window (a message box opened by the press
// took it) left the capture on, and the next press anywhere went to the old control.
TEST_F(MouseTest, ACaptureWhoseReleaseWentElsewhereEndsAtTheNextPress) {
    AddImagesAAndB();
    QWidget* canvas = form.containerImpl()->canvas;
    auto press = [&](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    press(QPointF(10, 10));
    press(QPointF(70, 10));
    const std::vector<Event> expected = {{"a.Down", 1, 0, 150, 150}, {"b.Down", 1, 0, 90, 150}};
    EXPECT_EQ(events, expected);
}

// A press that opens a modal box: the box takes the mouse while it is open, and Qt forgets the press.
// When the box closes, the capture ends by the rule for a lost release, whether the button came up over
// the box or is still held: once the handler that opened the box has returned, its control sees a move
// without buttons. No widget grabs the mouse at any time; later moves and the release go where the
// pointer is, as with no capture.
TEST_F(MouseTest, AModalBoxEndsTheCaptureOfThePressThatOpenedIt) {
    AddImagesAAndB();
    tk::Control& a = *form.Find("A", -1);
    tk::Form modal("Form3");
    form.Show();
    enum class Box { Message, Input, ModalForm };
    struct Case {
        Box box;
        bool releasedOverTheBox;
    };
    const Case cases[] = {{Box::Message, true},  {Box::Input, true},  {Box::ModalForm, true},
                          {Box::Message, false}, {Box::Input, false}, {Box::ModalForm, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "box " << int(c.box) << (c.releasedOverTheBox ? ", released" : ", held"));
        events.clear();
        auto whileOpen = [&] {
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
            if (c.releasedOverTheBox) drive::MouseReleaseOverModalBox(form, kLeftButton);
        };
        tk::App::Services scripted;
        scripted.messageBox = [&](const std::string&, int16_t, const std::string&) {
            whileOpen();
            return int16_t{1};
        };
        scripted.inputBox = [&](const std::string&, const std::string&) {
            whileOpen();
            return std::string();
        };
        const tk::App::ScopedServices boxes(std::move(scripted));
        size_t seenWhenTheBoxReturned = 0;
        a.MouseDown = [&](int16_t b, int16_t s, float x, float y) {
            events.push_back({"a.Down", b, s, x, y});
            switch (c.box) {
                case Box::Message:
                    tk::App::MsgBox("?", 0, "");
                    break;
                case Box::Input:
                    tk::App::InputBox("?", "");
                    break;
                case Box::ModalForm:
                    QTimer::singleShot(0, [&] {
                        whileOpen();
                        modal.Hide();
                    });
                    modal.ShowModal();
                    break;
            }
            seenWhenTheBoxReturned = events.size();
        };

        drive::MousePress(form, kLeftButton, 100, 100);
        EXPECT_EQ(seenWhenTheBoxReturned, 1u) << "the capture ended inside the handler that opened the box";
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        drive::ProcessEvents();
        const int16_t held = c.releasedOverTheBox ? 0 : kLeftButton;
        drive::MouseMove(form, held, 1000, 100);  // over B
        if (held) drive::MouseRelease(form, kLeftButton, 1000, 100);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        const std::vector<std::string> expected = {"a.Down(1)", "a.Move(0)",
                                                   "b.Move(" + std::to_string(held) + ")"};
        EXPECT_EQ(WhatAndButtons(), expected);
    }
}

// The lost release of a capture comes as a move would: not while another box is still open (a box
// inside a modal form), and not to a capture that a press made after the box closed.
TEST_F(MouseTest, TheLostReleaseWaitsForEveryBoxAndSparesANewCapture) {
    AddImagesAAndB();
    tk::Form modal("Form3");
    form.Show();
    tk::App::Services scripted;
    scripted.messageBox = [&](const std::string&, int16_t, const std::string&) {
        drive::MouseReleaseOverModalBox(form, kLeftButton);
        return int16_t{1};
    };
    const tk::App::ScopedServices boxes(std::move(scripted));
    std::vector<std::string> seen;

    drive::MousePress(form, kLeftButton, 100, 100);  // on A
    QTimer::singleShot(0, [&] {
        tk::App::MsgBox("inner", 0, "");  // the release goes to the box
        drive::ProcessEvents();
        seen = WhatAndButtons();  // the modal form is still open
        modal.Hide();
    });
    modal.ShowModal();
    EXPECT_EQ(seen, (std::vector<std::string>{"a.Down(1)"}));
    drive::ProcessEvents();
    EXPECT_EQ(WhatAndButtons(), (std::vector<std::string>{"a.Down(1)", "a.Move(0)"}));

    events.clear();
    drive::MousePress(form, kLeftButton, 100, 100);  // on A again
    tk::App::MsgBox("?", 0, "");                     // the release goes to the box
    // Before the event loop turns, a press on B ends A's capture and makes one of its own.
    drive::MousePress(form, kLeftButton, 1000, 100);
    drive::ProcessEvents();
    drive::MouseMove(form, kLeftButton, 100, 100);
    drive::MouseRelease(form, kLeftButton, 100, 100);
    EXPECT_EQ(WhatAndButtons(), (std::vector<std::string>{"a.Down(1)", "b.Down(1)", "b.Move(1)", "b.Up(1)"}));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(MouseTest, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
    std::vector<tolvane::test_support::Message> messages;
    tk::App::ScopedServices scoped(tolvane::test_support::MessagesTo(messages));
    tolvane::test_support::ExpectHandlerErrors expected;
    tk::Image& a = form.AddImage("A", -1, {0, 0, 480, 480});
    int downs = 0;
    a.MouseDown = [&](int16_t, int16_t, float, float) {
        if (++downs == 1) throw std::overflow_error("Overflow");
    };
    drive::MouseClick(form, kLeftButton, 100, 100);
    drive::MouseClick(form, kLeftButton, 100, 100);
    EXPECT_EQ(downs, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find("Overflow"), std::string::npos);
    EXPECT_EQ(expected.errors(), std::vector<std::string>{"Overflow"});
}

}  // namespace
