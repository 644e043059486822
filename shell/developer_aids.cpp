/*
 * Wires hidden developer controls on the main window to handlers that read the board's puzzle
 * state or draw on its controls. The orientation browser keeps its place in two public counters
 * between clicks. Remove Last undoes one search step while redrawing through a picture observer.
 * The table dump lists TabAuto in List1, and the Arranjo menu writes the stored positions through
 * ReplaceFile. The two picture viewers parse an input box with PictureNumber and check the number
 * against the list's count before showing anything.
 */
#include "shell/developer_aids.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "core/engine.h"
#include "search/panels.h"
#include "shell/replace_file.h"
#include "toolkit/numbers.h"

namespace tolvane {

namespace {

// Any nonzero flag gives "True".
std::string TrueFalse(Flag flag) { return flag != 0 ? "True" : "False"; }

// The answer of a picture viewer as a picture number: a number alone (blanks around it allowed),
// rounded halves to even; nothing for any other text or a number beyond the 16-bit range.
bool PictureNumber(const std::string& answer, int16_t& number) {
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = answer.find_first_not_of(kBlanks);
    if (first == std::string::npos) return false;
    // text is never empty: first found a non-blank, so find_last_not_of finds one at or after it.
    std::string_view text(answer.data() + first, answer.find_last_not_of(kBlanks) - first + 1);
    if (text.front() == '+') text.remove_prefix(1);  // from_chars reads no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // isfinite turns away "inf" and "nan", which from_chars accepts; for example, " +12.5 " parses
    // to 12.5, and halves round to even, so it gives 12.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    try {
        number = tk::ToInt16(value);
    } catch (const std::overflow_error&) {
        return false;
    }
    return true;
}

}  // namespace

DeveloperAids::DeveloperAids(BoardAndPieces& board) : board_(board) {
    Form2& ui = board_.ui();
    wiring_.Set(ui.Command1->Click, [this] { Command1_Click(); });
    wiring_.Set(ui.Command3->Click, [this] { Command3_Click(); });
    wiring_.Set(ui.Command4->Click, [this] { Command4_Click(); });
    wiring_.Set(ui.Picture1->Click, [this] { Picture1_Click(); });
    wiring_.Set(ui.mnuArranjo->Click, [this] { mnuArranjo_Click(); });
    wiring_.Set(ui.mnuEx1->Click, [this] { mnuEx1_Click(); });
    wiring_.Set(ui.mnuEx2->Click, [this] { mnuEx2_Click(); });
    wiring_.Set(ui.Image13->Click, [this] { Image13_Click(); });
    wiring_.Set(ui.mnuShowImgFromList1->Click, [this] { mnuShowImgFromList1_Click(); });
    wiring_.Set(ui.mnuShowImgFromList2->Click, [this] { mnuShowImgFromList2_Click(); });
    wiring_.Set(ui.Image1000->Click, [this] { Image1000_Click(); });
}

void DeveloperAids::Command1_Click() {
    Form2& ui = board_.ui();
    Puzzle& puzzle = board_.puzzle();
    ui.Picture2->Cls();
    // On the first click the counters go from (0,0) to (1,1), so the first shape shown is piece 1,
    // orientation 1.
    if (BrowsePiece == 0) BrowsePiece = 1;
    BrowseOrient = int16_t(BrowseOrient + 1);
    // Past a piece's last orientation, the browser moves to the next piece's first: with NOrient
    // 2, orientation 3 becomes (next piece, 1); past kPieces it wraps to piece 1.
    if (BrowseOrient > puzzle.PieceState[BrowsePiece].NOrient) {
        BrowseOrient = 1;
        BrowsePiece = int16_t(BrowsePiece + 1);
    }
    if (BrowsePiece > kPieces) BrowsePiece = 1;
    ui.Picture2->Print("(" + tk::PrintedNumber(BrowsePiece) + "," + tk::PrintedNumber(BrowseOrient) + ")");

    const SearchOrientation& shape = puzzle.PieceShape[BrowsePiece][BrowseOrient];
    tk::PictureBox& view = *ui.Picture1;
    view.Cls();
    view.SetCurrentX(0);
    view.SetCurrentY(4);
    // The shape's reference square is printed at (0,4), and each of its four other squares at
    // twice its offsets, with 4 added to Y.
    view.Print(tk::kSquareMark);
    for (int k = 1; k <= 4; ++k) {
        view.SetCurrentX(float(2 * shape.CellDX[k]));
        view.SetCurrentY(float(2 * shape.CellDY[k] + 4));
        view.Print(tk::kSquareMark);
    }

    tk::Image& picture = *ui.ImAutoS[1];
    // The product is cut to int16 before it becomes float, so the picture sits on whole units from
    // the board's corner.
    picture.SetLeft(board_.BoardLeft() + float(int16_t(kCellSize * shape.MinDX)));
    picture.SetTop(board_.BoardTop() + float(int16_t(kCellSize * (shape.MinDY + 2))));
    picture.SetPicture(ui.ImAuto[shape.ImgNum]->GetPicture());
}

void DeveloperAids::Command3_Click() {
    // The observer exists only during this call and lets RemoveLast redraw the pictures on the
    // board.
    const SearchObserver pictures = SearchPictureObserver(board_);
    RemoveLast(board_.puzzle(), &pictures);
}

void DeveloperAids::Command4_Click() {
    tk::ListBox& list = *board_.ui().List1;
    const PlacementTable& tab = board_.puzzle().TabAuto;
    // Cleared first, so each click shows only the current table: one Last line, then seven lines
    // for each piece.
    list.Clear();
    list.SetVisible(true);
    list.AddItem("TabAuto.Last=" + tk::NumberText(int64_t(tab.Last)));
    for (int n = 1; n <= kPieces; ++n) {
        list.AddItem("N=" + tk::NumberText(int64_t(n)));
        list.AddItem("TabAuto.Auto(N)=" + TrueFalse(tab.Auto[n]));
        list.AddItem("TabAuto.PN(N)=" + tk::NumberText(int64_t(tab.PN[n])));
        list.AddItem("TabAuto.PPos(N)=" + tk::NumberText(int64_t(tab.PPos[n])));
        list.AddItem("TabAuto.Xi(N)=" + tk::NumberText(int64_t(tab.Xi[n])));
        list.AddItem("TabAuto.Yi(N)=" + tk::NumberText(int64_t(tab.Yi[n])));
        list.AddItem("TabAuto.JaTest(N)=" + tk::NumberText(int64_t(tab.JaTest[n])));
    }
}

void DeveloperAids::Picture1_Click() { board_.ui().Picture1->Cls(); }

std::string DeveloperAids::ArranjoPath() {
    const std::string folder = tk::App::Path();
    return folder.empty() ? std::string() : folder + "/Arranjo.txt";
}

void DeveloperAids::mnuArranjo_Click() {
    std::string text;
    for (int i = 1; i <= kPieces; ++i) {
        // Only orientation 1 of each piece is written, with "\r\n" line endings.
        const PieceOrientation& rec = board_.Record(int16_t(i), 1);
        const std::string piece = tk::NumberText(int64_t(i));
        text += "Pedra(" + piece + ",1).Left: " + tk::NumberText(int64_t(rec.Left)) + "\r\n";
        text += "Pedra(" + piece + ",1).Top:  " + tk::NumberText(int64_t(rec.Top)) + "\r\n";
        text += "\r\n";
    }
    const std::string path = ArranjoPath();
    // With no folder, only the message appears; nothing is written.
    if (path.empty()) {
        tk::App::MsgBox(kArranjoNoFolder);
        return;
    }
    ReplaceFile(path, text);  // a file that cannot be written is left as it was
}

void DeveloperAids::ShowExample(int picture) {
    tk::Image& image = *board_.ui().Image13;
    // Example 1 and 2 come from ImageList2; clicking Image13 hides it again.
    image.SetPicture(board_.ui().ImageList2.ListImage(picture));
    image.SetVisible(true);
}

void DeveloperAids::mnuEx1_Click() { ShowExample(1); }
void DeveloperAids::mnuEx2_Click() { ShowExample(2); }
void DeveloperAids::Image13_Click() { board_.ui().Image13->SetVisible(false); }

void DeveloperAids::ShowFromList(const tk::ImageList& list) {
    const std::string answer = tk::App::InputBox("Enter image number", "Show Image");
    int16_t n = 0;
    // Empty, non-numeric or out-of-range answers, such as 0 or Count()+1, leave Image1000 as it
    // was.
    if (!PictureNumber(answer, n) || n < 1 || n > list.Count()) return;  // names no picture
    tk::Image& image = *board_.ui().Image1000;
    image.SetPicture(list.ListImage(n));
    image.SetVisible(true);
}

void DeveloperAids::mnuShowImgFromList1_Click() { ShowFromList(board_.ui().ImageList1); }
void DeveloperAids::mnuShowImgFromList2_Click() { ShowFromList(board_.ui().ImageList2); }
void DeveloperAids::Image1000_Click() { board_.ui().Image1000->SetVisible(false); }

}  // namespace tolvane
