// When the toolkit paints: writes mark what they change and the window is painted in one frame when
// control returns to the event loop or at Refresh; the pacer of long handlers; pictures drawn when
// first needed, or ahead on a worker thread.
#include <gtest/gtest.h>

#include <QImage>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/support/solid_pictures.h"
#include "toolkit/qt_bridge.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace {

using tolvane::test_support::Filled;
namespace drive = tk::testing;

// A shown form with an image, a label and a status bar, settled; frames counts what is painted after.
class PaintingTest : public ::testing::Test {
protected:
    PaintingTest() : form("Form1") {
        form.SetClientSize(7200, 4800);
        image = &form.AddImage("Image1", -1, {300, 300, 0, 0});
        image->SetPicture(Filled(20, 20, Qt::red));
        label = &form.AddLabel("Label1", -1, {300, 1500, 1500, 300}, "before");
        bar = &form.AddStatusBar("StatusBar1", {0, 4500, 7200, 300});
        bar->AddPanel({"0", 1500, 1500, 0});
        form.Show();
        drive::ProcessEvents();
        drive::OnPaint(form, [this] { ++frames; });
    }
    ~PaintingTest() override { drive::OnPaint(form, nullptr); }

    tk::Form form;
    tk::Image* image = nullptr;
    tk::Label* label = nullptr;
    tk::StatusBar* bar = nullptr;
    int frames = 0;
};

TEST_F(PaintingTest, WritesTakeEffectAtOnceAndArePaintedTogetherAtTheNextFrame) {
    bar->SetPanelText(1, "12");
    image->Move(900, 900);
    label->SetCaption("after");
    image->SetPicture(tk::Picture());
    EXPECT_EQ(frames, 0);  // nothing painted by the writes themselves
    EXPECT_EQ(bar->PanelText(1), "12");
    EXPECT_EQ(image->Left(), 900);
    EXPECT_EQ(label->Caption(), "after");
    EXPECT_TRUE(image->GetPicture().IsEmpty());

    drive::ProcessEvents();
    EXPECT_EQ(frames, 1);
    drive::ProcessEvents();
    EXPECT_EQ(frames, 1);  // nothing left to paint
}

TEST_F(PaintingTest, RefreshPaintsWhatWaitsAtOnceAndNothingElse) {
    form.Refresh();
    EXPECT_EQ(frames, 0);
    bar->SetPanelText(1, "5768");
    image->Move(600, 600);
    form.Refresh();
    EXPECT_EQ(frames, 1);
    drive::ProcessEvents();
    EXPECT_EQ(frames, 1);
}

// ---------------------------------------------------------------------------------------------
// The pacer: every step in the first 1.5 s, then at most 30 frames a second.

struct PaceCase {
    const char* name;
    float start;               // the clock when the pacer is made
    std::vector<float> steps;  // the clock at each step
    int frames;                // frames painted
};

class Pacing : public PaintingTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(Pacing, PaintsEveryStepAtFirstThenAtMostThirtyASecond) {
    const PaceCase& c = GetParam();
    float now = c.start;
    tk::App::Services scripted;
    scripted.clock = [&] { return now; };
    tk::App::ScopedServices clock{scripted};
    tk::PaintPacer pacer(form);
    float left = 300;
    for (float t : c.steps) {
        now = t;
        image->SetLeft(left += 15);  // every step changes what is shown
        pacer.Step();
    }
    EXPECT_EQ(frames, c.frames);
}

std::vector<float> Every(float from, float to, float step) {
    std::vector<float> times;
    for (int i = 0; from + float(i) * step < to; ++i) times.push_back(from + float(i) * step);
    return times;
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, Pacing,
    ::testing::Values(PaceCase{"EveryStepInTheFirstSeconds", 100.0f, Every(100.0f, 101.49f, 0.01f), 149},
                      // From 1.5 s on, steps 10 ms apart are painted every 40 ms: four steps make one frame.
                      PaceCase{"ThirtyASecondAfter", 100.0f, Every(101.5f, 102.5f, 0.01f), 25},
                      PaceCase{"ALongPauseShowsTheNextStep", 100.0f, {100.0f, 105.0f, 105.001f, 109.0f}, 3},
                      PaceCase{"AcrossMidnight", 86399.0f, {86399.5f, 0.6f, 0.61f, 0.62f, 0.65f}, 3}),
    [](const ::testing::TestParamInfo<PaceCase>& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// Deferred pictures.

TEST(DeferredPicture, IsDrawnOnceWhenFirstShownAndKnowsItsSizeBefore) {
    int drawn = 0;
    const tk::Picture picture = tk::DeferredPicture(30, 20, [&drawn] {
        ++drawn;
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    });
    tk::Form form("Form1");
    form.SetClientSize(3000, 3000);
    tk::Image& image = form.AddImage("Image1", -1, {150, 150, 0, 0});
    image.SetVisible(false);
    image.SetPicture(picture);
    EXPECT_EQ(image.Width(), 450);  // the size, from the start
    EXPECT_EQ(image.Height(), 300);
    form.Show();
    drive::ProcessEvents();
    EXPECT_EQ(drawn, 0);  // hidden: not drawn

    image.SetVisible(true);
    drive::ProcessEvents();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(form.Snapshot().PixelArgb(15, 15), 0xFF0000FFu);
    EXPECT_EQ(picture.PixelArgb(29, 19), 0xFF0000FFu);
    EXPECT_EQ(drawn, 1);
}

QImage Square(Qt::GlobalColor colour) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(DrawingAhead, DrawsEachPictureOnceOnItsWorkerInTheOrderGiven) {
    std::mutex m;
    std::vector<std::pair<int, std::thread::id>> drawn;
    auto deferred = [&](int n, Qt::GlobalColor colour) {
        return tk::DeferredPicture(4, 4, [&, n, colour] {
            std::lock_guard<std::mutex> lock(m);
            drawn.push_back({n, std::this_thread::get_id()});
            return Square(colour);
        });
    };
    const tk::Picture first = deferred(1, Qt::red), second = deferred(2, Qt::blue);
    { const auto ahead = tk::DrawingAhead::WithQt({first, second, tk::Picture()}); }  // waits for its worker
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].first, 1);
    EXPECT_EQ(drawn[1].first, 2);
    EXPECT_NE(drawn[0].second, std::this_thread::get_id());
    EXPECT_EQ(drawn[1].second, drawn[0].second);
    EXPECT_EQ(first.PixelArgb(3, 3), 0xFFFF0000u);
    EXPECT_EQ(second.PixelArgb(0, 0), 0xFF0000FFu);
    EXPECT_EQ(drawn.size(), 2u);  // not drawn again
}

// The window needs a picture while the worker still draws it: it waits for that drawing instead of
// drawing the picture a second time.
TEST(DrawingAhead, APictureNeededWhileItIsDrawnWaitsForThatDrawing) {
    int drawn = 0;
    std::promise<void> started, finish;
    std::shared_future<void> finishing = finish.get_future().share();
    const tk::Picture picture = tk::DeferredPicture(4, 4, [&] {
        ++drawn;
        started.set_value();
        finishing.wait();
        return Square(Qt::green);
    });
    const auto ahead = tk::DrawingAhead::WithQt({picture});
    started.get_future().wait();
    std::thread finisher([&finish] { finish.set_value(); });
    EXPECT_EQ(picture.PixelArgb(1, 1), 0xFF00FF00u);
    finisher.join();
    EXPECT_EQ(drawn, 1);
}

// Pictures drawn in plain memory: a worker draws them even while the application is being built, and
// only their pixels; those become the picture's image, without a copy, where it is first needed.
TEST(PlainPicture, TheWorkerDrawsOnlyThePixelsWhichBecomeTheImageUncopied) {
    std::thread::id drewOn;
    const uint32_t* drawnAt = nullptr;
    int drawn = 0;
    const tk::PlainDrawing picture = tk::PlainPicture(3, 2, [&] {
        ++drawn;
        drewOn = std::this_thread::get_id();
        tk::PlainPixels pixels(3, 2, 0xFF102030u, true);
        pixels.Set(2, 1, 0xFFA0B0C0u);
        drawnAt = pixels.argb.data();
        return pixels;
    });
    { const tk::DrawingAhead ahead({picture}); }
    EXPECT_EQ(drawn, 1);
    EXPECT_NE(drewOn, std::this_thread::get_id());
    const QImage& image = tk::ImageOf(picture);
    EXPECT_EQ(static_cast<const void*>(image.constBits()), static_cast<const void*>(drawnAt));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.PixelArgb(0, 0), 0xFF102030u);
    EXPECT_EQ(picture.PixelArgb(2, 1), 0xFFA0B0C0u);
    EXPECT_EQ(drawn, 1);
}

// The worker that may start while the application is being built takes drawings in plain memory and
// nothing else: a picture drawn with Qt given to it would race Qt's start. Neither a picture nor its
// data becomes such a drawing; only PlainPicture makes one.
static_assert(!std::is_constructible_v<tk::DrawingAhead, std::vector<tk::Picture>>);
static_assert(!std::is_constructible_v<tk::PlainDrawing, tk::Picture>);
static_assert(!std::is_constructible_v<tk::PlainDrawing, std::shared_ptr<const tk::Picture::Data>>);

// An opaque picture keeps every pixel opaque, as Qt's RGB32 images do; the others keep their alpha.
TEST(PlainPicture, OpaquePixelsStayOpaqueAndTheOthersKeepTheirAlpha) {
    struct Case {
        bool opaque;
        uint32_t fill, set;
        uint32_t fillRead, setRead;
        QImage::Format format;
    };
    const Case cases[] = {
        {true, 0x00000000u, 0x00123456u, 0xFF000000u, 0xFF123456u, QImage::Format_RGB32},
        {false, 0x00000000u, 0x80123456u, 0x00000000u, 0x80123456u, QImage::Format_ARGB32},
    };
    for (const Case& c : cases) {
        const tk::Picture picture = tk::PlainPicture(2, 1, [&c] {
            tk::PlainPixels pixels(2, 1, c.fill, c.opaque);
            pixels.Set(1, 0, c.set);
            return pixels;
        });
        EXPECT_EQ(tk::ImageOf(picture).format(), c.format) << c.opaque;
        EXPECT_EQ(picture.PixelArgb(0, 0), c.fillRead) << c.opaque;
        EXPECT_EQ(picture.PixelArgb(1, 0), c.setRead) << c.opaque;
    }
}

}  // namespace
