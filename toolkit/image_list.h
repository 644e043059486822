// Image lists: pictures stored by place, taken out by index.
#pragma once

#include <string>
#include <vector>

#include "toolkit/basics.h"
#include "toolkit/picture.h"

namespace tk {

class ImageList {
public:
    void Add(const Picture& picture, const std::string& key = "");
    int Count() const { return int(pictures_.size()); }
    // Picture i, counted from 1; throws std::out_of_range outside 1..Count().
    const Picture& ListImage(int i) const;
    const std::string& Key(int i) const;
    Color MaskColor = Rgb(192, 192, 192);
    bool UseMaskColor = false;

private:
    std::vector<Picture> pictures_;
    std::vector<std::string> keys_;
};

}  // namespace tk
