// Test drivers: real Qt input events delivered through the widgets of a form, as a user's would be.
#include "toolkit/testing.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "toolkit/internal.h"

namespace tk::testing {

namespace {

// Any value other than the right or middle button, a sum of buttons or zero included, comes out as
// Qt's left button.
Qt::MouseButton QtButton(int16_t button) {
    switch (button) {
        case kRightButton:
            return Qt::RightButton;
        case kMiddleButton:
            return Qt::MiddleButton;
        default:
            return Qt::LeftButton;
    }
}

// Builds Qt's set of held buttons from a sum of toolkit buttons, so kLeftButton plus kMiddleButton
// gives both; bits other than these three are dropped.
Qt::MouseButtons QtButtons(int buttons) {
    Qt::MouseButtons out;
    if (buttons & kLeftButton) out |= Qt::LeftButton;
    if (buttons & kRightButton) out |= Qt::RightButton;
    if (buttons & kMiddleButton) out |= Qt::MiddleButton;
    return out;
}

// The widget that takes a new press at the point: the deepest child of the client area there.
QWidget* WidgetAt(Form& form, float x, float y) {
    // childAt takes canvas pixels, so the twips go through Px first; where no child lies the
    // canvas itself takes the press, so there is always a target.
    QWidget* canvas = form.containerImpl()->canvas;
    QWidget* child = canvas->childAt(QPoint(Px(x), Px(y)));
    return child ? child : canvas;
}

// The drivers' mouse on one form: while a button is held, the widget that took the press keeps the
// moves and the release. It lives beside the form's window, as a child of it, and goes with it.
class HeldMouse : public QObject {
public:
    using QObject::QObject;
    // A QPointer reads as null once the widget is deleted, and the drivers then hit-test afresh
    // instead of using a dangling pointer.
    QPointer<QWidget> target;
    int buttons = 0;
};

// The button comes up: the last one up ends the hold on the widget that took the press.
void LetGo(HeldMouse& held, int16_t button) {
    // Only this button's bit is cleared; while another stays down, the target is kept, so that
    // button's release still goes to the widget that took the first press.
    held.buttons &= ~button;
    if (held.buttons == 0) held.target = nullptr;
}

HeldMouse* FindHeldMouse(const Form& form) {
    // At most one HeldMouse is made per window, and it is found among the window's direct
    // children.
    for (QObject* child : form.formImpl()->window->children())
        if (auto* held = dynamic_cast<HeldMouse*>(child)) return held;
    return nullptr;
}

HeldMouse& HeldMouseOf(Form& form) {
    if (HeldMouse* held = FindHeldMouse(form)) return *held;
    // Made on first use as a child of the window, so Qt deletes it with the window and a new
    // window starts with no buttons held.
    return *new HeldMouse(form.formImpl()->window.get());
}

void Send(Form& form, QWidget* target, QEvent::Type type, Qt::MouseButton button, int buttons, float x,
          float y) {
    QWidget* canvas = form.containerImpl()->canvas;
    // Twips become fractional pixels without rounding; at 15 twips a pixel, x = 300 is 20 px, and
    // a target whose corner lies at canvas x 12 gets local x 8.
    QPointF inCanvas(x / double(kTwipsPerPixel), y / double(kTwipsPerPixel));
    QPointF local = inCanvas - QPointF(target->mapTo(canvas, QPoint(0, 0)));
    QPointF global = inCanvas + QPointF(canvas->mapToGlobal(QPoint(0, 0)));
    QMouseEvent event(type, local, local, global, button, QtButtons(buttons), Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

void MousePress(Form& form, int16_t button, float x, float y) {
    HeldMouse& held = HeldMouseOf(form);
    // A press while buttons are held goes to the widget that took the first press, as captured;
    // only the first press of a hold hit-tests.
    QWidget* target = held.buttons && held.target ? held.target.data() : WidgetAt(form, x, y);
    held.target = target;
    // The new button is added before sending, so the press event lists it among the held buttons.
    held.buttons |= button;
    Send(form, target, QEvent::MouseButtonPress, QtButton(button), held.buttons, x, y);
}

void MouseMove(Form& form, int16_t buttons, float x, float y) {
    HeldMouse& held = HeldMouseOf(form);
    // The caller's buttons decide capture here, not the held state: a move with no buttons goes to
    // whatever lies under the point.
    QWidget* target = buttons && held.target ? held.target.data() : WidgetAt(form, x, y);
    Send(form, target, QEvent::MouseMove, Qt::NoButton, buttons, x, y);
}

void MouseRelease(Form& form, int16_t button, float x, float y) {
    HeldMouse& held = HeldMouseOf(form);
    // The target is read before LetGo, which may clear it; LetGo then runs before Send, so the
    // event's held buttons no longer include the one released.
    QWidget* target = held.target ? held.target.data() : WidgetAt(form, x, y);
    LetGo(held, button);
    Send(form, target, QEvent::MouseButtonRelease, QtButton(button), held.buttons, x, y);
}

// Only the bookkeeping: no event is sent, so the next press hit-tests afresh.
void MouseReleaseOverModalBox(Form& form, int16_t button) { LetGo(HeldMouseOf(form), button); }

void MouseClick(Form& form, int16_t button, float x, float y) {
    MousePress(form, button, x, y);
    MouseRelease(form, button, x, y);
}

void ClickButton(CommandButton& button) {
    QWidget* widget = button.impl()->widget;
    // isVisibleTo the window is false when the button or any panel holding it is hidden, so such a
    // button takes no click.
    if (!widget || !widget->isEnabled() || !widget->isVisibleTo(widget->window())) return;
    QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QPointF global = QPointF(widget->mapToGlobal(QPoint(0, 0))) + centre;
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The press may run code that takes the widget from the control; the release is then not sent.
    if (!button.impl()->widget) return;
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

bool ChooseMenu(Menu& menu) {
    if (!menu.CanBeChosen()) return false;
    // The entry's action, as the menu would trigger it.
    QAction* action = menu.impl() ? menu.impl()->action.data() : nullptr;
    if (!action) return false;
    // trigger emits the action's signals at once, so the entry's handler has run when this
    // returns.
    action->trigger();
    return true;
}

void CloseWindow(Form& form) {
    QCloseEvent event;
    QApplication::sendEvent(form.formImpl()->window.get(), &event);
}

void ResizeWindow(Form& form, float width, float height) {
    QWidget* window = form.formImpl()->window.get();
    QWidget* canvas = form.containerImpl()->canvas;
    // The frame is what the window has around the canvas; e.g. a 400x330 window over a 400x300
    // canvas gives 0x30, and 6000x4500 twips then asks for 400x330.
    const QSize frame = window->size() - canvas->size();
    window->resize(frame + QSize(Px(width), Px(height)));
    // Lets the resize and the layout it causes be delivered before the caller reads sizes.
    ProcessEvents();
}

WindowFrame FrameOf(Form& form) {
    QWidget* window = form.formImpl()->window.get();
    const Qt::WindowFlags flags = window->windowFlags();
    // A fixed-size window has equal minimum and maximum sizes; any difference counts as resizable.
    return {window->minimumSize() != window->maximumSize(), bool(flags & Qt::WindowMinimizeButtonHint),
            bool(flags & Qt::WindowMaximizeButtonHint)};
}

namespace {
QWidget* KeyTarget(Form& form) {
    // An open popup such as a menu takes keys ahead of the window's focus.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget* window = form.formImpl()->window.get();
    return window->focusWidget() ? window->focusWidget() : window;
}

void SendKey(Form& form, int key) {
    QWidget* target = KeyTarget(form);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
}  // namespace

void PressEnter(Form& form) { SendKey(form, Qt::Key_Return); }
void PressEscape(Form& form) { SendKey(form, Qt::Key_Escape); }
void PressTab(Form& form) { SendKey(form, Qt::Key_Tab); }

void PressAltKey(Form& form, char letter) {
    ProcessEvents();  // a user's keys come to a window that has been laid out
    QWidget* target = KeyTarget(form);
    // As a keyboard sends them: Alt goes down first and comes up last.
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(target, letter, Qt::AltModifier);
    // The target is looked up again because Alt and the letter may have opened a menu popup, which
    // then takes the Alt release.
    QTest::keyRelease(KeyTarget(form), Qt::Key_Alt);
    ProcessEvents();
}

void PressLetter(Form& form, char letter) {
    QTest::keyClick(KeyTarget(form), letter);
    ProcessEvents();
}

Menu* HighlightedMenu(Form& form) {
    QAction* active = form.formImpl()->menuBar->activeAction();
    // No active action means no menu-bar title is highlighted.
    if (!active) return nullptr;
    // Only the form's own Menus are matched against the active action; an action that matches none
    // gives nullptr.
    for (const auto& menu : form.Menus())
        if (menu->impl()->action == active) return menu.get();
    return nullptr;
}

namespace {
// Depth-first through the controls and the containers inside them, so a widget inside a picture
// box maps to its own control.
Control* HoldingWidget(const Container& container, const QWidget* widget) {
    for (Control* control : container.Controls()) {
        if (control->impl()->widget == widget) return control;
        if (const Container* contents = control->impl()->Contents())
            if (Control* inside = HoldingWidget(*contents, widget)) return inside;
    }
    return nullptr;
}
}  // namespace

bool TabTo(Form& form, Control& control) {
    // At most 40 presses, so a control that never takes the focus (disabled, hidden, or not a tab
    // stop) ends the loop.
    for (int tries = 0; tries < 40 && FocusedControl(form) != &control; ++tries) PressTab(form);
    return FocusedControl(form) == &control;
}

Control* FocusedControl(Form& form) {
    QWidget* focus = form.formImpl()->window->focusWidget();
    // A focused widget that belongs to no control also gives nullptr.
    return focus ? HoldingWidget(form, focus) : nullptr;
}

namespace {
void CollectCaptions(const Container& container, std::vector<CaptionFit>& out) {
    for (Control* control : container.Controls()) {
        std::string name = control->Name();
        // A negative index means the control is in no array, so its name stands alone; index 1
        // gives "Command10(1)".
        if (control->Index() >= 0) name += "(" + std::to_string(control->Index()) + ")";
        for (const TextPlace& place : control->impl()->TextPlaces()) {
            if (place.text.isEmpty()) continue;
            // Measured in the room with the control's own flags, so a wrapped caption reports the
            // height its lines take there.
            const QRect need = QFontMetrics(place.font).boundingRect(place.room, place.flags, place.text);
            const std::string where = place.part.empty() ? name : name + " " + place.part;
            out.push_back({where, FromQString(place.text), need.width(), need.height(), place.room.width(),
                           place.room.height()});
        }
        if (const Container* contents = control->impl()->Contents()) CollectCaptions(*contents, out);
    }
}
}  // namespace

std::vector<CaptionFit> Captions(Form& form) {
    std::vector<CaptionFit> out;
    CollectCaptions(form, out);
    return out;
}

void ProcessEvents() {
    // Posted events are delivered first, then one pass of the event loop handles whatever is
    // pending; nothing waits for new events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void OnPaint(Form& form, std::function<void()> observer) {
    // Replaces any earlier observer; an empty function ends it.
    form.formImpl()->paintObserver = std::move(observer);
}

void OnHandlerError(std::function<void(const std::string& error)> observer) {
    HandlerErrorObserver() = std::move(observer);
}

}  // namespace tk::testing
