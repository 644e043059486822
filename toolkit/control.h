// What every control has: a name and index, a place in its container, visibility, enabled state and
// the mouse events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/basics.h"

namespace tk {

class Container;
// The toolkit's side of a control, defined in toolkit/internal.h: its widget, or how its container
// paints it; its hit-testing and the texts it draws. Each kind of control brings its own.
struct ControlImpl;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    int16_t Index() const { return index_; }  // member index in a control array, -1 when none
    Container& Parent() const { return parent_; }

    float Left() const { return rect_.Left; }
    float Top() const { return rect_.Top; }
    float Width() const { return rect_.Width; }
    float Height() const { return rect_.Height; }
    void SetLeft(float left);
    void SetTop(float top);
    void Move(float left, float top);
    void SetSize(float width, float height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Brings the control to the front of its siblings of the same kind (lightweight or windowed).
    void ZOrder();
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

    // Events; empty handlers are not called.
    std::function<void()> Click;
    MouseHandler MouseDown, MouseMove, MouseUp;

    virtual bool IsWindowed() const = 0;
    ControlImpl* impl() const { return impl_.get(); }

protected:
    // Each kind's constructor gives the control its impl_ before anything else.
    Control(Container& parent, std::string name, int16_t index, Rect rect);
    virtual void Changed();  // geometry or look changed: repaint as needed

    Container& parent_;
    std::string name_;
    int16_t index_;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = 0;
    std::unique_ptr<ControlImpl> impl_;
    friend class Container;
};

}  // namespace tk
