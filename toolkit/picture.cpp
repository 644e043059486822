#include <utility>

#include "toolkit/qt_bridge.h"

namespace tk {

Picture::Picture() = default;

Picture::Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {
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

}  // namespace tk
