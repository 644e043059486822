// Pictures to and from Qt images, for the code that draws pictures (assets/) and the toolkit itself.
// Game code never includes this header.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "toolkit/toolkit.h"

namespace tk {

// Pixels drawn in plain memory, without any call into Qt: 0xAARRGGBB words, row after row. Such
// pixels can be drawn on any thread at any time, even while the application is being built, and
// become an image afterwards without a copy: RGB32 when opaque, else ARGB32 (not premultiplied).
struct PlainPixels {
    PlainPixels(int w, int h, uint32_t fill, bool isOpaque)
        : width(std::max(w, 0)),
          height(std::max(h, 0)),
          opaque(isOpaque),
          argb(size_t(width) * size_t(height), isOpaque ? fill | 0xFF000000u : fill) {}

    bool Valid(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t* Line(int y) { return argb.data() + size_t(y) * size_t(width); }
    // An opaque picture keeps every pixel opaque, as an RGB32 image does.
    void Set(int x, int y, uint32_t c) { Line(y)[x] = opaque ? c | 0xFF000000u : c; }

    int width, height;
    bool opaque;
    std::vector<uint32_t> argb;
};

// The image over the pixels, which it takes over: no pixel is copied.
inline QImage ImageFromPixels(PlainPixels pixels) {
    if (pixels.width == 0 || pixels.height == 0 ||
        pixels.argb.size() != size_t(pixels.width) * size_t(pixels.height))
        return QImage();
    auto store = std::make_unique<std::vector<uint32_t>>(std::move(pixels.argb));
    QImage image(
        reinterpret_cast<uchar*>(store->data()), pixels.width, pixels.height,
        qsizetype(pixels.width) * qsizetype(sizeof(uint32_t)),
        pixels.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32,
        [](void* owned) { delete static_cast<std::vector<uint32_t>*>(owned); }, store.get());
    if (!image.isNull()) (void)store.release();
    return image;
}

// A picture's pixels, drawn at once or, for a deferred picture, the first time anything needs them
// (painting, hit-testing, a pixel read). Its size is known from the start either way. A deferred
// picture is drawn either with Qt (into a QImage) or in plain memory (PlainPixels, the PlainDrawing's
// kind). Drawing holds the picture's mutex, so that a thread that needs a picture while another draws
// it waits for that drawing.
struct Picture::Data {
    Data(int w, int h, std::function<QImage()> draw) : width(w), height(h), draw_(std::move(draw)) {}
    Data(int w, int h, std::function<PlainPixels()> drawPlain)
        : width(w), height(h), drawPlain_(std::move(drawPlain)) {}
    explicit Data(QImage drawn) : width(drawn.width()), height(drawn.height()), image_(std::move(drawn)) {}

    const int width, height;
    // ARGB32 (premultiplied or not) or RGB32; transparent pixels let what lies under show.
    const QImage& Image() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        Draw();
        if (pixels_) {
            image_ = ImageFromPixels(std::move(*pixels_));
            pixels_.reset();
        }
        return image_;  // not written again once drawn
    }
    // Draws what can be drawn ahead of the application: a picture drawn in plain memory only as far as
    // its pixels, calling nothing of Qt; any other picture whole, which needs the application.
    void DrawAhead() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        Draw();
    }

private:
    // With the mutex held: the plain pixels, or the whole image drawn with Qt; each once.
    void Draw() const {
        if (drawPlain_) {
            pixels_ = drawPlain_();
            drawPlain_ = nullptr;
        }
        if (draw_) {
            image_ = draw_();
            draw_ = nullptr;
        }
    }

    mutable std::mutex mutex_;
    mutable std::function<QImage()> draw_;
    mutable std::function<PlainPixels()> drawPlain_;
    mutable std::optional<PlainPixels> pixels_;
    mutable QImage image_;
};

inline Picture PictureFromImage(QImage image) {
    if (image.isNull()) return Picture();
    return Picture(std::make_shared<const Picture::Data>(std::move(image)));
}

// A picture of width x height pixels that draw() paints when it is first needed; draw must return an
// image of exactly that size.
inline Picture DeferredPicture(int width, int height, std::function<QImage()> draw) {
    if (width <= 0 || height <= 0) return Picture();
    return Picture(std::make_shared<const Picture::Data>(width, height, std::move(draw)));
}

// A picture of width x height pixels that draw() paints in plain memory when it is first needed, or
// when a worker draws it ahead (DrawingAhead), even before the application exists; draw must return
// pixels of exactly that size and must call nothing of Qt.
inline PlainDrawing PlainPicture(int width, int height, std::function<PlainPixels()> draw) {
    if (width <= 0 || height <= 0) return PlainDrawing();
    return PlainDrawing(std::make_shared<const Picture::Data>(width, height, std::move(draw)));
}

inline const QImage& ImageOf(const Picture& picture) {
    static const QImage empty;
    return picture.IsEmpty() ? empty : picture.data()->Image();
}

}  // namespace tk
