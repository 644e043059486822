// Every picture of the window layouts, drawn by code. Nothing here depends on the clock, on
// randomness without a fixed seed or on fonts other than DejaVu, so each picture has the same pixels
// on every run. Each public function draws its picture once and hands out the shared result.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/assets.h"
#include "toolkit/qt_bridge.h"

namespace assets {
namespace {

// ---------------------------------------------------------------------------------------------
// Colours and noise

// Colours here are Qt's 0xAARRGGBB, not the toolkit's 0x00BBGGRR (tk::Color): black and white, which
// the toolkit names too, carry the encoding in their names.
constexpr QRgb kArgbBlack = 0xFF000000;
constexpr QRgb kArgbWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;    // the 16-colour palette's dark grey
constexpr QRgb kSilver = 0xFFC0C0C0;  // and its light grey
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kCyan = 0xFF00FFFF;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kMaroon = 0xFF800000;
constexpr QRgb kClear = 0x00000000;

// A colour channel: the nearest integer within 0..255 (halves up).
inline int Clamp255(double v) { return int(std::clamp(v, 0.0, 255.0) + 0.5); }

inline QRgb Mix(QRgb a, QRgb b, double t) {
    return qRgb(Clamp255(qRed(a) + (qRed(b) - qRed(a)) * t),
                Clamp255(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                Clamp255(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

inline QRgb Scale(QRgb c, double f) {
    return qRgb(Clamp255(qRed(c) * f), Clamp255(qGreen(c) * f), Clamp255(qBlue(c) * f));
}

// Integer hash of a lattice point: the same value on every machine.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}
double Unit(int32_t x, int32_t y, uint32_t seed) { return Hash(x, y, seed) / 4294967296.0; }

// Smooth value noise in 0..1 with features about `cell` pixels apart.
double ValueNoise(double x, double y, double cell, uint32_t seed) {
    x /= cell;
    y /= cell;
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = int32_t(fx), iy = int32_t(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = Unit(ix, iy, seed), b = Unit(ix + 1, iy, seed);
    const double c = Unit(ix, iy + 1, seed), d = Unit(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// ValueNoise(x * xScale, y * yScale, cell, seed) for every x below w and y below h, with the lattice
// values and each column's and row's place between lattice points worked out once: the same values,
// at a few operations a point.
class NoiseField {
public:
    NoiseField(int w, int h, double cell, uint32_t seed, double xScale = 1.0, double yScale = 1.0)
        : cols_(Axis(w, xScale, cell)), rows_(Axis(h, yScale, cell)) {
        i0_ = cols_.front().i;
        j0_ = rows_.front().i;
        stride_ = cols_.back().i - i0_ + 2;
        const int32_t rows = rows_.back().i - j0_ + 2;
        lattice_.resize(size_t(stride_) * size_t(rows));
        for (int32_t j = 0; j < rows; ++j)
            for (int32_t i = 0; i < stride_; ++i)
                lattice_[size_t(j * stride_ + i)] = Unit(i0_ + i, j0_ + j, seed);
    }

    double At(int x, int y) const {
        const Step& col = cols_[size_t(x)];
        const Step& row = rows_[size_t(y)];
        const double* top = &lattice_[size_t((row.i - j0_) * stride_ + (col.i - i0_))];
        const double a = top[0], b = top[1], c = top[stride_], d = top[stride_ + 1];
        const double tx = col.t, ty = row.t;
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }

private:
    struct Step {
        int32_t i;  // the lattice point at or before the pixel
        double t;   // the smoothed place between it and the next
    };
    static std::vector<Step> Axis(int n, double scale, double cell) {
        std::vector<Step> steps(size_t(std::max(n, 1)));
        for (int k = 0; k < n; ++k) {
            const double v = k * scale / cell, f = std::floor(v);
            double t = v - f;
            t = t * t * (3 - 2 * t);
            steps[size_t(k)] = {int32_t(f), t};
        }
        return steps;
    }
    std::vector<Step> cols_, rows_;
    std::vector<double> lattice_;
    int32_t i0_ = 0, j0_ = 0, stride_ = 0;
};

// Mix(pixel, colour, t) for many pixels and one colour and t, in whole numbers: t in 256ths, red
// and blue side by side in one word.
class Blend {
public:
    Blend(QRgb colour, double t)
        : keep_(256 - uint32_t(t * 256 + 0.5)),
          redBlue_((colour & 0xFF00FF) * (256 - keep_) + 0x800080),
          green_((colour & 0xFF00) * (256 - keep_) + 0x8000) {}
    QRgb operator()(QRgb pixel) const {
        const uint32_t redBlue = (((pixel & 0xFF00FF) * keep_ + redBlue_) >> 8) & 0xFF00FF;
        const uint32_t green = (((pixel & 0xFF00) * keep_ + green_) >> 8) & 0xFF00;
        return 0xFF000000 | redBlue | green;
    }

private:
    uint32_t keep_, redBlue_, green_;
};

// A small generator with a fixed seed, for scattering fibres.
class Scatter {
public:
    explicit Scatter(uint64_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    int Below(int n) { return int(Next() % uint32_t(n)); }

private:
    uint64_t state_;
};

QImage NewImage(QSize size, QRgb fill, QImage::Format format = QImage::Format_ARGB32) {
    QImage img(size, format);
    img.fill(fill);
    return img;
}
QImage NewImage(int w, int h, QRgb fill, QImage::Format format = QImage::Format_ARGB32) {
    return NewImage(QSize(w, h), fill, format);
}

void Put(tk::PlainPixels& img, int x, int y, QRgb c) {
    if (img.Valid(x, y)) img.Set(x, y, c);
}

tk::Picture Wrap(QImage img) { return tk::PictureFromImage(std::move(img)); }
tk::Picture Wrap(tk::PlainPixels pixels) { return Wrap(tk::ImageFromPixels(std::move(pixels))); }

// ---------------------------------------------------------------------------------------------
// Cells of a piece: a fill with a fine checker and an outline along the closed sides

struct CellLook {
    QRgb fill, dots;    // the cell colour and the colour of its checker dots
    QRgb outer, inner;  // the outline: outermost pixel line, then the line inside it
    int pattern;        // 0: one dot in four pixels; 1: a 50 % checker
};

constexpr CellLook kStripLook{kYellow, kSilver, kArgbBlack, kGrey, 0};
constexpr CellLook kSearchLook{kCyan, 0xFF00A8A8, 0xFF000040, 0xFF007070, 0};

// Concave corners, as bits: where the outline turns inward at a corner of the cell.
enum Corner : unsigned { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };

void PaintCell(QImage& img, int x0, int y0, unsigned closed, unsigned concave, const CellLook& look) {
    const int n = kCellPx;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool darkSquare = ((x / 4) + (y / 4)) % 2 == 1;
            const bool dot =
                look.pattern == 0 ? (darkSquare && (x + y) % 2 == 0) : ((x / 2 + y / 2) % 2 == 1);
            img.setPixel(x0 + x, y0 + y, dot ? look.dots : look.fill);
        }
    // Inner lines first, so that the outer line wins at the convex corners.
    auto line = [&](unsigned side, int depth, QRgb c) {
        if (!(closed & side)) return;
        for (int i = 0; i < n; ++i) {
            if (side == kTop) img.setPixel(x0 + i, y0 + depth, c);
            if (side == kBottom) img.setPixel(x0 + i, y0 + n - 1 - depth, c);
            if (side == kLeft) img.setPixel(x0 + depth, y0 + i, c);
            if (side == kRight) img.setPixel(x0 + n - 1 - depth, y0 + i, c);
        }
    };
    for (unsigned side : {kTop, kBottom, kLeft, kRight}) line(side, 1, look.inner);
    for (unsigned side : {kTop, kBottom, kLeft, kRight}) line(side, 0, look.outer);
    // A concave corner: the corner pixel joins the two outer lines, the three beside it the inner ones.
    auto corner = [&](unsigned bit, int cx, int cy, int dx, int dy) {
        if (!(concave & bit)) return;
        img.setPixel(x0 + cx, y0 + cy, look.outer);
        img.setPixel(x0 + cx + dx, y0 + cy, look.inner);
        img.setPixel(x0 + cx, y0 + cy + dy, look.inner);
        img.setPixel(x0 + cx + dx, y0 + cy + dy, look.inner);
    };
    corner(kTopLeft, 0, 0, 1, 1);
    corner(kTopRight, n - 1, 0, -1, 1);
    corner(kBottomLeft, 0, n - 1, 1, -1);
    corner(kBottomRight, n - 1, n - 1, -1, -1);
}

// A shape given as a set of cells, outlined along its outer edge.
using CellSet = std::set<std::pair<int, int>>;

void PaintShape(QImage& img, int ox, int oy, const CellSet& cells, const CellLook& look) {
    auto in = [&](int c, int r) { return cells.count({c, r}) > 0; };
    for (const auto& [c, r] : cells) {
        unsigned closed = 0, concave = 0;
        if (!in(c, r - 1)) closed |= kTop;
        if (!in(c, r + 1)) closed |= kBottom;
        if (!in(c - 1, r)) closed |= kLeft;
        if (!in(c + 1, r)) closed |= kRight;
        if (in(c, r - 1) && in(c - 1, r) && !in(c - 1, r - 1)) concave |= kTopLeft;
        if (in(c, r - 1) && in(c + 1, r) && !in(c + 1, r - 1)) concave |= kTopRight;
        if (in(c, r + 1) && in(c - 1, r) && !in(c - 1, r + 1)) concave |= kBottomLeft;
        if (in(c, r + 1) && in(c + 1, r) && !in(c + 1, r + 1)) concave |= kBottomRight;
        PaintCell(img, ox + c * kCellPx, oy + r * kCellPx, closed, concave, look);
    }
}

// ---------------------------------------------------------------------------------------------
// Wood: grain along the length u, across the thickness v (v = 0 at the outer edge)

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void ZeroUpperVectorHalves() { _mm256_zeroupper(); }
#endif

// Qt's image routines (QImage::fill among them) can leave the upper halves of the wide vector
// registers in use. Code like this, built for the baseline processor, then pays for a change of
// vector mode at every call into the maths library: a sine costs about 140 ns instead of 8. This
// clears them, where the processor has them.
void ClearVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) ZeroUpperVectorHalves();
#endif
}

// The grain of one piece of wood for every u below length and v below depth. Takes a sine a pixel:
// make it just before the pixels are drawn (see ClearVectorState).
class WoodGrain {
public:
    WoodGrain(int length, int depth, QRgb light, QRgb dark, uint32_t seed)
        : light_(light),
          dark_(dark),
          knots_(length, depth, 40.0, seed),
          flecks_(length, depth, 1.0, seed + 7, 0.25, 3.0),
          wave_(size_t(std::max(length, 1))) {
        ClearVectorState();
        // The rings wander along the length.
        for (int u = 0; u < length; ++u)
            wave_[size_t(u)] =
                2.6 * std::sin(u * 0.019 + seed * 1.7) + 0.9 * std::sin(u * 0.061 + seed * 0.3);
    }

    QRgb At(int u, int v) const {
        const double t = v + wave_[size_t(u)] + 3.0 * knots_.At(u, v);
        double ring = 0.5 + 0.5 * std::sin(t * 1.35);
        ring = ring * ring * ring;
        const double fleck = flecks_.At(u, v);  // fine streaks along the grain
        return Mix(light_, dark_, std::clamp(0.55 * ring + 0.35 * fleck, 0.0, 1.0));
    }

private:
    QRgb light_, dark_;
    NoiseField knots_, flecks_;
    std::vector<double> wave_;
};

// ---------------------------------------------------------------------------------------------
// Text

QFont Face(const char* family, int px, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The largest size up to `px` at which the text fits into maxW x maxH. Text grows with its size, so
// the search starts one size above where the first measure says it fits: every size tried loads a
// font of its own.
QFont Fit(const char* family, int px, bool bold, bool italic, const QString& text, int maxW, int maxH) {
    auto measure = [&](int size) {
        return QFontMetrics(Face(family, size, bold, italic)).tightBoundingRect(text);
    };
    auto fits = [&](const QRect& r) { return r.width() + 2 <= maxW && r.height() <= maxH; };
    const QRect first = measure(px);
    if (fits(first)) return Face(family, px, bold, italic);
    const double scale =
        std::min(double(maxW - 2) / std::max(first.width(), 1), double(maxH) / std::max(first.height(), 1));
    for (px = std::min(px - 1, int(px * scale) + 1); px > 6; --px)
        if (fits(measure(px))) return Face(family, px, bold, italic);
    return Face(family, px, bold, italic);
}

// Draws the text centred on (cx, cy): across by its inked box, upright by its capitals, so that
// lines with and without descenders stand alike.
void Centred(QPainter& p, const QFont& f, const QString& text, double cx, double cy, QRgb colour) {
    const QFontMetricsF m(f);
    const QRectF r = m.tightBoundingRect(text);
    p.setFont(f);
    p.setPen(QColor::fromRgba(colour));
    p.drawText(QPointF(cx - r.width() / 2 - r.left(), cy + m.capHeight() / 2), text);
}

// ---------------------------------------------------------------------------------------------
// Felt and cloth

constexpr QSize kFeltSize(801, 577);
constexpr QSize kClothSize(813, 593);

// In plain memory: drawn ahead while Qt starts.
tk::PlainPixels DrawFelt() {
    constexpr int w = kFeltSize.width(), h = kFeltSize.height();
    tk::PlainPixels img(w, h, kArgbBlack, true);
    const QRgb dark = qRgb(0, 64, 0), mid = qRgb(16, 118, 20), base = qRgb(10, 92, 12);
    const NoiseField broad(w, h, 60.0, 11), fine(w, h, 17.0, 12);
    // Scale(base, f) in whole numbers, f in 256ths: f stays within 0.81 .. 1.13 here.
    auto shade = [base](double f) {
        const uint32_t k = uint32_t(f * 256 + 0.5);
        auto channel = [k](int c) { return int((uint32_t(c) * k + 128) >> 8); };
        return qRgb(channel(qRed(base)), channel(qGreen(base)), channel(qBlue(base)));
    };
    for (int y = 0; y < h; ++y) {
        QRgb* line = img.Line(y);
        for (int x = 0; x < w; ++x) {
            const double cloud = broad.At(x, y) * 0.6 + fine.At(x, y) * 0.4;
            const double grain = Unit(x, y, 13) - 0.5;
            line[x] = shade(0.86 + 0.22 * cloud + 0.10 * grain);
        }
    }
    // Short fine fibres lying along the diagonals, most of them falling to the right.
    QRgb* const pixels = img.argb.data();
    const int stride = img.width;
    Scatter rnd(20240601);
    for (int i = 0; i < w * h / 6; ++i) {
        double x = rnd.Below(w), y = rnd.Below(h);
        const int len = 3 + rnd.Below(6);
        const double slope = 0.7 + 0.6 * (rnd.Below(100) / 100.0);
        const double dx = rnd.Below(6) == 0 ? -1 : 1;
        const bool isDark = rnd.Below(2) == 0;
        const double strength = 0.2 + 0.4 * (rnd.Below(100) / 100.0);
        const Blend blend(isDark ? dark : mid, strength);
        for (int k = 0; k < len; ++k, x += dx, y += slope) {
            const int px = int(x), py = int(y);
            if (px < 0 || px >= w || py >= h) break;
            QRgb& pixel = pixels[py * stride + px];
            pixel = blend(pixel);
        }
    }
    return img;
}

QImage DrawCloth() {
    constexpr int w = kClothSize.width(), h = kClothSize.height();
    QImage img = NewImage(w, h, kArgbBlack, QImage::Format_RGB32);
    const QRgb warp = qRgb(34, 116, 44), weft = qRgb(22, 92, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A plain weave of threads two pixels wide, each thread a little lighter or darker than
            // its neighbours and thicker in places; the threads round off at their edges.
            const int tx = x / 2, ty = y / 2;
            const bool upright = (tx + ty) % 2 == 0;
            const int thread = upright ? tx : ty, along = upright ? y : x, across = upright ? x % 2 : y % 2;
            const double tone = 0.88 + 0.2 * Unit(thread, upright ? 1 : 2, 31) +
                                0.12 * ValueNoise(along, thread * 8.0, 7.0, upright ? 32u : 33u);
            const double cloud = ValueNoise(x, y, 80.0, 34);
            img.setPixel(x, y,
                         Scale(upright ? warp : weft, tone * (across ? 0.9 : 1.05) * (0.9 + 0.15 * cloud)));
        }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Board frames

constexpr int kBarPx = 16;

bool IsUpright(int member) { return member == 0 || member == 3; }

QSize FrameBarSize(int board, int member) {
    const bool vertical = IsUpright(member);
    const tolvane::BoardDimensions& d = tolvane::Dimensions(BoardSize(board));
    const int len = (vertical ? d.rows : d.columns) * kCellPx + 34;
    return vertical ? QSize(kBarPx, len) : QSize(len, kBarPx);
}

// In plain memory: drawn ahead while Qt starts.
tk::PlainPixels DrawFrameBar(int board, int member) {
    const bool vertical = IsUpright(member);
    const QSize size = FrameBarSize(board, member);
    const int w = size.width(), h = size.height(), len = vertical ? h : w;
    tk::PlainPixels img(w, h, kClear, false);
    const WoodGrain wood(len, kBarPx, qRgb(222, 184, 135), qRgb(160, 112, 62),
                         uint32_t(board * 4 + member + 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // u along the bar, v across it from the outer edge.
            const int u = vertical ? y : x;
            const int v = member == 0 ? x : member == 1 ? y : member == 2 ? kBarPx - 1 - y : kBarPx - 1 - x;
            // Mitres: the horizontal bars own the diagonal pixels, so the four bars tile the corners.
            const bool inside = vertical ? (u > v && u < len - 1 - v) : (u >= v && u <= len - 1 - v);
            if (!inside) continue;
            QRgb c = wood.At(u, v);
            if (v <= 1)
                c = Mix(c, kArgbWhite, v == 0 ? 0.55 : 0.35);  // lighter outer edge
            else if (v == 2)
                c = Mix(c, kArgbWhite, 0.15);
            if (v >= kBarPx - 2) c = Scale(c, v == kBarPx - 1 ? 0.55 : 0.75);  // shaded inner edge
            const bool onMitre = vertical ? (u == v + 1 || u == len - 2 - v) : (u == v || u == len - 1 - v);
            if (onMitre) c = Scale(c, 0.8);
            img.Line(y)[x] = c;
        }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Plaques: stone tablets on the felt, each drawn over the felt it stands on

struct PlaqueLine {
    QString text;
    bool bold, italic, engraved;
    QRgb colour;
    double weight;       // share of the tablet face's height
    int group = 0;       // lines of one group (above 0) share the smallest of their sizes
    QString aside = {};  // a small text beside the line, e.g. the count before dividing
};

void PaintTablet(QImage& img, QRect rect, QRgb stone, uint32_t seed) {
    // Shadow on the ground, then the stone face with a raised rim: the rim's outer slope catches
    // the light at the top left, its inner slope at the bottom right.
    const int w = img.width(), h = img.height();
    QImage mask = NewImage(w, h, kClear);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    }
    // How much of each pixel the tablet covers, 0..1.
    std::vector<double> cover(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x) cover[size_t(y * w + x)] = qAlpha(line[x]) / 255.0;
    }
    auto coverage = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h ? cover[size_t(y * w + x)] : 0.0;
    };
    auto pixel = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(img.scanLine(y))[x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double shadow = coverage(x - 3, y - 3) * (1 - coverage(x, y));
            if (shadow > 0) pixel(x, y) = Scale(pixel(x, y), 1 - 0.5 * shadow);
        }
    const NoiseField grain(w, h, 9.0, seed);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const double a = coverage(x, y);
            if (a <= 0) continue;
            const int dl = x - rect.left(), dr = rect.right() - x, dt = y - rect.top(),
                      db = rect.bottom() - y;
            const int d = std::min({dl, dr, dt, db});
            const bool litSide = std::min(dl, dt) <= std::min(dr, db);
            const double texture = 0.9 + 0.12 * grain.At(x, y) + 0.06 * (Unit(x, y, seed + 1) - 0.5);
            QRgb c = Scale(stone, texture);
            if (d < 3)
                c = litSide ? Mix(c, kArgbWhite, 0.45) : Scale(c, 0.6);
            else if (d < 6)
                c = litSide ? Scale(c, 0.78) : Mix(c, kArgbWhite, 0.35);
            pixel(x, y) = Mix(pixel(x, y), c, a);
        }
}

struct PlaqueDesign {
    int w, h, feltX, feltY;
    QRgb stone;
};
constexpr std::array<PlaqueDesign, 4> kPlaqueDesigns = {{{158, 207, 24, 176, qRgb(226, 210, 172)},
                                                         {126, 208, 24, 176, qRgb(232, 186, 186)},
                                                         {127, 208, 10, 176, qRgb(192, 222, 188)},
                                                         {208, 98, 296, 312, qRgb(226, 210, 172)}}};

QImage DrawPlaque(int board) {
    const PlaqueDesign& d = kPlaqueDesigns[size_t(board)];
    QImage img = tk::ImageOf(Felt()).copy(d.feltX, d.feltY, d.w, d.h).convertToFormat(QImage::Format_RGB32);
    const QRect tablet(3, 3, d.w - 8, d.h - 8);
    PaintTablet(img, tablet, d.stone, uint32_t(50 + board));

    const QRgb ink = qRgb(60, 44, 30), pale = Mix(d.stone, kArgbWhite, 0.5);
    const char* serif = "DejaVu Serif";
    struct Texts {
        const char* numeral;
        const char* count;
        const char* quarter;
        QRgb colour;
    };
    const std::array<Texts, 4> kTexts = {{{"MMCCCXXXIX", "2339", "(9356\u00F74)", qRgb(0, 0, 200)},
                                          {"MX", "1010", "(4040\u00F74)", qRgb(200, 0, 0)},
                                          {"CCCLXVIII", "368", "(1472\u00F74)", qRgb(0, 120, 0)},
                                          {"II", "2", "(8/4)", qRgb(212, 156, 0)}}};
    const Texts& t = kTexts[size_t(board)];
    std::vector<PlaqueLine> lines;
    lines.push_back({"There are...", false, true, false, ink, 1.0});
    lines.push_back({QString::fromUtf8(t.numeral), false, false, true, pale, 1.1});
    if (board == k3x20) {
        lines.push_back(
            {QString::fromUtf8(t.count), true, true, false, t.colour, 2.4, 0, QString::fromUtf8(t.quarter)});
        lines.push_back({"solutions for this board", false, false, false, ink, 1.1});
    } else {
        lines.push_back({QString::fromUtf8(t.count), true, true, false, t.colour, 2.1});
        lines.push_back({"solutions for", false, false, false, ink, 0.95, 1});
        lines.push_back({"this board", false, false, false, ink, 0.95, 1});
        lines.push_back({QString::fromUtf8(t.quarter), false, false, false, ink, 0.9});
    }

    const QRect face = tablet.adjusted(8, 7, -8, -7);
    double total = 0;
    for (const PlaqueLine& l : lines) total += l.weight;
    std::vector<QFont> fonts;
    std::map<int, int> groupPx;
    for (const PlaqueLine& l : lines) {
        const int h = int(face.height() * l.weight / total);
        const int asideW = l.aside.isEmpty() ? 0 : face.width() / 3;
        fonts.push_back(Fit(serif, h, l.bold, l.italic, l.text, face.width() - asideW, int(h * 0.8)));
        if (l.group) {
            const int px = fonts.back().pixelSize();
            groupPx[l.group] = groupPx.count(l.group) ? std::min(groupPx[l.group], px) : px;
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    double y = face.top();
    for (size_t i = 0; i < lines.size(); ++i) {
        const PlaqueLine& l = lines[i];
        QFont f = fonts[i];
        if (l.group) f.setPixelSize(groupPx[l.group]);
        const double h = face.height() * l.weight / total, cy = y + h / 2;
        double cx = face.left() + face.width() / 2.0;
        QFont small;
        double asideW = 0;
        if (!l.aside.isEmpty()) {
            small = Fit(serif, 14, false, false, l.aside, face.width() / 3, 14);
            asideW = QFontMetricsF(small).tightBoundingRect(l.aside).width() + 6;
            cx -= asideW / 2;
        }
        if (l.engraved) {  // cut into the stone: shaded above left, lit below right
            Centred(p, f, l.text, cx - 1, cy - 1, Scale(d.stone, 0.42));
            Centred(p, f, l.text, cx + 1, cy + 1, Mix(d.stone, kArgbWhite, 0.85));
        } else if (l.bold) {  // the count: a soft shadow lifts it off the stone
            Centred(p, f, l.text, cx + 1.5, cy + 1.5, Scale(d.stone, 0.6));
        }
        Centred(p, f, l.text, cx, cy, l.colour);
        if (!l.aside.isEmpty()) {
            const double w = QFontMetricsF(f).tightBoundingRect(l.text).width();
            Centred(p, small, l.aside, cx + w / 2 + 6 + (asideW - 6) / 2, cy + h * 0.12, ink);
        }
        y += h;
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Piece numbers, each drawn over the felt at its place in the top or bottom tray (kNumberPlaces)

QSize PieceNumberSize(int n) { return QSize(kNumberPlaces[size_t(n - 1)].width, n == 5 ? 21 : 20); }

QImage DrawPieceNumber(int n) {
    const auto& [left, top, w] = kNumberPlaces[size_t(n - 1)];
    const int h = PieceNumberSize(n).height();
    QImage img = tk::ImageOf(Felt()).copy(left, top, w, h).convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString text = QString::number(n);
    const QFont f = Fit("DejaVu Serif", 19, true, true, text, w, h - 3);
    Centred(p, f, text, w / 2.0 + 1, h / 2.0 + 1, qRgb(40, 0, 0));
    Centred(p, f, text, w / 2.0, h / 2.0, qRgb(230, 20, 20));
    return img;
}

// ---------------------------------------------------------------------------------------------
// The icon: a grey tile with two pieces and a red checkered corner

// In plain memory: drawn ahead while Qt starts.
tk::PlainPixels DrawIcon() {
    tk::PlainPixels img(32, 32, kSilver, true);
    for (int i = 0; i < 32; ++i) {
        img.Set(i, 0, kArgbWhite);
        img.Set(0, i, kArgbWhite);
        img.Set(i, 31, kArgbBlack);
        img.Set(31, i, kArgbBlack);
        if (i > 0 && i < 31) {
            img.Set(i, 30, kGrey);
            img.Set(30, i, kGrey);
        }
    }
    auto block = [&](const CellSet& cells, int ox, int oy, int size, QRgb fill) {
        for (const auto& [c, r] : cells)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const bool edgeT = y == 0 && !cells.count({c, r - 1}),
                               edgeB = y == size - 1 && !cells.count({c, r + 1});
                    const bool edgeL = x == 0 && !cells.count({c - 1, r}),
                               edgeR = x == size - 1 && !cells.count({c + 1, r});
                    Put(img, ox + c * size + x, oy + r * size + y,
                        edgeT || edgeB || edgeL || edgeR ? kArgbBlack : fill);
                }
    };
    // A yellow stepped piece (W) with a cyan T over it, the T casting a blue shadow.
    block({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}, 3, 3, 7, kYellow);
    const CellSet t = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}};
    block(t, 12, 5, 5, kNavy);
    for (const auto& [c, r] : t)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) Put(img, 12 + c * 5 + x, 5 + r * 5 + y, kNavy);
    block(t, 10, 3, 5, kCyan);
    // The checkered triangle in the lower right corner.
    for (int y = 19; y < 30; ++y)
        for (int x = 19; x < 30; ++x)
            if (x + y >= 48) img.Set(x, y, ((x / 2 + y / 2) % 2) ? kRed : kMaroon);
    for (int i = 0; i < 11; ++i) img.Set(29 - i, 19 + i, kArgbBlack);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Piece pictures

QImage DrawPieceStrip(int cols, int rows, const std::vector<unsigned>& openSides) {
    QImage img = NewImage(cols * kCellPx, rows * kCellPx, kYellow, QImage::Format_RGB32);
    auto open = [&](int c, int r) {
        return openSides.empty() ? 0u : openSides[size_t(r * cols + c)] & (kTop | kBottom | kLeft | kRight);
    };
    auto inStrip = [&](int c, int r) { return c >= 0 && r >= 0 && c < cols && r < rows; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const unsigned o = open(c, r);
            // A side is closed unless another cell of this strip or of a neighbouring strip lies there.
            unsigned closed = 0, internal = 0;
            const std::array<std::tuple<unsigned, int, int>, 4> sides = {
                {{kTop, 0, -1}, {kBottom, 0, 1}, {kLeft, -1, 0}, {kRight, 1, 0}}};
            for (const auto& [side, dc, dr] : sides) {
                if (inStrip(c + dc, r + dr))
                    internal |= side;
                else if (!(o & side))
                    closed |= side;
            }
            // The diagonal cell at a corner belongs to the piece when it is in this strip, or when a
            // neighbour in this strip is open towards it.
            auto diagonalIn = [&](unsigned vSide, int dr, unsigned hSide, int dc) {
                if ((internal & vSide) && (internal & hSide)) return true;
                if ((internal & vSide) && (open(c, r + dr) & hSide)) return true;
                if ((internal & hSide) && (open(c + dc, r) & vSide)) return true;
                return false;
            };
            unsigned concave = 0;
            auto corner = [&](unsigned bit, unsigned vSide, int dr, unsigned hSide, int dc) {
                if (!(closed & vSide) && !(closed & hSide) && !diagonalIn(vSide, dr, hSide, dc))
                    concave |= bit;
            };
            corner(kTopLeft, kTop, -1, kLeft, -1);
            corner(kTopRight, kTop, -1, kRight, 1);
            corner(kBottomLeft, kBottom, 1, kLeft, -1);
            corner(kBottomRight, kBottom, 1, kRight, 1);
            PaintCell(img, c * kCellPx, r * kCellPx, closed, concave, kStripLook);
        }
    return img;
}

// The cells' bounding box, in cells.
QRect CellBounds(const std::vector<std::pair<int, int>>& cells) {
    int minC = cells.front().first, maxC = minC, minR = cells.front().second, maxR = minR;
    for (const auto& [c, r] : cells) {
        minC = std::min(minC, c);
        maxC = std::max(maxC, c);
        minR = std::min(minR, r);
        maxR = std::max(maxR, r);
    }
    return QRect(QPoint(minC, minR), QPoint(maxC, maxR));
}

QImage DrawOrientation(const std::vector<std::pair<int, int>>& cells) {
    const QRect box = CellBounds(cells);
    CellSet set;
    for (const auto& [c, r] : cells) set.insert({c - box.left(), r - box.top()});
    QImage img = NewImage(box.width() * kCellPx, box.height() * kCellPx, kClear);
    PaintShape(img, 0, 0, set, kSearchLook);
    return img;
}

QSize TestWindowPieceSize(char letter) { return QSize(letter == 'U' ? 64 : 96, 96); }

QImage DrawTestWindowPiece(char letter, int member) {
    const CellSet u = {{0, 0}, {1, 0}, {1, 1}, {0, 2}, {1, 2}};
    const CellSet x = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}};
    const bool isU = letter == 'U';
    const QRgb fill = member <= 1 ? kYellow : member == 2 ? kCyan : qRgb(255, 150, 200);
    const CellLook look{fill, Scale(fill, 0.82), qRgb(40, 40, 40), Scale(fill, 0.55), 0};
    QImage img = NewImage(TestWindowPieceSize(letter), kClear);
    PaintShape(img, 0, 0, isU ? u : x, look);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Example boards

constexpr std::array<std::array<const char*, 6>, 2> kExampleSolutions = {{
    {"FIIIIIZVVV", "FFFNNNZZZV", "LFNNYYYYZV", "LLLLWTYXUU", "PPPWWTXXXU", "PPWWTTTXUU"},
    {"FNNNIIIIIT", "FFFNNWWTTT", "LFZZWWXUUT", "LPPZWXXXUV", "LPPZZYXUUV", "LLPYYYYVVV"},
}};

constexpr QSize kExampleBoardSize(346, 220);

QImage DrawExampleBoard(int i) {
    constexpr int w = kExampleBoardSize.width(), h = kExampleBoardSize.height(), left = 13, top = 14;
    QImage img = NewImage(w, h, kArgbBlack, QImage::Format_RGB32);
    // The red-brown wooden frame: grain running along each side, mitred at the corners.
    const QRgb light = qRgb(178, 84, 52), dark = qRgb(104, 38, 22);
    const int depth = std::min(w, h) / 2 + 1;
    const WoodGrain across(w, depth, light, dark, 3), upright(h, depth, light, dark, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dl = x, dr = w - 1 - x, dt = y, db = h - 1 - y;
            const int d = std::min({dl, dr, dt, db});
            const bool horizontal = std::min(dt, db) <= std::min(dl, dr);
            QRgb c = horizontal ? across.At(x, d) : upright.At(y, d);
            if (d == 0)
                c = Scale(c, 0.6);
            else if (d <= 2)
                c = Mix(c, kArgbWhite, 0.3);
            if (d >= 11) c = Scale(c, 0.7);
            img.setPixel(x, y, c);
        }
    const CellLook look{kYellow, 0xFFE8E800, kArgbBlack, kArgbBlack, 0};
    const auto& grid = kExampleSolutions[size_t(i - 1)];
    for (char letter : std::string("FILNPTUVWXYZ")) {
        CellSet cells;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 10; ++c)
                if (grid[size_t(r)][c] == letter) cells.insert({c, r});
        PaintShape(img, left, top, cells, look);
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Caches: each picture is made once, and drawn only when it is first needed (a board's plaque when
// that board is chosen, an example when it is shown).

tk::Picture Deferred(QSize size, std::function<QImage()> draw) {
    return tk::DeferredPicture(size.width(), size.height(), std::move(draw));
}
tk::PlainDrawing Deferred(QSize size, std::function<tk::PlainPixels()> draw) {
    return tk::PlainPicture(size.width(), size.height(), std::move(draw));
}

template <class Key, class Kind, class Draw>
Kind Cached(std::map<Key, Kind>& cache, std::mutex& m, const Key& key, QSize size, Draw draw) {
    std::lock_guard<std::mutex> lock(m);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Deferred(size, std::move(draw))).first;
    return it->second;
}

bool ValidCells(const std::vector<std::pair<int, int>>& cells) {
    if (cells.empty() || cells.size() > 64) return false;
    for (const auto& [c, r] : cells)
        if (std::abs(c) > 64 || std::abs(r) > 64) return false;
    return true;
}

}  // namespace

tk::PlainDrawing Felt() {
    static const tk::PlainDrawing picture = Deferred(kFeltSize, DrawFelt);
    return picture;
}

tk::Picture Cloth() {
    static const tk::Picture picture = Deferred(kClothSize, DrawCloth);
    return picture;
}

tk::PlainDrawing Icon() {
    static const tk::PlainDrawing picture = Deferred(QSize(32, 32), DrawIcon);
    return picture;
}

tk::PlainDrawing FrameBar(BoardSize board, int member) {
    if (board < k6x10 || board > k3x20 || member < 0 || member > 3) return {};
    static std::map<int, tk::PlainDrawing> cache;
    static std::mutex m;
    return Cached(cache, m, int(board) * 4 + member, FrameBarSize(board, member),
                  [board, member] { return DrawFrameBar(board, member); });
}

tk::Picture Plaque(BoardSize board) {
    if (board < k6x10 || board > k3x20) return {};
    static std::map<int, tk::Picture> cache;
    static std::mutex m;
    const PlaqueDesign& design = kPlaqueDesigns[size_t(board)];
    return Cached(cache, m, int(board), QSize(design.w, design.h), [board] { return DrawPlaque(board); });
}

tk::Picture PieceNumber(int n) {
    if (!tolvane::IsPiece(n)) return {};
    static std::map<int, tk::Picture> cache;
    static std::mutex m;
    return Cached(cache, m, n, PieceNumberSize(n), [n] { return DrawPieceNumber(n); });
}

tk::Picture PieceStrip(int cols, int rows, const std::vector<unsigned>& openSides) {
    if (cols < 1 || rows < 1 || cols > 8 || rows > 8) return {};
    if (!openSides.empty() && openSides.size() != size_t(cols * rows)) return {};
    static std::map<std::tuple<int, int, std::vector<unsigned>>, tk::Picture> cache;
    static std::mutex m;
    return Cached(cache, m, std::make_tuple(cols, rows, openSides), QSize(cols, rows) * kCellPx,
                  [cols, rows, openSides] { return DrawPieceStrip(cols, rows, openSides); });
}

tk::Picture OrientationPicture(const std::vector<std::pair<int, int>>& cells) {
    if (!ValidCells(cells)) return {};
    static std::map<std::vector<std::pair<int, int>>, tk::Picture> cache;
    static std::mutex m;
    return Cached(cache, m, cells, CellBounds(cells).size() * kCellPx,
                  [cells] { return DrawOrientation(cells); });
}

tk::Picture ExampleBoard(int i) {
    if (i != 1 && i != 2) return {};
    static std::map<int, tk::Picture> cache;
    static std::mutex m;
    return Cached(cache, m, i, kExampleBoardSize, [i] { return DrawExampleBoard(i); });
}

std::array<std::string, 6> ExampleSolution(int i) {
    std::array<std::string, 6> rows;
    if (i != 1 && i != 2) return rows;
    for (size_t r = 0; r < 6; ++r) rows[r] = kExampleSolutions[size_t(i - 1)][r];
    return rows;
}

tk::Picture TestWindowPiece(char letter, int member) {
    if ((letter != 'U' && letter != 'X') || member < 0 || member > 3) return {};
    static std::map<std::pair<char, int>, tk::Picture> cache;
    static std::mutex m;
    return Cached(cache, m, std::make_pair(letter, member), TestWindowPieceSize(letter),
                  [letter, member] { return DrawTestWindowPiece(letter, member); });
}

std::vector<NamedPicture> Catalogue(bool fresh) {
    std::vector<NamedPicture> out;
    auto add = [&](std::string name, const tk::Picture& cached, auto draw) {
        out.push_back({std::move(name), fresh ? Wrap(draw()) : cached});
    };
    add("felt", Felt(), [] { return DrawFelt(); });
    add("cloth", Cloth(), [] { return DrawCloth(); });
    add("icon", Icon(), [] { return DrawIcon(); });
    for (int b = 0; b < tolvane::kBoardSizes; ++b) {
        for (int m = 0; m < 4; ++m)
            add("frame" + std::to_string(b) + "." + std::to_string(m), FrameBar(BoardSize(b), m),
                [&] { return DrawFrameBar(b, m); });
        add("plaque" + std::to_string(b), Plaque(BoardSize(b)), [&] { return DrawPlaque(b); });
    }
    for (int n = 1; n <= tolvane::kPieces; ++n)
        add("number" + std::to_string(n), PieceNumber(n), [&] { return DrawPieceNumber(n); });
    // Strips of the three kinds, open and closed, and a few orientations.
    const std::vector<std::tuple<int, int, std::vector<unsigned>>> strips = {
        {1, 3, {kRight, 0, kRight}}, {3, 1, {0, kTop, 0}}, {1, 5, {}},
        {2, 2, {0, kRight, 0, 0}},   {1, 1, {kLeft}},      {1, 1, {kTop | kBottom}}};
    for (const auto& [c, r, open] : strips)
        add("strip" + std::to_string(c) + "x" + std::to_string(r), PieceStrip(c, r, open),
            [&] { return DrawPieceStrip(c, r, open); });
    const std::vector<std::vector<std::pair<int, int>>> shapes = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
                                                                  {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}},
                                                                  {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},
                                                                  {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}};
    for (size_t s = 0; s < shapes.size(); ++s)
        add("orientation" + std::to_string(s), OrientationPicture(shapes[s]),
            [&] { return DrawOrientation(shapes[s]); });
    for (int i = 1; i <= 2; ++i)
        add("example" + std::to_string(i), ExampleBoard(i), [&] { return DrawExampleBoard(i); });
    for (char l : {'U', 'X'})
        for (int m = 0; m < 4; ++m)
            add(std::string("test") + l + std::to_string(m), TestWindowPiece(l, m),
                [&] { return DrawTestWindowPiece(l, m); });
    return out;
}

}  // namespace assets
