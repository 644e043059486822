#include "handplay/hand_play.h"

#include <utility>

#include "toolkit/numbers.h"

namespace tolvane {

namespace {

constexpr float kHalfCell = kCellSize / 2;

// One axis of the snap: coord is the event's coordinate, d the corner's distance from the board
// origin. The fraction of a square past the grid line at or before the corner decides the way.
float SnapAxis(float coord, float d) {
    const float q = d / float(kCellSize);
    const float f = q - float(tk::FloorInt16(q));
    // Worked out exactly in double, stored once in single precision.
    const double snapped = f < 0.5f ? double(coord) - double(kCellSize) * double(f)
                                    : double(coord) + double(kCellSize) * (1.0 - double(f));
    return float(snapped);
}

}  // namespace

HandPlay::HandPlay(BoardAndPieces& board, std::function<void()> clear)
    : board_(board), clear_(std::move(clear)) {
    Form2& ui = board_.ui();
    for (int16_t p = 1; p <= kPieces; ++p) {
        for (tk::Image* img : ui.PieceImages[p]) {
            wiring_.Set(img->MouseDown, [this, p, img](int16_t button, int16_t shift, float x, float y) {
                MouseDown(p, img->Index(), button, shift, x, y);
            });
            wiring_.Set(img->MouseMove, [this, p, img](int16_t button, int16_t shift, float x, float y) {
                MouseMove(p, img->Index(), button, shift, x, y);
            });
            wiring_.Set(img->MouseUp, [this, p, img](int16_t button, int16_t shift, float x, float y) {
                MouseUp(p, img->Index(), button, shift, x, y);
            });
        }
        for (tk::Image* img : ui.TwinImages[p]) {
            wiring_.Set(img->MouseDown, [this, p](int16_t, int16_t, float, float) { TwinReached(p); });
            wiring_.Set(img->MouseMove, [this, p](int16_t, int16_t, float, float) { TwinReached(p); });
        }
    }
    for (tk::Image* img : ui.TwinImages[kPieceU])
        wiring_.Set(img->Click, [this, img] { Image101_Click(img->Index()); });
    // Every piece back home, its twin hidden and the drag offset zeroed: the press is over.
    wiring_.Set(board_.PiecesArranged, [this] {
        heldButton_ = 0;
        heldPiece_ = 0;
    });
}

tk::Color HandPlay::MarkColor(int16_t piece) {
    static constexpr tk::Color kColors[kPieces + 1] = {
        tk::kBlack,              // unused
        tk::Rgb(0, 255, 0),      // U green
        tk::Rgb(255, 0, 255),    // X magenta
        tk::Rgb(0, 255, 255),    // I cyan
        tk::Rgb(255, 255, 0),    // L yellow
        tk::kWhite,              // N white
        tk::Rgb(255, 128, 0),    // F orange
        tk::Rgb(0, 64, 0),       // W dark green
        tk::Rgb(128, 128, 255),  // T light blue
        tk::Rgb(255, 128, 255),  // Z pink
        tk::Rgb(0, 0, 255),      // V blue
        tk::Rgb(255, 0, 0),      // P red
        tk::kBlack,              // Y black
    };
    return IsPiece(piece) ? kColors[piece] : tk::kBlack;
}

void HandPlay::FitGrid(float x, float y) {
    const float left = board_.BoardLeft();
    const float top = board_.BoardTop();
    const float nx = board_.GrabX() + x;
    const float ny = board_.GrabY() + y;
    const float dx = nx - left;
    const float dy = ny - top;
    const bool inside = left - kHalfCell <= nx && nx <= left + board_.BoardWidth() &&  //
                        top - kHalfCell <= ny && ny <= top + board_.BoardHeight();
    if (!inside) {
        GridX = x;
        GridY = y;
        return;
    }
    GridX = SnapAxis(x, dx);
    GridY = SnapAxis(y, dy);
}

bool HandPlay::WithinReach(const PieceOrientation& rec, int32_t left, int32_t top) const {
    const float cell = kCellSize;
    double inside = 0;
    for (int k = 0; k <= 4; ++k) {
        const float x = float(left) + cell * float(k == 0 ? 0 : rec.CellDX[k]);
        const float y = float(top) + cell * float(k == 0 ? 0 : rec.CellDY[k]);
        inside += board_.form().UncoveredArea({x, y, cell, cell});
    }
    return 2 * inside >= 5.0 * cell * cell;
}

void HandPlay::MouseDown(int16_t piece, int16_t index, int16_t button, int16_t, float x, float y) {
    if (!IsPiece(piece) || board_.Orientation(piece) < 1) return;
    if (heldButton_ != 0) {
        // Another button of a press being served: a chord, ignored.
        if (heldPiece_ == piece && button != heldButton_) return;
        // The release of the earlier press never came. Finishing it may move the pressed strip, and
        // X and Y were measured from where it stood: keep them on the same point of the window.
        const auto& strips = board_.ui().PieceImages[piece];
        const tk::Image* pressed =
            index >= 0 && size_t(index) < strips.size() ? strips[size_t(index)] : nullptr;
        const float left = pressed ? pressed->Left() : 0, top = pressed ? pressed->Top() : 0;
        FinishStalePress();
        if (pressed) {
            x -= pressed->Left() - left;
            y -= pressed->Top() - top;
        }
    }
    heldButton_ = button;
    heldPiece_ = piece;

    clear_();

    if (button == tk::kLeftButton) {
        board_.LiftPiece(piece, x, y);
    } else if (button == tk::kRightButton && piece != kPieceX) {
        board_.UnmarkPiece(piece);  // in the orientation it was marked in
        board_.TurnToNext(piece);
    }
    board_.UnmarkPiece(piece);
}

void HandPlay::MouseMove(int16_t piece, int16_t, int16_t button, int16_t, float x, float y) {
    // While a press is served its button is down and every move goes to its piece: a move elsewhere,
    // or without that button, shows that its release never came.
    if (heldButton_ != 0 && (heldPiece_ != piece || (button & heldButton_) == 0)) {
        FinishStalePress();
        return;
    }
    // Only the left button alone drags, and only a piece that a left press lifted.
    if (button != tk::kLeftButton || heldButton_ != tk::kLeftButton || heldPiece_ != piece) return;
    board_.DragTwin(piece, x, y);
}

void HandPlay::MouseUp(int16_t piece, int16_t, int16_t button, int16_t, float x, float y) {
    if (heldButton_ == 0 || heldPiece_ != piece || button != heldButton_) return;
    heldButton_ = 0;
    heldPiece_ = 0;
    Release(piece, button, x, y);
}

void HandPlay::Release(int16_t piece, int16_t button, float x, float y) {
    if (button == tk::kLeftButton) {
        FitGrid(x, y);
        if (WithinReach(board_.Shown(piece), board_.LandingLeft(GridX), board_.LandingTop(GridY))) {
            board_.LandPiece(piece, GridX, GridY);
        } else {
            board_.ReturnPiece(piece);
        }
    }
    // A search may have started while the button was held (from the keyboard): its pieces go, and a
    // run of it ends, before the piece is marked, so that the hand's entries stay beneath the search's.
    // After a press's own Clear nothing is left to take back, and this changes nothing.
    clear_();
    board_.MarkPiece(piece, MarkColor(piece));
}

void HandPlay::FinishStalePress() {
    const int16_t p = heldPiece_;
    const int16_t button = heldButton_;
    heldButton_ = 0;
    heldPiece_ = 0;
    float x = 0, y = 0;
    if (button == tk::kLeftButton) {
        // Released where the twin stands, in the frame of the drag.
        const PieceOrientation& twin = board_.ShownTwin(p);
        x = float(double(twin.Left) - double(board_.GrabX()));
        y = float(double(twin.Top) - double(board_.GrabY()));
    }
    Release(p, button, x, y);
}

void HandPlay::TwinReached(int16_t piece) {
    if (heldButton_ != 0 && heldPiece_ == piece) FinishStalePress();
}

void HandPlay::Image101_Click(int16_t index) {
    const auto& twins = board_.ui().TwinImages[kPieceU];
    if (index < 0 || size_t(index) >= twins.size() || !twins[size_t(index)]) return;
    twins[size_t(index)]->SetVisible(false);
}

}  // namespace tolvane
