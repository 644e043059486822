// Picture boxes: a bordered panel whose canvas holds child controls and keeps the text printed on it.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/internal.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

class BoxWidget : public QWidget {
public:
    // WA_NoMousePropagation stops mouse events that reach the box from passing up to its parent
    // widget.
    explicit BoxWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoMousePropagation); }
    bool border = true;
    // The frame is two pixels deep per side because paintEvent draws two nested one-pixel edges.
    int Frame() const { return border ? 2 : 0; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!border) return;
        QPainter painter(this);
        // The outer ring is drawn in shadow and highlight, then the ring one pixel in, in dark
        // shadow and light.
        DrawEdge(painter, rect(), kButtonShadowColor, kButtonHighlightColor);
        DrawEdge(painter, rect().adjusted(1, 1, -1, -1), kButtonDarkShadowColor, kButtonLightColor);
    }
};

struct BoxImpl : ControlImpl {
    explicit BoxImpl(PictureBox& control) : ControlImpl(control), box(control) {}
    PictureBox& box;
    // The picture box is itself the container for its child controls.
    Container* Contents() const override { return &box; }
};

// The canvas fills the box inside its border; the persistent drawing follows its size.
void LayOutBox(PictureBox& box) {
    auto* widget = static_cast<BoxWidget*>(box.impl()->widget.data());
    auto* impl = box.containerImpl();
    // Returns early until both the box widget and the canvas exist.
    if (!widget || !impl->canvas) return;
    int frame = widget->Frame();
    // A bordered 100x80 box gives a 96x76 canvas, and the printed layer is resized to match.
    QRect inner = widget->rect().adjusted(frame, frame, -frame, -frame);
    impl->canvas->setGeometry(inner);
    impl->ResizeLayer(inner.width(), inner.height());
    widget->update();
}

}  // namespace

PictureBox::PictureBox(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    impl_ = std::make_unique<BoxImpl>(*this);
    // The box takes its form from the parent container. The canvas is a child of the box widget,
    // which sits on the parent's canvas, and it must exist before LayOutBox, which returns early
    // without it.
    cimpl_->asBox = this;
    cimpl_->form = parent.containerImpl()->form;
    cimpl_->back = ToQColor(backColor_);
    auto* box = new BoxWidget(parent.containerImpl()->canvas);
    cimpl_->canvas = new Canvas(cimpl_.get(), box);
    Attach(*this, box);
    LayOutBox(*this);
}

// Any geometry change re-lays out the canvas and layer at the new size.
void PictureBox::Changed() {
    Control::Changed();
    LayOutBox(*this);
}

void PictureBox::SetBackColor(Color color) {
    backColor_ = color;
    cimpl_->back = ToQColor(color);
    // Only the canvas repaints; the printed layer keeps its contents.
    if (cimpl_->canvas) cimpl_->canvas->update();
}

void PictureBox::SetBorder(bool single) {
    // Switching the border changes the frame depth, so LayOutBox moves and resizes the canvas.
    if (auto* widget = static_cast<BoxWidget*>(impl_->widget.data())) widget->border = single;
    LayOutBox(*this);
}

// Font and scale mode only affect later Print calls; neither one repaints.
void PictureBox::SetFont(const Font& font) { font_ = font; }
void PictureBox::SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }

namespace {
// Millimetres convert at 1440/25.4 twips each. Any other mode treats the print position as twips.
double TwipsPerUnit(ScaleMode mode) { return mode == ScaleMode::Millimetres ? 1440.0 / 25.4 : 1.0; }
}  // namespace

void PictureBox::Print(const std::string& text) {
    double unit = TwipsPerUnit(scaleMode_);
    // The print position is converted from the box's units to twips, then to pixels.
    QPoint at(Px(currentX_ * unit), Px(currentY_ * unit));
    QFont font = ToQFont(font_);
    QFontMetrics metrics(font);
    QImage& layer = cimpl_->layer;
    // With no layer nothing is drawn, but the position still moves down a line.
    if (!layer.isNull()) {
        QPainter painter(&layer);
        painter.setFont(font);
        QColor color = ToQColor(foreColor_);
        painter.setPen(color);
        QString qtext = ToQString(text);
        if (IsSymbolFont(font_)) {
            // The symbol face is not installed; its one character in use, the square mark, is drawn
            // by hand as a small filled square (about 2 mm at 8.25 pt), the rest in the stand-in face.
            int side = std::max(1, int(std::floor(2.0 * 96.0 / 25.4 * font_.Size / 8.25)));
            int x = at.x();
            for (QChar ch : qtext) {
                if (ch.unicode() == kSquareMarkCharacter) {
                    painter.fillRect(QRect(x, at.y(), side, side), color);
                    x += side + 1;
                } else {
                    // drawText takes a baseline, so the ascent is added to put the top of the text
                    // at the print position.
                    painter.drawText(QPoint(x, at.y() + metrics.ascent()), QString(ch));
                    x += metrics.horizontalAdvance(ch);
                }
            }
        } else {
            painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), qtext);
        }
    }
    // Each Print ends its line: X returns to 0, and Y moves down one font line height, converted
    // from pixels back into the box's units.
    currentX_ = 0;
    currentY_ = float(currentY_ + metrics.height() * kTwipsPerPixel / unit);
    if (cimpl_->canvas) cimpl_->canvas->update();
}

void PictureBox::Cls() {
    // Clears the printed layer to transparent, leaving the background colour and children, and
    // returns the print position to the top left.
    cimpl_->layer.fill(Qt::transparent);
    currentX_ = 0;
    currentY_ = 0;
    if (cimpl_->canvas) cimpl_->canvas->update();
}

Picture PictureBox::Snapshot() const {
    // A box without a widget gives the empty picture. Otherwise the result is the widget as
    // currently rendered, border and children included.
    if (!impl_->widget) return Picture();
    return PictureFromImage(impl_->widget->grab().toImage());
}

}  // namespace tk
