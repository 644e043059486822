// The lightweight controls, painted by their container (a form or a picture box) in stacking order,
// beneath every windowed control: images, labels and lines.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/basics.h"
#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace tk {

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
    Image(Container& parent, std::string name, int16_t index, Rect rect);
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
    void SetBackColor(Color color);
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
    Label(Container& parent, std::string name, int16_t index, Rect rect);
    friend class Container;
    void Fit();
    std::string caption_;
    Color foreColor_ = kButtonTextColor;
    Color backColor_ = kButtonFaceColor;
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
    Line(Container& parent, std::string name, int16_t index, Rect rect);
    friend class Container;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = kButtonTextColor;  // the default line colour (black)
    int width_ = 1;
};

}  // namespace tk
