/*
 * Drives the toolkit's controls on forms that are never shown, except in the focus test. The tests
 * check the drawing through snapshots in pixels, and clicks and keys through the testing driver.
 * Positions are given in twips; the pixel checks assume 15 twips to a pixel, so a box placed at
 * 600 twips starts at pixel 40. Extent and Drawn reduce a snapshot to the bounding box of its ink,
 * which the print, status-bar and symbol tests then compare.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/internal.h"
#include "toolkit/qt_bridge.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"
#include "toolkit/wiring.h"

namespace {

namespace drive = tk::testing;

// The bounding box of the pixels of one colour.
QRect Extent(const tk::Picture& picture, QRgb color) {
    // An empty QRect united with a one-pixel rectangle gives that pixel, so the box grows from
    // nothing; when no pixel matches, it stays empty.
    const QImage& image = tk::ImageOf(picture);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of the pixels that differ from the background: the smoothed edges of a text too.
QRect Drawn(const tk::Picture& picture, QRgb background) {
    // Unlike Extent, this also catches smoothed edge pixels of any shade.
    const QImage& image = tk::ImageOf(picture);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

class PictureBoxTest : public ::testing::Test {
protected:
    // The rectangle of 600, 600, 1215 and 795 twips is 81 x 53 pixels at pixel (40, 40). The
    // border is off, so the snapshots' origin is the box's inner corner.
    PictureBoxTest() : form("Form2"), box(form.AddPictureBox("Picture1", -1, {600, 600, 1215, 795})) {
        form.SetClientSize(6000, 4000);
        box.SetBorder(false);
        box.SetBackColor(tk::Rgb(255, 255, 255));
        box.SetForeColor(tk::Rgb(255, 0, 0));
    }
    tk::Form form;
    tk::PictureBox& box;
};

TEST_F(PictureBoxTest, PrintPutsTheTextsTopLeftAtTheCurrentPositionInTwips) {
    box.SetCurrentX(300);
    box.SetCurrentY(150);
    box.Print("Hi");
    QRect ink = Drawn(box.Snapshot(), qRgb(255, 255, 255));
    ASSERT_FALSE(ink.isEmpty());
    // 300 twips is 20 pixels and 150 twips is 10; the slack allows for the font's side bearing and
    // its ascent.
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 22);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.top(), 14);
    // Print ends with a new line: X goes back to 0 and Y moves down by a line height, which is
    // less than 300 twips.
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_GT(box.CurrentY(), 150);
    EXPECT_LT(box.CurrentY(), 150 + 300);
}

TEST_F(PictureBoxTest, SymbolMarksLieOnAMillimetreLattice) {
    box.SetScaleMode(tk::ScaleMode::Millimetres);
    box.SetFont(tk::Font{"Wingdings 2", 8.25f, false, false, true});
    struct Case {
        float x, y;
        int px, py;
    };
    // At about 3.78 pixels to a millimetre, 2 mm is 7.6 pixels and lands on 8, 4 mm lands on 15,
    // 18 mm on 68 and 10 mm on 38.
    const Case cases[] = {{0, 0, 0, 0}, {2, 4, 8, 15}, {18, 10, 68, 38}};
    for (const auto& c : cases) {
        box.Cls();
        box.SetCurrentX(c.x);
        box.SetCurrentY(c.y);
        box.Print(tk::kSquareMark);
        QRect ink = Extent(box.Snapshot(), qRgb(255, 0, 0));
        EXPECT_EQ(ink.topLeft(), QPoint(c.px, c.py)) << c.x << "," << c.y;
        EXPECT_GE(ink.width(), 6);
        EXPECT_LE(ink.width(), 8);
        // The mark is square, 6 to 8 pixels on a side.
        EXPECT_EQ(ink.width(), ink.height());
    }
}

TEST_F(PictureBoxTest, ClsErasesThePrintAndResetsThePosition) {
    box.SetCurrentX(300);
    box.SetCurrentY(300);
    box.Print("X");
    // Cls clears both the drawing and the print position.
    box.Cls();
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 0);
    EXPECT_TRUE(Drawn(box.Snapshot(), qRgb(255, 255, 255)).isEmpty());
}

TEST_F(PictureBoxTest, AHiddenBoxKeepsItsDrawingAndPrintsIntoIt) {
    // Printing while hidden must still draw into the box's picture, which is shown again once the
    // box is visible.
    box.SetVisible(false);
    box.Print("A");
    box.SetVisible(true);
    box.Print("B");
    EXPECT_FALSE(Drawn(box.Snapshot(), qRgb(255, 255, 255)).isEmpty());
    EXPECT_EQ(box.BackColor(), tk::Rgb(255, 255, 255));
}

TEST_F(PictureBoxTest, ADisabledBoxPassesNoClicksToItsControls) {
    int clicks = 0, downs = 0, formClicks = 0;
    tk::CommandButton& button = box.AddButton("Command6", -1, {0, 0, 600, 300}, "Go");
    tk::Image& image = box.AddImage("Image", -1, {600, 300, 300, 300});
    button.Click = [&] { ++clicks; };
    image.MouseDown = [&](int16_t, int16_t, float, float) { ++downs; };
    form.Click = [&] { ++formClicks; };
    // Both the driver's direct click and mouse clicks over the controls are checked, since either
    // could bypass the disabled box.
    box.SetEnabled(false);
    drive::ClickButton(button);
    drive::MouseClick(form, tk::kLeftButton, 600 + 150, 600 + 150);  // over the button
    // In box coordinates this is (750, 450), inside the image at 600..900 by 300..600.
    drive::MouseClick(form, tk::kLeftButton, 600 + 750, 600 + 450);  // over the image
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(formClicks, 0);
    box.SetEnabled(true);
    drive::ClickButton(button);
    drive::MouseClick(form, tk::kLeftButton, 600 + 150, 600 + 150);
    drive::MouseClick(form, tk::kLeftButton, 600 + 750, 600 + 450);
    // Once the box is enabled again, the button counts both the driver click and the mouse click.
    // Clicks over the box's controls never reach the form, so formClicks stays 0 throughout.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(formClicks, 0);
}

TEST_F(PictureBoxTest, ControlsInsideABorderedBoxSitInsideTheBorder) {
    box.SetBorder(true);
    int16_t seenX = -1;
    tk::Image& image = box.AddImage("Image", -1, {0, 0, 300, 300});
    image.MouseDown = [&](int16_t, int16_t, float x, float) { seenX = int16_t(x); };
    // The border takes 30 twips, so a click 75 twips inside the box is 45 twips inside the image
    // at (0, 0).
    drive::MouseClick(form, tk::kLeftButton, 600 + 30 + 45, 600 + 30 + 45);
    EXPECT_EQ(seenX, 45);
}

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() : form("Form2") { form.SetClientSize(6000, 4000); }
    tk::Form form;
};

TEST_F(ButtonTest, DisabledOrHiddenButtonsTakeNoClicks) {
    int clicks = 0;
    tk::CommandButton& button = form.AddButton("Command2", -1, {120, 480, 975, 495}, "Show &Trials");
    button.Click = [&] { ++clicks; };
    struct Case {
        bool enabled, visible;
        int clicks;
    };
    // Enabled and visible, disabled, and hidden: only the first takes clicks.
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        clicks = 0;
        button.SetEnabled(c.enabled);
        button.SetVisible(c.visible);
        drive::ClickButton(button);
        // (500, 700) twips lies inside the button's rectangle of 120..1095 by 480..975.
        drive::MouseClick(form, tk::kLeftButton, 500, 700);
        // A visible button gets two attempts, the driver click and the mouse click, so an enabled
        // one counts 2; a hidden one has no mouse target.
        EXPECT_EQ(clicks, c.visible ? 2 * c.clicks : c.clicks) << c.enabled << c.visible;
    }
}

// Handlers wired for an owner that goes before the form: once it has gone, clicks reach nothing of it,
// and a handler it never set stays.
TEST_F(ButtonTest, AWiringEmptiesTheHandlersItSetWhenItGoes) {
    tk::CommandButton& button = form.AddButton("Command2", -1, {120, 480, 975, 495}, "Show &Trials");
    tk::Image& image = form.AddImage("Image1", -1, {2000, 480, 480, 480});
    int clicks = 0, downs = 0, others = 0;
    form.Click = [&] { ++others; };
    {
        // The Wiring's scope stands for the owner's lifetime; its destructor runs at the closing
        // brace.
        tk::Wiring wiring;
        wiring.Set(button.Click, [&] { ++clicks; });
        wiring.Set(image.MouseDown, [&](int16_t, int16_t, float, float) { ++downs; });
        drive::ClickButton(button);
        drive::MouseClick(form, tk::kLeftButton, 2100, 600);
    }
    // These clicks come after the wiring has gone: the counts stay at 1 and the emptied handlers
    // do not pass the click on.
    drive::ClickButton(button);
    drive::MouseClick(form, tk::kLeftButton, 2100, 600);
    // Empty form area, the only click that reaches form.Click, so others ends at 1.
    drive::MouseClick(form, tk::kLeftButton, 5000, 3000);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(button.Click);
    EXPECT_FALSE(image.MouseDown);
    EXPECT_EQ(others, 1);
}

TEST_F(ButtonTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
    std::vector<std::string> pressed;
    tk::CommandButton& ok = form.AddButton("cmdOK", -1, {120, 120, 1000, 400}, "OK");
    tk::CommandButton& cancel = form.AddButton("cmdCancel", -1, {120, 720, 1000, 400}, "Cancel");
    ok.Click = [&] { pressed.push_back("ok"); };
    cancel.Click = [&] { pressed.push_back("cancel"); };
    ok.SetDefault(true);
    cancel.SetCancel(true);
    // Escape comes before Enter, so the expected order is cancel, then ok.
    drive::PressEscape(form);
    drive::PressEnter(form);
    ok.SetEnabled(false);
    // A disabled default button ignores Enter, so nothing is added here.
    drive::PressEnter(form);
    EXPECT_EQ(pressed, (std::vector<std::string>{"cancel", "ok"}));
}

TEST_F(ButtonTest, AGraphicalButtonShowsItsColour) {
    tk::CommandButton& button = form.AddButton("Command6", -1, {0, 0, 975, 495}, "Show Result Only");
    button.SetGraphical(tk::Rgb(192, 192, 0));
    QImage shot = tk::ImageOf(form.Snapshot());
    int olive = 0;
    // 975 x 495 twips is 65 x 33 pixels, the whole button; the test asks that over half of it
    // shows the olive face.
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 65; ++x) {
            QColor c = shot.pixelColor(x, y);
            olive += c.red() > 150 && c.green() > 150 && c.blue() < 60;
        }
    EXPECT_GT(olive, 65 * 33 / 2);
}

// A caption, however long, leaves the columns of the focus mark's sides (2 pixels inside the edge) to
// the mark: a wrapped caption that filled them ran into the mark of a focused button.
TEST_F(ButtonTest, CaptionsKeepClearOfTheFocusMarksSides) {
    struct Case {
        const char* caption;
        float width, height;
    };
    const Case cases[] = {
        {"Show Result Only", 975, 495}, {"Show Final Number Only", 1095, 495}, {"Remove Last", 1095, 375}};
    for (const Case& c : cases) {
        tk::CommandButton& button = form.AddButton("Command6", -1, {0, 0, c.width, c.height}, c.caption);
        button.SetGraphical(tk::Rgb(192, 192, 0));
        const QImage shot = tk::ImageOf(form.Snapshot());
        // For 975 twips, 65 pixels wide, the last column is 64, and 2 inside it is 62.
        const int right = int(c.width) / 15 - 3, bottom = int(c.height) / 15 - 3;
        int touched = 0;
        // Rows from 2 to 3 pixels above the bottom edge, in the two side columns, must show only
        // the face colour.
        for (int y = 2; y <= bottom; ++y)
            touched += (shot.pixel(2, y) != qRgb(192, 192, 0)) + (shot.pixel(right, y) != qRgb(192, 192, 0));
        EXPECT_EQ(touched, 0) << c.caption;
        // Every case adds a button at the same spot, so the previous one is hidden before the next
        // snapshot.
        button.SetVisible(false);
    }
}

TEST_F(ButtonTest, KeyboardFocusFollowsTheTabIndexOnceShown) {
    // Created in another order than the focus order.
    tk::CommandButton& result = form.AddButton("Command6", -1, {120, 480, 975, 495}, "Show Result Only");
    tk::CommandButton& close = form.AddButton("Command10", 1, {480, 1080, 1335, 255}, "Close");
    tk::CommandButton& trials = form.AddButton("Command2", -1, {1320, 480, 975, 495}, "Show Trials");
    // Tab indexes 0, 1 and 2 put the buttons in an order other than the order they were added in,
    // which is what the test checks.
    result.SetTabIndex(0);
    trials.SetTabIndex(1);
    close.SetTabIndex(2);
    form.Show();
    // The next widgets that take focus by Tab, from the first button on.
    std::vector<QWidget*> chain;
    // The chain starts from the first button itself and skips widgets that take no focus by Tab.
    for (QWidget* w = result.impl()->widget; chain.size() < 3; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    EXPECT_EQ(chain,
              (std::vector<QWidget*>{result.impl()->widget, trials.impl()->widget, close.impl()->widget}));
    // The form is hidden again after being shown for the focus chain.
    form.Hide();
}

TEST(LabelTest, AutoSizeFitsTheTextOnOneLineOrGrowsDownwardsWhenItWraps) {
    tk::Form form("Form2");
    tk::Label& label = form.AddLabel("Label4", -1, {600, 960, 945, 195}, "Elapsed time:");
    label.SetAutoSize(true);
    // The height after sizing to one line is the reference for the wrapped case below.
    const float oneLine = label.Height();
    const float shortWidth = label.Width();
    EXPECT_GT(oneLine, 0);
    label.SetCaption("Elapsed time: longer");
    EXPECT_GT(label.Width(), shortWidth);
    EXPECT_EQ(label.Height(), oneLine);
    // The caption's width must match the plain "Elapsed time:" exactly.
    label.SetCaption("&Elapsed time:");  // the access-key marker takes no room
    EXPECT_EQ(label.Width(), shortWidth);
    label.SetWordWrap(true);
    label.SetSize(600, 195);
    label.SetCaption("Searching for solutions, please wait...");
    // With word wrap on, the width stays as set and the text grows downwards.
    EXPECT_EQ(label.Width(), 600);
    EXPECT_GE(label.Height(), 2 * oneLine);
}

// A label sized to its text takes the room its text takes as drawn; a label of fixed size wraps its
// caption at word boundaries within its width, like the board-cell markers' "0,2 (13)".
TEST(LabelTest, CaptionsFitAsDrawn) {
    tk::Form form("Form2");
    tk::Label& sized = form.AddLabel("Label5", -1, {2280, 960, 600, 195}, "seconds");
    sized.SetAutoSize(true);
    tk::Label& marker = form.AddLabel("Label13", 13, {4440, 2760, 480, 480}, "0,2 (13)");
    marker.SetBorder(true);
    // The test reads captions[0] as the auto-sized label and captions[1] as the bordered marker.
    const std::vector<drive::CaptionFit> captions = drive::Captions(form);
    ASSERT_EQ(captions.size(), 2u);
    for (const drive::CaptionFit& c : captions) {
        EXPECT_TRUE(c.Fits()) << c.control << " needs " << c.needWidth << " x " << c.needHeight << ", has "
                              << c.roomWidth << " x " << c.roomHeight;
    }
    // An auto-sized label needs exactly the room it has, in both directions.
    EXPECT_EQ(captions[0].needHeight, captions[0].roomHeight);
    EXPECT_EQ(captions[0].needWidth, captions[0].roomWidth);
    // The marker's caption of 480 twips wraps, so it needs at least two lines of the label's
    // height.
    EXPECT_GE(captions[1].needHeight, 2 * captions[0].needHeight) << "two lines";
}

TEST(ListBoxTest, KeepsItemsInTheOrderAdded) {
    tk::Form form("Form2");
    tk::ListBox& list = form.AddListBox("List1", -1, {120, 5280, 975, 645});
    for (const char* item : {"b", "a", "c"}) list.AddItem(item);
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), "b");
    EXPECT_EQ(list.List(2), "c");
    // An index past the last item reads as an empty string.
    EXPECT_EQ(list.List(3), "");
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
}

class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() : form("Form2"), bar(form.AddStatusBar("StatusBar1", {0, 3000, 3000, 255})) {
        form.SetClientSize(4500, 3255);
        form.SetBackColor(tk::Rgb(0, 0, 255));
        // Three panels of 1200 twips each in a 3000-twip bar leave the third one cut off; the
        // form's blue shows where the bar ends.
        for (const char* text : {"Number:", "0", "seconds"}) bar.AddPanel({text, 1200, 600, 0});
    }
    tk::Form form;
    tk::StatusBar& bar;
};

TEST_F(StatusBarTest, PanelsAreReadAndWrittenByNumberFromOne) {
    EXPECT_EQ(bar.PanelCount(), 3);
    EXPECT_EQ(bar.PanelText(1), "Number:");
    bar.SetPanelText(2, "51697831");
    EXPECT_EQ(bar.PanelText(2), "51697831");
    EXPECT_EQ(bar.PanelText(3), "seconds");
    for (int bad : {0, 4, -1}) {
        // Panels are numbered from 1, so 0, the count plus 1 and negative numbers are all
        // rejected, both when read and when written.
        EXPECT_THROW(bar.PanelText(bad), std::out_of_range) << bad;
        EXPECT_THROW(bar.SetPanelText(bad, "x"), std::out_of_range) << bad;
    }
}

TEST_F(StatusBarTest, TheLastPanelIsCutAtTheRightEdgeOfTheBar) {
    // 3 x 1200 twips of panels in a 3000-twip bar: the third panel shows its first 600 twips.
    QImage shot = tk::ImageOf(form.Snapshot());
    // Pixel row 208, 8 pixels into the bar.
    const int y = 3000 / 15 + 8;
    EXPECT_NE(shot.pixel(199, y), qRgb(0, 0, 255));
    // 3000 twips is 200 pixels, so column 199 is the bar's last and column 200 is the form's blue.
    EXPECT_EQ(shot.pixel(200, y), qRgb(0, 0, 255));
    QRect ink = Extent(form.Snapshot(), qRgb(0, 0, 0));
    EXPECT_LE(ink.right(), 199);
    EXPECT_GE(ink.right(), 170);              // the text of the third panel reaches the cut
    // 17 pixels or fewer is a single line of text.
    EXPECT_LE(ink.bottom() - ink.top(), 17);  // one line
}

// The panels' text is smoothed (drawn in black and white only, at 11 pixels neighbouring digits
// touch), and drawn in the face that the caption test measures it in.
TEST_F(StatusBarTest, TextIsSmoothedInTheFaceItIsMeasuredIn) {
    bar.SetPanelText(2, "20299");
    int need = -1;
    for (const drive::CaptionFit& c : drive::Captions(form))
        if (c.control == "StatusBar1 panel 2") need = c.needWidth;
    ASSERT_GT(need, 0);

    const QImage shot = tk::ImageOf(form.Snapshot());
    // Panel 2 spans pixels 80 to 160; x = 120 is past the five digits, so it gives the panel's
    // face colour.
    const QRgb face = shot.pixel(120, 3000 / 15 + 2);  // inside panel 2, right of its text
    QRect ink;
    int smoothed = 0;
    // Rows 202 to 214 and columns 83 to 155 stay clear of the panel's sunken edge.
    for (int y = 3000 / 15 + 2; y < 3000 / 15 + 15; ++y)
        for (int x = 83; x < 156; ++x) {  // panel 2 within its sunken edge
            const QRgb p = shot.pixel(x, y);
            if (p == face) continue;
            ink |= QRect(x, y, 1, 1);
            // Ink that is neither the face nor pure black shows the text was smoothed.
            smoothed += p != qRgb(0, 0, 0);
        }
    EXPECT_GT(smoothed, 0);
    // The drawn width must fall between the measured width minus 3 pixels and the measured width.
    EXPECT_LE(ink.width(), need) << "drawn wider than measured";
    EXPECT_GE(ink.width(), need - 3) << "drawn narrower than measured";
}

TEST_F(StatusBarTest, AWriteShowsAtOnce) {
    bar.SetPanelText(1, "");
    bar.SetPanelText(2, "");
    bar.SetPanelText(3, "");
    // With all three panels empty, no black text pixel remains.
    EXPECT_TRUE(Extent(form.Snapshot(), qRgb(0, 0, 0)).isEmpty());
    bar.SetPanelText(2, "88");
    QRect ink = Extent(form.Snapshot(), qRgb(0, 0, 0));
    // The ink must lie within panel 2's span of 80 to 160 pixels, with no explicit repaint between
    // the write and the snapshot.
    EXPECT_GE(ink.left(), 80);
    EXPECT_LT(ink.right(), 160);
}

}  // namespace
