// Private to the toolkit: the Qt side of forms, containers and controls.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

class QAction;
class QEventLoop;
class QMenu;
class QMenuBar;
class QPainter;

namespace tk {

// The toolkit's values as Qt's (qt_values.cpp).
// Twips to pixels; the one rounding used for drawing, hit-testing and mouse positions.
int Px(double twips);
// The pixels that a rectangle in twips covers: its corners rounded each on its own.
QRect PixelRect(const Rect& twips);
QRect PixelRect(const Control& control);
// A colour; a system colour in the RGB value that the table of system colours gives it.
QColor ToQColor(Color color);
QFont ToQFont(const Font& font);
bool IsSymbolFont(const Font& font);
QString ToQString(const std::string& text);  // UTF-8, or Latin-1 when the bytes are not UTF-8
std::string FromQString(const QString& text);

class Canvas;

// Where and how a control draws a text: the room it gives the text, the drawing flags and the font.
struct TextPlace {
    QRect room;
    int flags;
    QFont font;
    QString text;
    std::string part;  // which of the control's texts it is ("panel 3"); empty for a control's one text
};

// The toolkit's side of a control. Each kind of control makes its own in its constructor, from a class
// beside its own, and so answers for itself what its container and the test drivers ask of it: how
// it paints, where it is hit, the texts it draws, the controls it holds. The defaults paint nothing
// (a windowed control paints on its widget), cover the control's rectangle, draw no text and hold no
// controls.
struct ControlImpl {
    explicit ControlImpl(const Control& control) : owner(control) {}
    virtual ~ControlImpl() { delete widget.data(); }
    ControlImpl(const ControlImpl&) = delete;
    ControlImpl& operator=(const ControlImpl&) = delete;

    // A lightweight control paints itself onto its container's canvas; the container saves and restores
    // the painter around it. The default paints nothing.
    virtual void Paint(QPainter& painter) const;
    // The pixels of its container that it paints over: by default its rectangle.
    virtual QRect DirtyRect() const;
    // Whether a press at the pixel of its container lands on the lightweight control: by default
    // anywhere in its rectangle.
    virtual bool Hit(QPoint pixel) const;
    // Every text the control draws (a label's caption, a button's, a status bar's panels, each cut to
    // the part of it that the bar shows): by default none.
    virtual std::vector<TextPlace> TextPlaces() const;
    // The controls it holds (a picture box's), or by default nullptr.
    virtual Container* Contents() const;

    const Control& owner;
    QPointer<QWidget> widget;  // windowed controls only
    QRect painted;             // lightweight controls: the pixels last asked to be painted
};

// Gives a windowed control its widget, placed and shown as the control is.
void Attach(Control& control, QWidget* widget);
// Asks for a repaint of what a lightweight control covered before and covers now.
void RepaintLightweight(Control& control);

// The painting and mouse dispatch of a container's client area.
struct Container::Impl {
    Impl();  // listed among the live containers while it exists
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    Container* self = nullptr;
    Form* form = nullptr;         // the owning form
    Form* asForm = nullptr;       // set when the container is a form
    PictureBox* asBox = nullptr;  // set when the container is a picture box
    QPointer<Canvas> canvas;

    std::vector<std::unique_ptr<Control>> owned;
    std::vector<Control*> light;     // back to front
    std::vector<Control*> windowed;  // back to front

    QColor back;
    QImage background;  // drawn from the top-left corner, unscaled
    QImage layer;       // persistent drawing, transparent where nothing is drawn

    // Mouse capture of the last press.
    bool capturing = false;
    Control* captured = nullptr;  // nullptr: the press was on the background
    int held = 0;

    void ResizeLayer(int width, int height);
    void Paint(QPainter& painter, const QRect& area);
    Control* HitTest(QPointF twips) const;
    // buttonsNow: every button held, the pressed one included.
    void Press(int16_t button, int16_t buttonsNow, int16_t shift, QPointF twips);
    void Move(int16_t buttons, int16_t shift, QPointF twips);
    void Release(int16_t button, int16_t buttonsLeft, int16_t shift, QPointF twips);
    // After a modal box: see ResumeCapturesAfterModalBox.
    void ResumeCaptureAfterModalBox();
    // The capture is over: no control holds the mouse, and the canvas lets go of its grab.
    void EndCapture();
    void Add(Control* control);
    void BringToFront(Control* control);
};

class Canvas : public QWidget {
public:
    Canvas(Container::Impl* owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Container::Impl* owner_;
};

struct Form::FormImpl {
    Form* form = nullptr;
    std::unique_ptr<QWidget> window;
    QMenuBar* menuBar = nullptr;
    QEventLoop* modalLoop = nullptr;
    bool unloading = false;
    bool shownOnce = false;
    BorderStyle border = BorderStyle::Sizable;
    bool minButton = true, maxButton = true;
    StartPosition start = StartPosition::WindowsDefault;
    float startLeft = 0, startTop = 0;
    CommandButton* defaultButton = nullptr;
    CommandButton* cancelButton = nullptr;

    // Runs once after every frame painted in the window (tests count and check the frames with it).
    std::function<void()> paintObserver;
    bool framePainted = false;  // a canvas of the window painted since the last frame was reported
    bool exposeWatched = false;
    void ReportFrame();

    void ApplyFlags();
    // A fixed border holds the client area at its size; a sizable one starts there and follows the
    // user's resizing.
    void ApplySize();
    void ClientResized();
    void PlaceWindow();
    void KeyEnter();
    void KeyEscape();
};

struct Menu::Impl {
    QPointer<QAction> action;
    QPointer<QMenu> menu;
    QMetaObject::Connection triggered;
};

// Where a stroke wider than one pixel lies across its line. The window's Line method centres its
// pen on the line; a Line control, like every control, lies right of and below its coordinates: its
// stroke covers the pixels of its coordinates and grows below a level line and right of an upright
// one. Both cover the same pixels at a width of one.
enum class Stroke { Centred, FromCoordinates };
// Draws a line with flat ends onto a painter, in pixels.
void DrawFlatLine(QPainter& painter, const QColor& color, int width, QPoint from, QPoint to,
                  Stroke stroke = Stroke::Centred);
// One pixel's edge around the inside of rect: its top and left in one colour, its bottom and right in the
// other. Two of them, one inside the other, make a raised or a sunken frame.
void DrawEdge(QPainter& painter, const QRect& rect, Color topLeft, Color bottomRight);
// Runs an event handler; an error it raises is reported in a message box (on the offscreen
// platform of the tests, on stderr) and the program goes on.
void Guarded(const std::function<void()>& handler);
// Hears every error that Guarded catches, before it is reported (tests fail on it); empty for none.
std::function<void(const std::string&)>& HandlerErrorObserver();
// A modal box (a message box, an input box, a modal form) has closed. It had the mouse while it was
// open, and Qt forgot where the buttons held meanwhile were pressed: their moves and releases no
// longer reach the window on their own. A capture whose buttons all came up meanwhile (the box took the
// release) ends, and its control sees the pointer as it now stands, a move without those buttons, as
// it would at the pointer's next motion. A capture whose buttons are still held grabs the mouse, so
// that its moves and its release come to it as before the box.
void ResumeCapturesAfterModalBox();
// The mouse buttons held now on the form (1 left, 2 right, 4 middle), as the system tells; for a form
// that the test drivers hold the mouse of, as they tell.
int16_t ButtonsHeldNow(const Form& form);
// The test drivers' answer to ButtonsHeldNow, for a form whose mouse they drive; empty for none.
std::function<std::optional<int16_t>(const Form&)>& DriverButtons();
// Inside App::Run: quits the event loop once no window is left on screen.
void QuitWhenNoWindowIsLeft();

}  // namespace tk
