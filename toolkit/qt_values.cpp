// The toolkit's values as Qt's: twips as pixels, colours (the system colours by their table), fonts as
// the faces that stand in for them, and texts.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "toolkit/internal.h"
#include "toolkit/numbers.h"

namespace tk {

// Clamped, so that a position far outside any window (or not a number) still converts safely.
int Px(double twips) {
    if (std::isnan(twips)) return 0;
    double pixels = RoundHalfEven(twips / kTwipsPerPixel);
    return int(std::clamp(pixels, -1.0e7, 1.0e7));
}

QRect PixelRect(const Rect& twips) {
    int left = Px(twips.Left), top = Px(twips.Top);
    return QRect(left, top, Px(twips.Left + twips.Width) - left, Px(twips.Top + twips.Height) - top);
}

QRect PixelRect(const Control& control) {
    return PixelRect(Rect{control.Left(), control.Top(), control.Width(), control.Height()});
}

namespace {

// The system colours that the toolkit shows, by number; every other number shows black.
struct SystemRgb {
    int number;
    int red, green, blue;
};
// clang-format off
constexpr SystemRgb kSystemColors[] = {
    {1, 0, 0, 0},          // desktop
    {4, 240, 240, 240},    // menu
    {5, 255, 255, 255},    // window background
    {7, 0, 0, 0},          // menu text
    {8, 0, 0, 0},          // window text
    {12, 171, 171, 171},   // application workspace
    {13, 0, 120, 215},     // highlight
    {14, 255, 255, 255},   // highlight text
    {15, 240, 240, 240},   // button face
    {16, 160, 160, 160},   // button shadow
    {17, 109, 109, 109},   // grey text
    {18, 0, 0, 0},         // button text
    {20, 255, 255, 255},   // button highlight
    {21, 105, 105, 105},   // button dark shadow
    {22, 227, 227, 227},   // button light
};
// clang-format on

}  // namespace

QColor ToQColor(Color color) {
    if (color & 0x80000000u) {
        const int number = int(color & 0xFF);
        for (const SystemRgb& system : kSystemColors) {
            if (system.number == number) return QColor(system.red, system.green, system.blue);
        }
        return QColor(0, 0, 0);
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

bool IsSymbolFont(const Font& font) {
    return font.Symbol || font.Name.rfind("Wingdings", 0) == 0 || font.Name == "Symbol" ||
           font.Name == "Webdings";
}

namespace {

// The faces of the layouts by metric-compatible faces that Debian ships, chosen here rather than by
// the system's font aliases: Liberation Sans for Arial and MS Sans Serif (the default face, also
// when no name is given, and "Arial Unicode MS", whose vertical-writing form is named with an at
// sign), Liberation Sans Narrow for Arial Narrow, Liberation Serif for Times New Roman, DejaVu Sans
// for every other face.
QString FaceFor(const Font& font) {
    std::string name = font.Name;
    if (!name.empty() && name[0] == '@') name.erase(0, 1);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty() || name == "arial" || name == "ms sans serif" || name == "arial unicode ms")
        return QStringLiteral("Liberation Sans");
    if (name == "arial narrow") return QStringLiteral("Liberation Sans Narrow");
    if (name == "times new roman") return QStringLiteral("Liberation Serif");
    return QStringLiteral("DejaVu Sans");
}

}  // namespace

// At the stated size: points at 96 pixels an inch (8.25 pt is 11 px, 9.75 pt 13 px). Smoothed in
// grey, never in colour (the same pixels on every screen), and hinted to whole pixels: at 11 px,
// text drawn in black and white only lets neighbouring glyphs touch ("393") and turns "l" into "I".
QFont ToQFont(const Font& font) {
    QFont qfont(FaceFor(font));
    double pixels = font.Size * 96.0 / 72.0;
    qfont.setPixelSize(std::max(1, int(RoundHalfEven(pixels))));
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    qfont.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel advances, even spacing
    return qfont;
}

QString ToQString(const std::string& text) {
    QString utf8 = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (utf8.contains(QChar(0xFFFD)) && text.find("\xEF\xBF\xBD") == std::string::npos)
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    return utf8;
}

std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace tk
