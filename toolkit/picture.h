// Pictures: immutable bitmaps shared by value, and drawing them ahead on a worker.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tk {

// An immutable bitmap shared by value, drawn at once or when first needed (its size is known from the
// start). The default picture is the empty one.
class Picture {
public:
    Picture();
    bool IsEmpty() const;
    int WidthPx() const;  // 0 when empty
    int HeightPx() const;
    float Width() const;  // twips
    float Height() const;
    uint32_t PixelArgb(int x, int y) const;  // 0xAARRGGBB; 0 outside or when empty
    bool SavePng(const std::string& path) const;
    bool SameImage(const Picture& other) const;  // the same stored bitmap (both empty counts)

    struct Data;  // defined in toolkit/qt_bridge.h
    explicit Picture(std::shared_ptr<const Data> data);
    const std::shared_ptr<const Data>& data() const { return data_; }

private:
    std::shared_ptr<const Data> data_;
};

struct PlainPixels;  // defined in toolkit/qt_bridge.h

// A picture whose pixels are drawn in plain memory, calling nothing of Qt: it may be drawn on any
// thread at any time, even while the application is being built. Made only by PlainPicture
// (toolkit/qt_bridge.h), from a drawing of plain pixels; shown as any other picture. The default one
// is the empty picture.
class PlainDrawing : public Picture {
public:
    PlainDrawing() = default;

private:
    explicit PlainDrawing(std::shared_ptr<const Data> data) : Picture(std::move(data)) {}
    friend PlainDrawing PlainPicture(int width, int height, std::function<PlainPixels()> draw);
};

// Draws pictures on a worker thread of its own, in the order given, so that they are ready, or
// nearly, by the time a window first needs them; whoever needs one meanwhile waits until its drawing
// ends. Waits for the worker when destroyed. Where no thread can be started, each picture is drawn
// when first needed as usual.
class DrawingAhead {
public:
    // Drawings in plain memory only, so it may start at any time, even before the application exists:
    // the worker draws only their pixels and calls nothing of Qt, and the pixels become an image where
    // the picture is first needed.
    explicit DrawingAhead(std::vector<PlainDrawing> drawings);
    // Any pictures, drawn whole, with Qt where they are drawn with Qt: only once the application exists
    // (its constructor has returned).
    static DrawingAhead WithQt(std::vector<Picture> pictures);
    ~DrawingAhead();
    DrawingAhead(const DrawingAhead&) = delete;
    DrawingAhead& operator=(const DrawingAhead&) = delete;

private:
    struct AnyPictures {};  // the worker itself, which draws whatever it is given
    DrawingAhead(AnyPictures, std::vector<Picture> pictures);

    std::thread worker_;
};

}  // namespace tk
