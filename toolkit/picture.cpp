/*
 * Implements Picture as a shared handle to immutable image data, whose Qt image is reached through
 * Data::Image(). Copies share the same Data, so SameImage compares pointers. DrawingAhead runs one
 * worker thread that calls DrawAhead on each non-empty picture in the order given.
 */
#include <system_error>
#include <utility>

#include "toolkit/qt_bridge.h"

namespace tk {

Picture::Picture() = default;

Picture::Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {
    // Data with no area is dropped, so a zero or negative size gives the empty picture and the
    // accessors below need only the null check.
    if (data_ && (data_->width <= 0 || data_->height <= 0)) data_.reset();
}

bool Picture::IsEmpty() const { return !data_; }
int Picture::WidthPx() const { return data_ ? data_->width : 0; }
int Picture::HeightPx() const { return data_ ? data_->height : 0; }
float Picture::Width() const { return float(WidthPx() * kTwipsPerPixel); }
float Picture::Height() const { return float(HeightPx() * kTwipsPerPixel); }

uint32_t Picture::PixelArgb(int x, int y) const {
    if (!data_ || !data_->Image().valid(x, y)) return 0;
    return data_->Image().pixel(x, y);
}

bool Picture::SavePng(const std::string& path) const {
    return data_ && data_->Image().save(QString::fromStdString(path), "PNG");
}

bool Picture::SameImage(const Picture& other) const { return data_ == other.data_; }

// The plain drawings are copied as Picture values sharing their data, then handed to the same
// worker as any other pictures.
DrawingAhead::DrawingAhead(std::vector<PlainDrawing> drawings)
    : DrawingAhead(AnyPictures{}, std::vector<Picture>(drawings.begin(), drawings.end())) {}

DrawingAhead DrawingAhead::WithQt(std::vector<Picture> pictures) {
    return DrawingAhead(AnyPictures{}, std::move(pictures));
}

DrawingAhead::DrawingAhead(AnyPictures, std::vector<Picture> pictures) {
    try {
        // The pictures are moved into the thread, which keeps them alive until it ends. A failure
        // on one picture skips only that picture.
        worker_ = std::thread([pictures = std::move(pictures)] {
            for (const Picture& picture : pictures) {
                try {
                    if (!picture.IsEmpty()) picture.data()->DrawAhead();
                } catch (...) {
                    // Not drawn: it is drawn again where it is needed, and fails there.
                }
            }
        });
    } catch (const std::system_error&) {
        // No worker to be had: each picture is drawn where it is first needed.
    }
}

DrawingAhead::~DrawingAhead() {
    // Joining makes destruction wait until every picture has been drawn.
    if (worker_.joinable()) worker_.join();
}

}  // namespace tk
