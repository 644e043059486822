// The main window as created, before its load handler runs: controls, lines, status bar, image lists,
// search pictures, menus and stacking order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "board/form2.h"
#include "core/puzzle.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace tolvane {
namespace {

// Only labels and command buttons have a caption here; any other control yields the marker text
// "<no caption>", so a row that expects a caption on another kind of control fails its comparison
// instead of passing unchecked.
std::string CaptionOf(const tk::Control& c) {
    if (auto* label = dynamic_cast<const tk::Label*>(&c)) return label->Caption();
    if (auto* button = dynamic_cast<const tk::CommandButton*>(&c)) return button->Caption();
    return "<no caption>";
}

// What the window shows as it is created: whether a control shows, whether it takes clicks, and what it
// says.
struct ShownRow {
    // Names a picture box found on the form; the row's control is then searched inside that box
    // only.
    const char* container;  // nullptr: the window itself
    const char* name;
    // -1 for a control outside any control array, as the Picture3Lines check below also expects;
    // otherwise the member's index within its array.
    int16_t index;
    bool visible, enabled;
    // An empty string still checks that the caption is empty (Label3); only nullptr skips the
    // check.
    const char* caption;  // nullptr: no caption to check
};

// Read only by the first test; each row checks one control's visibility, enabled state and, where
// given, its caption.
const ShownRow kShown[] = {
    // Board-cell markers name their square or their number.
    {nullptr, "Label13", 1, true, true, "0,0 (1)"},
    {nullptr, "Label13", 7, true, true, "0,1 (7)"},
    {nullptr, "Label13", 13, true, true, "0,2 (13)"},
    {nullptr, "Label13", 19, true, true, "0,3 (19)"},
    {nullptr, "Label13", 2, true, true, "2"},
    {nullptr, "Label13", 60, true, true, "60"},
    // The 6 x 10 board's frame and plaque show; the other boards' wait hidden.
    {nullptr, "Image0", 0, true, true, nullptr},
    {nullptr, "Image15", 0, false, true, nullptr},
    {nullptr, "Image14", 1, false, true, nullptr},
    {nullptr, "Image16", 3, false, true, nullptr},
    {nullptr, "Image18", -1, true, true, nullptr},
    {nullptr, "Image19", -1, false, true, nullptr},
    {nullptr, "Image20", -1, false, true, nullptr},
    {nullptr, "Image21", -1, false, true, nullptr},
    {nullptr, "Image17", 0, true, true, nullptr},
    {nullptr, "Image1", 0, true, true, nullptr},
    {nullptr, "Image101", 0, true, true, nullptr},
    {nullptr, "ImAutoS", 1, true, true, nullptr},
    {nullptr, "PictureList", -1, false, true, nullptr},
    // "Find Next Solution" shows greyed; "Find All Solutions" and the progress panel wait hidden.
    {nullptr, "Picture4", -1, true, false, nullptr},
    {nullptr, "Picture5", -1, false, false, nullptr},
    {nullptr, "Picture3", -1, false, true, nullptr},
    {"Picture4", "Label6", -1, true, true, "Find Next Solution"},
    {"Picture4", "Command6", -1, true, false, "Show Result Only"},
    {"Picture4", "Command2", -1, true, false, "Show Trials"},
    {"Picture4", "Command10", 1, true, false, "Close"},
    {"Picture5", "Label7", -1, true, true, "Find All Solutions"},
    {"Picture5", "Command8", -1, true, false, "Show Final Number Only"},
    {"Picture5", "Command7", -1, true, false, "Show Found Solutions"},
    {"Picture5", "Command9", 0, true, false, "Stop"},
    {"Picture5", "Command5", -1, true, false, "Clear"},
    {"Picture5", "Command10", 0, true, false, "Close"},
    {"Picture3", "Label2", -1, true, true, "Searching for solutions, please wait..."},
    {"Picture3", "Label4", -1, true, true, "Elapsed time:"},
    {"Picture3", "Label3", -1, true, true, ""},
    {"Picture3", "Label5", -1, true, true, "seconds"},
    {"Picture3", "Command9", 1, true, true, "Stop"},
    // Picture holders of the developer aids, empty and visible; the aids' controls hidden.
    {nullptr, "Image13", -1, true, true, nullptr},
    {nullptr, "Image1000", -1, true, true, nullptr},
    {nullptr, "Command1", -1, false, true, "Command1"},
    {nullptr, "Command3", -1, false, true, "Remove Last"},
    {nullptr, "Command4", -1, false, true, "Show"},
    {nullptr, "Label1", -1, false, true, "Label1"},
    {nullptr, "List1", -1, false, true, nullptr},
    {nullptr, "Picture2", -1, false, true, nullptr},
    {nullptr, "Picture1", -1, false, true, nullptr},
    {nullptr, "StatusBar1", -1, false, true, nullptr},
};

// Each test gets a newly constructed Form2 whose load handler has not run, so these checks see
// only the state the constructor leaves.
class LayoutTest : public ::testing::Test {
protected:
    Form2 ui;
};

TEST_F(LayoutTest, WhatTheWindowShowsAndWhereItLies) {
    for (const ShownRow& row : kShown) {
        // Failures are reported as name(index), for example "Command10(1)", since the same name
        // occurs in several rows.
        SCOPED_TRACE(std::string(row.name) + "(" + std::to_string(row.index) + ")");
        tk::Container* container = ui.form.get();
        if (row.container) {
            // ASSERT_NE returns from the whole test, so a missing or mistyped container stops the
            // loop instead of dereferencing null.
            auto* box = dynamic_cast<tk::PictureBox*>(ui.form->Find(row.container));
            ASSERT_NE(box, nullptr);
            container = box;
        }
        // Searching inside the container matters because array members with one name live in
        // different panels: Command10(0) is in Picture5 and Command10(1) in Picture4.
        tk::Control* c = container->Find(row.name, row.index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Visible(), row.visible);
        EXPECT_EQ(c->Enabled(), row.enabled);
        if (row.caption) {
            EXPECT_EQ(CaptionOf(*c), row.caption);
        }
    }

    // Nothing that shows sticks out of the window, and a panel's controls lie inside the panel.
    const float width = ui.form->ScaleWidth(), height = ui.form->ScaleHeight();
    // A line has no box, so both of its end points must lie within 0..w and 0..h; any other
    // control must have Left and Top at least 0 and its right and bottom edges at most w and h.
    auto expectInside = [](const tk::Control& c, float w, float h) {
        SCOPED_TRACE(c.Name() + "(" + std::to_string(c.Index()) + ")");
        if (auto* line = dynamic_cast<const tk::Line*>(&c)) {
            for (float x : {line->X1(), line->X2()}) EXPECT_TRUE(x >= 0 && x <= w) << x;
            for (float y : {line->Y1(), line->Y2()}) EXPECT_TRUE(y >= 0 && y <= h) << y;
            return;
        }
        EXPECT_GE(c.Left(), 0);
        EXPECT_GE(c.Top(), 0);
        EXPECT_LE(c.Left() + c.Width(), w);
        EXPECT_LE(c.Top() + c.Height(), h);
    };
    // Panel contents are checked against the panel's own width and height, because their positions
    // are taken relative to the panel.
    for (tk::Control* c : ui.form->Controls()) {
        if (!c->Visible()) continue;  // the search's picture store never shows
        expectInside(*c, width, height);
        if (auto* box = dynamic_cast<tk::PictureBox*>(c))
            for (tk::Control* inner : box->Controls()) expectInside(*inner, box->Width(), box->Height());
    }

    // The cell markers make the 6 x 10 board: squares of 480 twips, down each column, then the next.
    for (int k = 1; k <= 60; ++k) {
        // Label13 is indexed from 1 to 60, so cell k sits in column (k - 1) / 6 and row (k - 1) %
        // 6.
        const tk::Label& cell = *ui.Label13[k];
        // Worked example: for k = 8, (8 - 1) / 6 = 1 and (8 - 1) % 6 = 1, so the cell lies 480
        // twips right of and 480 twips below cell 1; k = 7 gives column 1, row 0.
        EXPECT_EQ(cell.Left(), ui.Label13[1]->Left() + 480 * ((k - 1) / 6)) << k;
        EXPECT_EQ(cell.Top(), ui.Label13[1]->Top() + 480 * ((k - 1) % 6)) << k;
        EXPECT_EQ(cell.Width(), 480) << k;
        EXPECT_EQ(cell.Height(), 480) << k;
        EXPECT_TRUE(cell.Border()) << k;
    }

    // The trays' lines run level or upright, and every divider between two pieces is the same stripe:
    // bright, plain and dark green a pixel apart, from the same top.
    std::set<std::pair<float, float>> uprights;  // (x, top)
    // Upright lines are keyed by their x and top y; if two uprights share both, the later colour
    // overwrites the earlier.
    std::map<std::pair<float, float>, tk::Color> colourAt;
    // All three tray line arrays are pooled, so a divider may be made of lines from different
    // arrays.
    std::vector<const tk::Line*> lines(ui.Line10.begin(), ui.Line10.end());
    lines.insert(lines.end(), ui.Line11.begin(), ui.Line11.end());
    lines.insert(lines.end(), ui.Line12.begin(), ui.Line12.end());
    for (const tk::Line* line : lines) {
        EXPECT_TRUE(line->X1() == line->X2() || line->Y1() == line->Y2()) << line->Name();
        // Level lines only take part in the orientation check above; dividers are made of upright
        // lines.
        if (line->X1() != line->X2()) continue;
        uprights.insert({line->X1(), line->Y1()});
        colourAt[{line->X1(), line->Y1()}] = line->BorderColor();
    }
    int dividers = 0;
    for (const auto& [x, top] : uprights) {
        // A divider is counted from its bright green line; the plain and dark lines are looked up
        // at 15 and 30 twips to its right.
        if (colourAt[{x, top}] != tk::Rgb(0, 255, 0)) continue;
        // The continue fires when either neighbour is missing.
        if (!colourAt.count({x + 15, top}) || !colourAt.count({x + 30, top})) continue;  // an end
        ++dividers;
        // The braces inside the macro argument hold a comma, hence the extra parentheses.
        EXPECT_EQ((colourAt[{x + 15, top}]), tk::Rgb(0, 128, 0)) << x;
        EXPECT_EQ((colourAt[{x + 30, top}]), tk::Rgb(0, 64, 0)) << x;
    }
    // Each tray has one divider fewer than it has pieces: 7 - 1 = 6 above and 5 - 1 = 4 below.
    EXPECT_EQ(dividers, 6 + 4);  // seven pieces above the board, five below
}

TEST_F(LayoutTest, ControlArraysHoldEveryMemberUnderItsName) {
    // An ASSERT inside this lambda leaves only the lambda, so a null member is reported and the
    // loops carry on with the next one.
    auto member = [](tk::Control* c, const std::string& name, int index) {
        ASSERT_NE(c, nullptr) << name << "(" << index << ")";
        EXPECT_EQ(c->Name(), name);
        EXPECT_EQ(c->Index(), index);
    };
    for (int k = 1; k <= 60; ++k) member(ui.Label13[k], "Label13", k);
    // Each of the four frame and plaque arrays holds indices 0 to 3.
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
    // ImAuto runs from 1 to 63, the range OrientationPicturesFitTheirShapes requires of every
    // orientation's picture number.
    for (int n = 1; n <= 63; ++n) member(ui.ImAuto[n], "ImAuto", n);
    for (int p = 1; p <= 12; ++p) member(ui.ImAutoS[p], "ImAutoS", p);
    // Entry 0 is padding so strips[p] is indexed by piece number 1 to 12; each value is the number
    // of image strips of that piece, the same for a piece and its drag twin.
    const size_t strips[13] = {0, 3, 2, 1, 2, 2, 3, 3, 2, 3, 2, 2, 2};
    for (int p = 1; p <= 12; ++p) {
        ASSERT_EQ(ui.PieceImages[p].size(), strips[p]) << "piece " << p;
        ASSERT_EQ(ui.TwinImages[p].size(), strips[p]) << "piece " << p;
        for (size_t k = 0; k < strips[p]; ++k) {
            // Piece p's strips are named Image<p> and its twins Image<100 + p>, for example Image3
            // and Image103; within each the index is the strip number k.
            member(ui.PieceImages[p][k], "Image" + std::to_string(p), int(k));
            member(ui.TwinImages[p][k], "Image" + std::to_string(100 + p), int(k));
            EXPECT_TRUE(ui.PieceImages[p][k]->Visible());
            EXPECT_TRUE(ui.TwinImages[p][k]->Visible());
            // Piece 1's strips already hold the pictures checked in
            // ImageListsAndDesignPicturesOfTheU, so only pieces 2 to 12 must start empty.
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
    // Members of one array can have different parents; Command10(0) in Picture5 is covered by the
    // kShown rows.
    EXPECT_EQ(&ui.Command9[1]->Parent(), static_cast<tk::Container*>(ui.Picture3));
    EXPECT_EQ(&ui.Command9[0]->Parent(), static_cast<tk::Container*>(ui.Picture5));
    EXPECT_EQ(&ui.Command10[1]->Parent(), static_cast<tk::Container*>(ui.Picture4));
    // Picture3's nine lines are separate controls named Line1 to Line9, not an array, hence index
    // -1.
    for (int n = 1; n <= 9; ++n) member(ui.Picture3Lines[n], "Line" + std::to_string(n), -1);
}

TEST_F(LayoutTest, TheWindowItself) {
    const tk::Form& f = *ui.form;
    EXPECT_EQ(f.Name(), "Form2");
    EXPECT_EQ(f.Caption(), "Tolvane");
    // At 15 twips a pixel, the scale used by the snapshot test below, this is 792 by 552 pixels.
    EXPECT_EQ(f.ScaleWidth(), 11880);
    EXPECT_EQ(f.ScaleHeight(), 8280);
    EXPECT_EQ(f.ForeColor(), tk::Rgb(0, 128, 0));
    // The load handler has not run yet; everything checked in this file is the constructor's
    // state.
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
    // The marking tests draw the occupancy view in this box, so its lattice is measured in
    // millimetres.
    EXPECT_EQ(ui.Picture1->GetScaleMode(), tk::ScaleMode::Millimetres);
    EXPECT_EQ(ui.Picture1->GetFont().Name, "Wingdings 2");
    EXPECT_TRUE(ui.Picture1->GetFont().Symbol);
    EXPECT_EQ(ui.Label1->BackColor(), tk::Rgb(255, 0, 255));

    // Only relative order is checked: each listed button must have a strictly larger TabIndex than
    // the one before it, not a consecutive one.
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
    // The form is shown before the simulated clicks and hidden again at the end of the test.
    ui.form->Show();
    int clicks = 0;
    for (tk::CommandButton* b : {ui.Command6, ui.Command2, ui.Command10[1]}) {
        // One shared counter for all three buttons; any click that gets through adds 1.
        b->Click = [&] { ++clicks; };
        tk::testing::ClickButton(*b);
    }
    EXPECT_EQ(clicks, 0);
    // The second round enables both the panel and each button before clicking, and then expects
    // one click per button, 3 in all.
    ui.Picture4->SetEnabled(true);
    for (tk::CommandButton* b : {ui.Command6, ui.Command2, ui.Command10[1]}) {
        b->SetEnabled(true);
        tk::testing::ClickButton(*b);
    }
    EXPECT_EQ(clicks, 3);
    ui.form->Hide();
}

// The two wide tray edges lie below their coordinates: the top tray's three-pixel edge shows whole at
// the window's top, the bottom tray's two-pixel edge begins at the tray's top and not a row above it.
TEST_F(LayoutTest, WideTrayEdgesLieBelowTheirCoordinates) {
    const tk::Picture shot = ui.form->Snapshot();
    // Alpha is masked off, so only the colour counts as black.
    auto black = [&](int x, int y) { return (shot.PixelArgb(x, y) & 0xFFFFFFu) == 0; };
    // 2400 / 15 = 160 and 5400 / 15 = 360 pixel columns.
    const int top = 2400 / 15, bottom = 5400 / 15;  // columns clear of dividers and numerals
    // Rows 0 to 2 black and row 3 not: the top edge is three pixels thick and starts at the
    // window's first row.
    for (int y : {0, 1, 2}) EXPECT_TRUE(black(top, y)) << y;
    EXPECT_FALSE(black(top, 3));
    // Row 415 not black, 416 and 417 black, 418 not: a two-pixel edge starting at row 416.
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
    // Panels are numbered 1 to 11; rows[i - 1] holds panel i.
    ASSERT_EQ(bar.PanelCount(), 11);
    float total = 0;
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(bar.PanelText(i), rows[i - 1].text) << "panel " << i;
        EXPECT_EQ(bar.PanelWidth(i), rows[i - 1].width) << "panel " << i;
        total += bar.PanelWidth(i);
    }
    // The widths sum to 12180 twips, so the bar must be 11880 wide, the same as the window's
    // ScaleWidth.
    EXPECT_EQ(total, bar.Width() + 300);  // the last panel is cut at the right edge
    // Both ends are guarded: 12 is past the last panel and 0 is below the first.
    EXPECT_THROW(bar.PanelText(12), std::out_of_range);
    EXPECT_THROW(bar.PanelText(0), std::out_of_range);
}

TEST_F(LayoutTest, ImageListsAndDesignPicturesOfTheU) {
    // Keys are checked only at the two ends of the list, 1 and 74.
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
    // Piece 1's three strips show list images 1, 68 and 68, so its second and third strips share
    // one picture.
    const int design[3] = {1, 68, 68};
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(ui.PieceImages[1][k]->GetPicture().SameImage(ui.ImageList1.ListImage(design[k]))) << k;
}

// Each orientation picture spans its orientation's bounding box at 32 px a square.
TEST_F(LayoutTest, OrientationPicturesFitTheirShapes) {
    // Orientations run from 1 to NOrient per piece, and each one's picture number selects an
    // ImAuto slot.
    const Puzzle shapes = MakePuzzle();
    std::set<int> numbers;
    for (int p = 1; p <= kPieces; ++p) {
        for (int o = 1; o <= shapes.PieceState[p].NOrient; ++o) {
            const SearchOrientation& s = shapes.PieceShape[p][o];
            // The bounds start at 0 so that the reference square at offset (0, 0) is included;
            // CellDX and CellDY give only the other four squares.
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
            // At 32 pixels a square, a box 1 square wide and 5 high is 32 by 160 pixels, the size
            // checked for ImAuto(6) below.
            EXPECT_EQ(pic.WidthPx(), 32 * (maxX - minX + 1)) << "piece " << p << " orientation " << o;
            EXPECT_EQ(pic.HeightPx(), 32 * (maxY - minY + 1)) << "piece " << p << " orientation " << o;
            // The anchor square is one of the piece's own, so it is not transparent.
            const int ax = 32 * (0 - minX) + 16, ay = 32 * (0 - minY) + 16;
            // An alpha byte of 0xFF means that pixel is fully opaque.
            EXPECT_EQ(pic.PixelArgb(ax, ay) >> 24, 0xFFu) << "piece " << p << " orientation " << o;
            EXPECT_EQ(&ui.ImAuto[s.ImgNum]->Parent(), static_cast<tk::Container*>(ui.PictureList));
        }
    }
    // With every number already held to 1..63, 63 distinct values mean every ImAuto slot is used
    // by at least one orientation.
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
    // Exactly six top-level titles, in menu bar order from left to right.
    ASSERT_EQ(bar.size(), 6u);
    const char* order[6] = {"mnuFile", "mnuView", "mnuExamples", "mnuWindow", "mnuBoard", "mnuHelp"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bar[i]->Name(), order[i]);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.menu, nullptr);
        EXPECT_EQ(r.menu->Name(), r.name);
        EXPECT_EQ(r.menu->Caption(), r.caption);
        // Top-level titles have a null parent.
        EXPECT_EQ(r.menu->Parent(), r.parent);
        // A greyed title makes its entries unavailable too (mnuEx1 under mnuExamples); an open
        // title can still hold one that is not (mnuArranjo under mnuFile).
        EXPECT_EQ(r.menu->CanBeChosen(), r.open);
    }
    // A user's attempt to choose an unavailable entry runs nothing.
    for (const Row& r : rows) {
        // Open entries and entries with sub-items are skipped, so only the unavailable leaf
        // entries are tried.
        if (r.open || r.menu->Items().size()) continue;
        bool ran = false;
        r.menu->Click = [&] { ran = true; };
        // ChooseMenu reports false when the choice did not go through.
        EXPECT_FALSE(tk::testing::ChooseMenu(*r.menu)) << r.name;
        EXPECT_FALSE(ran) << r.name;
    }
}

// Alt and the access key of a greyed title highlights nothing; the available titles answer theirs.
TEST_F(LayoutTest, GreyedMenuTitlesTakeNoKeyboardHighlight) {
    tk::Form& f = *ui.form;
    f.Show();
    // These are the access keys of the greyed titles &View, &Examples and &Window.
    for (char key : {'v', 'e', 'w'}) {
        tk::testing::PressAltKey(f, key);
        EXPECT_EQ(tk::testing::HighlightedMenu(f), nullptr) << "Alt+" << key;
    }
    const std::pair<char, tk::Menu*> open[] = {{'f', ui.mnuFile}, {'b', ui.mnuBoard}, {'h', ui.mnuHelp}};
    for (const auto& [key, menu] : open) {
        tk::testing::PressAltKey(f, key);
        EXPECT_EQ(tk::testing::HighlightedMenu(f), menu) << "Alt+" << key;
        // Escape is pressed twice and no highlight is expected afterwards, so each key is tried
        // from the same state.
        tk::testing::PressEscape(f);
        tk::testing::PressEscape(f);
        EXPECT_EQ(tk::testing::HighlightedMenu(f), nullptr);
    }
    f.Hide();
}

// Back to front: tray lines, cell markers, frames, plaques, numerals, the empty picture holders, the
// search pictures, the pieces, the drag twins; every windowed control above them all.
TEST_F(LayoutTest, StackingOrderKeepsThePiecesOnTop) {
    // Controls() is taken as back to front: a larger position in this vector is higher in the
    // stack.
    const std::vector<tk::Control*> stack = ui.form->Controls();
    auto depth = [&](const tk::Control* c) {
        // A control missing from the stack gets depth stack.size(), which the ASSERT_LT below
        // catches.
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
    // Layer 5 joins the two empty picture holders with the twelve ImAutoS search pictures.
    layers[5] = {ui.Image13, ui.Image1000};
    for (int p = 1; p <= 12; ++p) layers[5].push_back(ui.ImAutoS[p]);
    for (int p = 1; p <= 12; ++p) {
        for (auto* s : ui.PieceImages[p]) layers[6].push_back(s);
        for (auto* s : ui.TwinImages[p]) layers[7].push_back(s);
    }
    // Every windowed control on the form goes into the top layer, whatever its kind.
    for (tk::Control* c : stack)
        if (c->IsWindowed()) layers[8].push_back(c);
    ASSERT_GE(layers[8].size(), 9u);
    // Every member of a layer must lie above the highest member of the layer below it; because
    // this holds for each pair of neighbouring layers, the nine layers are stacked in order.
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
