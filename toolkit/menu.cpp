// Menu entries on Qt's menu bar and menus; a chosen entry runs its Click unless it cannot be chosen.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/internal.h"

namespace tk {

Menu::Menu(Form& form, Menu* parent, std::string name, std::string caption)
    : form_(form),
      parent_(parent),
      name_(std::move(name)),
      caption_(std::move(caption)),
      impl_(std::make_unique<Impl>()) {
    QString text = ToQString(caption_);
    // A top-level entry gets its own menu on the form's menu bar. A child becomes an action in its
    // parent's menu. That menu is created on first need and hung on the parent's action, so a
    // plain entry turns into a submenu when its first child is added.
    if (!parent_) {
        impl_->menu = form_.formImpl()->menuBar->addMenu(text);
        impl_->action = impl_->menu->menuAction();
    } else {
        Impl* above = parent_->impl();
        if (!above->menu) {
            above->menu = new QMenu(form_.formImpl()->window.get());
            above->action->setMenu(above->menu.data());
        }
        impl_->action = above->menu->addAction(text);
    }
    // The whole chain is checked when the entry is chosen, so disabling or hiding a parent also
    // blocks its children. Click is copied before it runs, so the handler may reassign Click
    // meanwhile.
    impl_->triggered = QObject::connect(impl_->action, &QAction::triggered, [this] {
        if (!CanBeChosen() || !Click) return;
        auto click = Click;
        Guarded(click);
    });
}

// Children are destroyed first, each dropping its own connection, before this entry's connection
// is dropped.
Menu::~Menu() {
    items_.clear();
    QObject::disconnect(impl_->triggered);
}

Menu& Menu::Add(const std::string& name, const std::string& caption) {
    items_.push_back(std::make_unique<Menu>(form_, this, name, caption));
    return *items_.back();
}

void Menu::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (impl_->action) impl_->action->setEnabled(enabled);
}

void Menu::SetVisible(bool visible) {
    visible_ = visible;
    if (impl_->action) impl_->action->setVisible(visible);
}

bool Menu::CanBeChosen() const {
    for (const Menu* entry = this; entry; entry = entry->parent_) {
        if (!entry->enabled_ || !entry->visible_) return false;
    }
    return true;
}

}  // namespace tk
