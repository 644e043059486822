// Containers: the client area of a form or a picture box, which makes and owns the controls, paints
// its lightweight ones in stacking order and dispatches the mouse to them.
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "toolkit/internal.h"

namespace tk {

// Containers own their controls, paint the lightweight ones on a Canvas widget and route the mouse
// to them. Canvas turns each Qt mouse event into a button, a shift mask and a point in twips, and
// hands them to the container's Impl. Impl hit-tests lightweight controls front to back and keeps
// a capture from a press until every held button is released, raising Click only when the release
// lands where the press did. When a modal box closes, every capturing container is marked, and a
// queued call ends those captures later. Each Impl registers in a live list so that this call asks
// only containers that still exist.
Canvas::Canvas(Container::Impl* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// After painting, the owning form's framePainted is set, but only when the container belongs to a
// form.
void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    owner_->Paint(painter, event->rect());
    if (owner_->form) owner_->form->formImpl()->framePainted = true;
}

namespace {

// Buttons other than left, right and middle map to 0, and the press and release handlers drop
// those events.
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

// Held buttons are summed as bits, e.g. left with middle gives 1 | 4 = 5.
int16_t ButtonsOf(Qt::MouseButtons buttons) {
    return int16_t((buttons & Qt::LeftButton ? kLeftButton : 0) |
                   (buttons & Qt::RightButton ? kRightButton : 0) |
                   (buttons & Qt::MiddleButton ? kMiddleButton : 0));
}

// Shift is 1, Control 2 and Alt 4, so Shift with Alt gives 5.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
    return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                   (modifiers & Qt::AltModifier ? 4 : 0));
}

// Pixel positions are scaled by 15, e.g. 10.5 px becomes 157.5 twips.
QPointF TwipsOf(const QMouseEvent* event) { return event->position() * double(kTwipsPerPixel); }

}  // namespace

void Canvas::mousePressEvent(QMouseEvent* event) {
    int16_t button = ButtonOf(event->button());
    if (button == 0) return;
    // The pressed button is ORed in so that buttonsNow always includes it.
    owner_->Press(button, ButtonsOf(event->buttons()) | button, ShiftOf(event->modifiers()), TwipsOf(event));
}

// A double-click is delivered as one more press, so MouseDown fires again.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    owner_->Move(ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsOf(event));
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    int16_t button = ButtonOf(event->button());
    if (button == 0) return;
    // At a release, event->buttons() gives the buttons still held.
    owner_->Release(button, ButtonsOf(event->buttons()), ShiftOf(event->modifiers()), TwipsOf(event));
}

// ---------------------------------------------------------------------------------------------
void Container::Impl::ResizeLayer(int width, int height) {
    // Negative sizes are treated as zero.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (layer.width() == width && layer.height() == height) return;
    // The new layer starts transparent; the old one is copied at its top-left, so it is clipped
    // when the layer shrinks.
    QImage next(width, height, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    if (!layer.isNull()) {
        QPainter painter(&next);
        painter.drawImage(0, 0, layer);
    }
    layer = std::move(next);
}

void Container::Impl::Paint(QPainter& painter, const QRect& area) {
    // The canvas is marked opaque, so the whole area is filled first. Then come the background,
    // the layer, and the lightweight controls in list order, so later controls land on top.
    painter.fillRect(area, back);
    if (!background.isNull()) painter.drawImage(area.topLeft(), background, area);
    if (!layer.isNull()) painter.drawImage(area.topLeft(), layer, area);
    for (Control* control : light) {
        // Hidden controls, and those whose DirtyRect misses the area being painted, are skipped.
        if (!control->Visible() || !control->impl()->DirtyRect().intersects(area)) continue;
        // save and restore keep one control's painter state from reaching the next.
        painter.save();
        control->impl()->Paint(painter);
        painter.restore();
    }
}

Control* Container::Impl::HitTest(QPointF twips) const {
    QPoint pixel(Px(twips.x()), Px(twips.y()));
    // The list is walked from its end so that the topmost visible control that reports a hit wins.
    for (auto it = light.rbegin(); it != light.rend(); ++it) {
        Control* control = *it;
        if (control->Visible() && control->impl()->Hit(pixel)) return control;
    }
    return nullptr;
}

namespace {

void Deliver(const MouseHandler& handler, Control& control, int16_t button, int16_t shift, QPointF twips) {
    // Controls that have no handler or are disabled get nothing; x and y are made relative to the
    // control's rounded pixel position.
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

// Example: with left captured (held 1), a right press gives buttonsNow 3 and button 2, so 3 & ~2 &
// 1 = 1 and the capture goes on. A later left press with nothing else held gives 1 & ~1 & 1 = 0,
// which ends the old capture.
void Container::Impl::Press(int16_t button, int16_t buttonsNow, int16_t shift, QPointF twips) {
    // A press made while no other captured button is held means the capture's release went
    // elsewhere (another window, or a modal box whose closing has not ended the capture yet): the
    // capture ends and the press starts a new one. A second button during a capture goes to the
    // captured control.
    if (capturing && (buttonsNow & ~button & held) == 0) EndCapture();
    if (capturing) {
        held |= button;
        if (captured) Deliver(captured->MouseDown, *captured, button, shift, twips);
        return;
    }
    // A press on no control still captures, with captured null, so that the release can raise the
    // container's own Click.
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
    // Buttons that Qt reports as no longer down are dropped too, so a missed release cannot keep
    // the capture alive.
    held &= buttonsLeft;
    Control* target = captured;
    if (target) Deliver(target->MouseUp, *target, button, shift, twips);
    // The capture lasts until the last captured button is released; only then can a Click follow.
    if (held != 0) return;
    EndCapture();
    Control* under = HitTest(twips);
    // Click needs the release over the same, still enabled, control. A press on empty space raises
    // the form's or box's Click only when the release also hits no control.
    if (target) {
        if (under == target && target->Enabled()) Raise(target->Click);
    } else if (!under) {
        if (asForm) Raise(asForm->Click);
        if (asBox) Raise(asBox->Click);
    }
}

// After the capture ends, the control gets a MouseMove with no buttons at the current cursor, so
// it sees that the buttons are gone.
void Container::Impl::EndCaptureLost() {
    Control* target = captured;
    EndCapture();
    if (!target || !canvas) return;
    const QPointF twips = QPointF(canvas->mapFromGlobal(QCursor::pos())) * double(kTwipsPerPixel);
    Deliver(target->MouseMove, *target, 0, ShiftOf(QGuiApplication::keyboardModifiers()), twips);
}

void Container::Impl::EndCapture() {
    capturing = false;
    captured = nullptr;
    held = 0;
    outlivedABox = false;
}

namespace {

// Every existing Impl, added when built and removed when destroyed; queued work checks against it.
std::vector<Container::Impl*>& LiveContainers() {
    static std::vector<Container::Impl*> live;
    return live;
}

}  // namespace

Container::Impl::Impl() { LiveContainers().push_back(this); }

Container::Impl::~Impl() { std::erase(LiveContainers(), this); }

namespace {

struct ModalBoxes {
    // open counts nested modal boxes; the queued call does nothing while any is open.
    int open = 0;
    bool finishPosted = false;  // EndCapturesOutlivedByBoxes waits in the event loop
};

ModalBoxes& Boxes() {
    static ModalBoxes boxes;
    return boxes;
}

// Runs from the event loop: ends every capture that a modal box outlived, unless a box is open again
// (its closing comes back here).
void EndCapturesOutlivedByBoxes() {
    // Clearing the flag first lets a box closed later post the call again.
    Boxes().finishPosted = false;
    if (Boxes().open > 0) return;
    // A control's handler may make or end containers: each is asked only while it still exists.
    const std::vector<Container::Impl*> containers = LiveContainers();
    for (Container::Impl* container : containers) {
        const auto& live = LiveContainers();
        if (std::find(live.begin(), live.end(), container) == live.end()) continue;
        if (container->capturing && container->outlivedABox) container->EndCaptureLost();
    }
}

}  // namespace

ModalBoxOpen::ModalBoxOpen() { ++Boxes().open; }

// Every container capturing when a box closes is marked as outlived; at most one call is queued,
// and none without an application.
ModalBoxOpen::~ModalBoxOpen() {
    --Boxes().open;
    for (Container::Impl* container : LiveContainers())
        if (container->capturing) container->outlivedABox = true;
    if (Boxes().finishPosted || !QCoreApplication::instance()) return;
    Boxes().finishPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &EndCapturesOutlivedByBoxes,
                              Qt::QueuedConnection);
}

// owned takes ownership of the control. Windowed and lightweight controls keep separate stacking
// lists, and a new lightweight one is repainted at once.
void Container::Impl::Add(Control* control) {
    owned.emplace_back(control);
    if (control->IsWindowed()) {
        windowed.push_back(control);
    } else {
        light.push_back(control);
        RepaintLightweight(*control);
    }
}

// The end of a list is the front. A windowed control's widget is raised; a lightweight one is
// repainted in its new place.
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

// Lightweight controls come first, then windowed ones, each in stacking order.
std::vector<Control*> Container::Controls() const {
    std::vector<Control*> all = cimpl_->light;
    all.insert(all.end(), cimpl_->windowed.begin(), cimpl_->windowed.end());
    return all;
}

// Direct children are searched before any nested container, and nested ones depth-first; the first
// match is returned.
Control* Container::Find(const std::string& name, int16_t index) const {
    for (const auto& control : cimpl_->owned) {
        if (control->Name() == name && control->Index() == index) return control.get();
    }
    for (const auto& control : cimpl_->owned) {
        if (Container* inside = control->impl()->Contents()) {
            if (Control* found = inside->Find(name, index)) return found;
        }
    }
    return nullptr;
}

Form& Container::OwnerForm() { return *cimpl_->form; }

// ---------------------------------------------------------------------------------------------
Image& Container::AddImage(const std::string& name, int16_t index, Rect rect) {
    auto* image = new Image(*this, name, index, rect);
    cimpl_->Add(image);
    return *image;
}

Label& Container::AddLabel(const std::string& name, int16_t index, Rect rect, const std::string& caption) {
    auto* label = new Label(*this, name, index, rect);
    cimpl_->Add(label);
    // The caption is set after Add, once the label is in the container's lists.
    label->SetCaption(caption);
    return *label;
}

Line& Container::AddLine(const std::string& name, int16_t index, float x1, float y1, float x2, float y2) {
    // The line starts with an empty Rect; SetPoints then sets its geometry.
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
    button->SetCaption(caption);
    return *button;
}

ListBox& Container::AddListBox(const std::string& name, int16_t index, Rect rect) {
    auto* list = new ListBox(*this, name, index, rect);
    cimpl_->Add(list);
    return *list;
}

StatusBar& Container::AddStatusBar(const std::string& name, Rect rect) {
    // A status bar is always made with index -1.
    auto* bar = new StatusBar(*this, name, -1, rect);
    cimpl_->Add(bar);
    return *bar;
}

}  // namespace tk
