// Image lists: pictures by place, counted from 1.
#include "toolkit/image_list.h"

#include <stdexcept>
#include <string>

namespace tk {

void ImageList::Add(const Picture& picture, const std::string& key) {
    // Keys are kept at the same index as their pictures; duplicate and empty keys are allowed.
    pictures_.push_back(picture);
    keys_.push_back(key);
}

const Picture& ImageList::ListImage(int i) const {
    // Counted from 1: i = 1 reads pictures_[0]; 0 and Count() + 1 throw, and the message carries
    // i.
    if (i < 1 || i > Count()) throw std::out_of_range("image list picture " + std::to_string(i));
    return pictures_[size_t(i - 1)];
}

const std::string& ImageList::Key(int i) const {
    if (i < 1 || i > Count()) throw std::out_of_range("image list key " + std::to_string(i));
    return keys_[size_t(i - 1)];
}

}  // namespace tk
