// The toolkit's plain values: colours, twips, mouse buttons, fonts, alignment and rectangles.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tk {

// Colours are 0x00BBGGRR; a value with the top bit set names system colour n (low byte), which the
// toolkit shows in the RGB value of its table of system colours.
using Color = uint32_t;
constexpr Color Rgb(int r, int g, int b) { return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16); }
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color SystemColor(int n) { return 0x80000000u + uint32_t(n); }
constexpr Color kWindowColor = SystemColor(5);
constexpr Color kButtonFaceColor = SystemColor(15);
constexpr Color kButtonShadowColor = SystemColor(16);
constexpr Color kGrayTextColor = SystemColor(17);
constexpr Color kButtonTextColor = SystemColor(18);
constexpr Color kButtonHighlightColor = SystemColor(20);
constexpr Color kButtonDarkShadowColor = SystemColor(21);
constexpr Color kButtonLightColor = SystemColor(22);

constexpr int kTwipsPerPixel = 15;

// Mouse buttons as the events pass them: the changed button at a press or release, the sum of the
// held buttons at a move.
constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
constexpr int16_t kMiddleButton = 4;

struct Font {
    std::string Name = "MS Sans Serif";  // drawn in a metric-compatible face (Liberation, or DejaVu)
    float Size = 8.25f;                  // points
    bool Bold = false;
    bool Italic = false;
    bool Symbol = false;  // symbol character set (e.g. "Wingdings 2")
};

// The mark of one square on a text canvas: U+00A6, which a symbol face shows as a small filled square.
// As a character, and as the text to print (UTF-8).
constexpr char16_t kSquareMarkCharacter = 0xA6;
static_assert(kSquareMarkCharacter >= 0x80 && kSquareMarkCharacter < 0x800, "two bytes in UTF-8");
inline constexpr char kSquareMark[] = {char(0xC0 | (kSquareMarkCharacter >> 6)),
                                       char(0x80 | (kSquareMarkCharacter & 0x3F)), '\0'};

enum class Alignment { Left, Right, Center };

// Geometry of a control in twips relative to its container.
struct Rect {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;

}  // namespace tk
