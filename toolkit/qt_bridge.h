// Pictures to and from Qt images, for the code that draws pictures (assets/) and the toolkit itself.
// Game code never includes this header.
#pragma once

#include <QImage>

#include "toolkit/toolkit.h"

namespace tk {

struct Picture::Data {
    QImage image;  // ARGB32 (premultiplied or not) or RGB32; transparent pixels let what lies under show
};

inline Picture PictureFromImage(QImage image) {
    return Picture(std::make_shared<const Picture::Data>(Picture::Data{std::move(image)}));
}

inline const QImage& ImageOf(const Picture& picture) {
    static const QImage empty;
    return picture.IsEmpty() ? empty : picture.data()->image;
}

}  // namespace tk
