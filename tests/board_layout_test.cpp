// The main window as created, before its load handler runs: controls, lines, status bar, image lists,
// search pictures, menus and stacking order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "board/form2.h"
#include "core/puzzle.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace tolvane {
namespace {

constexpr float kAny = NAN;  // a design value that does not matter

std::string CaptionOf(const tk::Control& c) {
    if (auto* label = dynamic_cast<const tk::Label*>(&c)) return label->Caption();
    if (auto* button = dynamic_cast<const tk::CommandButton*>(&c)) return button->Caption();
    return "<no caption>";
}

struct ControlRow {
    const char* container;  // nullptr: the window itself
    const char* name;
    int16_t index;
    float left, top, width, height;
    bool visible, enabled;
    const char* caption;  // nullptr: no caption to check
};

const ControlRow kControls[] = {
    // Board-cell markers, the four that name their square and two plain ones.
    {nullptr, "Label13", 1, 3480, 2760, 480, 480, true, true, "0,0 (1)"},
    {nullptr, "Label13", 7, 3960, 2760, 480, 480, true, true, "0,1 (7)"},
    {nullptr, "Label13", 13, 4440, 2760, 480, 480, true, true, "0,2 (13)"},
    {nullptr, "Label13", 19, 4920, 2760, 480, 480, true, true, "0,3 (19)"},
    {nullptr, "Label13", 2, 3480, 3240, 480, 480, true, true, "2"},
    {nullptr, "Label13", 60, 7800, 5160, 480, 480, true, true, "60"},
    // Frames: bars 16 px thick, columns x 32 + 34 or rows x 32 + 34 px long.
    {nullptr, "Image0", 0, kAny, kAny, 240, 3390, true, true, nullptr},
    {nullptr, "Image0", 1, kAny, kAny, 5310, 240, true, true, nullptr},
    {nullptr, "Image0", 2, kAny, kAny, 5310, 240, true, true, nullptr},
    {nullptr, "Image0", 3, kAny, kAny, 240, 3390, true, true, nullptr},
    {nullptr, "Image15", 0, kAny, kAny, 240, 2910, false, true, nullptr},
    {nullptr, "Image15", 2, kAny, kAny, 6270, 240, false, true, nullptr},
    {nullptr, "Image14", 1, kAny, kAny, 7710, 240, false, true, nullptr},
    {nullptr, "Image14", 3, kAny, kAny, 240, 2430, false, true, nullptr},
    {nullptr, "Image16", 1, kAny, kAny, 10110, 240, false, true, nullptr},
    {nullptr, "Image16", 3, kAny, kAny, 240, 1950, false, true, nullptr},
    // Plaques.
    {nullptr, "Image18", -1, 360, 2640, 2370, 3105, true, true, nullptr},
    {nullptr, "Image19", -1, 360, 2640, 1890, 3120, false, true, nullptr},
    {nullptr, "Image20", -1, 150, 2640, 1905, 3120, false, true, nullptr},
    {nullptr, "Image21", -1, 4440, 4680, 3120, 1470, false, true, nullptr},
    // Tray numerals.
    {nullptr, "Image17", 0, 720, 90, kAny, kAny, true, true, nullptr},
    {nullptr, "Image17", 4, 7800, 90, kAny, kAny, true, true, nullptr},
    {nullptr, "Image17", 9, 7260, 6720, kAny, kAny, true, true, nullptr},
    {nullptr, "Image17", 11, 10560, 7560, kAny, kAny, true, true, nullptr},
    // Piece strips: the U with its design pictures, the first strip of others, the twins.
    {nullptr, "Image1", 0, 360, 435, 480, 1440, true, true, nullptr},
    {nullptr, "Image1", 1, 840, 435, 480, 480, true, true, nullptr},
    {nullptr, "Image1", 2, 840, 1395, 480, 480, true, true, nullptr},
    {nullptr, "Image101", 0, kAny, kAny, 120, 360, true, true, nullptr},
    {nullptr, "Image2", 0, 1545, 915, 135, 375, true, true, nullptr},
    {nullptr, "Image3", 0, 4320, 0, 135, 375, true, true, nullptr},
    {nullptr, "Image8", 0, 3765, 6375, 135, 375, true, true, nullptr},
    {nullptr, "Image12", 0, 10725, 5940, 135, 375, true, true, nullptr},
    {nullptr, "Image112", 1, kAny, kAny, 135, 375, true, true, nullptr},
    // Search pictures.
    {nullptr, "ImAutoS", 1, 0, 2400, 255, 495, true, true, nullptr},
    {nullptr, "ImAutoS", 6, 1200, 2400, 255, 495, true, true, nullptr},
    {nullptr, "ImAutoS", 7, 0, 2880, 255, 495, true, true, nullptr},
    {nullptr, "ImAutoS", 12, 1200, 2880, 255, 495, true, true, nullptr},
    {nullptr, "PictureList", -1, 9000, 3960, 3015, 1815, false, true, nullptr},
    // Panels.
    {nullptr, "Picture4", -1, 120, 6240, 2535, 1455, true, false, nullptr},
    {nullptr, "Picture5", -1, 120, 6240, 2535, 1695, false, false, nullptr},
    {nullptr, "Picture3", -1, 2520, 2400, 3975, 1935, false, true, nullptr},
    {"Picture4", "Label6", -1, 240, 120, kAny, kAny, true, true, "Find Next Solution"},
    {"Picture4", "Command6", -1, 120, 480, 975, 495, true, false, "Show Result Only"},
    {"Picture4", "Command2", -1, 1320, 480, 975, 495, true, false, "Show Trials"},
    {"Picture4", "Command10", 1, 480, 1080, 1335, 255, true, false, "Close"},
    {"Picture5", "Label7", -1, 360, 0, kAny, kAny, true, true, "Find All Solutions"},
    {"Picture5", "Command8", -1, 120, 360, 1095, 495, true, false, "Show Final Number Only"},
    {"Picture5", "Command7", -1, 1320, 360, 1095, 495, true, false, "Show Found Solutions"},
    {"Picture5", "Command9", 0, 600, 960, 615, 255, true, false, "Stop"},
    {"Picture5", "Command5", -1, 1320, 960, 615, 255, true, false, "Clear"},
    {"Picture5", "Command10", 0, 600, 1260, 1335, 255, true, false, "Close"},
    {"Picture3", "Label2", -1, 360, 360, kAny, kAny, true, true, "Searching for solutions, please wait..."},
    {"Picture3", "Label4", -1, kAny, 960, kAny, kAny, true, true, "Elapsed time:"},
    {"Picture3", "Label3", -1, 1740, 960, 360, 195, true, true, ""},
    {"Picture3", "Label5", -1, 2280, 960, kAny, kAny, true, true, "seconds"},
    {"Picture3", "Command9", 1, 1440, 1440, 1095, 255, true, true, "Stop"},
    // Picture holders of the developer aids, empty and visible.
    {nullptr, "Image13", -1, 120, 6240, 3015, 1695, true, true, nullptr},
    {nullptr, "Image1000", -1, 960, 6360, 375, 495, true, true, nullptr},
    // Hidden controls.
    {nullptr, "Command1", -1, 4080, 7200, 975, 375, false, true, "Command1"},
    {nullptr, "Command3", -1, 3000, 7200, 1095, 375, false, true, "Remove Last"},
    {nullptr, "Command4", -1, 3480, 6600, 975, 375, false, true, "Show"},
    {nullptr, "Label1", -1, 1080, 240, 855, 375, false, true, "Label1"},
    {nullptr, "List1", -1, 120, 5280, 975, 645, false, true, nullptr},
    {nullptr, "Picture2", -1, 1560, 6360, 975, 495, false, true, nullptr},
    {nullptr, "Picture1", -1, 10440, 240, 1215, 795, false, true, nullptr},
    {nullptr, "StatusBar1", -1, 0, 8025, 11880, 255, false, true, nullptr},
};

class LayoutTest : public ::testing::Test {
protected:
    Form2 ui;
};

TEST_F(LayoutTest, EveryControlHasItsDesignPlaceSizeStateAndCaption) {
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(std::string(row.name) + "(" + std::to_string(row.index) + ")");
        tk::Container* container = ui.form.get();
        if (row.container) {
            auto* box = dynamic_cast<tk::PictureBox*>(ui.form->Find(row.container));
            ASSERT_NE(box, nullptr);
            container = box;
        }
        tk::Control* c = container->Find(row.name, row.index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Name(), row.name);
        EXPECT_EQ(c->Index(), row.index);
        if (!std::isnan(row.left)) {
            EXPECT_EQ(c->Left(), row.left);
        }
        if (!std::isnan(row.top)) {
            EXPECT_EQ(c->Top(), row.top);
        }
        if (!std::isnan(row.width)) {
            EXPECT_EQ(c->Width(), row.width);
        }
        if (!std::isnan(row.height)) {
            EXPECT_EQ(c->Height(), row.height);
        }
        EXPECT_EQ(c->Visible(), row.visible);
        EXPECT_EQ(c->Enabled(), row.enabled);
        if (row.caption) {
            EXPECT_EQ(CaptionOf(*c), row.caption);
        }
    }
}

TEST_F(LayoutTest, ControlArraysHoldEveryMemberUnderItsName) {
    auto member = [](tk::Control* c, const std::string& name, int index) {
        ASSERT_NE(c, nullptr) << name << "(" << index << ")";
        EXPECT_EQ(c->Name(), name);
        EXPECT_EQ(c->Index(), index);
    };
    for (int k = 1; k <= 60; ++k) member(ui.Label13[k], "Label13", k);
    for (int m = 0; m < 4; ++m) {
        member(ui.Image0[m], "Image0", m);
        member(ui.Image15[m], "Image15", m);
        member(ui.Image14[m], "Image14", m);
        member(ui.Image16[m], "Image16", m);
    }
    for (int k = 0; k < 12; ++k) member(ui.Image17[k], "Image17", k);
    for (int k = 0; k < 8; ++k) member(ui.Line10[k], "Line10", k);
    for (int k = 0; k < 8; ++k) member(ui.Line11[k], "Line11", k);
    for (int k = 0; k < 31; ++k) member(ui.Line12[k], "Line12", k);
    for (int n = 1; n <= 63; ++n) member(ui.ImAuto[n], "ImAuto", n);
    for (int p = 1; p <= 12; ++p) member(ui.ImAutoS[p], "ImAutoS", p);
    const size_t strips[13] = {0, 3, 2, 1, 2, 2, 3, 3, 2, 3, 2, 2, 2};
    for (int p = 1; p <= 12; ++p) {
        ASSERT_EQ(ui.PieceImages[p].size(), strips[p]) << "piece " << p;
        ASSERT_EQ(ui.TwinImages[p].size(), strips[p]) << "piece " << p;
        for (size_t k = 0; k < strips[p]; ++k) {
            member(ui.PieceImages[p][k], "Image" + std::to_string(p), int(k));
            member(ui.TwinImages[p][k], "Image" + std::to_string(100 + p), int(k));
            EXPECT_TRUE(ui.PieceImages[p][k]->Visible());
            EXPECT_TRUE(ui.TwinImages[p][k]->Visible());
            if (p != 1) {
                EXPECT_TRUE(ui.PieceImages[p][k]->GetPicture().IsEmpty());
            }
            EXPECT_TRUE(ui.TwinImages[p][k]->GetPicture().IsEmpty());
        }
    }
    for (int i = 0; i < 2; ++i) {
        member(ui.Command9[i], "Command9", i);
        member(ui.Command10[i], "Command10", i);
    }
    EXPECT_EQ(&ui.Command9[1]->Parent(), static_cast<tk::Container*>(ui.Picture3));
    EXPECT_EQ(&ui.Command9[0]->Parent(), static_cast<tk::Container*>(ui.Picture5));
    EXPECT_EQ(&ui.Command10[1]->Parent(), static_cast<tk::Container*>(ui.Picture4));
    for (int n = 1; n <= 9; ++n) member(ui.Picture3Lines[n], "Line" + std::to_string(n), -1);
}

TEST_F(LayoutTest, CellMarkersRunDownTheColumns) {
    for (int k = 1; k <= 60; ++k) {
        const tk::Label& cell = *ui.Label13[k];
        EXPECT_EQ(cell.Left(), 3480 + 480 * ((k - 1) / 6)) << k;
        EXPECT_EQ(cell.Top(), 2760 + 480 * ((k - 1) % 6)) << k;
        EXPECT_TRUE(cell.Visible()) << k;
        EXPECT_TRUE(cell.Border()) << k;
    }
    EXPECT_EQ(ui.Label13[17]->BackColor(), tk::Rgb(0, 255, 255));
    EXPECT_EQ(ui.Label13[17]->ForeColor(), tk::Rgb(0, 0, 0));
}

TEST_F(LayoutTest, TheWindowItself) {
    const tk::Form& f = *ui.form;
    EXPECT_EQ(f.Name(), "Form2");
    EXPECT_EQ(f.Caption(), "Tolvane");
    EXPECT_EQ(f.ScaleWidth(), 11880);
    EXPECT_EQ(f.ScaleHeight(), 8280);
    EXPECT_EQ(f.ForeColor(), tk::Rgb(0, 128, 0));
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(LayoutTest, PanelTitlesButtonsAndFocusOrder) {
    for (tk::Label* title : {ui.Label6, ui.Label7}) {
        EXPECT_EQ(title->GetFont().Name, "@Arial Unicode MS");
        EXPECT_TRUE(title->GetFont().Bold);
        EXPECT_FLOAT_EQ(title->GetFont().Size, 9.75f);
        EXPECT_EQ(title->ForeColor(), tk::kGrayTextColor);
        EXPECT_EQ(title->BackColor(), tk::Rgb(128, 64, 64));
        EXPECT_TRUE(title->AutoSize());
        EXPECT_FALSE(title->WordWrap());
    }
    EXPECT_EQ(ui.Label4->GetAlignment(), tk::Alignment::Right);
    EXPECT_FLOAT_EQ(ui.Label2->GetFont().Size, 8.25f);
    EXPECT_TRUE(ui.Label2->GetFont().Bold);
    EXPECT_EQ(ui.Picture4->BackColor(), tk::Rgb(128, 64, 64));
    EXPECT_EQ(ui.Picture5->BackColor(), tk::Rgb(128, 64, 64));
    EXPECT_EQ(ui.Picture1->GetScaleMode(), tk::ScaleMode::Millimetres);
    EXPECT_EQ(ui.Picture1->GetFont().Name, "Wingdings 2");
    EXPECT_TRUE(ui.Picture1->GetFont().Symbol);
    EXPECT_EQ(ui.Label1->BackColor(), tk::Rgb(255, 0, 255));

    const std::vector<tk::CommandButton*> next = {ui.Command6, ui.Command2, ui.Command10[1]};
    const std::vector<tk::CommandButton*> all = {ui.Command8, ui.Command7, ui.Command9[0], ui.Command5,
                                                 ui.Command10[0]};
    for (const auto* order : {&next, &all})
        for (size_t i = 1; i < order->size(); ++i)
            EXPECT_LT((*order)[i - 1]->TabIndex(), (*order)[i]->TabIndex()) << (*order)[i]->Caption();
}

// At start the "Find Next Solution" panel shows greyed: its buttons cannot be pressed until the panel
// and the buttons are enabled.
TEST_F(LayoutTest, GreyedPanelTakesNoClicks) {
    ui.form->Show();
    int clicks = 0;
    for (tk::CommandButton* b : {ui.Command6, ui.Command2, ui.Command10[1]}) {
        b->Click = [&] { ++clicks; };
        tk::testing::ClickButton(*b);
    }
    EXPECT_EQ(clicks, 0);
    ui.Picture4->SetEnabled(true);
    for (tk::CommandButton* b : {ui.Command6, ui.Command2, ui.Command10[1]}) {
        b->SetEnabled(true);
        tk::testing::ClickButton(*b);
    }
    EXPECT_EQ(clicks, 3);
    ui.form->Hide();
}

// The trays' edges, line by line; the dividers follow one rule.
TEST_F(LayoutTest, TrayLines) {
    const tk::Color bright = tk::Rgb(0, 255, 0), mid = tk::Rgb(0, 192, 0), green = tk::Rgb(0, 128, 0),
                    dark = tk::Rgb(0, 64, 0), black = tk::Rgb(0, 0, 0);
    const tk::Color defaultColor = tk::SystemColor(18);  // the toolkit's default line colour
    struct Row {
        tk::Line* line;
        float x1, y1, x2, y2;
        tk::Color color;
        int width;
    };
    const Row edges[] = {
        {ui.Line10[1], 120, 0, 11760, 0, black, 3},
        {ui.Line10[0], 120, 2085, 11780, 2085, bright, 1},
        {ui.Line10[2], 120, 2100, 11790, 2100, mid, 1},
        {ui.Line10[5], 120, 2115, 11790, 2115, green, 1},
        {ui.Line12[28], 90, 0, 90, 2085, green, 1},
        {ui.Line12[27], 105, 0, 105, 2085, dark, 1},
        {ui.Line11[0], 120, 0, 120, 2085, defaultColor, 1},
        {ui.Line12[6], 11760, 0, 11760, 2085, bright, 1},
        {ui.Line11[7], 11775, 0, 11775, 2100, mid, 1},
        {ui.Line10[4], 3000, 6240, 11820, 6240, black, 2},
        {ui.Line10[3], 3000, 7965, 11820, 7965, bright, 1},
        {ui.Line10[6], 3000, 7980, 11820, 7980, mid, 1},
        {ui.Line10[7], 3000, 7995, 11820, 7995, green, 1},
        {ui.Line12[30], 2970, 6240, 2970, 7965, green, 1},
        {ui.Line12[29], 2985, 6240, 2985, 7965, dark, 1},
        {ui.Line12[7], 3000, 6240, 3000, 7965, black, 1},
        {ui.Line12[12], 11820, 6240, 11820, 7965, bright, 1},
    };
    std::set<const tk::Line*> seen;
    auto check = [&](const Row& r) {
        SCOPED_TRACE(r.line->Name() + "(" + std::to_string(r.line->Index()) + ")");
        EXPECT_TRUE(seen.insert(r.line).second) << "line used twice";
        EXPECT_EQ(r.line->X1(), r.x1);
        EXPECT_EQ(r.line->Y1(), r.y1);
        EXPECT_EQ(r.line->X2(), r.x2);
        EXPECT_EQ(r.line->Y2(), r.y2);
        EXPECT_EQ(r.line->BorderColor(), r.color);
        EXPECT_EQ(r.line->BorderWidth(), r.width);
        EXPECT_TRUE(r.line->Visible());
    };
    for (const Row& r : edges) check(r);
    const float top[6] = {1410, 3120, 5880, 7080, 8235, 9960};
    for (int i = 0; i < 6; ++i) {
        check({ui.Line12[i], top[i], 0, top[i], 2085, bright, 1});
        check({ui.Line12[21 + i], top[i] + 15, 0, top[i] + 15, 2085, green, 1});
        check({ui.Line11[1 + i], top[i] + 30, 0, top[i] + 30, 2070, dark, 1});
    }
    const float bottom[4] = {4650, 6330, 8010, 9690};
    for (int j = 0; j < 4; ++j) {
        check({ui.Line12[8 + j], bottom[j], 6240, bottom[j], 7965, bright, 1});
        check({ui.Line12[13 + 2 * j], bottom[j] + 15, 6240, bottom[j] + 15, 7965, green, 1});
        check({ui.Line12[14 + 2 * j], bottom[j] + 30, 6240, bottom[j] + 30, 7965, dark, 1});
    }
    EXPECT_EQ(seen.size(), 47u);
}

// The two wide tray edges lie below their coordinates: the top tray's three-pixel edge shows whole at
// the window's top, the bottom tray's two-pixel edge begins at the tray's top and not a row above it.
TEST_F(LayoutTest, WideTrayEdgesLieBelowTheirCoordinates) {
    const tk::Picture shot = ui.form->Snapshot();
    auto black = [&](int x, int y) { return (shot.PixelArgb(x, y) & 0xFFFFFFu) == 0; };
    const int top = 2400 / 15, bottom = 5400 / 15;  // columns clear of dividers and numerals
    for (int y : {0, 1, 2}) EXPECT_TRUE(black(top, y)) << y;
    EXPECT_FALSE(black(top, 3));
    EXPECT_FALSE(black(bottom, 415));
    for (int y : {416, 417}) EXPECT_TRUE(black(bottom, y)) << y;
    EXPECT_FALSE(black(bottom, 418));
}

TEST_F(LayoutTest, StatusBarPanels) {
    struct Row {
        const char* text;
        float width, minWidth;
    };
    const Row rows[11] = {
        {"Number of solutions:", 1530, 1015},
        {"0", 660, 660},
        {"", 300, 300},
        {"Number of trials (Last time only):", 2325, 1040},
        {"0", 660, 660},
        {"", 300, 300},
        {"Number of trials (Total):", 1725, 1440},
        {"0", 1000, 1000},
        {"Elapsed time:", 1440, 1440},
        {"0", 800, 800},
        {"seconds", 1440, 1440},
    };
    tk::StatusBar& bar = *ui.StatusBar1;
    ASSERT_EQ(bar.PanelCount(), 11);
    float total = 0;
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(bar.PanelText(i), rows[i - 1].text) << "panel " << i;
        EXPECT_EQ(bar.PanelWidth(i), rows[i - 1].width) << "panel " << i;
        total += bar.PanelWidth(i);
    }
    EXPECT_EQ(total, bar.Width() + 300);  // the last panel is cut at the right edge
    EXPECT_THROW(bar.PanelText(12), std::out_of_range);
    EXPECT_THROW(bar.PanelText(0), std::out_of_range);
}

TEST_F(LayoutTest, ImageListsAndDesignPicturesOfTheU) {
    EXPECT_EQ(ui.ImageList1.Count(), 74);
    EXPECT_EQ(ui.ImageList1.MaskColor, tk::Rgb(255, 255, 0));
    EXPECT_TRUE(ui.ImageList1.UseMaskColor);
    EXPECT_EQ(ui.ImageList1.Key(1), "1a1");
    EXPECT_EQ(ui.ImageList1.Key(74), "pent_ce");
    ASSERT_EQ(ui.ImageList2.Count(), 2);
    EXPECT_EQ(ui.ImageList2.MaskColor, tk::Rgb(192, 192, 192));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(ui.ImageList2.ListImage(i).WidthPx(), 346);
        EXPECT_EQ(ui.ImageList2.ListImage(i).HeightPx(), 220);
    }
    const int design[3] = {1, 68, 68};
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(ui.PieceImages[1][k]->GetPicture().SameImage(ui.ImageList1.ListImage(design[k]))) << k;
}

// Each orientation picture spans its orientation's bounding box at 32 px a square.
TEST_F(LayoutTest, OrientationPicturesFitTheirShapes) {
    const Puzzle shapes = MakePuzzle();
    std::set<int> numbers;
    for (int p = 1; p <= kPieces; ++p) {
        for (int o = 1; o <= shapes.PieceState[p].NOrient; ++o) {
            const SearchOrientation& s = shapes.PieceShape[p][o];
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            for (int i = 1; i <= 4; ++i) {
                minX = std::min<int>(minX, s.CellDX[i]);
                maxX = std::max<int>(maxX, s.CellDX[i]);
                minY = std::min<int>(minY, s.CellDY[i]);
                maxY = std::max<int>(maxY, s.CellDY[i]);
            }
            ASSERT_GE(s.ImgNum, 1);
            ASSERT_LE(s.ImgNum, 63);
            numbers.insert(s.ImgNum);
            const tk::Picture& pic = ui.ImAuto[s.ImgNum]->GetPicture();
            EXPECT_EQ(pic.WidthPx(), 32 * (maxX - minX + 1)) << "piece " << p << " orientation " << o;
            EXPECT_EQ(pic.HeightPx(), 32 * (maxY - minY + 1)) << "piece " << p << " orientation " << o;
            // The anchor square is one of the piece's own, so it is not transparent.
            const int ax = 32 * (0 - minX) + 16, ay = 32 * (0 - minY) + 16;
            EXPECT_EQ(pic.PixelArgb(ax, ay) >> 24, 0xFFu) << "piece " << p << " orientation " << o;
            EXPECT_EQ(&ui.ImAuto[s.ImgNum]->Parent(), static_cast<tk::Container*>(ui.PictureList));
        }
    }
    EXPECT_EQ(numbers.size(), 63u);
    EXPECT_EQ(ui.ImAuto[6]->GetPicture().WidthPx(), 32);
    EXPECT_EQ(ui.ImAuto[6]->GetPicture().HeightPx(), 160);
    for (int p = 1; p <= 12; ++p) EXPECT_TRUE(ui.ImAutoS[p]->GetPicture().IsEmpty());
    EXPECT_TRUE(ui.Image13->Stretch());
    EXPECT_FALSE(ui.Image1000->Stretch());
}

TEST_F(LayoutTest, MenuTreeAndUnavailableEntries) {
    struct Row {
        tk::Menu* menu;
        tk::Menu* parent;
        const char* name;
        const char* caption;
        bool open;  // a user can choose it
    };
    const Row rows[] = {
        {ui.mnuFile, nullptr, "mnuFile", "&File", true},
        {ui.mnuArranjo, ui.mnuFile, "mnuArranjo", "Arranjo", false},
        {ui.mnuExit, ui.mnuFile, "mnuExit", "E&xit", true},
        {ui.mnuView, nullptr, "mnuView", "&View", false},
        {ui.mnuShowImgFromList1, ui.mnuView, "mnuShowImgFromList1", "Show Image From List 1", false},
        {ui.mnuShowImgFromList2, ui.mnuView, "mnuShowImgFromList2", "Show Image From List 2", false},
        {ui.mnuExamples, nullptr, "mnuExamples", "&Examples", false},
        {ui.mnuEx1, ui.mnuExamples, "mnuEx1", "Example1", false},
        {ui.mnuEx2, ui.mnuExamples, "mnuEx2", "Example2", false},
        {ui.mnuWindow, nullptr, "mnuWindow", "&Window", false},
        {ui.mnuForm2, ui.mnuWindow, "mnuForm2", "Form2", false},
        {ui.mnuForm3, ui.mnuWindow, "mnuForm3", "Form3", false},
        {ui.mnuBoard, nullptr, "mnuBoard", "&Board", true},
        {ui.mnu6X10, ui.mnuBoard, "mnu6X10", "&6 X 10", true},
        {ui.mnu5X12, ui.mnuBoard, "mnu5X12", "&5 X 12", true},
        {ui.mnu4X15, ui.mnuBoard, "mnu4X15", "&4 X 15", true},
        {ui.mnu3X20, ui.mnuBoard, "mnu3X20", "&3 X 20", true},
        {ui.mnuHelp, nullptr, "mnuHelp", "&Help", true},
        {ui.mnuComputeAssistance, ui.mnuHelp, "mnuComputeAssistance", "&Computer Assistance", true},
        {ui.mnuFindNextSolution, ui.mnuComputeAssistance, "mnuFindNextSolution", "Find &Next Solution", true},
        {ui.mnuFindAllSolutions, ui.mnuComputeAssistance, "mnuFindAllSolutions", "Find &All Solutions", true},
        {ui.mnuAbout, ui.mnuHelp, "mnuAbout", "&About...", true},
    };
    const auto& bar = ui.form->Menus();
    ASSERT_EQ(bar.size(), 6u);
    const char* order[6] = {"mnuFile", "mnuView", "mnuExamples", "mnuWindow", "mnuBoard", "mnuHelp"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bar[i]->Name(), order[i]);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.menu, nullptr);
        EXPECT_EQ(r.menu->Name(), r.name);
        EXPECT_EQ(r.menu->Caption(), r.caption);
        EXPECT_EQ(r.menu->Parent(), r.parent);
        EXPECT_EQ(r.menu->CanBeChosen(), r.open);
    }
    // A user's attempt to choose an unavailable entry runs nothing.
    for (const Row& r : rows) {
        if (r.open || r.menu->Items().size()) continue;
        bool ran = false;
        r.menu->Click = [&] { ran = true; };
        EXPECT_FALSE(tk::testing::ChooseMenu(*r.menu)) << r.name;
        EXPECT_FALSE(ran) << r.name;
    }
}

// Alt and the access key of a greyed title highlights nothing; the available titles answer theirs.
TEST_F(LayoutTest, GreyedMenuTitlesTakeNoKeyboardHighlight) {
    tk::Form& f = *ui.form;
    f.Show();
    for (char key : {'v', 'e', 'w'}) {
        tk::testing::PressAltKey(f, key);
        EXPECT_EQ(tk::testing::HighlightedMenu(f), nullptr) << "Alt+" << key;
    }
    const std::pair<char, tk::Menu*> open[] = {{'f', ui.mnuFile}, {'b', ui.mnuBoard}, {'h', ui.mnuHelp}};
    for (const auto& [key, menu] : open) {
        tk::testing::PressAltKey(f, key);
        EXPECT_EQ(tk::testing::HighlightedMenu(f), menu) << "Alt+" << key;
        tk::testing::PressEscape(f);
        tk::testing::PressEscape(f);
        EXPECT_EQ(tk::testing::HighlightedMenu(f), nullptr);
    }
    f.Hide();
}

// Back to front: tray lines, cell markers, frames, plaques, numerals, the empty picture holders, the
// search pictures, the pieces, the drag twins; every windowed control above them all.
TEST_F(LayoutTest, StackingOrderKeepsThePiecesOnTop) {
    const std::vector<tk::Control*> stack = ui.form->Controls();
    auto depth = [&](const tk::Control* c) {
        return int(std::find(stack.begin(), stack.end(), c) - stack.begin());
    };
    std::vector<std::vector<tk::Control*>> layers(9);
    for (auto* l : ui.Line10) layers[0].push_back(l);
    for (auto* l : ui.Line11) layers[0].push_back(l);
    for (auto* l : ui.Line12) layers[0].push_back(l);
    for (int k = 1; k <= 60; ++k) layers[1].push_back(ui.Label13[k]);
    for (const auto* f : {&ui.Image0, &ui.Image15, &ui.Image14, &ui.Image16})
        for (auto* bar : *f) layers[2].push_back(bar);
    layers[3] = {ui.Image18, ui.Image19, ui.Image20, ui.Image21};
    for (auto* n : ui.Image17) layers[4].push_back(n);
    layers[5] = {ui.Image13, ui.Image1000};
    for (int p = 1; p <= 12; ++p) layers[5].push_back(ui.ImAutoS[p]);
    for (int p = 1; p <= 12; ++p) {
        for (auto* s : ui.PieceImages[p]) layers[6].push_back(s);
        for (auto* s : ui.TwinImages[p]) layers[7].push_back(s);
    }
    for (tk::Control* c : stack)
        if (c->IsWindowed()) layers[8].push_back(c);
    ASSERT_GE(layers[8].size(), 9u);
    for (size_t i = 1; i < layers.size(); ++i) {
        int highestBelow = -1;
        for (auto* c : layers[i - 1]) highestBelow = std::max(highestBelow, depth(c));
        for (auto* c : layers[i]) {
            ASSERT_LT(depth(c), int(stack.size())) << c->Name();
            EXPECT_GT(depth(c), highestBelow) << c->Name() << "(" << c->Index() << ") in layer " << i;
        }
    }
}

}  // namespace
}  // namespace tolvane
