// Menu entries of a form's menu bar.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

class Form;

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

}  // namespace tk
