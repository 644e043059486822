// The lightweight controls (image, label, line), which their container paints and hit-tests.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/internal.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

// An image is hit where its picture is not transparent, or anywhere when it has none.
struct ImageImpl : ControlImpl {
    // The Image owns this impl through impl_, which its constructor sets, so the reference lasts
    // as long as the impl does.
    explicit ImageImpl(const Image& control) : ControlImpl(control), image(control) {}
    const Image& image;

    // An empty picture paints nothing, which leaves the container's background showing. Stretched,
    // the picture is scaled into the whole pixel rectangle. Otherwise it is drawn at its own size
    // from the top-left corner, and SetPicture and SetStretch keep the rectangle at that size.
    void Paint(QPainter& painter) const override {
        const QImage& picture = ImageOf(image.GetPicture());
        if (picture.isNull()) return;
        QRect rect = PixelRect(image);
        if (image.Stretch()) {
            painter.drawImage(rect, picture);
        } else {
            painter.drawImage(rect.topLeft(), picture);
        }
    }

    // The pixel is in container pixels. When stretched, the offset is mapped back into the picture
    // by integer scaling: a 10-pixel-wide picture stretched to 40 pixels maps offset 25 to
    // 25*10/40 = 6. When unstretched, offsets past the picture's edge fail valid() and miss.
    bool Hit(QPoint pixel) const override {
        QRect rect = PixelRect(image);
        if (!rect.contains(pixel)) return false;
        const QImage& picture = ImageOf(image.GetPicture());
        if (picture.isNull()) return true;
        QPoint at = pixel - rect.topLeft();
        if (image.Stretch()) {
            // Guards the divisions below against a zero width or height.
            if (rect.width() <= 0 || rect.height() <= 0) return false;
            at = QPoint(at.x() * picture.width() / rect.width(), at.y() * picture.height() / rect.height());
        }
        if (!picture.valid(at)) return false;
        // Only a fully transparent pixel (alpha 0) misses; any partial alpha counts as a hit.
        return qAlpha(picture.pixel(at)) != 0;
    }
};

// Painting, TextPlaces and Fit all use this, so the label is measured with exactly the room, flags
// and font it is drawn with. Text is always top-aligned, and Qt::TextShowMnemonic draws '&'
// markers as underlines.
TextPlace LabelText(const Label& label) {
    QRect room = PixelRect(label);
    // A border takes one pixel on each side, so a 100-pixel-wide label leaves 98 pixels of text
    // room.
    if (label.Border()) room.adjust(1, 1, -1, -1);
    int flags = Qt::AlignTop | Qt::TextShowMnemonic;
    flags |= label.GetAlignment() == Alignment::Right    ? Qt::AlignRight
             : label.GetAlignment() == Alignment::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    // Only an auto-sized label without word wrap stays on one line. Every other combination wraps
    // within the room, which matches Fit, since Fit widens the label only in that single-line
    // case.
    flags |= label.AutoSize() && !label.WordWrap() ? Qt::TextSingleLine : Qt::TextWordWrap;
    return {room, flags, ToQFont(label.GetFont()), ToQString(label.Caption()), ""};
}

struct LabelImpl : ControlImpl {
    explicit LabelImpl(const Label& control) : ControlImpl(control), label(control) {}
    const Label& label;

    // Clips to the label's rectangle first so that text overflowing a fixed-size label is cut at
    // its edge. The background is filled before the border and text so that both draw over it.
    void Paint(QPainter& painter) const override {
        QRect rect = PixelRect(label);
        painter.setClipRect(rect);
        painter.fillRect(rect, ToQColor(label.BackColor()));
        if (label.Border()) {
            painter.setPen(QColor(0, 0, 0));
            // Shrunk by one on the right and bottom because a one-pixel pen outline of the full
            // rect would land one pixel beyond those edges under QPainter's drawing rules.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        const TextPlace text = LabelText(label);
        painter.setFont(text.font);
        painter.setPen(ToQColor(label.ForeColor()));
        painter.drawText(text.room, text.flags, text.text);
    }

    std::vector<TextPlace> TextPlaces() const override { return {LabelText(label)}; }
};

// A line paints beyond its rectangle (its end pixels and its width) and is never hit.
struct LineImpl : ControlImpl {
    explicit LineImpl(const Line& control) : ControlImpl(control), line(control) {}
    const Line& line;

    // Endpoints are converted from twips to pixels with Px. The stroke is drawn between them, not
    // within the control's rectangle, which SetPoints keeps as their bounding box.
    void Paint(QPainter& painter) const override {
        DrawFlatLine(painter, ToQColor(line.BorderColor()), line.BorderWidth(),
                     QPoint(Px(line.X1()), Px(line.Y1())), QPoint(Px(line.X2()), Px(line.Y2())),
                     Stroke::FromCoordinates);
    }

    // Grows the endpoints' bounding box by the stroke width (at least 1) on every side, so a
    // repaint covers the end pixels and the width that Paint draws outside the control's
    // rectangle. For example, endpoints (10,5) and (2,5) with width 3 give x 2..10, y 5..5, grown
    // to x -1..13, y 2..8.
    QRect DirtyRect() const override {
        int reach = std::max(line.BorderWidth(), 1);  // the stroke lies within its width of the line
        return QRect(QPoint(Px(line.X1()), Px(line.Y1())), QPoint(Px(line.X2()), Px(line.Y2())))
            .normalized()
            .adjusted(-reach, -reach, reach, reach);
    }

    // Reports a miss at every point.
    bool Hit(QPoint) const override { return false; }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
Image::Image(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    impl_ = std::make_unique<ImageImpl>(*this);
}

// Without stretching, the control takes the picture's size in twips. An empty picture, or any
// picture while stretched, leaves the rectangle as it is. Changed() runs in every case.
void Image::SetPicture(const Picture& picture) {
    picture_ = picture;
    if (!stretch_ && !picture.IsEmpty()) {
        rect_.Width = picture.Width();
        rect_.Height = picture.Height();
    }
    Changed();
}

// Turning stretching off snaps the rectangle back to the picture's size. Turning it on keeps the
// current size, which Paint then fills with the scaled picture.
void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    if (!stretch_ && !picture_.IsEmpty()) {
        rect_.Width = picture_.Width();
        rect_.Height = picture_.Height();
    }
    Changed();
}

// ---------------------------------------------------------------------------------------------
Label::Label(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    impl_ = std::make_unique<LabelImpl>(*this);
}

// The setters that change what the text measures (caption, border, wrap, auto-size, font) refit
// before Changed(), so the new size is in place when the change is reported. Colours and alignment
// only repaint.
void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    Fit();
    Changed();
}
void Label::SetForeColor(Color color) {
    foreColor_ = color;
    Changed();
}
void Label::SetBackColor(Color color) {
    backColor_ = color;
    Changed();
}
void Label::SetBorder(bool single) {
    border_ = single;
    Fit();
    Changed();
}
void Label::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    Changed();
}
void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Fit();
    Changed();
}
void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Fit();
    Changed();
}
void Label::SetFont(const Font& font) {
    font_ = font;
    Fit();
    Changed();
}

// Sized to the text as it is drawn: one line wide, or as tall as the wrapped text when it wraps.
void Label::Fit() {
    // Without word wrap, the text is measured in a box far wider than any line, so it stays on one
    // line and both width and height follow it. With word wrap, it is measured within the current
    // room width (at least 1 pixel), and only the height changes.
    if (!autoSize_) return;
    const TextPlace text = LabelText(*this);
    const QFontMetrics metrics(text.font);
    const int frame = border_ ? 2 : 0;
    const int width = wordWrap_ ? std::max(text.room.width(), 1) : 100000;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), text.flags, text.text);
    // The border's two pixels (one per side) are added back before converting to twips: text 50
    // pixels wide with a border gives (50 + 2) * kTwipsPerPixel.
    if (!wordWrap_) rect_.Width = float((bounds.width() + frame) * kTwipsPerPixel);
    rect_.Height = float((bounds.height() + frame) * kTwipsPerPixel);
}

// ---------------------------------------------------------------------------------------------
Line::Line(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    impl_ = std::make_unique<LineImpl>(*this);
}

void Line::SetPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The rectangle is the endpoints' bounding box whatever their order: points (300, 0) and (100,
    // 200) give left 100, top 0, width 200 and height 200.
    rect_ = {std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
    Changed();
}
void Line::SetBorderColor(Color color) {
    color_ = color;
    Changed();
}
void Line::SetBorderWidth(int pixels) {
    // Zero and negative widths are held at 1.
    width_ = std::max(pixels, 1);
    Changed();
}

}  // namespace tk
