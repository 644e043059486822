// Picture boxes: windowed panels that hold controls and keep printed text.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/basics.h"
#include "toolkit/container.h"
#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace tk {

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
    // then moves CurrentX to 0 and CurrentY to the next line. In a symbol face, kSquareMark shows as a
    // small filled square.
    void Print(const std::string& text);
    void Cls();                // erases what was printed; CurrentX = CurrentY = 0
    Picture Snapshot() const;  // the box as painted
    bool IsWindowed() const override { return true; }

protected:
    void Changed() override;  // also lays out the canvas inside the border

private:
    PictureBox(Container& parent, std::string name, int16_t index, Rect rect);
    friend class Container;
    Color backColor_ = kButtonFaceColor;
    Color foreColor_ = kButtonTextColor;
    Font font_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    float currentX_ = 0, currentY_ = 0;
};

}  // namespace tk
