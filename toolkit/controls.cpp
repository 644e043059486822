// The controls: lightweight ones (image, label, line) painted by their container, windowed ones
// (picture box, command button, list box, status bar) on Qt widgets.
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "toolkit/internal.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

// Both edges are converted to pixels and subtracted, instead of converting the width, so two
// rectangles that meet in twips also meet in pixels, with no gap or overlap.
QRect PixelRectOf(const Rect& rect) {
    int left = Px(rect.Left), top = Px(rect.Top);
    return QRect(left, top, Px(rect.Left + rect.Width) - left, Px(rect.Top + rect.Height) - top);
}

}  // namespace

// A line with flat ends. Level and upright lines cover exactly the pixels from the first point up
// to (not including) the second, in a band of the given width: centred on the line (the extra pixel
// of an even width above or left of it), or beginning at the line's own pixels.
void DrawFlatLine(QPainter& painter, const QColor& color, int width, QPoint from, QPoint to, Stroke stroke) {
    // A width below 1 is drawn as 1.
    width = std::max(width, 1);
    // Example: a centred width of 4 gives 2 pixels above the line, the line's own row and 1 below;
    // a width of 3 gives 1 on each side.
    const int before = stroke == Stroke::Centred ? width / 2 : 0;  // pixels above or left of the line
    if (from.y() == to.y()) {
        int x1 = std::min(from.x(), to.x()), x2 = std::max(from.x(), to.x());
        // The endpoints are ordered so the width is never negative; fillRect covers x1 up to x2 -
        // 1, so the second point's pixel is left out.
        painter.fillRect(QRect(x1, from.y() - before, x2 - x1, width), color);
    } else if (from.x() == to.x()) {
        int y1 = std::min(from.y(), to.y()), y2 = std::max(from.y(), to.y());
        painter.fillRect(QRect(from.x() - before, y1, width, y2 - y1), color);
    } else {
        // Diagonal lines use a flat-capped pen without antialiasing; the painter keeps this hint
        // and pen after the call.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        // The half-pixel shift puts the pen's middle on pixel centres instead of pixel corners.
        QPointF shift(0.5, 0.5);
        if (stroke == Stroke::FromCoordinates) {  // the pen's middle moves below or right of the line
            // For a mostly level line the band grows downward, for a mostly upright one to the
            // right. Example: width 5 shifts the middle by 2, so the pen covers the line's own row
            // and the 4 below it.
            const bool level = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
            (level ? shift.ry() : shift.rx()) += (width - 1) / 2.0;
        }
        painter.drawLine(QPointF(from) + shift, QPointF(to) + shift);
    }
}

// Measuring in Fit, painting and TextPlaces all use this one layout, so a label's size and its
// drawn text agree.
TextPlace LabelText(const Label& label) {
    QRect room = PixelRectOf({label.Left(), label.Top(), label.Width(), label.Height()});
    // A border takes one pixel on each side.
    if (label.Border()) room.adjust(1, 1, -1, -1);
    int flags = Qt::AlignTop | Qt::TextShowMnemonic;
    flags |= label.GetAlignment() == Alignment::Right    ? Qt::AlignRight
             : label.GetAlignment() == Alignment::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    // Only an autosized label without wrapping stays on one line; every other label wraps within
    // its width.
    flags |= label.AutoSize() && !label.WordWrap() ? Qt::TextSingleLine : Qt::TextWordWrap;
    return {room, flags, ToQFont(label.GetFont()), ToQString(label.Caption())};
}

namespace {

// The caption wraps inside the face, as the layouts' two-line captions need, and keeps clear of the
// sides of the focus mark (drawn 2 pixels inside the edge); above and below it may reach the mark,
// since a button of 17 pixels needs its whole height for one line.
constexpr int kButtonTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
// Example: a face of 75 × 23 pixels leaves 69 × 19 for the caption.
QRect ButtonTextRoom(const QRect& face) { return face.adjusted(3, 2, -3, -2); }

// Panel i of a status bar of the given height, in the bar's pixels; the last one may reach past the
// bar's right edge, which cuts it.
QRect PanelBox(const StatusBar& bar, int i, int height) {
    // Panels are numbered from 1. Panel i starts after the widths of panels 1 to i - 1 are summed
    // in the bar's units and converted only once, so neighbouring panels meet exactly. PanelWidth
    // throws for an index outside 1 to PanelCount.
    float left = 0;
    for (int k = 1; k < i; ++k) left += bar.PanelWidth(k);
    return QRect(Px(left), 0, Px(left + bar.PanelWidth(i)) - Px(left), height);
}
// One pixel is left above and below the frame, and two at the right, to separate it from the next
// panel.
QRect PanelSunken(const QRect& box) { return box.adjusted(0, 1, -2, -1); }
// The text sits 3 pixels in from the frame's left, 2 from its right and 1 from its top and bottom.
QRect PanelTextRoom(const QRect& box) { return PanelSunken(box).adjusted(3, 1, -2, -1); }
constexpr int kPanelTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

}  // namespace

// Draws one lightweight control with the container's painter, chosen by its kind; controls of any
// other kind draw nothing.
void PaintLightweight(QPainter& painter, Control& control) {
    QRect rect = PixelRectOf({control.Left(), control.Top(), control.Width(), control.Height()});
    if (auto* image = dynamic_cast<Image*>(&control)) {
        const QImage& picture = ImageOf(image->GetPicture());
        // A control with no picture draws nothing, so whatever lies behind it shows through.
        if (picture.isNull()) return;
        // A stretched picture fills the control; otherwise it is drawn at its own size from the
        // top left, and SetPicture keeps the control at that size.
        if (image->Stretch()) {
            painter.drawImage(rect, picture);
        } else {
            painter.drawImage(rect.topLeft(), picture);
        }
    } else if (auto* label = dynamic_cast<Label*>(&control)) {
        // The clip keeps the caption inside the label, and it stays on the painter after the label
        // is drawn.
        painter.setClipRect(rect);
        if (!label->Transparent()) painter.fillRect(rect, ToQColor(label->BackColor()));
        if (label->Border()) {
            painter.setPen(QColor(0, 0, 0));
            // The rectangle is shrunk by one pixel so that the outline's right and bottom lines
            // fall on the label's last pixels rather than one pixel past them.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        const TextPlace text = LabelText(*label);
        painter.setFont(text.font);
        painter.setPen(ToQColor(label->ForeColor()));
        painter.drawText(text.room, text.flags, text.text);
    } else if (auto* line = dynamic_cast<Line*>(&control)) {
        // A line is placed by its endpoints, not by its bounding rect, and its band starts on the
        // line's own pixels.
        DrawFlatLine(painter, ToQColor(line->BorderColor()), line->BorderWidth(),
                     QPoint(Px(line->X1()), Px(line->Y1())), QPoint(Px(line->X2()), Px(line->Y2())),
                     Stroke::FromCoordinates);
    }
}

// ---------------------------------------------------------------------------------------------
Control::Control(Container& parent, std::string name, int16_t index, Rect rect)
    : parent_(parent),
      name_(std::move(name)),
      index_(index),
      rect_(rect),
      impl_(std::make_unique<ControlImpl>()) {}

Control::~Control() = default;

void Control::SetLeft(float left) {
    rect_.Left = left;
    Changed();
}
void Control::SetTop(float top) {
    rect_.Top = top;
    Changed();
}
void Control::Move(float left, float top) {
    rect_.Left = left;
    rect_.Top = top;
    Changed();
}
void Control::SetSize(float width, float height) {
    rect_.Width = std::max(width, 0.0f);
    rect_.Height = std::max(height, 0.0f);
    Changed();
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    if (impl_->widget) {
        impl_->widget->setVisible(visible);
    } else {
        RepaintLightweight(*this);
    }
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (impl_->widget) impl_->widget->setEnabled(enabled);
}

void Control::ZOrder() { parent_.containerImpl()->BringToFront(this); }

void LayOutBox(PictureBox& box);

void Control::Changed() {
    if (impl_->widget) {
        impl_->widget->setGeometry(PixelRectOf(rect_));
        // A picture box's inner canvas and drawing layer follow the outer widget's new size.
        if (auto* box = dynamic_cast<PictureBox*>(this)) LayOutBox(*box);
    } else {
        RepaintLightweight(*this);
    }
}

// ---------------------------------------------------------------------------------------------
void Image::SetPicture(const Picture& picture) {
    picture_ = picture;
    // Without stretching, the control takes the picture's size; an empty picture keeps the current
    // size.
    if (!stretch_ && !picture.IsEmpty()) {
        rect_.Width = picture.Width();
        rect_.Height = picture.Height();
    }
    Changed();
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    // Turning stretching off snaps the control back to the picture's size; turning it on keeps the
    // current size.
    if (!stretch_ && !picture_.IsEmpty()) {
        rect_.Width = picture_.Width();
        rect_.Height = picture_.Height();
    }
    Changed();
}

// ---------------------------------------------------------------------------------------------
void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    // Fit runs before Changed, so the repaint covers the new size as well as the old one.
    Fit();
    Changed();
}
void Label::SetForeColor(Color color) {
    foreColor_ = color;
    Changed();
}
void Label::SetBackColor(Color color) {
    backColor_ = color;
    // Giving a label a back colour also makes it opaque.
    transparent_ = false;
    Changed();
}
void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Changed();
}
void Label::SetBorder(bool single) {
    border_ = single;
    Fit();
    Changed();
}
void Label::SetAlignment(Alignment alignment) {
    // Alignment does not change the text's size, so there is no Fit here.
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
    // Only autosized labels are resized; the others keep their rect and clip their text.
    if (!autoSize_) return;
    const TextPlace text = LabelText(*this);
    const QFontMetrics metrics(text.font);
    // A border adds one pixel on each side.
    const int frame = border_ ? 2 : 0;
    // A wrapping label is measured against its current inner width, raised to at least 1 so the
    // measuring rectangle is never empty; a non-wrapping one gets an effectively unbounded width.
    const int width = wordWrap_ ? std::max(text.room.width(), 1) : 100000;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), text.flags, text.text);
    // When the text wraps, only the height follows it. Example: text measured at 40 × 13 pixels
    // with a border becomes 42 × 15 pixels, each multiplied by kTwipsPerPixel.
    if (!wordWrap_) rect_.Width = float((bounds.width() + frame) * kTwipsPerPixel);
    rect_.Height = float((bounds.height() + frame) * kTwipsPerPixel);
}

// ---------------------------------------------------------------------------------------------
void Line::SetPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The rect is kept as the points' bounding box, so it has zero height for a level line and
    // zero width for an upright one.
    rect_ = {std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
    Changed();
}
void Line::SetBorderColor(Color color) {
    color_ = color;
    Changed();
}
void Line::SetBorderWidth(int pixels) {
    // Widths below 1 are raised to 1.
    width_ = std::max(pixels, 1);
    Changed();
}

// ---------------------------------------------------------------------------------------------
namespace {

// Relative luminance and contrast ratio, as the accessibility guidelines define them.
double Luminance(const QColor& color) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        // A channel up to 0.04045 is scaled linearly; brighter channels follow the 2.4 power
        // curve. White gives a luminance of 1 and black gives 0.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black against white, since (1 + 0.05) / (0
    // + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption of a disabled button on a coloured face: the system's grey text, darkened on a face
// lighter than it (lightened on a darker one) until it stands at 3 : 1 against the face.
QColor GreyedTextOn(const QColor& face) {
    const QColor grey = ToQColor(kGrayTextColor);
    // On a face brighter than the grey the level steps toward black; otherwise it steps toward
    // white.
    const int step = Luminance(face) > Luminance(grey) ? -1 : 1;
    // The grey's red channel is the starting level for all three channels.
    int level = grey.red();
    // The loop stops at 3 : 1 or at the end of the 0–255 range, so a face that no grey reaches at
    // 3 : 1 gets pure black or white.
    while (Contrast(QColor(level, level, level), face) < 3.0 && level + step >= 0 && level + step <= 255)
        level += step;
    return QColor(level, level, level);
}

// A flat face in one colour inside a raised edge, sunken while the button is held down.
void PaintFlatFace(QPainter& painter, const QRect& rect, const QColor& face, bool down) {
    painter.fillRect(rect, face);
    // The top and left lines take one colour and the bottom and right lines the other; QRect's
    // bottom() and right() are the last pixels inside the rect.
    auto edge = [&](const QRect& r, Color topLeft, Color bottomRight) {
        painter.setPen(ToQColor(topLeft));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(ToQColor(bottomRight));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    const Color highlight = SystemColor(20), darkShadow = SystemColor(21), light = SystemColor(22),
                shadow = SystemColor(16);
    // Holding the button down swaps the outer and inner colours, so the face looks sunken instead
    // of raised.
    edge(rect, down ? darkShadow : highlight, down ? highlight : darkShadow);
    edge(rect.adjusted(1, 1, -1, -1), down ? shadow : light, down ? light : shadow);
}

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(CommandButton* owner, QWidget* parent) : QPushButton(parent), owner_(owner) {
        // Mouse events on the button do not pass through to the container beneath it.
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QPushButton::clicked, this, [this] {
            // Click is copied before it is called, so a handler that reassigns Click does not
            // destroy the function that is running; an empty handler is skipped.
            auto click = owner_->Click;
            if (click) Guarded(click);
        });
    }
    // When set, the button paints a flat face in this colour; when empty, it paints the style's
    // bevel.
    std::optional<QColor> face;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QColor text =
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        if (face) {
            PaintFlatFace(painter, rect(), *face, isDown());
            if (hasFocus()) {
                painter.setPen(QPen(ToQColor(SystemColor(18)), 1, Qt::DotLine));
                // With a 1-pixel pen, this rectangle puts the dotted mark 2 pixels inside every
                // edge.
                painter.drawRect(rect().adjusted(2, 2, -3, -3));  // just inside the edge
            }
            // On a custom face the palette's disabled grey may not stand out, so the grey is
            // recomputed against the face.
            if (!isEnabled()) text = GreyedTextOn(*face);
        } else {
            QStyleOptionButton option;
            initStyleOption(&option);
            // The bevel is drawn without text, so the caption is drawn only once, below, in the
            // same room as on a flat face.
            option.text.clear();
            painter.drawControl(QStyle::CE_PushButtonBevel, option);
        }
        painter.setPen(text);
        painter.setFont(font());
        QRect area = ButtonTextRoom(rect());
        // While the button is held down, the caption moves 1 pixel right and down.
        if (isDown()) area.translate(1, 1);
        painter.drawText(area, kButtonTextFlags, this->text());
    }

private:
    CommandButton* owner_;
};

class StatusWidget : public QWidget {
public:
    StatusWidget(StatusBar* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_NoMousePropagation);
        // Arial Narrow at the default size: the panels' widths were cut for the narrow letters of
        // MS Sans Serif's bitmaps, and in Arial's ("Number of trials (Last time only):" 158 px)
        // the labels overflow their panels (155 px).
        setFont(ToQFont(Font{"Arial Narrow", 8.25f}));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(kButtonFaceColor));
        // Panels are numbered from 1. The grey top and left lines and the white bottom and right
        // lines make each panel look sunken.
        for (int i = 1; i <= owner_->PanelCount(); ++i) {
            QRect box = PanelBox(*owner_, i, height());
            QRect sunken = PanelSunken(box);
            painter.setPen(QColor(160, 160, 160));
            painter.drawLine(sunken.topLeft(), sunken.topRight());
            painter.drawLine(sunken.topLeft(), sunken.bottomLeft());
            painter.setPen(QColor(255, 255, 255));
            painter.drawLine(sunken.bottomLeft(), sunken.bottomRight());
            painter.drawLine(sunken.topRight(), sunken.bottomRight());
            QRect inner = PanelTextRoom(box);
            // save and restore limit each clip to its own panel's text.
            painter.save();
            painter.setClipRect(inner);
            painter.setPen(QColor(0, 0, 0));
            painter.drawText(inner, kPanelTextFlags, ToQString(owner_->PanelText(i)));
            painter.restore();
        }
    }

private:
    StatusBar* owner_;
};

class BoxWidget : public QWidget {
public:
    explicit BoxWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoMousePropagation); }
    bool border = true;
    // LayOutBox subtracts this frame from each side to size the inner canvas.
    int Frame() const { return border ? 2 : 0; }

protected:
    // The border is two pixels deep: darker greys on the top and left, white and light grey on the
    // bottom and right.
    void paintEvent(QPaintEvent*) override {
        if (!border) return;
        QPainter painter(this);
        QRect r = rect();
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        painter.setPen(QColor(105, 105, 105));
        painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter.setPen(QColor(227, 227, 227));
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
};

void Attach(Control& control, QWidget* widget) {
    // The widget is recorded before it is placed, so the control's later changes go to the widget.
    control.impl()->widget = widget;
    widget->setGeometry(PixelRectOf({control.Left(), control.Top(), control.Width(), control.Height()}));
    widget->setVisible(control.Visible());
}

}  // namespace

void CommandButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    // Before a widget is attached, the caption is only stored; AddButton calls this after Attach
    // so that it reaches the widget.
    if (auto* button = qobject_cast<QPushButton*>(impl_->widget.data())) button->setText(ToQString(caption));
}

void CommandButton::SetGraphical(Color backColor) {
    // Only a ButtonWidget can paint a flat face; a button without a widget keeps no colour.
    if (auto* button = dynamic_cast<ButtonWidget*>(impl_->widget.data())) {
        button->face = ToQColor(backColor);
        button->update();
    }
}

void CommandButton::SetDefault(bool isDefault) {
    auto* form = parent_.OwnerForm().formImpl();
    // A form has one default button: setting a new one replaces the old, and clearing only takes
    // effect if this button is the current one.
    if (isDefault) {
        form->defaultButton = this;
    } else if (form->defaultButton == this) {
        form->defaultButton = nullptr;
    }
}

void CommandButton::SetCancel(bool isCancel) {
    auto* form = parent_.OwnerForm().formImpl();
    if (isCancel) {
        form->cancelButton = this;
    } else if (form->cancelButton == this) {
        form->cancelButton = nullptr;
    }
}

void CommandButton::SetFont(const Font& font) {
    // The font is not stored, so a button without a widget does not keep it.
    if (impl_->widget) impl_->widget->setFont(ToQFont(font));
}

// ---------------------------------------------------------------------------------------------
namespace {
// Returns null when the control has no list widget; the methods below then do nothing, or return 0
// or an empty string.
QListWidget* ListOf(const ControlImpl* impl) { return qobject_cast<QListWidget*>(impl->widget.data()); }
}  // namespace

void ListBox::Clear() {
    if (auto* list = ListOf(impl_.get())) list->clear();
}
void ListBox::AddItem(const std::string& text) {
    if (auto* list = ListOf(impl_.get())) list->addItem(ToQString(text));
}
int ListBox::ListCount() const {
    auto* list = ListOf(impl_.get());
    return list ? list->count() : 0;
}
std::string ListBox::List(int i) const {
    auto* list = ListOf(impl_.get());
    // An index out of range gives an empty string.
    if (!list || i < 0 || i >= list->count()) return "";
    return FromQString(list->item(i)->text());
}

// ---------------------------------------------------------------------------------------------
void StatusBar::AddPanel(const Panel& panel) {
    panels_.push_back(panel);
    if (impl_->widget) impl_->widget->update();
}
int StatusBar::PanelCount() const { return int(panels_.size()); }
const std::string& StatusBar::PanelText(int i) const {
    // Panel numbers run from 1 to PanelCount; any other number throws.
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    return panels_[size_t(i - 1)].Text;
}
float StatusBar::PanelWidth(int i) const {
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    return panels_[size_t(i - 1)].Width;
}
void StatusBar::SetPanelText(int i, const std::string& text) {
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    panels_[size_t(i - 1)].Text = text;
    if (impl_->widget) impl_->widget->update();
}

// ---------------------------------------------------------------------------------------------
std::vector<TextPlace> TextPlaces(const Control& control) {
    if (auto* label = dynamic_cast<const Label*>(&control)) return {LabelText(*label)};
    QWidget* widget = control.impl()->widget;
    if (!widget) return {};
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return {{ButtonTextRoom(button->rect()), kButtonTextFlags, button->font(), button->text()}};
    std::vector<TextPlace> places;
    if (auto* bar = dynamic_cast<const StatusBar*>(&control)) {
        for (int i = 1; i <= bar->PanelCount(); ++i) {
            // The room is cut to the widget, because the last panel may reach past the bar's right
            // edge.
            QRect room = PanelTextRoom(PanelBox(*bar, i, widget->height())) & widget->rect();
            places.push_back({room, kPanelTextFlags, widget->font(), ToQString(bar->PanelText(i))});
        }
    }
    return places;
}

// ---------------------------------------------------------------------------------------------
PictureBox::PictureBox(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    // A picture box is itself a container: it shares its parent's form, and its own controls go
    // onto a Canvas inside the bordered BoxWidget.
    cimpl_->asBox = this;
    cimpl_->form = parent.containerImpl()->form;
    cimpl_->back = ToQColor(backColor_);
    // The outer widget is a child of the parent's canvas, and the inner canvas is a child of the
    // outer widget, so the box's controls are clipped inside its border.
    auto* box = new BoxWidget(parent.containerImpl()->canvas);
    cimpl_->canvas = new Canvas(cimpl_.get(), box);
    Attach(*this, box);
    // Attach placed only the outer widget, so the inner canvas and layer are sized here.
    LayOutBox(*this);
}

void LayOutBox(PictureBox& box) {
    auto* widget = static_cast<BoxWidget*>(box.impl()->widget.data());
    auto* impl = box.containerImpl();
    // Nothing is laid out until both the outer widget and the canvas exist.
    if (!widget || !impl->canvas) return;
    int frame = widget->Frame();
    // Example: a 100 × 60 pixel box with a border gets a 96 × 56 canvas at (2, 2); without a
    // border the canvas fills the box.
    QRect inner = widget->rect().adjusted(frame, frame, -frame, -frame);
    impl->canvas->setGeometry(inner);
    // The layer matches the canvas, so Print draws in canvas pixels.
    impl->ResizeLayer(inner.width(), inner.height());
    widget->update();
}

void PictureBox::SetBackColor(Color color) {
    backColor_ = color;
    cimpl_->back = ToQColor(color);
    if (cimpl_->canvas) cimpl_->canvas->update();
}

void PictureBox::SetBorder(bool single) {
    // A change of border changes the inner size, so the box is laid out again.
    if (auto* widget = static_cast<BoxWidget*>(impl_->widget.data())) widget->border = single;
    LayOutBox(*this);
}

// Font and scale mode only affect later calls to Print.
void PictureBox::SetFont(const Font& font) { font_ = font; }
void PictureBox::SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }

namespace {
// Millimetres give 1440 / 25.4 ≈ 56.7 twips per unit; every other mode treats coordinates as
// twips.
double TwipsPerUnit(ScaleMode mode) { return mode == ScaleMode::Millimetres ? 1440.0 / 25.4 : 1.0; }
}  // namespace

void PictureBox::Print(const std::string& text) {
    double unit = TwipsPerUnit(scaleMode_);
    // The print position is held in scale units, converted to twips and then to pixels; example: a
    // CurrentY of 10 mm is about 567 twips.
    QPoint at(Px(currentX_ * unit), Px(currentY_ * unit));
    QFont font = ToQFont(font_);
    QFontMetrics metrics(font);
    QImage& layer = cimpl_->layer;
    // With no layer, nothing is drawn, but the print position still advances.
    if (!layer.isNull()) {
        QPainter painter(&layer);
        painter.setFont(font);
        QColor color = ToQColor(foreColor_);
        painter.setPen(color);
        QString qtext = ToQString(text);
        if (IsSymbolFont(font_)) {
            // The symbol face is not installed; its one character in use, a small filled square,
            // is drawn by hand (about 2 mm at 8.25 pt), the rest in the stand-in face.
            int side = std::max(1, int(std::floor(2.0 * 96.0 / 25.4 * font_.Size / 8.25)));
            int x = at.x();
            for (QChar ch : qtext) {
                if (ch.unicode() == 0xA6) {
                    painter.fillRect(QRect(x, at.y(), side, side), color);
                    x += side + 1;
                } else {
                    // The text's top sits at the print position, and its baseline one ascent below
                    // it.
                    painter.drawText(QPoint(x, at.y() + metrics.ascent()), QString(ch));
                    x += metrics.horizontalAdvance(ch);
                }
            }
        } else {
            painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), qtext);
        }
    }
    // Each Print ends a line: X returns to 0 and Y moves down one line height, converted back to
    // scale units.
    currentX_ = 0;
    currentY_ = float(currentY_ + metrics.height() * kTwipsPerPixel / unit);
    if (cimpl_->canvas) cimpl_->canvas->update();
}

void PictureBox::Cls() {
    // The layer is cleared to transparent, so the back colour shows through, and the print
    // position returns to the top left.
    cimpl_->layer.fill(Qt::transparent);
    currentX_ = 0;
    currentY_ = 0;
    if (cimpl_->canvas) cimpl_->canvas->update();
}

Picture PictureBox::Snapshot() const {
    if (!impl_->widget) return Picture();
    // The grab takes in the border and the child widgets as well as the layer.
    return PictureFromImage(impl_->widget->grab().toImage());
}

// ---------------------------------------------------------------------------------------------
Image& Container::AddImage(const std::string& name, int16_t index, Rect rect) {
    auto* image = new Image(*this, name, index, rect);
    // The control is added before SetCaption, so its Fit and repaint already find it in its
    // container.
    cimpl_->Add(image);
    return *image;
}

Label& Container::AddLabel(const std::string& name, int16_t index, Rect rect, const std::string& caption) {
    auto* label = new Label(*this, name, index, rect);
    cimpl_->Add(label);
    label->SetCaption(caption);
    return *label;
}

Line& Container::AddLine(const std::string& name, int16_t index, float x1, float y1, float x2, float y2) {
    // The line starts with an empty rect; SetPoints sets it from the points.
    auto* line = new tk::Line(*this, name, index, Rect{});
    cimpl_->Add(line);
    line->SetPoints(x1, y1, x2, y2);
    return *line;
}

PictureBox& Container::AddPictureBox(const std::string& name, int16_t index, Rect rect) {
    auto* box = new PictureBox(*this, name, index, rect);
    cimpl_->Add(box);
    return *box;
}

CommandButton& Container::AddButton(const std::string& name, int16_t index, Rect rect,
                                    const std::string& caption) {
    auto* button = new CommandButton(*this, name, index, rect);
    cimpl_->Add(button);
    // The widget is a child of this container's canvas; Attach gives it the button's geometry and
    // visibility.
    auto* widget = new ButtonWidget(button, cimpl_->canvas);
    widget->setFont(ToQFont(Font{}));
    Attach(*button, widget);
    button->SetCaption(caption);
    return *button;
}

ListBox& Container::AddListBox(const std::string& name, int16_t index, Rect rect) {
    auto* list = new ListBox(*this, name, index, rect);
    cimpl_->Add(list);
    auto* widget = new QListWidget(cimpl_->canvas);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setSortingEnabled(false);
    widget->setFont(ToQFont(Font{}));
    Attach(*list, widget);
    return *list;
}

StatusBar& Container::AddStatusBar(const std::string& name, Rect rect) {
    // A status bar is never part of a control array, so its index is always -1.
    auto* bar = new StatusBar(*this, name, -1, rect);
    cimpl_->Add(bar);
    Attach(*bar, new StatusWidget(bar, cimpl_->canvas));
    return *bar;
}

}  // namespace tk
