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
    bool outlivedABox = false;  // a modal box closed while the capture was open

    void ResizeLayer(int width, int height);
    void Paint(QPainter& painter, const QRect& area);
    Control* HitTest(QPointF twips) const;
    // buttonsNow: every button held, the pressed one included.
    void Press(int16_t button, int16_t buttonsNow, int16_t shift, QPointF twips);
    void Move(int16_t buttons, int16_t shift, QPointF twips);
    void Release(int16_t button, int16_t buttonsLeft, int16_t shift, QPointF twips);
    // A modal box has closed while the capture was open: see ModalBoxOpen.
    void EndCaptureLost();
    // The capture is over: no control holds the mouse.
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
// While one lives, a modal box (a message box, an input box, a modal form) is open: it takes all input,
// and the windows beneath it get none. A capture that a press made before the box cannot be trusted
// after it: the box may have taken the release, Qt forgot where the press was made, and the buttons
// that Qt reports held are only the last it saw. So when a box closes, every capture still open ends
// by the rule for a lost release, whether or not a button is still held: its control sees a move
// without buttons where the pointer now stands, as it would at the pointer's next motion. Like that
// motion, this comes from the event loop once the handler that opened the box has returned and no box
// is open any more. A later move or release of a button held meanwhile finds no capture. No capture
// ever grabs the mouse.
class ModalBoxOpen {
public:
    ModalBoxOpen();
    ~ModalBoxOpen();
    ModalBoxOpen(const ModalBoxOpen&) = delete;
    ModalBoxOpen& operator=(const ModalBoxOpen&) = delete;
};
// Inside App::Run: quits the event loop once no window is left on screen.
void QuitWhenNoWindowIsLeft();

}  // namespace tk
