// What every control has: its place, visibility and stacking; and the toolkit's side that each kind of
// control builds on.
#include <algorithm>

#include "toolkit/internal.h"

namespace tk {

void ControlImpl::Paint(QPainter&) const {}
// Lightweight controls are repainted over both this area and the one recorded in painted, so the
// default is simply the control's own pixel rectangle.
QRect ControlImpl::DirtyRect() const { return PixelRect(owner); }
// By default a point counts as a hit anywhere inside the pixel rectangle, including parts the
// control leaves unpainted.
bool ControlImpl::Hit(QPoint pixel) const { return PixelRect(owner).contains(pixel); }
std::vector<TextPlace> ControlImpl::TextPlaces() const { return {}; }
Container* ControlImpl::Contents() const { return nullptr; }

// The widget is recorded before it is placed, so later Changed and SetVisible calls move or show
// the widget instead of repainting the container's canvas.
void Attach(Control& control, QWidget* widget) {
    control.impl()->widget = widget;
    widget->setGeometry(PixelRect(control));
    widget->setVisible(control.Visible());
}

void RepaintLightweight(Control& control) {
    Canvas* canvas = control.Parent().containerImpl()->canvas.data();
    QRect now = control.impl()->DirtyRect();
    if (canvas) {
        // The old area is invalidated as well as the new one, so a moved, shrunk or hidden control
        // leaves nothing behind where it was.
        canvas->update(control.impl()->painted);
        canvas->update(now);
    }
    // This is updated even when the container has no canvas, so the next repaint clears the right
    // area.
    control.impl()->painted = now;
}

// ---------------------------------------------------------------------------------------------
Control::Control(Container& parent, std::string name, int16_t index, Rect rect)
    : parent_(parent), name_(std::move(name)), index_(index), rect_(rect) {}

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
    // Negative sizes are clamped to zero.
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

// Only the container's stacking order changes; the container does the repainting.
void Control::ZOrder() { parent_.containerImpl()->BringToFront(this); }

// Windowed controls are moved by Qt; lightweight ones exist only as paint, so their container must
// redraw them.
void Control::Changed() {
    if (impl_->widget) {
        impl_->widget->setGeometry(PixelRect(rect_));
    } else {
        RepaintLightweight(*this);
    }
}

}  // namespace tk
