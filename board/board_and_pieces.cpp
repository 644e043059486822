#include "board/board_and_pieces.h"

namespace tolvane {

// size, frame, plaque; band colour, mark colour
// clang-format off
const BoardRow kBoard6x10{k6x10, &Form2::Image0, &Form2::Image18,
                          tk::Rgb(0, 0, 64), tk::Rgb(0, 255, 255)};
const BoardRow kBoard5x12{k5x12, &Form2::Image15, &Form2::Image19,
                          tk::Rgb(64, 64, 0), tk::Rgb(255, 128, 0)};
const BoardRow kBoard4x15{k4x15, &Form2::Image14, &Form2::Image20,
                          tk::Rgb(128, 0, 0), tk::Rgb(255, 128, 128)};
const BoardRow kBoard3x20{k3x20, &Form2::Image16, &Form2::Image21,
                          tk::Rgb(128, 0, 128), tk::Rgb(255, 0, 255)};
// clang-format on

StartPictures PicturesAtStart() {
    StartPictures pictures{{assets::Felt(), assets::Icon()}, {assets::Plaque(kBoard6x10.size)}};
    for (int m = 0; m < 4; ++m) pictures.inPlainMemory.push_back(assets::FrameBar(kBoard6x10.size, m));
    for (int n = 1; n <= kPieces; ++n) pictures.withQt.push_back(assets::PieceNumber(n));
    return pictures;
}

BoardAndPieces::BoardAndPieces() {
    form().Load = [this] { FormLoad(); };
}

BoardAndPieces::~BoardAndPieces() = default;

float BoardAndPieces::BoardLeft() const { return ui_.Label13[1]->Left(); }
float BoardAndPieces::BoardTop() const { return ui_.Label13[1]->Top(); }
// 16-bit products: at most 20 squares of 480 twips.
float BoardAndPieces::BoardWidth() const { return float(int16_t(kCellSize * (puzzle_.MaxCol + 1))); }
float BoardAndPieces::BoardHeight() const { return float(int16_t(kCellSize * (puzzle_.MaxRow + 1))); }

void BoardAndPieces::FormLoad() {
    // The 6 x 10 board, laid out.
    SelectBoard(kBoard6x10);
    LayOutBoard(kBoard6x10);
    // The pieces' display table; the pieces shown.
    BuildDisplayTable();
    // The cell markers are never seen: only the first one's place counts, as the board origin.
    for (int k = 1; k <= kBoardSquares; ++k) ui_.Label13[k]->SetVisible(false);
    PaintBoard(kBoard6x10);
    // The search tables, then every piece to its start place.
    InitPieceShapes(puzzle_);
    ArrangePieces();
}

void BoardAndPieces::SelectBoard(const BoardRow& board) { SelectBoardSize(puzzle_, board.size); }

void BoardAndPieces::LayOutBoard(const BoardRow& board) {
    const float w = float(kCellSize * Dimensions(board.size).columns);
    const float h = float(kCellSize * Dimensions(board.size).rows);
    ui_.Label13[1]->SetLeft((form().ScaleWidth() - w) / 2.0f);

    const float l = BoardLeft();
    const float t = BoardTop();
    auto& f = ui_.*board.frame;
    // Each bar stands one pixel off the board's edge; the top and bottom bars run across the corners.
    constexpr float pixel = tk::kTwipsPerPixel;
    f[0]->SetLeft(l - f[0]->Width() - pixel);
    f[1]->SetLeft(f[0]->Left());
    f[2]->SetLeft(f[0]->Left());
    f[3]->SetLeft(f[0]->Left() + w + f[0]->Width() + 2 * pixel);
    f[0]->SetTop(t - f[1]->Height() - pixel);
    f[1]->SetTop(f[0]->Top());
    f[2]->SetTop(f[0]->Top() + h + f[1]->Height() + 2 * pixel);
    f[3]->SetTop(f[0]->Top());
}

void BoardAndPieces::PaintBoard(const BoardRow& board) {
    tk::Form& f = form();
    const float l = BoardLeft();
    const float t = BoardTop();
    const float w = float(kCellSize * Dimensions(board.size).columns);
    const int rows = Dimensions(board.size).rows;

    // The band: lines half a square (16 pixels) thick. The 6 x 10 band covers the board exactly; the
    // others reach half a line beyond its top and bottom edges, into the gaps at the frame.
    constexpr int line = kCellSize / 2;
    f.SetDrawWidth(line / tk::kTwipsPerPixel);
    f.SetForeColor(board.bandColor);
    if (board.size == k6x10) {
        for (int k = 0; k < 2 * rows; ++k) {
            const float y = t + float(line / 2 + line * k);
            f.Line(l, y, l + w, y);
        }
    } else {
        for (int r = 0; r <= 2 * rows; ++r) {
            const float y = t + float(line * r);
            f.Line(l, y, l + w, y);
        }
    }

    // A "+" with an open centre at every inner grid point.
    f.SetDrawWidth(1);
    f.SetForeColor(board.markColor);
    for (int r = 0; r <= board.MaxRow() - 1; ++r) {
        for (int c = 0; c <= board.MaxCol() - 1; ++c) {
            const float x = l + float(kCellSize * (c + 1));
            const float y = t + float(kCellSize * (r + 1));
            f.Line(x - 140, y, x - 40, y);
            f.Line(x + 40, y, x + 140, y);
            f.Line(x, y - 140, x, y - 40);
            f.Line(x, y + 40, x, y + 140);
        }
    }
}

}  // namespace tolvane
