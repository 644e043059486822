// The windowed controls on widgets of their own: command buttons (flat coloured faces, greyed captions
// that stay legible), list boxes and status bars.
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "toolkit/internal.h"

namespace tk {

namespace {

// The caption wraps inside the face, as the layouts' two-line captions need, and keeps clear of the
// sides of the focus mark (drawn 2 pixels inside the edge); above and below it may reach the mark,
// since a button of 17 pixels needs its whole height for one line.
constexpr int kButtonTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
QRect ButtonTextRoom(const QRect& face) { return face.adjusted(3, 2, -3, -2); }

// Relative luminance and contrast ratio, as the accessibility guidelines define them.
double Luminance(const QColor& color) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption of a disabled button on a coloured face: the system's grey text, darkened on a face
// lighter than it (lightened on a darker one) until it stands at 3 : 1 against the face.
QColor GreyedTextOn(const QColor& face) {
    const QColor grey = ToQColor(kGrayTextColor);
    const int step = Luminance(face) > Luminance(grey) ? -1 : 1;
    int level = grey.red();
    while (Contrast(QColor(level, level, level), face) < 3.0 && level + step >= 0 && level + step <= 255)
        level += step;
    return QColor(level, level, level);
}

// A flat face in one colour inside a raised edge, sunken while the button is held down.
void PaintFlatFace(QPainter& painter, const QRect& rect, const QColor& face, bool down) {
    painter.fillRect(rect, face);
    DrawEdge(painter, rect, down ? kButtonDarkShadowColor : kButtonHighlightColor,
             down ? kButtonHighlightColor : kButtonDarkShadowColor);
    DrawEdge(painter, rect.adjusted(1, 1, -1, -1), down ? kButtonShadowColor : kButtonLightColor,
             down ? kButtonLightColor : kButtonShadowColor);
}

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(CommandButton* owner, QWidget* parent) : QPushButton(parent), owner_(owner) {
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QPushButton::clicked, this, [this] {
            auto click = owner_->Click;
            if (click) Guarded(click);
        });
    }
    std::optional<QColor> face;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QColor text =
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        if (face) {
            PaintFlatFace(painter, rect(), *face, isDown());
            if (hasFocus()) {
                painter.setPen(QPen(ToQColor(kButtonTextColor), 1, Qt::DotLine));
                painter.drawRect(rect().adjusted(2, 2, -3, -3));  // just inside the edge
            }
            if (!isEnabled()) text = GreyedTextOn(*face);
        } else {
            QStyleOptionButton option;
            initStyleOption(&option);
            option.text.clear();
            painter.drawControl(QStyle::CE_PushButtonBevel, option);
        }
        painter.setPen(text);
        painter.setFont(font());
        QRect area = ButtonTextRoom(rect());
        if (isDown()) area.translate(1, 1);
        painter.drawText(area, kButtonTextFlags, this->text());
    }

private:
    CommandButton* owner_;
};

struct ButtonImpl : ControlImpl {
    using ControlImpl::ControlImpl;
    std::vector<TextPlace> TextPlaces() const override {
        auto* button = qobject_cast<QPushButton*>(widget.data());
        if (!button) return {};
        return {{ButtonTextRoom(button->rect()), kButtonTextFlags, button->font(), button->text(), ""}};
    }
};

}  // namespace

CommandButton::CommandButton(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    impl_ = std::make_unique<ButtonImpl>(*this);
    auto* widget = new ButtonWidget(this, parent.containerImpl()->canvas);
    widget->setFont(ToQFont(Font{}));
    Attach(*this, widget);
}

void CommandButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (auto* button = qobject_cast<QPushButton*>(impl_->widget.data())) button->setText(ToQString(caption));
}

void CommandButton::SetGraphical(Color backColor) {
    if (auto* button = dynamic_cast<ButtonWidget*>(impl_->widget.data())) {
        button->face = ToQColor(backColor);
        button->update();
    }
}

void CommandButton::SetDefault(bool isDefault) {
    auto* form = parent_.OwnerForm().formImpl();
    if (isDefault) {
        form->defaultButton = this;
    } else if (form->defaultButton == this) {
        form->defaultButton = nullptr;
    }
}

void CommandButton::SetCancel(bool isCancel) {
    auto* form = parent_.OwnerForm().formImpl();
    if (isCancel) {
        form->cancelButton = this;
    } else if (form->cancelButton == this) {
        form->cancelButton = nullptr;
    }
}

void CommandButton::SetFont(const Font& font) {
    if (impl_->widget) impl_->widget->setFont(ToQFont(font));
}

// ---------------------------------------------------------------------------------------------
namespace {
QListWidget* ListOf(const ControlImpl* impl) { return qobject_cast<QListWidget*>(impl->widget.data()); }
}  // namespace

ListBox::ListBox(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    impl_ = std::make_unique<ControlImpl>(*this);
    auto* widget = new QListWidget(parent.containerImpl()->canvas);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setSortingEnabled(false);
    widget->setFont(ToQFont(Font{}));
    Attach(*this, widget);
}

void ListBox::Clear() {
    if (auto* list = ListOf(impl_.get())) list->clear();
}
void ListBox::AddItem(const std::string& text) {
    if (auto* list = ListOf(impl_.get())) list->addItem(ToQString(text));
}
int ListBox::ListCount() const {
    auto* list = ListOf(impl_.get());
    return list ? list->count() : 0;
}
std::string ListBox::List(int i) const {
    auto* list = ListOf(impl_.get());
    if (!list || i < 0 || i >= list->count()) return "";
    return FromQString(list->item(i)->text());
}

// ---------------------------------------------------------------------------------------------
namespace {

// Panel i of a status bar of the given height, in the bar's pixels; the last one may reach past the
// bar's right edge, which cuts it.
QRect PanelBox(const StatusBar& bar, int i, int height) {
    float left = 0;
    for (int k = 1; k < i; ++k) left += bar.PanelWidth(k);
    return QRect(Px(left), 0, Px(left + bar.PanelWidth(i)) - Px(left), height);
}
QRect PanelSunken(const QRect& box) { return box.adjusted(0, 1, -2, -1); }
QRect PanelTextRoom(const QRect& box) { return PanelSunken(box).adjusted(3, 1, -2, -1); }
constexpr int kPanelTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

class StatusWidget : public QWidget {
public:
    StatusWidget(StatusBar* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_NoMousePropagation);
        // Arial Narrow at the default size: the panels' widths were cut for the narrow letters of
        // MS Sans Serif's bitmaps, and in Arial's ("Number of trials (Last time only):" 158 px)
        // the labels overflow their panels (155 px).
        setFont(ToQFont(Font{"Arial Narrow", 8.25f}));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(kButtonFaceColor));
        for (int i = 1; i <= owner_->PanelCount(); ++i) {
            QRect box = PanelBox(*owner_, i, height());
            DrawEdge(painter, PanelSunken(box), kButtonShadowColor, kButtonHighlightColor);
            QRect inner = PanelTextRoom(box);
            painter.save();
            painter.setClipRect(inner);
            painter.setPen(ToQColor(kButtonTextColor));
            painter.drawText(inner, kPanelTextFlags, ToQString(owner_->PanelText(i)));
            painter.restore();
        }
    }

private:
    StatusBar* owner_;
};

// The panels' texts, each cut to the part of it that the bar shows.
struct StatusBarImpl : ControlImpl {
    explicit StatusBarImpl(const StatusBar& control) : ControlImpl(control), bar(control) {}
    const StatusBar& bar;

    std::vector<TextPlace> TextPlaces() const override {
        if (!widget) return {};
        std::vector<TextPlace> places;
        for (int i = 1; i <= bar.PanelCount(); ++i) {
            QRect room = PanelTextRoom(PanelBox(bar, i, widget->height())) & widget->rect();
            places.push_back({room, kPanelTextFlags, widget->font(), ToQString(bar.PanelText(i)),
                              "panel " + std::to_string(i)});
        }
        return places;
    }
};

}  // namespace

StatusBar::StatusBar(Container& parent, std::string name, int16_t index, Rect rect)
    : Control(parent, std::move(name), index, rect) {
    impl_ = std::make_unique<StatusBarImpl>(*this);
    Attach(*this, new StatusWidget(this, parent.containerImpl()->canvas));
}

void StatusBar::AddPanel(const Panel& panel) {
    panels_.push_back(panel);
    if (impl_->widget) impl_->widget->update();
}
int StatusBar::PanelCount() const { return int(panels_.size()); }
const std::string& StatusBar::PanelText(int i) const {
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    return panels_[size_t(i - 1)].Text;
}
float StatusBar::PanelWidth(int i) const {
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    return panels_[size_t(i - 1)].Width;
}
void StatusBar::SetPanelText(int i, const std::string& text) {
    if (i < 1 || i > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
    panels_[size_t(i - 1)].Text = text;
    if (impl_->widget) impl_->widget->update();
}

}  // namespace tk
