/*
 * Checks how a tk::Form paints into its snapshot: the back colour, an unscaled background picture,
 * lines drawn with Line and with line controls, and image controls with their sizing, stretching,
 * stacking and placement far off the window. Coordinates given to the toolkit are in twips and the
 * snapshot is in pixels, at 15 twips to a pixel, so the 7200 x 4800 client area becomes 480 x 320
 * pixels. Each check compares opaque ARGB values.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/solid_pictures.h"
#include "toolkit/qt_bridge.h"
#include "toolkit/toolkit.h"

namespace {

using tolvane::test_support::Filled;

// Opaque ARGB values, with alpha in the top byte, that the snapshots should hold for the blue, red
// and green used below.
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

// Reads the snapshot pixel under a point given in twips by dividing by 15 and truncating: At(shot,
// 90, 750) reads pixel (6, 50).
uint32_t At(const tk::Picture& shot, float xTwips, float yTwips) {
    return shot.PixelArgb(int(xTwips / 15), int(yTwips / 15));
}

class FormDrawingTest : public ::testing::Test {
protected:
    FormDrawingTest() : form("Form1") {
        form.SetClientSize(7200, 4800);  // 480 x 320 px
        form.SetBackColor(tk::Rgb(0, 255, 0));
        form.SetBackground(Filled(200, 100, Qt::blue));  // covers only the top-left part
    }
    tk::Form form;
};

TEST_F(FormDrawingTest, BackgroundPictureIsDrawnUnscaledOverTheBackColour) {
    tk::Picture shot = form.Snapshot();
    ASSERT_EQ(shot.WidthPx(), 480);
    ASSERT_EQ(shot.HeightPx(), 320);
    // The picture is 200 x 100 pixels at the origin, so column 199 and row 99 are its last; one
    // step right or down shows the back colour.
    EXPECT_EQ(shot.PixelArgb(199, 99), kBlue);
    EXPECT_EQ(shot.PixelArgb(200, 99), kGreen);
    EXPECT_EQ(shot.PixelArgb(199, 100), kGreen);
}

// A thick line with flat ends covers exactly the band from the first point to the second, half the
// pen width on either side.
TEST_F(FormDrawingTest, ThickLineCoversExactlyItsFlatEndedBand) {
    // In pixels the line runs from column 40 to 360 along row 160, and DrawWidth 16 gives 8 pixels
    // (120 twips) each side, so rows 152 to 167 of columns 40 to 359 are red.
    const float left = 600, y = 2400;
    form.SetForeColor(tk::Rgb(255, 0, 0));
    form.SetDrawWidth(16);
    form.Line(left, y, left + 4800, y);
    QImage shot = tk::ImageOf(form.Snapshot());
    int covered = 0;
    for (int py = 0; py < shot.height(); ++py) {
        for (int px = 0; px < shot.width(); ++px) {
            bool inBand = px * 15 >= left && px * 15 < left + 4800 && py * 15 >= y - 120 && py * 15 < y + 120;
            bool red = shot.pixel(px, py) == kRed;
            EXPECT_EQ(red, inBand) << px << "," << py;
            covered += red;
            // Ends the whole test at the first wrong pixel so that one fault does not report
            // thousands of failures.
            if (red != inBand) return;
        }
    }
    EXPECT_EQ(covered, 320 * 16);
}

TEST_F(FormDrawingTest, UprightAndOnePixelLines) {
    form.SetForeColor(tk::Rgb(255, 0, 0));
    form.Line(1500, 300, 1500, 600);  // DrawWidth 1, upright: rows 20 to 39 of column 100
    form.SetDrawWidth(3);
    form.Line(3000, 1500, 3000, 1200);  // drawn upwards, three pixels wide: columns 199 to 201
    tk::Picture shot = form.Snapshot();
    EXPECT_EQ(shot.PixelArgb(100, 20), kRed);
    EXPECT_EQ(shot.PixelArgb(100, 39), kRed);
    // The end point is not drawn, so row 40 (600 twips) stays uncoloured, and a one-pixel line
    // touches no neighbouring column.
    EXPECT_NE(shot.PixelArgb(100, 40), kRed);
    EXPECT_NE(shot.PixelArgb(101, 30), kRed);
    EXPECT_NE(shot.PixelArgb(99, 30), kRed);
    for (int x : {199, 200, 201}) EXPECT_EQ(shot.PixelArgb(x, 80), kRed) << x;
    EXPECT_NE(shot.PixelArgb(198, 80), kRed);
    EXPECT_NE(shot.PixelArgb(202, 80), kRed);
}

// A wide line control covers the pixels of its coordinates and grows below a level line and right of
// an upright one; the window's Line method centres its pen (above).
TEST_F(FormDrawingTest, AWideLineControlGrowsBelowAndRightOfItsCoordinates) {
    struct Case {
        float x1, y1, x2, y2;
        int width;
        int left, top, right, bottom;  // the pixels covered, inclusive
    };
    // For the first case, 150 and 1500 twips are columns 10 and 100, with the end excluded, on row
    // 100; widths 2 and 3 add rows below, and the upright cases widen right from column 200.
    const Case cases[] = {
        {150, 1500, 1500, 1500, 1, 10, 100, 99, 100},
        {150, 1500, 1500, 1500, 2, 10, 100, 99, 101},
        {1500, 1500, 150, 1500, 3, 10, 100, 99, 102},  // drawn leftwards
        {3000, 300, 3000, 1500, 2, 200, 20, 201, 99},
        {3000, 1500, 3000, 300, 4, 200, 20, 203, 99},     // drawn upwards
        {37.5, 1500, 1537.5, 1500, 1, 2, 100, 101, 100},  // 2.5 and 102.5 px: halves go to the even pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " width " << c.width);
        tk::Form f("Form1");
        f.SetClientSize(7200, 4800);
        f.SetBackColor(tk::Rgb(0, 255, 0));
        tk::Line& line = f.AddLine("Line1", -1, c.x1, c.y1, c.x2, c.y2);
        line.SetBorderColor(tk::Rgb(255, 0, 0));
        line.SetBorderWidth(c.width);
        const QImage shot = tk::ImageOf(f.Snapshot());
        int covered = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const bool red = shot.pixel(x, y) == kRed;
                const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                covered += red;
                if (red != inside) ADD_FAILURE() << x << "," << y << (red ? " red" : " not red");
                // Leaves the whole test, not just this case, after reporting the first wrong
                // pixel.
                if (red != inside) return;
            }
        }
        EXPECT_EQ(covered, (c.right - c.left + 1) * (c.bottom - c.top + 1));
    }
}

TEST_F(FormDrawingTest, DrawingPersistsUntilClsWhichKeepsTheBackground) {
    form.SetForeColor(tk::Rgb(255, 0, 0));
    form.SetDrawWidth(4);
    form.Line(0, 750, 7200, 750);
    form.Refresh();
    EXPECT_EQ(At(form.Snapshot(), 90, 750), kRed);
    EXPECT_EQ(At(form.Snapshot(), 6000, 750), kRed);  // still there at the next painting
    form.Cls();
    tk::Picture shot = form.Snapshot();
    // Row 50 at column 6 lies inside the 200 x 100 background picture, so Cls restores blue there
    // and the back colour at column 400.
    EXPECT_EQ(At(shot, 90, 750), kBlue);
    EXPECT_EQ(At(shot, 6000, 750), kGreen);
}

TEST_F(FormDrawingTest, DrawingLiesBeneathTheControls) {
    form.SetForeColor(tk::Rgb(255, 0, 0));
    form.SetDrawWidth(10);
    // The picture set next gives the image its 20 x 20 pixel size from pixel (200, 200).
    tk::Image& image = form.AddImage("Image1", -1, {3000, 3000, 0, 0});
    image.SetPicture(Filled(20, 20, Qt::white));
    form.Line(2700, 3150, 4200, 3150);
    tk::Picture shot = form.Snapshot();
    // Pixel (210, 210) is inside the image, which stays white over the line's rows 205 to 214;
    // pixel (190, 210) lies left of the image and shows the line.
    EXPECT_EQ(At(shot, 3150, 3150), 0xFFFFFFFFu);
    EXPECT_EQ(At(shot, 2850, 3150), kRed);
}

class ImageTest : public ::testing::Test {
protected:
    ImageTest() : form("Form1") { form.SetClientSize(7200, 4800); }
    tk::Form form;
};

TEST_F(ImageTest, TakesTheSizeOfEachPictureAndKeepsItForTheEmptyPicture) {
    tk::Image& image = form.AddImage("Image1", 3, {120, 240, 135, 375});
    struct Step {
        tk::Picture picture;
        float width, height;
    };
    // Each picture sets the size at 15 twips per pixel, so 32 x 96 pixels gives 480 x 1440; the
    // empty picture leaves the last size in place.
    const Step steps[] = {{Filled(32, 96, Qt::red), 480, 1440},
                          {Filled(160, 32, Qt::red), 2400, 480},
                          {tk::Picture(), 2400, 480}};
    for (const auto& step : steps) {
        image.SetPicture(step.picture);
        EXPECT_EQ(image.Width(), step.width);
        EXPECT_EQ(image.Height(), step.height);
        EXPECT_EQ(image.Left(), 120);
        EXPECT_EQ(image.Top(), 240);
    }
    EXPECT_EQ(image.Index(), 3);
}

TEST_F(ImageTest, AnEmptyPictureShowsNothingAndAStretchedOneFillsTheControl) {
    form.SetBackColor(tk::Rgb(0, 255, 0));
    tk::Image& stretched = form.AddImage("Image13", -1, {0, 0, 1500, 1500});
    stretched.SetStretch(true);
    EXPECT_EQ(At(form.Snapshot(), 750, 750), kGreen);
    stretched.SetPicture(Filled(10, 10, Qt::blue));
    // Stretching keeps the control's own 1500 twips rather than the picture's 150, and the 10 x 10
    // picture fills pixels 0 to 99.
    EXPECT_EQ(stretched.Width(), 1500);
    tk::Picture shot = form.Snapshot();
    EXPECT_EQ(shot.PixelArgb(99, 99), kBlue);
    EXPECT_EQ(shot.PixelArgb(100, 100), kGreen);
    stretched.SetVisible(false);
    EXPECT_EQ(At(form.Snapshot(), 750, 750), kGreen);
}

TEST_F(ImageTest, AnImageMovedFarOutsideTheWindowIsHarmless) {
    tk::Image& image = form.AddImage("Image1", -1, {0, 0, 0, 0});
    image.SetPicture(Filled(20, 20, Qt::red));
    // The last value is near the top of the float range. Each position must leave pixel (5, 5)
    // matching an untouched background pixel.
    for (float left : {1e9f, -1e9f, 3e38f}) {
        image.Move(left, left);
        EXPECT_EQ(form.Snapshot().PixelArgb(5, 5), tk::ImageOf(form.Snapshot()).pixel(300, 300)) << left;
    }
}

TEST_F(ImageTest, ZOrderBringsAnImageToTheFrontOfTheOthers) {
    tk::Image& a = form.AddImage("A", -1, {0, 0, 0, 0});
    tk::Image& b = form.AddImage("B", -1, {0, 0, 0, 0});
    a.SetPicture(Filled(20, 20, Qt::red));
    b.SetPicture(Filled(20, 20, Qt::blue));
    EXPECT_EQ(form.Snapshot().PixelArgb(5, 5), kBlue);
    a.ZOrder();
    EXPECT_EQ(form.Snapshot().PixelArgb(5, 5), kRed);
    // ZOrder moves the image to the end of Controls(), which is painted last.
    EXPECT_EQ(form.Controls().back(), &a);
}

TEST_F(ImageTest, WindowedControlsStandAboveImagesWhateverTheirOrder) {
    tk::PictureBox& box = form.AddPictureBox("Picture4", -1, {0, 0, 1500, 1500});
    box.SetBorder(false);
    box.SetBackColor(tk::Rgb(255, 0, 0));
    tk::Image& image = form.AddImage("Image1", -1, {0, 0, 0, 0});
    image.SetPicture(Filled(150, 50, Qt::blue));
    // Even at the front of the order, the image stays below the 100 x 100 pixel picture box; only
    // the part past column 99 shows.
    image.ZOrder();
    tk::Picture shot = form.Snapshot();
    EXPECT_EQ(shot.PixelArgb(10, 10), kRed);
    EXPECT_EQ(shot.PixelArgb(120, 10), kBlue);
}

}  // namespace
