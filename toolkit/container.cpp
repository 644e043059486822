// Containers: the client area of a form or a picture box, which paints its lightweight controls in
// stacking order and dispatches the mouse to them.
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "toolkit/internal.h"
#include "toolkit/numbers.h"
#include "toolkit/qt_bridge.h"

namespace tk {

// Clamped, so that a position far outside any window (or not a number) still converts safely.
int Px(double twips) {
    if (std::isnan(twips)) return 0;
    double pixels = RoundHalfEven(twips / kTwipsPerPixel);
    return int(std::clamp(pixels, -1.0e7, 1.0e7));
}

QColor ToQColor(Color color) {
    if (color & 0x80000000u) {
        // clang-format off
        switch (color & 0xFF) {
            case 5: return QColor(255, 255, 255);   // window background
            case 8: return QColor(0, 0, 0);         // window text
            case 15: return QColor(240, 240, 240);  // button face
            case 16: return QColor(160, 160, 160);  // button shadow
            case 17: return QColor(109, 109, 109);  // grey text
            case 18: return QColor(0, 0, 0);        // button text
            case 20: return QColor(255, 255, 255);  // button highlight
            case 21: return QColor(105, 105, 105);  // dark shadow
            case 22: return QColor(227, 227, 227);  // light
            case 1: return QColor(0, 0, 0);         // desktop
            case 4: return QColor(240, 240, 240);   // menu
            case 7: return QColor(0, 0, 0);         // menu text
            case 12: return QColor(171, 171, 171);  // application workspace
            case 13: return QColor(0, 120, 215);    // highlight
            case 14: return QColor(255, 255, 255);  // highlight text
            default: return QColor(0, 0, 0);
        }
        // clang-format on
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

bool IsSymbolFont(const Font& font) {
    return font.Symbol || font.Name.rfind("Wingdings", 0) == 0 || font.Name == "Symbol" ||
           font.Name == "Webdings";
}

namespace {

// The faces of the layouts by metric-compatible faces that Debian ships, chosen here rather than by
// the system's font aliases: Liberation Sans for Arial and MS Sans Serif (the default face, also
// when no name is given, and "Arial Unicode MS", whose vertical-writing form is named with an at
// sign), Liberation Sans Narrow for Arial Narrow, Liberation Serif for Times New Roman, DejaVu Sans
// for every other face.
QString FaceFor(const Font& font) {
    std::string name = font.Name;
    if (!name.empty() && name[0] == '@') name.erase(0, 1);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty() || name == "arial" || name == "ms sans serif" || name == "arial unicode ms")
        return QStringLiteral("Liberation Sans");
    if (name == "arial narrow") return QStringLiteral("Liberation Sans Narrow");
    if (name == "times new roman") return QStringLiteral("Liberation Serif");
    return QStringLiteral("DejaVu Sans");
}

}  // namespace

// At the stated size: points at 96 pixels an inch (8.25 pt is 11 px, 9.75 pt 13 px). Smoothed in
// grey, never in colour (the same pixels on every screen), and hinted to whole pixels: at 11 px,
// text drawn in black and white only lets neighbouring glyphs touch ("393") and turns "l" into "I".
QFont ToQFont(const Font& font) {
    QFont qfont(FaceFor(font));
    double pixels = font.Size * 96.0 / 72.0;
    qfont.setPixelSize(std::max(1, int(RoundHalfEven(pixels))));
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    qfont.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel advances, even spacing
    return qfont;
}

QString ToQString(const std::string& text) {
    QString utf8 = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (utf8.contains(QChar(0xFFFD)) && text.find("\xEF\xBF\xBD") == std::string::npos)
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    return utf8;
}

std::string FromQString(const QString& text) { return text.toStdString(); }

// ---------------------------------------------------------------------------------------------
Canvas::Canvas(Container::Impl* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    owner_->Paint(painter, event->rect());
    if (owner_->form) owner_->form->formImpl()->framePainted = true;
}

namespace {

int16_t ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

int16_t ButtonsOf(Qt::MouseButtons buttons) {
    return int16_t((buttons & Qt::LeftButton ? kLeftButton : 0) |
                   (buttons & Qt::RightButton ? kRightButton : 0) |
                   (buttons & Qt::MiddleButton ? kMiddleButton : 0));
}

int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
    return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                   (modifiers & Qt::AltModifier ? 4 : 0));
}

QPointF TwipsOf(const QMouseEvent* event) { return event->position() * double(kTwipsPerPixel); }

QRect PixelRect(const Control& control) {
    int left = Px(control.Left()), top = Px(control.Top());
    return QRect(left, top, Px(control.Left() + control.Width()) - left,
                 Px(control.Top() + control.Height()) - top);
}

}  // namespace

QRect DirtyRect(const Control& control) {
    if (auto* line = dynamic_cast<const Line*>(&control)) {
        int reach = std::max(line->BorderWidth(), 1);  // the stroke lies within its width of the line
        return QRect(QPoint(Px(line->X1()), Px(line->Y1())), QPoint(Px(line->X2()), Px(line->Y2())))
            .normalized()
            .adjusted(-reach, -reach, reach, reach);
    }
    return PixelRect(control);
}

void RepaintLightweight(Control& control) {
    Canvas* canvas = control.Parent().containerImpl()->canvas.data();
    QRect now = DirtyRect(control);
    if (canvas) {
        canvas->update(control.impl()->painted);
        canvas->update(now);
    }
    control.impl()->painted = now;
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    int16_t button = ButtonOf(event->button());
    if (button == 0) return;
    owner_->Press(button, ButtonsOf(event->buttons()) | button, ShiftOf(event->modifiers()), TwipsOf(event));
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    owner_->Move(ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsOf(event));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    int16_t button = ButtonOf(event->button());
    if (button == 0) return;
    owner_->Release(button, ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsOf(event));
}

// ---------------------------------------------------------------------------------------------
void Container::Impl::ResizeLayer(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (layer.width() == width && layer.height() == height) return;
    QImage next(width, height, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    if (!layer.isNull()) {
        QPainter painter(&next);
        painter.drawImage(0, 0, layer);
    }
    layer = std::move(next);
}

void PaintLightweight(QPainter& painter, Control& control);  // controls.cpp

void Container::Impl::Paint(QPainter& painter, const QRect& area) {
    painter.fillRect(area, back);
    if (!background.isNull()) painter.drawImage(area.topLeft(), background, area);
    if (!layer.isNull()) painter.drawImage(area.topLeft(), layer, area);
    for (Control* control : light) {
        if (!control->Visible() || !DirtyRect(*control).intersects(area)) continue;
        painter.save();
        PaintLightweight(painter, *control);
        painter.restore();
    }
}

namespace {

bool Opaque(const Image& image, QPoint pixel, const QRect& rect) {
    const QImage& picture = ImageOf(image.GetPicture());
    if (picture.isNull()) return true;
    QPoint at = pixel - rect.topLeft();
    if (image.Stretch()) {
        if (rect.width() <= 0 || rect.height() <= 0) return false;
        at = QPoint(at.x() * picture.width() / rect.width(), at.y() * picture.height() / rect.height());
    }
    if (!picture.valid(at)) return false;
    return qAlpha(picture.pixel(at)) != 0;
}

}  // namespace

Control* Container::Impl::HitTest(QPointF twips) const {
    QPoint pixel(Px(twips.x()), Px(twips.y()));
    for (auto it = light.rbegin(); it != light.rend(); ++it) {
        Control* control = *it;
        if (!control->Visible() || dynamic_cast<tk::Line*>(control)) continue;
        QRect rect = PixelRect(*control);
        if (!rect.contains(pixel)) continue;
        if (auto* image = dynamic_cast<Image*>(control); image && !Opaque(*image, pixel, rect)) continue;
        return control;
    }
    return nullptr;
}

namespace {

void Deliver(const MouseHandler& handler, Control& control, int16_t button, int16_t shift, QPointF twips) {
    if (!handler || !control.Enabled()) return;
    float x = float(twips.x() - Px(control.Left()) * kTwipsPerPixel);
    float y = float(twips.y() - Px(control.Top()) * kTwipsPerPixel);
    MouseHandler copy = handler;  // the handler may replace itself
    Guarded([&] { copy(button, shift, x, y); });
}

void Raise(const std::function<void()>& handler) {
    if (!handler) return;
    auto copy = handler;
    Guarded(copy);
}

}  // namespace

void Container::Impl::Press(int16_t button, int16_t buttonsNow, int16_t shift, QPointF twips) {
    // A press made while no other captured button is held means the capture's release went
    // elsewhere (a modal box opened by the press took it): the capture ends and the press starts a
    // new one. A second button during a capture goes to the captured control.
    if (capturing && (buttonsNow & ~button & held) == 0) capturing = false;
    if (capturing) {
        held |= button;
        if (captured) Deliver(captured->MouseDown, *captured, button, shift, twips);
        return;
    }
    capturing = true;
    held = button;
    captured = HitTest(twips);
    if (captured) Deliver(captured->MouseDown, *captured, button, shift, twips);
}

void Container::Impl::Move(int16_t buttons, int16_t shift, QPointF twips) {
    if (capturing) {
        if (captured) Deliver(captured->MouseMove, *captured, buttons, shift, twips);
        return;
    }
    if (Control* under = HitTest(twips)) Deliver(under->MouseMove, *under, buttons, shift, twips);
}

void Container::Impl::Release(int16_t button, int16_t buttonsLeft, int16_t shift, QPointF twips) {
    if (!capturing) return;  // the press went elsewhere (e.g. to a modal box)
    held &= ~button;
    held &= buttonsLeft;
    Control* target = captured;
    if (target) Deliver(target->MouseUp, *target, button, shift, twips);
    if (held != 0) return;
    capturing = false;
    captured = nullptr;
    Control* under = HitTest(twips);
    if (target) {
        if (under == target && target->Enabled()) Raise(target->Click);
    } else if (!under) {
        if (asForm) Raise(asForm->Click);
        if (asBox) Raise(asBox->Click);
    }
}

void Container::Impl::Add(Control* control) {
    owned.emplace_back(control);
    if (control->IsWindowed()) {
        windowed.push_back(control);
    } else {
        light.push_back(control);
        RepaintLightweight(*control);
    }
}

void Container::Impl::BringToFront(Control* control) {
    auto& order = control->IsWindowed() ? windowed : light;
    auto it = std::find(order.begin(), order.end(), control);
    if (it == order.end()) return;
    order.erase(it);
    order.push_back(control);
    if (control->IsWindowed()) {
        if (control->impl() && control->impl()->widget) control->impl()->widget->raise();
    } else {
        RepaintLightweight(*control);
    }
}

// ---------------------------------------------------------------------------------------------
Container::Container() : cimpl_(std::make_unique<Impl>()) { cimpl_->self = this; }

Container::~Container() {
    // Children go first, front to back, while the container's widgets still exist.
    while (!cimpl_->owned.empty()) cimpl_->owned.pop_back();
}

std::vector<Control*> Container::Controls() const {
    std::vector<Control*> all = cimpl_->light;
    all.insert(all.end(), cimpl_->windowed.begin(), cimpl_->windowed.end());
    return all;
}

Control* Container::Find(const std::string& name, int16_t index) const {
    for (const auto& control : cimpl_->owned) {
        if (control->Name() == name && control->Index() == index) return control.get();
    }
    for (const auto& control : cimpl_->owned) {
        if (auto* box = dynamic_cast<PictureBox*>(control.get())) {
            if (Control* found = box->Find(name, index)) return found;
        }
    }
    return nullptr;
}

Form& Container::OwnerForm() { return *cimpl_->form; }

}  // namespace tk
