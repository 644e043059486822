// The windowed controls on widgets of their own, above every lightweight control: command buttons,
// list boxes and status bars. (A picture box is one too: toolkit/picture_box.h.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/basics.h"
#include "toolkit/control.h"

namespace tk {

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
    CommandButton(Container& parent, std::string name, int16_t index, Rect rect);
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
    ListBox(Container& parent, std::string name, int16_t index, Rect rect);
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
    StatusBar(Container& parent, std::string name, int16_t index, Rect rect);
    friend class Container;
    std::vector<Panel> panels_;
};

}  // namespace tk
