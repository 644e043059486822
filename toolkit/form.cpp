// Forms: top-level windows with a menu bar over a client area, their keys, showing and unloading.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "toolkit/internal.h"
#include "toolkit/qt_bridge.h"

namespace tk {

namespace {

class FormWindow : public QWidget {
public:
    // FormWindow is the form's top-level widget: it hands the close box, painting, resizing and
    // the Enter and Escape keys on to the FormImpl that owns it, which must outlive it.
    explicit FormWindow(Form::FormImpl* owner) : owner_(owner) {}

protected:
    // The close box asks the form to unload; the form hides the window itself when it may go.
    void closeEvent(QCloseEvent* event) override {
        // Ignoring the event keeps the window open for now; Unload hides it through Hide only if
        // QueryUnload does not cancel. Guarded keeps a handler's error from escaping into Qt's
        // event dispatch.
        event->ignore();
        Guarded([this] { owner_->form->Unload(); });
    }
    // A window is painted, all its waiting regions in one go, when it takes an update request.
    bool event(QEvent* event) override {
        // Qt paints the waiting regions first, so the frame is reported only after the canvases
        // have drawn it; ReportFrame does nothing if no canvas painted.
        const bool done = QWidget::event(event);
        if (event->type() == QEvent::UpdateRequest) owner_->ReportFrame();
        return done;
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Runs after the base handling, so that ClientResized reads the canvas size the resize
        // produced.
        owner_->ClientResized();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Only keys that reach the window itself come here. Return and Enter both go to KeyEnter,
        // and any other key takes Qt's default path.
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                owner_->KeyEnter();
                break;
            case Qt::Key_Escape:
                owner_->KeyEscape();
                break;
            default:
                QWidget::keyPressEvent(event);
        }
    }

private:
    Form::FormImpl* owner_;
};

// A window is also painted when it is exposed (shown, or uncovered): the expose is handed on first,
// then the frame it painted is reported.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(Form::FormImpl* owner, QObject* parent) : QObject(parent), owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While an expose is being handed on, any further one passes through untouched, so it is
        // neither handled twice nor reported before the first has finished.
        if (event->type() != QEvent::Expose || handing_) return false;
        handing_ = true;
        // The expose goes straight to the window, and returning true keeps Qt from delivering it a
        // second time; the frame is reported only once it has painted.
        watched->event(event);
        handing_ = false;
        owner_->ReportFrame();
        return true;
    }

private:
    Form::FormImpl* owner_;
    bool handing_ = false;
};

// A menu bar whose unavailable titles take no keyboard highlight: their access keys, with Alt or in
// the bar's keyboard mode, are swallowed. The arrow keys already pass over them.
class MenuBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    bool event(QEvent* event) override {
        // A shortcut answered only by disabled titles is consumed here, so Qt highlights none of
        // them.
        if (event->type() == QEvent::Shortcut &&
            OnlyUnavailableAnswer(static_cast<QShortcutEvent*>(event)->key()))
            return true;
        return QMenuBar::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Only keys with no modifier other than Alt and a single character of text are checked;
        // the key is turned into the Alt sequence a title's mnemonic gives, so F in keyboard mode
        // is checked as Alt+F.
        if ((event->modifiers() & ~Qt::AltModifier) == Qt::NoModifier && event->text().size() == 1 &&
            OnlyUnavailableAnswer(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(event->key()))))) {
            event->accept();
            return;
        }
        QMenuBar::keyPressEvent(event);
    }

private:
    // Titles answer the key, and none of them can be chosen.
    bool OnlyUnavailableAnswer(const QKeySequence& key) const {
        bool answered = false;
        for (QAction* title : actions()) {
            // Hidden titles are skipped. An enabled title with this key hands it back to Qt at
            // once, and the result is true only when at least one disabled title matched; with no
            // match it is false.
            if (!title->isVisible() || QKeySequence::mnemonic(title->text()) != key) continue;
            if (title->isEnabled()) return false;
            answered = true;
        }
        return answered;
    }
};

bool Usable(CommandButton* button, QWidget* window) {
    // A null button, or one without a widget, never counts. isVisibleTo checks the button's
    // ancestors up to the window, so it still counts before the window is shown.
    if (!button || !button->impl()->widget) return false;
    QWidget* widget = button->impl()->widget;
    return widget->isEnabled() && widget->isVisibleTo(window);
}

void Press(CommandButton* button) {
    // A widget that is not a QPushButton is left alone; click() behaves as a press by the user.
    if (auto* widget = qobject_cast<QPushButton*>(button->impl()->widget.data())) widget->click();
}

// Keyboard focus moves through the windowed controls of each container in TabIndex order.
void ApplyTabOrder(Container& container) {
    std::vector<Control*> order;
    for (Control* control : container.Controls()) {
        if (!control->IsWindowed()) continue;
        order.push_back(control);
        // A control's own contents get their own chain first, since only siblings are sorted
        // together here.
        if (Container* inside = control->impl()->Contents()) ApplyTabOrder(*inside);
    }
    // stable_sort keeps the Controls() order for equal TabIndex values: indexes 2, 0, 1 become the
    // chain 0→1→2.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (size_t i = 1; i < order.size(); ++i) {
        QWidget* first = order[i - 1]->impl()->widget;
        QWidget* second = order[i]->impl()->widget;
        // A pair with a missing widget is skipped, which breaks the chain at that point.
        if (first && second) QWidget::setTabOrder(first, second);
    }
}

// Where a fresh form has the focus: on the first control of the tab order that can take it, or
// nowhere.
void FocusFirstControl(QWidget* window) {
    // Walks the focus chain once around, from the widget after the window back to the window.
    for (QWidget* widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        // A widget counts only if it belongs to this window rather than some other top-level,
        // takes Tab focus, and is enabled and visible within the window.
        if (widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(window)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // When none qualifies, the focus left over from before the unload is cleared.
    if (QWidget* focus = window->focusWidget()) focus->clearFocus();
}

}  // namespace

void Form::FormImpl::ReportFrame() {
    // framePainted is cleared before the observer runs, so a frame painted during the observer's
    // call is reported on its own.
    if (!framePainted) return;
    framePainted = false;
    if (paintObserver) {
        // A copy is called, so the observer may replace paintObserver while it runs.
        auto observer = paintObserver;
        observer();
    }
}

void Form::FormImpl::KeyEnter() {
    QWidget* focus = window->focusWidget();
    // A focused, enabled push button takes Enter before the default button.
    if (auto* pushButton = qobject_cast<QPushButton*>(focus); pushButton && pushButton->isEnabled()) {
        pushButton->click();
        return;
    }
    if (Usable(defaultButton, window.get())) Press(defaultButton);
}

void Form::FormImpl::KeyEscape() {
    if (Usable(cancelButton, window.get())) Press(cancelButton);
}

void Form::FormImpl::ApplyFlags() {
    // CustomizeWindowHint shows only the buttons listed; title, system menu and close box are
    // always present.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minButton) flags |= Qt::WindowMinimizeButtonHint;
    // A maximize button appears only with a sizable border.
    if (maxButton && border == BorderStyle::Sizable) flags |= Qt::WindowMaximizeButtonHint;
    bool visible = window->isVisible();
    // setWindowFlags hides a shown window, so it is shown again.
    window->setWindowFlags(flags);
    if (visible) window->show();
}

void Form::FormImpl::ApplySize() {
    QWidget* canvas = form->cimpl_->canvas;
    const QSize client(Px(form->clientWidth_), Px(form->clientHeight_));
    if (border != BorderStyle::Sizable) {
        // With SetFixedSize the window takes the size its layout asks for, the canvas fixed at the
        // client size plus the menu bar.
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        canvas->setFixedSize(client);
        return;
    }
    window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Lifts the fixed size a previous fixed border may have left, so the user can resize.
    canvas->setMinimumSize(0, 0);
    canvas->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    canvas->resize(client);
    const int menu = menuBar->isVisibleTo(window.get()) ? menuBar->sizeHint().height() : 0;
    // The window's height includes the menu bar only when the bar will show.
    window->resize(client.width(), client.height() + menu);
}

// The scale follows the client area when the user resizes the window.
void Form::FormImpl::ClientResized() {
    const QSize size = form->cimpl_->canvas->size();
    // Stops the resize made by ApplySize from overwriting the stored twips with values that have
    // gone through pixel rounding.
    if (size.width() == Px(form->clientWidth_) && size.height() == Px(form->clientHeight_)) return;
    // Pixels back to twips, multiplied by kTwipsPerPixel, so ScaleWidth and ScaleHeight follow the
    // user's resizing.
    form->clientWidth_ = float(size.width() * kTwipsPerPixel);
    form->clientHeight_ = float(size.height() * kTwipsPerPixel);
    form->cimpl_->ResizeLayer(size.width(), size.height());
}

void Form::FormImpl::PlaceWindow() {
    if (border == BorderStyle::Sizable) {
        ApplySize();  // the menu bar may have come after the size
    } else {
        // Lets the layout settle the fixed size with the menu bar included.
        window->adjustSize();
    }
    if (start == StartPosition::CenterScreen) {
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        // With no screen at all, the window is not moved.
        if (!screen) return;
        QRect area = screen->availableGeometry();
        QRect frame = window->frameGeometry();
        // Centres the frame, window decorations included, on the screen area left free by panels
        // and bars.
        window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    } else if (start == StartPosition::Manual) {
        int menu = menuBar->isVisibleTo(window.get()) ? menuBar->sizeHint().height() : 0;
        // The window's inside begins the menu bar's height above startTop; WindowsDefault moves
        // nothing and leaves the placement to the system.
        window->setGeometry(Px(startLeft), Px(startTop) - menu, window->width(), window->height());
    }
}

// ---------------------------------------------------------------------------------------------
Form::Form(const std::string& name) : name_(name), fimpl_(std::make_unique<FormImpl>()) {
    cimpl_->form = this;
    cimpl_->asForm = this;
    // cimpl_ already exists here, so the Container base must create it.
    cimpl_->back = ToQColor(kButtonFaceColor);
    fimpl_->form = this;
    fimpl_->window = std::make_unique<FormWindow>(fimpl_.get());
    QWidget* window = fimpl_->window.get();
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    fimpl_->menuBar = new MenuBar(window);
    // The bar stays inside the window rather than a platform menu bar, so its height counts in
    // ApplySize.
    fimpl_->menuBar->setNativeMenuBar(false);
    // Hidden until AddMenu shows it.
    fimpl_->menuBar->hide();
    layout->setMenuBar(fimpl_->menuBar);
    cimpl_->canvas = new Canvas(cimpl_.get(), window);
    layout->addWidget(cimpl_->canvas);
    // Twips; ApplyFlags comes after, with the default border and buttons.
    SetClientSize(4800, 3600);
    fimpl_->ApplyFlags();
}

Form::~Form() {
    // Makes a running ShowModal's loop return.
    if (fimpl_->modalLoop) fimpl_->modalLoop->quit();
    while (!cimpl_->owned.empty()) cimpl_->owned.pop_back();
    cimpl_->light.clear();
    cimpl_->windowed.clear();
    menus_.clear();
    timers_.clear();
    // Controls, menus and timers go before the window, whose destruction deletes its remaining
    // child widgets.
    fimpl_->window.reset();
}

void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    fimpl_->window->setWindowTitle(ToQString(caption));
}

double Form::UncoveredArea(Rect rect) const {
    struct Box {
        double left, top, right, bottom;
    };
    // Clipped to the client area; an empty or outside rect gives 0 below.
    const Box area{std::max(0.0, double(rect.Left)), std::max(0.0, double(rect.Top)),
                   std::min(double(clientWidth_), double(rect.Left) + rect.Width),
                   std::min(double(clientHeight_), double(rect.Top) + rect.Height)};
    if (area.right <= area.left || area.bottom <= area.top) return 0;
    // The shown windowed controls over the area cut it along their edges into cells, each either
    // covered or not.
    std::vector<Box> covers;
    std::vector<double> xs{area.left, area.right}, ys{area.top, area.bottom};
    for (const Control* control : Controls()) {
        if (!control->IsWindowed() || !control->Visible()) continue;
        const Box c{std::max(area.left, double(control->Left())), std::max(area.top, double(control->Top())),
                    std::min(area.right, double(control->Left()) + control->Width()),
                    std::min(area.bottom, double(control->Top()) + control->Height())};
        // Controls entirely outside the area add no cut lines.
        if (c.right <= c.left || c.bottom <= c.top) continue;
        covers.push_back(c);
        xs.insert(xs.end(), {c.left, c.right});
        ys.insert(ys.end(), {c.top, c.bottom});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    double uncovered = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            // Each cell is tested at its midpoint. Overlapping covers count once, and a repeated
            // cut gives a zero-width cell that adds 0. For a 100×100 area with one control over x
            // 20..60 and y 0..50: the cuts are x 0, 20, 60, 100 and y 0, 50, 100, the covered cell
            // is 40×50 = 2000, and 8000 is returned.
            const double x = (xs[i] + xs[i + 1]) / 2, y = (ys[j] + ys[j + 1]) / 2;
            const bool covered = std::any_of(covers.begin(), covers.end(), [&](const Box& c) {
                return c.left <= x && x < c.right && c.top <= y && y < c.bottom;
            });
            if (!covered) uncovered += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
        }
    }
    return uncovered;
}

void Form::SetClientSize(float width, float height) {
    clientWidth_ = width;
    clientHeight_ = height;
    // Window first, then the drawing layer resized in pixels.
    fimpl_->ApplySize();
    cimpl_->ResizeLayer(Px(width), Px(height));
}

void Form::SetBorderStyle(BorderStyle style, bool minButton, bool maxButton) {
    fimpl_->border = style;
    fimpl_->minButton = minButton;
    fimpl_->maxButton = maxButton;
    // Flags before size, since the border decides how ApplySize constrains the window.
    fimpl_->ApplyFlags();
    fimpl_->ApplySize();
}

void Form::SetStartPosition(StartPosition position, float left, float top) {
    // Stored only; PlaceWindow uses it at the first Show, so a call after that changes nothing.
    fimpl_->start = position;
    fimpl_->startLeft = left;
    fimpl_->startTop = top;
}

void Form::SetBackColor(Color color) {
    cimpl_->back = ToQColor(color);
    cimpl_->canvas->update();
}

void Form::SetBackground(const Picture& picture) {
    cimpl_->background = ImageOf(picture);
    cimpl_->canvas->update();
}

void Form::SetIcon(const Picture& picture) {
    fimpl_->window->setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(picture))));
}

void Form::Line(float x1, float y1, float x2, float y2) {
    // With no layer (a client area of zero size) nothing is drawn.
    if (cimpl_->layer.isNull()) return;
    QPainter painter(&cimpl_->layer);
    DrawFlatLine(painter, ToQColor(foreColor_), drawWidth_, QPoint(Px(x1), Px(y1)), QPoint(Px(x2), Px(y2)));
    cimpl_->canvas->update();
}

void Form::Cls() {
    // Only the drawing layer is cleared; the background is a separate image.
    cimpl_->layer.fill(Qt::transparent);
    cimpl_->canvas->update();
}

// Paints everything waiting to be painted in the window, at once: the update request that the
// event loop would otherwise deliver later.
void Form::Refresh() {
    QWidget* window = fimpl_->window.get();
    // A hidden window paints nothing, so nothing is sent.
    if (!window->isVisible()) return;
    QEvent request(QEvent::UpdateRequest);
    // sendEvent delivers at once, so the painting and FormWindow's frame report happen before
    // Refresh returns.
    QCoreApplication::sendEvent(window, &request);
}

// ---------------------------------------------------------------------------------------------
Menu& Form::AddMenu(const std::string& name, const std::string& caption) {
    menus_.push_back(std::make_unique<Menu>(*this, nullptr, name, caption));
    // A shown bar now counts in the window's height in ApplySize and PlaceWindow.
    fimpl_->menuBar->show();
    return *menus_.back();
}

Timer& Form::AddTimer(const std::string& name) {
    timers_.push_back(std::make_unique<Timer>(name));
    return *timers_.back();
}

void Form::Show() {
    const bool loading = !loaded_;
    if (loading) {
        // Set before Load runs, so an Unload inside Load can clear it.
        loaded_ = true;
        if (Load) {
            // A copy runs, so the handler may replace Load.
            auto load = Load;
            load();
        }
        if (!loaded_) return;  // the load handler unloaded it again
    }
    // Redone at each Show, since controls may have been added since the last one.
    ApplyTabOrder(*this);
    // A form loaded anew starts as a fresh one: the focus it had when it was unloaded is gone.
    if (loading) FocusFirstControl(fimpl_->window.get());
    if (!fimpl_->shownOnce) {
        fimpl_->shownOnce = true;
        // Placement and start position apply at the first Show only.
        fimpl_->PlaceWindow();
    }
    fimpl_->window->show();
    // The native window exists only after show, so the watcher can be installed only now, and only
    // once.
    if (QWindow* handle = fimpl_->window->windowHandle(); handle && !fimpl_->exposeWatched) {
        fimpl_->exposeWatched = true;
        handle->installEventFilter(new ExposeWatcher(fimpl_.get(), fimpl_->window.get()));
    }
    // The tests' offscreen platform has no window to raise or activate.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        fimpl_->window->raise();
        fimpl_->window->activateWindow();
    }
}

void Form::ShowModal() {
    // A form already shown modally is not nested again.
    if (modal_) return;
    QWidget* window = fimpl_->window.get();
    // Set before Show so the modality takes effect as the window appears.
    window->setWindowModality(Qt::ApplicationModal);
    Show();
    // Load may have unloaded the form; the modality is undone and no loop runs.
    if (!window->isVisible()) {
        window->setWindowModality(Qt::NonModal);
        return;
    }
    // While open is alive, a modal box counts as open, for mouse captures.
    const ModalBoxOpen open;
    QEventLoop loop;
    // Hide, Unload and the destructor quit this loop through modalLoop.
    fimpl_->modalLoop = &loop;
    modal_ = true;
    loop.exec(QEventLoop::DialogExec);
    modal_ = false;
    fimpl_->modalLoop = nullptr;
    window->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
    fimpl_->window->hide();
    // Hiding also ends a ShowModal.
    if (fimpl_->modalLoop) fimpl_->modalLoop->quit();
}

void Form::Unload() {
    // An Unload from inside the QueryUnload handler is ignored.
    if (fimpl_->unloading) return;
    if (loaded_ && QueryUnload) {
        int16_t cancel = 0;
        fimpl_->unloading = true;
        auto query = QueryUnload;
        query(cancel);
        fimpl_->unloading = false;
        // A non-zero cancel leaves the form loaded and shown.
        if (cancel != 0) return;
    }
    loaded_ = false;
    Hide();
    // The event loop ends if this was the last window on screen.
    QuitWhenNoWindowIsLeft();
}

bool Form::IsShown() const { return fimpl_->window->isVisible(); }

// Only the canvas is grabbed, so the menu bar is left out.
Picture Form::Snapshot() const { return PictureFromImage(cimpl_->canvas->grab().toImage()); }

}  // namespace tk
