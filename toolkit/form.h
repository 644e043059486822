// Forms: top-level windows with a menu bar over a client area that holds the controls and keeps what
// is drawn on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/basics.h"
#include "toolkit/container.h"
#include "toolkit/menu.h"
#include "toolkit/picture.h"
#include "toolkit/timer.h"

namespace tk {

enum class BorderStyle { FixedSingle, FixedDialog, Sizable };
enum class StartPosition { CenterScreen, Manual, WindowsDefault };

// A top-level window. Its client area is the container; the menu bar lies above it.
class Form : public Container {
public:
    explicit Form(const std::string& name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // In twips. A fixed border keeps the client area at this size; a sizable one (the default) starts
    // at it, the user may resize the window, and ScaleWidth and ScaleHeight follow.
    void SetClientSize(float width, float height);
    float ScaleWidth() const { return clientWidth_; }
    float ScaleHeight() const { return clientHeight_; }
    // The area, in square twips, of the part of rect (in the client area's twips) that the user sees and
    // can press on: inside the client area and under none of the form's windowed controls that show.
    double UncoveredArea(Rect rect) const;
    void SetBorderStyle(BorderStyle style, bool minButton, bool maxButton);
    void SetStartPosition(StartPosition position, float left = 0, float top = 0);
    void SetBackColor(Color color);
    void SetBackground(const Picture& picture);  // drawn from the top-left corner, unscaled
    void SetIcon(const Picture& picture);

    // Persistent drawing: kept until Cls, beneath all controls, above the background.
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { foreColor_ = color; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels) { drawWidth_ = pixels; }
    // Flat ends, in ForeColor and DrawWidth; the pen is centred on the line.
    void Line(float x1, float y1, float x2, float y2);
    void Cls();      // erases the drawing; the background picture stays
    void Refresh();  // paints at once whatever waits to be painted

    Menu& AddMenu(const std::string& name, const std::string& caption);
    const std::vector<std::unique_ptr<Menu>>& Menus() const { return menus_; }
    Timer& AddTimer(const std::string& name);

    // Loaded at the first Show and at the next Show after Unload; Load runs before it appears. A form
    // that loads starts with the focus on the first control of its tab order that can take it.
    void Show();
    void ShowModal();  // returns when the form is unloaded or hidden
    void Hide();
    void Unload();  // runs QueryUnload's handler; unless cancelled, hides and marks unloaded
    bool IsLoaded() const { return loaded_; }
    bool IsShown() const;
    bool IsModalShown() const { return modal_; }

    std::function<void()> Load;
    std::function<void(int16_t& cancel)> QueryUnload;  // the Unload event; cancel non-zero keeps it
    std::function<void()> Click;                       // background click

    Picture Snapshot() const;  // the client area as painted, menu bar excluded

    struct FormImpl;
    FormImpl* formImpl() const { return fimpl_.get(); }

private:
    std::string name_, caption_;
    float clientWidth_ = 0, clientHeight_ = 0;
    Color foreColor_ = kBlack;
    int drawWidth_ = 1;
    bool loaded_ = false;
    bool modal_ = false;
    std::vector<std::unique_ptr<Menu>> menus_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unique_ptr<FormImpl> fimpl_;
};

}  // namespace tk
