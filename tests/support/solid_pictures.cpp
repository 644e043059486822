/*
 * Fills a 32-bit ARGB image, so the colour's alpha is kept, and hands it to the toolkit through
 * the Qt bridge.
 */
#include "tests/support/solid_pictures.h"

#include <QImage>

#include "toolkit/qt_bridge.h"

namespace tolvane::test_support {

tk::Picture Filled(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return tk::PictureFromImage(image);
}

}  // namespace tolvane::test_support
