// Pictures to and from Qt images, for the code that draws pictures (assets/) and the toolkit itself.
// Game code never includes this header.
#pragma once

#include <QImage>
#include <functional>
#include <mutex>

#include "toolkit/toolkit.h"

namespace tk {

// A picture's pixels, drawn at once or, for a deferred picture, the first time anything needs them
// (painting, hit-testing, a pixel read). Its size is known from the start either way.
struct Picture::Data {
    Data(int w, int h, std::function<QImage()> draw) : width(w), height(h), draw_(std::move(draw)) {}
    explicit Data(QImage drawn) : width(drawn.width()), height(drawn.height()), image_(std::move(drawn)) {}

    const int width, height;
    // ARGB32 (premultiplied or not) or RGB32; transparent pixels let what lies under show.
    const QImage& Image() const {
        std::call_once(drawn_, [this] {
            if (draw_) image_ = draw_();
            draw_ = nullptr;
        });
        return image_;
    }

private:
    mutable std::function<QImage()> draw_;
    mutable QImage image_;
    mutable std::once_flag drawn_;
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

inline const QImage& ImageOf(const Picture& picture) {
    static const QImage empty;
    return picture.IsEmpty() ? empty : picture.data()->Image();
}

}  // namespace tk
