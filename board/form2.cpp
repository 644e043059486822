/*
 * Builds the main window's controls in their design state: the form, the tray edges and dividers,
 * the numbered board-cell markers, the frames and plaques of the four boards, the tray numerals,
 * the piece strips and their drag twins, the search's orientation pictures, the search and
 * progress panels, hidden aids, the status bar, a second image list and the menu bar. The
 * constructor creates lines and images first, back to front, then the windowed controls, which
 * stand above every picture. Each helper in the unnamed namespace creates one control and applies
 * a shared style. The strip pictures are put into ImageList1 before any strip image exists, and
 * the search's orientation pictures are drawn from the shapes of a fresh MakePuzzle. Nothing is
 * loaded onto the board here: only the 6 x 10 frame and plaque show, and every search-panel button
 * starts disabled.
 */
#include "board/form2.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/assets.h"
#include "board/strip_pictures.h"
#include "core/puzzle.h"

namespace tolvane {
namespace {

// The four greens, from bright to dark, shade the tray edges and dividers; kPanelColor and
// kButtonColor are shared by the search panels, their titles and their buttons.
constexpr tk::Color kBrightGreen = tk::Rgb(0, 255, 0);
constexpr tk::Color kMidGreen = tk::Rgb(0, 192, 0);
constexpr tk::Color kGreen = tk::Rgb(0, 128, 0);
constexpr tk::Color kDarkGreen = tk::Rgb(0, 64, 0);
constexpr tk::Color kPanelColor = tk::Rgb(128, 64, 64);
constexpr tk::Color kButtonColor = tk::Rgb(192, 192, 0);
constexpr tk::Color kGrey = tk::Rgb(128, 128, 128);

// The fonts of the search-panel titles, the progress message and Picture1.
const tk::Font kTitleFont{"@Arial Unicode MS", 9.75f, true, false, false};
const tk::Font kMessageFont{"@Arial Unicode MS", 8.25f, true, false, false};
const tk::Font kSymbolFont{"Wingdings 2", 8.25f, false, false, true};

// Where member 0 of each piece's picture array stands in the layout.
constexpr float kPieceLeft[kPieces + 1] = {0,     360,  1545, 4320, 6015, 7155, 8835,
                                           10125, 3765, 5400, 7155, 8985, 10725};
// kPieceTop pairs with kPieceLeft by piece number, and entry 0 of each is unused. Every strip of a
// piece except the U starts at this place, and BuildDisplayTable later reads the place of the
// first strip back as the piece's Left and Top.
constexpr float kPieceTop[kPieces + 1] = {0, 435, 915, 0, 120, 150, 1005, 585, 6375, 6405, 6405, 6615, 5940};

// The image takes the picture's own width and height, so the picture fills it exactly at (left,
// top).
tk::Image& AddPicture(tk::Container& c, const std::string& name, int16_t index, float left, float top,
                      const tk::Picture& picture) {
    tk::Image& image = c.AddImage(name, index, {left, top, picture.Width(), picture.Height()});
    image.SetPicture(picture);
    return image;
}

// Creates a line with a colour and a width, the width defaulting to 1, and returns a pointer so
// the caller can store it in a control array.
tk::Line* AddLine(tk::Container& c, const char* name, int16_t index, float x1, float y1, float x2, float y2,
                  tk::Color color, int width = 1) {
    tk::Line& line = c.AddLine(name, index, x1, y1, x2, y2);
    line.SetBorderColor(color);
    line.SetBorderWidth(width);
    return &line;
}

// Every panel button is a graphical button in kButtonColor, starts disabled and takes the given
// place in its panel's tab order.
tk::CommandButton* AddPanelButton(tk::PictureBox& panel, const char* name, int16_t index, tk::Rect rect,
                                  const char* caption, int tabIndex) {
    tk::CommandButton& button = panel.AddButton(name, index, rect, caption);
    button.SetGraphical(kButtonColor);
    button.SetEnabled(false);
    button.SetTabIndex(tabIndex);
    return &button;
}

// Titles auto-size on one line, so the given width and height serve only as a starting size.
tk::Label* AddPanelTitle(tk::PictureBox& panel, const char* name, tk::Rect rect, const char* caption) {
    tk::Label& title = panel.AddLabel(name, -1, rect, caption);
    title.SetFont(kTitleFont);
    title.SetForeColor(tk::kGrayTextColor);
    title.SetBackColor(kPanelColor);
    title.SetWordWrap(false);
    title.SetAutoSize(true);
    return &title;
}

// Both search panels use the same rectangle at (120, 6240), 2535 wide, and differ only in height
// and visibility; both start disabled.
tk::PictureBox* AddSearchPanel(tk::Form& form, const char* name, float height, bool visible) {
    tk::PictureBox& panel = form.AddPictureBox(name, -1, {120, 6240, 2535, height});
    panel.SetBorder(true);
    panel.SetBackColor(kPanelColor);
    panel.SetVisible(visible);
    panel.SetEnabled(false);
    return &panel;
}

// Cells 1, 7, 13 and 19 carry a coordinate pair ahead of their number; every other cell shows its
// number alone.
std::string CellCaption(int k) {
    switch (k) {
        case 1:
            return "0,0 (1)";
        case 7:
            return "0,1 (7)";
        case 13:
            return "0,2 (13)";
        case 19:
            return "0,3 (19)";
        default:
            return std::to_string(k);
    }
}

// The search's picture of one orientation: its five squares shifted into their bounding box.
tk::Picture OrientationPictureOf(const SearchOrientation& shape) {
    // The reference square (0, 0) is always in the list, so minX and minY start at 0 and can only
    // fall. Example: squares (0, 0), (-1, 0), (0, 1), (0, 2), (-1, 2) give minX -1 and minY 0, and
    // shift to (1, 0), (0, 0), (1, 1), (1, 2), (0, 2).
    std::vector<std::pair<int, int>> cells{{0, 0}};
    for (int i = 1; i <= 4; ++i) cells.emplace_back(shape.CellDX[i], shape.CellDY[i]);
    int minX = 0, minY = 0;
    for (const auto& [x, y] : cells) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    for (auto& [x, y] : cells) {
        x -= minX;
        y -= minY;
    }
    return assets::OrientationPicture(cells);
}

}  // namespace

// The form has a fixed single border, is centred on the screen and shows the felt background over
// dark green.
Form2::Form2() : form(std::make_unique<tk::Form>("Form2")) {
    tk::Form& f = *form;
    f.SetCaption("Tolvane");
    f.SetClientSize(kClientWidth, kClientHeight);
    f.SetBorderStyle(tk::BorderStyle::FixedSingle, true, false);
    f.SetStartPosition(tk::StartPosition::CenterScreen);
    f.SetBackColor(kDarkGreen);
    f.SetBackground(assets::Felt());
    f.SetForeColor(kGreen);
    f.SetIcon(assets::Icon());

    // Lightweight controls, created back to front. Empty images are hit anywhere in their rectangle, so
    // the search pictures and the developer's picture holders lie beneath the pieces: a piece dropped
    // over one of them can still be picked up.

    // The trays: top tray edges and its six dividers.
    Line10[1] = AddLine(f, "Line10", 1, 120, 0, 11760, 0, tk::kBlack, 3);
    // Across this section Line10 indices 0 to 7, Line11 indices 0 to 7 and Line12 indices 0 to 30
    // are each used exactly once, in creation order rather than in index order.
    Line10[0] = AddLine(f, "Line10", 0, 120, 2085, 11780, 2085, kBrightGreen);
    Line10[2] = AddLine(f, "Line10", 2, 120, 2100, 11790, 2100, kMidGreen);
    Line10[5] = AddLine(f, "Line10", 5, 120, 2115, 11790, 2115, kGreen);
    Line12[28] = AddLine(f, "Line12", 28, 90, 0, 90, 2085, kGreen);
    Line12[27] = AddLine(f, "Line12", 27, 105, 0, 105, 2085, kDarkGreen);
    Line11[0] = &f.AddLine("Line11", 0, 120, 0, 120, 2085);  // the default line colour
    const float topDividers[6] = {1410, 3120, 5880, 7080, 8235, 9960};
    for (int i = 0; i < 6; ++i) {
        const float x = topDividers[i];
        Line12[i] = AddLine(f, "Line12", int16_t(i), x, 0, x, 2085, kBrightGreen);
        Line12[21 + i] = AddLine(f, "Line12", int16_t(21 + i), x + 15, 0, x + 15, 2085, kGreen);
        Line11[1 + i] = AddLine(f, "Line11", int16_t(1 + i), x + 30, 0, x + 30, 2070, kDarkGreen);
    }
    Line12[6] = AddLine(f, "Line12", 6, 11760, 0, 11760, 2085, kBrightGreen);
    Line11[7] = AddLine(f, "Line11", 7, 11775, 0, 11775, 2100, kMidGreen);
    // Bottom tray.
    Line10[4] = AddLine(f, "Line10", 4, 3000, 6240, 11820, 6240, tk::kBlack, 2);
    Line10[3] = AddLine(f, "Line10", 3, 3000, 7965, 11820, 7965, kBrightGreen);
    Line10[6] = AddLine(f, "Line10", 6, 3000, 7980, 11820, 7980, kMidGreen);
    Line10[7] = AddLine(f, "Line10", 7, 3000, 7995, 11820, 7995, kGreen);
    Line12[30] = AddLine(f, "Line12", 30, 2970, 6240, 2970, 7965, kGreen);
    Line12[29] = AddLine(f, "Line12", 29, 2985, 6240, 2985, 7965, kDarkGreen);
    Line12[7] = AddLine(f, "Line12", 7, 3000, 6240, 3000, 7965, tk::kBlack);
    const float bottomDividers[4] = {4650, 6330, 8010, 9690};
    // The bottom dividers use the same bevel; their green and dark lines take Line12 indices 13 +
    // 2j and 14 + 2j, so the divider j = 3 at 9690 uses indices 11, 19 and 20.
    for (int j = 0; j < 4; ++j) {
        const float x = bottomDividers[j];
        Line12[8 + j] = AddLine(f, "Line12", int16_t(8 + j), x, 6240, x, 7965, kBrightGreen);
        Line12[13 + 2 * j] = AddLine(f, "Line12", int16_t(13 + 2 * j), x + 15, 6240, x + 15, 7965, kGreen);
        Line12[14 + 2 * j] =
            AddLine(f, "Line12", int16_t(14 + 2 * j), x + 30, 6240, x + 30, 7965, kDarkGreen);
    }
    Line12[12] = AddLine(f, "Line12", 12, 11820, 6240, 11820, 7965, kBrightGreen);

    // Board-cell markers in the shape of the 6 x 10 board, numbered down the columns.
    constexpr int markerRows = Dimensions(k6x10).rows;
    // The column is (k - 1) divided by the 6 x 10 board's row count and the row is the remainder,
    // each step one kCellSize, so k = markerRows + 1 starts the second column at left 3480 +
    // kCellSize, top 2760. The markers are built visible here and hidden later by FormLoad.
    for (int k = 1; k <= kBoardSquares; ++k) {
        const float left = 3480.0f + float(assets::kCellSize * ((k - 1) / markerRows));
        const float top = 2760.0f + float(assets::kCellSize * ((k - 1) % markerRows));
        tk::Label& cell = f.AddLabel("Label13", int16_t(k), {left, top, assets::kCellSize, assets::kCellSize},
                                     CellCaption(k));
        cell.SetBorder(true);
        if (k == 17) {
            cell.SetBackColor(tk::Rgb(0, 255, 255));
            cell.SetForeColor(tk::kBlack);
        }
        Label13[k] = &cell;
    }

    // Frames of the four boards, at the places the board layout gives them; only the 6 x 10 frame shows.
    struct FrameDesign {
        std::array<tk::Image*, 4> Form2::*bars;
        const char* name;
        assets::BoardSize size;
        float left, top, bottom, right;
    };
    // Each frame has four bars: bars 0 and 1 share the top-left corner, bar 2 stands at (left,
    // bottom) and bar 3 at (right, top). The four numbers are those coordinates, not a rectangle.
    const FrameDesign frames[4] = {
        {&Form2::Image0, "Image0", assets::k6x10, 3285, 2505, 5655, 8355},
        {&Form2::Image15, "Image15", assets::k5x12, 2805, 2505, 5175, 8835},
        {&Form2::Image14, "Image14", assets::k4x15, 2085, 2505, 4695, 9555},
        {&Form2::Image16, "Image16", assets::k3x20, 885, 2505, 4215, 10755},
    };
    for (const FrameDesign& fd : frames) {
        // The member pointer reaches this form's own bar array for the frame, so the loop fills
        // Image0, Image15, Image14 and Image16 in turn.
        auto& bars = this->*fd.bars;
        const float lefts[4] = {fd.left, fd.left, fd.left, fd.right};
        const float tops[4] = {fd.top, fd.top, fd.bottom, fd.top};
        for (int m = 0; m < 4; ++m) {
            bars[m] = &AddPicture(f, fd.name, int16_t(m), lefts[m], tops[m], assets::FrameBar(fd.size, m));
            bars[m]->SetVisible(fd.size == assets::k6x10);
        }
    }

    // Solution-count plaques.
    Image18 = &f.AddImage("Image18", -1, {360, 2640, 2370, 3105});
    // Only Image18, the 6 x 10 plaque, starts visible, which matches the one frame that shows.
    Image19 = &f.AddImage("Image19", -1, {360, 2640, 1890, 3120});
    Image20 = &f.AddImage("Image20", -1, {150, 2640, 1905, 3120});
    Image21 = &f.AddImage("Image21", -1, {4440, 4680, 3120, 1470});
    Image18->SetPicture(assets::Plaque(assets::k6x10));
    Image19->SetPicture(assets::Plaque(assets::k5x12));
    Image20->SetPicture(assets::Plaque(assets::k4x15));
    Image21->SetPicture(assets::Plaque(assets::k3x20));
    Image19->SetVisible(false);
    Image20->SetVisible(false);
    Image21->SetVisible(false);

    // Tray numerals, where their pictures were drawn to stand.
    for (int k = 0; k < kPieces; ++k) {
        // The numeral places are given in pixels and converted to twips. Image17 is 0-based, so
        // index k shows the number of piece k + 1.
        const assets::NumberPlace& place = assets::kNumberPlaces[size_t(k)];
        Image17[k] = &AddPicture(f, "Image17", int16_t(k), float(place.left * tk::kTwipsPerPixel),
                                 float(place.top * tk::kTwipsPerPixel), assets::PieceNumber(k + 1));
    }

    // Holders of the example pictures and the picture viewers, empty.
    Image13 = &f.AddImage("Image13", -1, {120, 6240, 3015, 1695});
    Image13->SetStretch(true);
    Image1000 = &f.AddImage("Image1000", -1, {960, 6360, 375, 495});

    // The search's pictures of the pieces, empty.
    for (int p = 1; p <= kPieces; ++p) {
        // Six pictures go in each row: piece p takes column (p - 1) % 6 and row (p - 1) / 6, so
        // piece 8 stands at left 240, top 2880.
        const float left = 240.0f * float((p - 1) % 6);
        const float top = 2400.0f + 480.0f * float((p - 1) / 6);
        ImAutoS[p] = &f.AddImage("ImAutoS", int16_t(p), {left, top, 255, 495});
    }

    // The hand-play strips of the pieces, then their drag twins above them.
    FillImageList1(ImageList1);
    ImageList1.MaskColor = tk::Rgb(255, 255, 0);
    ImageList1.UseMaskColor = true;
    // Pass 0 creates the pieces, named Image<p>, and pass 1 their twins, named Image<100 + p>. The
    // twins are created later, so they lie above the pieces.
    for (int twin = 0; twin <= 1; ++twin) {
        for (int p = 1; p <= kPieces; ++p) {
            const std::string name = "Image" + std::to_string(twin ? 100 + p : p);
            auto& members = twin ? TwinImages[p] : PieceImages[p];
            for (int k = 0; k < kStripCount[p]; ++k) {
                // All of a piece's strips start stacked on one 135 x 375 rectangle at the piece's
                // place.
                tk::Rect rect{kPieceLeft[p], kPieceTop[p], 135, 375};
                if (p == kPieceU) {
                    // The U: a three-cell strip with single cells at its right-hand ends.
                    rect = {k == 0 ? 360.0f : 840.0f, k == 2 ? 1395.0f : 435.0f, twin ? 120.0f : 480.0f,
                            twin ? 360.0f : (k == 0 ? 1440.0f : 480.0f)};
                }
                tk::Image& strip = f.AddImage(name, int16_t(k), rect);
                // Only the U's own strips get a picture here, picture 1 for strip 0 and picture 68
                // for the others, and only when the list holds at least 68 pictures.
                if (p == kPieceU && !twin && ImageList1.Count() >= 68)
                    strip.SetPicture(ImageList1.ListImage(k == 0 ? 1 : 68));
                members.push_back(&strip);
            }
        }
    }

    // Windowed controls, above every picture.

    // The orientation pictures of the search, in a box that is never shown.
    PictureList = &f.AddPictureBox("PictureList", -1, {9000, 3960, 3015, 1815});
    PictureList->SetVisible(false);
    {
        // The fresh puzzle only supplies the shapes and is dropped at the end of the block.
        const Puzzle shapes = MakePuzzle();
        for (int p = 1; p <= kPieces; ++p) {
            for (int o = 1; o <= shapes.PieceState[p].NOrient; ++o) {
                const SearchOrientation& shape = shapes.PieceShape[p][o];
                // A shape whose ImgNum lies outside 1..kOrientations is skipped, and the first
                // shape with a given number wins, so a number shared by several orientations gets
                // one picture.
                if (shape.ImgNum < 1 || shape.ImgNum > kOrientations || ImAuto[shape.ImgNum]) continue;
                ImAuto[shape.ImgNum] =
                    &AddPicture(*PictureList, "ImAuto", shape.ImgNum, 0, 0, OrientationPictureOf(shape));
            }
        }
        // After this loop no ImAuto entry from 1 to kOrientations is null.
        for (int16_t n = 1; n <= kOrientations;
             ++n)  // any number the table leaves unused still exists, empty
            if (!ImAuto[n]) ImAuto[n] = &PictureList->AddImage("ImAuto", n, {0, 0, 480, 480});
    }

    // "Find Next Solution".
    Picture4 = AddSearchPanel(f, "Picture4", 1455, true);
    Label6 = AddPanelTitle(*Picture4, "Label6", {240, 120, 1875, 270}, "Find Next Solution");
    Command6 = AddPanelButton(*Picture4, "Command6", -1, {120, 480, 975, 495}, "Show Result Only", 0);
    Command2 = AddPanelButton(*Picture4, "Command2", -1, {1320, 480, 975, 495}, "Show Trials", 1);
    Command10[1] = AddPanelButton(*Picture4, "Command10", 1, {480, 1080, 1335, 255}, "Close", 2);

    // "Find All Solutions".
    Picture5 = AddSearchPanel(f, "Picture5", 1695, false);
    Label7 = AddPanelTitle(*Picture5, "Label7", {360, 0, 1800, 270}, "Find All Solutions");
    Command8 = AddPanelButton(*Picture5, "Command8", -1, {120, 360, 1095, 495}, "Show Final Number Only", 0);
    Command7 = AddPanelButton(*Picture5, "Command7", -1, {1320, 360, 1095, 495}, "Show Found Solutions", 1);
    // Command9 and Command10 are control arrays that span containers: Command10[0] and Command9[0]
    // sit in this panel, Command10[1] in Picture4 and Command9[1] in the progress panel.
    Command9[0] = AddPanelButton(*Picture5, "Command9", 0, {600, 960, 615, 255}, "Stop", 2);
    Command5 = AddPanelButton(*Picture5, "Command5", -1, {1320, 960, 615, 255}, "Clear", 3);
    Command10[0] = AddPanelButton(*Picture5, "Command10", 0, {600, 1260, 1335, 255}, "Close", 4);

    // The progress panel over the left part of the board: a raised frame, the message over an etched
    // rule, the elapsed seconds and a standard "Stop" button.
    Picture3 = &f.AddPictureBox("Picture3", -1, {2520, 2400, 3975, 1935});
    Picture3->SetBorder(false);
    Picture3->SetVisible(false);
    {
        tk::PictureBox& p3 = *Picture3;
        // Light lines along the top and left and grey lines along the right and bottom give the
        // frame its raised look. The etched rule is a grey line with a white one 15 twips above
        // it.
        Picture3Lines[1] = AddLine(p3, "Line1", -1, 0, 15, 3960, 15, tk::kWindowColor);
        Picture3Lines[2] = AddLine(p3, "Line2", -1, 15, 0, 15, 1920, tk::kWindowColor);
        Picture3Lines[3] = AddLine(p3, "Line3", -1, 0, 30, 3960, 30, tk::Rgb(224, 224, 224));
        Picture3Lines[4] = &p3.AddLine("Line4", -1, 3960, 0, 3960, 1920);
        Picture3Lines[5] = AddLine(p3, "Line5", -1, 3945, 0, 3945, 1920, kGrey);
        Picture3Lines[6] = &p3.AddLine("Line6", -1, 0, 1920, 3960, 1920);
        Picture3Lines[7] = AddLine(p3, "Line7", -1, 0, 1905, 3960, 1905, kGrey);
        Picture3Lines[8] = AddLine(p3, "Line8", -1, 240, 840, 3600, 840, kGrey);
        Picture3Lines[9] = AddLine(p3, "Line9", -1, 240, 825, 3600, 825, tk::kWhite);

        Label2 = &p3.AddLabel("Label2", -1, {360, 360, 3285, 225}, "Searching for solutions, please wait...");
        Label2->SetFont(kMessageFont);
        Label2->SetAutoSize(true);
        Label4 = &p3.AddLabel("Label4", -1, {600, 960, 945, 195}, "Elapsed time:");
        Label4->SetAlignment(tk::Alignment::Right);
        Label4->SetAutoSize(true);
        // Label3 starts empty and stands between Label4 and Label5, where the elapsed seconds go.
        Label3 = &p3.AddLabel("Label3", -1, {1740, 960, 360, 195}, "");
        Label5 = &p3.AddLabel("Label5", -1, {2280, 960, 600, 195}, "seconds");
        Label5->SetAutoSize(true);
        // A plain button, unlike the graphical Stop of the Find All panel.
        Command9[1] = &p3.AddButton("Command9", 1, {1440, 1440, 1095, 255}, "Stop");
    }

    // Developer aids, all hidden.
    Command1 = &f.AddButton("Command1", -1, {4080, 7200, 975, 375}, "Command1");
    Command3 = &f.AddButton("Command3", -1, {3000, 7200, 1095, 375}, "Remove Last");
    Command4 = &f.AddButton("Command4", -1, {3480, 6600, 975, 375}, "Show");
    Label1 = &f.AddLabel("Label1", -1, {1080, 240, 855, 375}, "Label1");
    Label1->SetBackColor(tk::Rgb(255, 0, 255));
    List1 = &f.AddListBox("List1", -1, {120, 5280, 975, 645});
    Picture2 = &f.AddPictureBox("Picture2", -1, {1560, 6360, 975, 495});
    Picture1 = &f.AddPictureBox("Picture1", -1, {10440, 240, 1215, 795});
    Picture1->SetFont(kSymbolFont);
    Picture1->SetScaleMode(tk::ScaleMode::Millimetres);
    for (tk::Control* c :
         std::initializer_list<tk::Control*>{Command1, Command3, Command4, Label1, List1, Picture2, Picture1})
        c->SetVisible(false);

    // The status bar along the bottom edge, shown by the search menus. Its panels are 300 twips wider
    // together than the bar, so the last one is cut at the right edge.
    StatusBar1 = &f.AddStatusBar("StatusBar1", {0, 8025, 11880, 255});
    StatusBar1->SetVisible(false);
    {
        constexpr int kLabelStyle = 0, kValueStyle = 1, kTimeLabelStyle = 2;
        const tk::StatusBar::Panel panels[11] = {
            {"Number of solutions:", 1530, 1015, kLabelStyle},
            {"0", 660, 660, kValueStyle},
            {"", 300, 300, kLabelStyle},
            {"Number of trials (Last time only):", 2325, 1040, kLabelStyle},
            {"0", 660, 660, kValueStyle},
            {"", 300, 300, kLabelStyle},
            {"Number of trials (Total):", 1725, 1440, kLabelStyle},
            {"0", 1000, 1000, kValueStyle},
            {"Elapsed time:", 1440, 1440, kTimeLabelStyle},
            {"0", 800, 800, kValueStyle},
            {"seconds", 1440, 1440, kLabelStyle},
        };
        for (const auto& panel : panels) StatusBar1->AddPanel(panel);
    }

    ImageList2.Add(assets::ExampleBoard(1));
    ImageList2.Add(assets::ExampleBoard(2));
    ImageList2.MaskColor = tk::Rgb(192, 192, 192);
    ImageList2.UseMaskColor = true;

    // The menu bar. The developer's menus stay in the bar, greyed, so nothing in them can be chosen.
    mnuFile = &f.AddMenu("mnuFile", "&File");
    mnuArranjo = &mnuFile->Add("mnuArranjo", "Arranjo");
    mnuExit = &mnuFile->Add("mnuExit", "E&xit");
    mnuView = &f.AddMenu("mnuView", "&View");
    mnuShowImgFromList1 = &mnuView->Add("mnuShowImgFromList1", "Show Image From List 1");
    mnuShowImgFromList2 = &mnuView->Add("mnuShowImgFromList2", "Show Image From List 2");
    mnuExamples = &f.AddMenu("mnuExamples", "&Examples");
    mnuEx1 = &mnuExamples->Add("mnuEx1", "Example1");
    mnuEx2 = &mnuExamples->Add("mnuEx2", "Example2");
    mnuWindow = &f.AddMenu("mnuWindow", "&Window");
    mnuForm2 = &mnuWindow->Add("mnuForm2", "Form2");
    mnuForm3 = &mnuWindow->Add("mnuForm3", "Form3");
    mnuBoard = &f.AddMenu("mnuBoard", "&Board");
    mnu6X10 = &mnuBoard->Add("mnu6X10", "&6 X 10");
    mnu5X12 = &mnuBoard->Add("mnu5X12", "&5 X 12");
    mnu4X15 = &mnuBoard->Add("mnu4X15", "&4 X 15");
    mnu3X20 = &mnuBoard->Add("mnu3X20", "&3 X 20");
    mnuHelp = &f.AddMenu("mnuHelp", "&Help");
    mnuComputeAssistance = &mnuHelp->Add("mnuComputeAssistance", "&Computer Assistance");
    mnuFindNextSolution = &mnuComputeAssistance->Add("mnuFindNextSolution", "Find &Next Solution");
    mnuFindAllSolutions = &mnuComputeAssistance->Add("mnuFindAllSolutions", "Find &All Solutions");
    mnuAbout = &mnuHelp->Add("mnuAbout", "&About...");
    // mnuArranjo is only an item of File, so Exit stays usable; the other three are whole menus,
    // and none of their items can be reached.
    for (tk::Menu* m : {mnuArranjo, mnuView, mnuExamples, mnuWindow}) m->SetEnabled(false);
}

Form2::~Form2() = default;

}  // namespace tolvane
