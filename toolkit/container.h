// Containers of controls: a form's client area or a picture box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/basics.h"
#include "toolkit/control.h"
#include "toolkit/lightweight_controls.h"
#include "toolkit/windowed_controls.h"

namespace tk {

class Form;
class PictureBox;

// A container of controls: a form or a picture box. It owns them, paints its lightweight ones and
// hands them the mouse.
class Container {
public:
    virtual ~Container();
    Image& AddImage(const std::string& name, int16_t index, Rect rect);
    Label& AddLabel(const std::string& name, int16_t index, Rect rect, const std::string& caption);
    Line& AddLine(const std::string& name, int16_t index, float x1, float y1, float x2, float y2);
    PictureBox& AddPictureBox(const std::string& name, int16_t index, Rect rect);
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

}  // namespace tk
