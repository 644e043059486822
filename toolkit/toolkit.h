// The window toolkit: forms and controls measured in twips (15 twips a pixel), message and input
// boxes, yield, clock, end, application folder and title. Game code sees only these classes; no Qt
// type appears here. Conversion to pixels happens inside the toolkit.
//
// Lightweight controls (Image, Label, Line) are painted by their container (a form or a picture box)
// in stacking order, beneath every windowed control (PictureBox, CommandButton, ListBox, StatusBar).
// A press on a lightweight control captures the mouse for it until the release: moves and the release
// go to that control, with coordinates from its top-left corner, even while it is hidden. Hit-testing
// picks the topmost visible lightweight control under the pointer whose picture is not transparent
// there (an image without a picture is hit anywhere in its rectangle).
//
// Painting: writing a property (a position, a picture, a caption, a panel text, a visibility) takes
// effect at once, so that a read returns it, and marks what it changes; nothing is painted by the
// write itself. A window is painted when control returns to the event loop (the end of a handler, a
// yield, a modal box), at Refresh, and at the frames of a PaintPacer. So the screen only ever shows
// states that a handler left whole.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tk {

// Colours are 0x00BBGGRR; a value with the top bit set names system colour n (low byte).
using Color = uint32_t;
constexpr Color Rgb(int r, int g, int b) { return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16); }
constexpr Color SystemColor(int n) { return 0x80000000u + uint32_t(n); }
constexpr Color kGrayTextColor = SystemColor(17);
constexpr Color kButtonFaceColor = SystemColor(15);
constexpr Color kWindowColor = SystemColor(5);

constexpr int kTwipsPerPixel = 15;

// Mouse buttons as the events pass them: the changed button at a press or release, the sum of the
// held buttons at a move.
constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
constexpr int16_t kMiddleButton = 4;

// ---------------------------------------------------------------------------------------------
// Picture: an immutable bitmap shared by value, drawn at once or when first needed (its size is known
// from the start). The default picture is the empty one.
class Picture {
public:
    Picture();
    bool IsEmpty() const;
    int WidthPx() const;  // 0 when empty
    int HeightPx() const;
    float Width() const;  // twips
    float Height() const;
    uint32_t PixelArgb(int x, int y) const;  // 0xAARRGGBB; 0 outside or when empty
    bool SavePng(const std::string& path) const;
    bool SameImage(const Picture& other) const;  // the same stored bitmap (both empty counts)

    struct Data;  // defined in toolkit/qt_bridge.h
    explicit Picture(std::shared_ptr<const Data> data);
    const std::shared_ptr<const Data>& data() const { return data_; }

private:
    std::shared_ptr<const Data> data_;
};

// Draws pictures on a worker thread of its own, in the order given, so that they are ready, or
// nearly, by the time a window first needs them; whoever needs one meanwhile waits until its drawing
// ends. Pictures drawn with text may be given only while the application runs. Waits for the worker
// when destroyed. Where no thread can be started, each picture is drawn when first needed as usual.
class DrawingAhead {
public:
    explicit DrawingAhead(std::vector<Picture> pictures);
    ~DrawingAhead();
    DrawingAhead(const DrawingAhead&) = delete;
    DrawingAhead& operator=(const DrawingAhead&) = delete;

private:
    std::thread worker_;
};

// ---------------------------------------------------------------------------------------------
struct Font {
    std::string Name = "MS Sans Serif";  // drawn in a metric-compatible face (Liberation, or DejaVu)
    float Size = 8.25f;                  // points
    bool Bold = false;
    bool Italic = false;
    bool Symbol = false;  // symbol character set (e.g. "Wingdings 2")
};

enum class Alignment { Left, Right, Center };

class Container;
class Form;
struct ControlImpl;

// Geometry of a control in twips relative to its container.
struct Rect {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;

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

// An image control. Without stretching it takes the size of every non-empty picture it is given; an
// empty picture shows nothing and keeps the size.
class Image : public Control {
public:
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool IsWindowed() const override { return false; }

private:
    using Control::Control;
    friend class Container;
    Picture picture_;
    bool stretch_ = false;
};

class Label : public Control {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);  // also makes the back opaque
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    void SetBorder(bool single);  // single-line border
    void SetAlignment(Alignment alignment);
    // The caption wraps at word boundaries within the label's width, except in a label sized to
    // its text without word wrap, which is as wide as its one line.
    void SetWordWrap(bool wrap);
    void SetAutoSize(bool autoSize);  // sized to its text: one line wide, or downwards when it wraps
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    bool Border() const { return border_; }
    Alignment GetAlignment() const { return alignment_; }
    bool WordWrap() const { return wordWrap_; }
    bool AutoSize() const { return autoSize_; }
    bool IsWindowed() const override { return false; }

private:
    using Control::Control;
    friend class Container;
    void Fit();
    std::string caption_;
    Color foreColor_ = SystemColor(18);  // button text
    Color backColor_ = kButtonFaceColor;
    bool transparent_ = false;
    bool border_ = false;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    Font font_;
};

// A straight line; X1..Y2 in twips of the container. Width in pixels: a wider line covers the pixels
// of its coordinates and grows below a level line and right of an upright one.
class Line : public Control {
public:
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetPoints(float x1, float y1, float x2, float y2);
    Color BorderColor() const { return color_; }
    void SetBorderColor(Color color);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int pixels);
    bool IsWindowed() const override { return false; }

private:
    using Control::Control;
    friend class Container;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = SystemColor(18);  // the default line colour (button text, black)
    int width_ = 1;
};

class CommandButton : public Control {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);  // '&' marks the access key
    // A flat face of the colour; the caption of a disabled one is greyed at 3 : 1 against it.
    void SetGraphical(Color backColor);
    void SetDefault(bool isDefault);  // Enter presses it
    void SetCancel(bool isCancel);    // Esc presses it
    void SetFont(const Font& font);
    bool IsWindowed() const override { return true; }

private:
    using Control::Control;
    friend class Container;
    std::string caption_;
};

class ListBox : public Control {
public:
    void Clear();
    void AddItem(const std::string& text);
    int ListCount() const;
    std::string List(int i) const;  // 0-based
    bool IsWindowed() const override { return true; }

private:
    using Control::Control;
    friend class Container;
};

class StatusBar : public Control {
public:
    struct Panel {
        std::string Text;
        float Width = 0;     // twips
        float MinWidth = 0;  // twips
        int Style = 0;       // display style number (0, 1, 2)
    };
    void AddPanel(const Panel& panel);
    int PanelCount() const;
    // Panels are numbered from 1. A write is read back at once and shown at the next paint.
    // Out-of-range numbers throw std::out_of_range.
    const std::string& PanelText(int i) const;
    void SetPanelText(int i, const std::string& text);
    float PanelWidth(int i) const;
    bool IsWindowed() const override { return true; }

private:
    using Control::Control;
    friend class Container;
    std::vector<Panel> panels_;
};

// A container of controls: a form or a picture box.
class Container {
public:
    virtual ~Container();
    Image& AddImage(const std::string& name, int16_t index, Rect rect);
    Label& AddLabel(const std::string& name, int16_t index, Rect rect, const std::string& caption);
    Line& AddLine(const std::string& name, int16_t index, float x1, float y1, float x2, float y2);
    class PictureBox& AddPictureBox(const std::string& name, int16_t index, Rect rect);
    CommandButton& AddButton(const std::string& name, int16_t index, Rect rect, const std::string& caption);
    ListBox& AddListBox(const std::string& name, int16_t index, Rect rect);
    StatusBar& AddStatusBar(const std::string& name, Rect rect);

    // Every control in stacking order, back to front (lightweight first).
    std::vector<Control*> Controls() const;
    Control* Find(const std::string& name, int16_t index = -1) const;
    Form& OwnerForm();

    struct Impl;
    Impl* containerImpl() const { return cimpl_.get(); }

protected:
    Container();
    std::unique_ptr<Impl> cimpl_;
    friend class Control;
};

enum class ScaleMode { Twips, Millimetres };

// A windowed picture box: a panel with child controls and a text canvas that keeps what is printed
// until Cls.
class PictureBox : public Control, public Container {
public:
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { foreColor_ = color; }
    void SetBorder(bool single);
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    void SetScaleMode(ScaleMode mode);
    ScaleMode GetScaleMode() const { return scaleMode_; }
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }  // in the box's scale
    void SetCurrentY(float y) { currentY_ = y; }
    // Draws the text with its top-left corner at (CurrentX, CurrentY) in ForeColor and the box's font,
    // then moves CurrentX to 0 and CurrentY to the next line.
    void Print(const std::string& text);
    void Cls();                // erases what was printed; CurrentX = CurrentY = 0
    Picture Snapshot() const;  // the box as painted
    bool IsWindowed() const override { return true; }

private:
    PictureBox(Container& parent, std::string name, int16_t index, Rect rect);
    friend class Container;
    Color backColor_ = kButtonFaceColor;
    Color foreColor_ = SystemColor(18);
    Font font_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    float currentX_ = 0, currentY_ = 0;
};

// ---------------------------------------------------------------------------------------------
// A menu entry. Top-level entries belong to a form's menu bar.
class Menu {
public:
    Menu& Add(const std::string& name, const std::string& caption);
    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    Menu* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Menu>>& Items() const { return items_; }
    // Whether a user can choose it: it and every entry above it are enabled and visible.
    bool CanBeChosen() const;
    std::function<void()> Click;

    struct Impl;
    Impl* impl() const { return impl_.get(); }
    Menu(Form& form, Menu* parent, std::string name, std::string caption);
    ~Menu();

private:
    Form& form_;
    Menu* parent_;
    std::string name_, caption_;
    bool enabled_ = true, visible_ = true;
    std::vector<std::unique_ptr<Menu>> items_;
    std::unique_ptr<Impl> impl_;
};

class ImageList {
public:
    void Add(const Picture& picture, const std::string& key = "");
    int Count() const { return int(pictures_.size()); }
    // Picture i, counted from 1; throws std::out_of_range outside 1..Count().
    const Picture& ListImage(int i) const;
    const std::string& Key(int i) const;
    Color MaskColor = Rgb(192, 192, 192);
    bool UseMaskColor = false;

private:
    std::vector<Picture> pictures_;
    std::vector<std::string> keys_;
};

class Timer {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    std::function<void()> Tick;
    struct Impl;
    Timer();
    ~Timer();

private:
    bool enabled_ = false;
    int interval_ = 0;
    std::unique_ptr<Impl> impl_;
};

// ---------------------------------------------------------------------------------------------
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
    Color foreColor_ = 0;
    int drawWidth_ = 1;
    bool loaded_ = false;
    bool modal_ = false;
    std::vector<std::unique_ptr<Menu>> menus_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unique_ptr<FormImpl> fimpl_;
};

// Paints a form now and then while a handler changes it step by step without returning to the
// event loop, so that the user sees the work going on without the painting holding it up: every step
// is painted during the first 1.5 seconds after the pacer is made, then at most 30 steps a second.
// Time goes by App::Clock.
class PaintPacer {
public:
    static constexpr float kEveryStepSeconds = 1.5f;
    static constexpr float kFramesPerSecond = 30.0f;

    explicit PaintPacer(Form& form);
    // Paints the form if the pace allows a frame now.
    void Step();

private:
    Form& form_;
    float start_;
    float lastFrame_;
};

// ---------------------------------------------------------------------------------------------
// Application services.
namespace App {
constexpr int16_t kOkOnly = 0;
constexpr int16_t kExclamation = 48;
// A modal message box; the title defaults to the application title. Returns the button pressed (1 OK).
int16_t MsgBox(const std::string& prompt, int16_t flags = kOkOnly, const std::string& title = "");
// A modal input box; returns the typed text, or "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title);
// Runs the pending events of every window, then returns.
void Yield();
// Seconds since midnight, single precision.
float Clock();
// Stops the program at once: no further code runs and every window closes. Does not return in the
// program; a scripted replacement in tests may.
void End();
// The folder of the program file, without a trailing separator.
std::string Path();
// "Tolvane".
std::string Title();
// Creates the application, runs start (which shows the first window), then runs the event loop until
// the last window closes or End. Returns the exit code. For main().
int Run(int argc, char** argv, const std::function<void()>& start);

// Replaceable services, for tests: each empty member keeps the real one.
struct Services {
    std::function<int16_t(const std::string& prompt, int16_t flags, const std::string& title)> messageBox;
    std::function<std::string(const std::string& prompt, const std::string& title)> inputBox;
    std::function<float()> clock;
    std::function<void()> end;
    std::function<std::string()> path;
};
// Installs replacements for as long as it lives; restores the previous ones after.
class ScopedServices {
public:
    explicit ScopedServices(Services services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services previous_;
};
}  // namespace App

}  // namespace tk
