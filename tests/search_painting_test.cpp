// What the window shows while the search runs: every frame painted during "Show Found Solutions" and
// "Show Result Only" shows a whole solution or the board as the user left it, and "Show Trials" paints
// its placements at the pacer's rate.
#include <algorithm>
#include <set>
#include <vector>

#include "tests/support/search_fixture.h"

namespace tolvane::search_test {
namespace {

// Watches every frame painted in the main window.
class PaintingFixture : public SearchFixture {
protected:
    PaintingFixture() {
        tk::testing::ProcessEvents();
        tk::testing::OnPaint(board.form(), [this] { OnFrame(); });
    }
    ~PaintingFixture() override { tk::testing::OnPaint(board.form(), nullptr); }

    struct Frame {
        int covered;               // board squares that the search's pictures cover
        std::vector<Entry> stack;  // the search's entries at the time
        float clock;
    };
    std::vector<Frame> frames;

    // The board squares under an opaque pixel of a shown search picture.
    int CoveredSquares() {
        int covered = 0;
        for (int c = 0; c <= puzzle().MaxCol; ++c) {
            for (int r = 0; r <= puzzle().MaxRow; ++r) {
                const float x = board.BoardLeft() + float(c * kCellSize + kCellSize / 2);
                const float y = board.BoardTop() + float(r * kCellSize + kCellSize / 2);
                for (int p = 1; p <= kPieces; ++p) {
                    const tk::Image& image = *ui().ImAutoS[p];
                    const int px = int((x - image.Left()) / tk::kTwipsPerPixel);
                    const int py = int((y - image.Top()) / tk::kTwipsPerPixel);
                    if (image.Visible() && (image.GetPicture().PixelArgb(px, py) >> 24) != 0) {
                        ++covered;
                        break;
                    }
                }
            }
        }
        return covered;
    }

    void OnFrame() { frames.push_back({CoveredSquares(), Stack(), clockNow}); }
};

TEST_F(PaintingFixture, ShowFoundSolutionsPaintsEverySolutionOnceAndNothingHalfDone) {
    UseBoard(kBoard3x20);
    OpenFindAll();
    tk::testing::ProcessEvents();
    frames.clear();
    Press(Button::ShowFoundSolutions);
    tk::testing::ProcessEvents();

    std::set<std::vector<Entry>> solutions;
    int solutionFrames = 0;
    for (const Frame& f : frames) {
        ASSERT_TRUE(f.covered == 0 || f.covered == kBoardSquares) << f.covered << " squares covered";
        if (f.covered == kBoardSquares) {
            ++solutionFrames;
            solutions.insert(f.stack);
        }
    }
    EXPECT_EQ(solutionFrames, 8);
    EXPECT_EQ(solutions.size(), 8u);
    EXPECT_EQ(frames.back().covered, 0);  // the end: only what the user placed
    EXPECT_EQ(Counts(), (Counts3{"8", "39107", "142381"}));
}

TEST_F(PaintingFixture, ShowResultOnlyPaintsOnceWithItsSolutionDrawn) {
    OpenFindNext();
    tk::testing::ProcessEvents();
    frames.clear();
    Press(Button::ShowResultOnly);
    tk::testing::ProcessEvents();
    ASSERT_FALSE(frames.empty());
    for (size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i].covered, 0) << "frame " << i;
    EXPECT_EQ(frames.back().covered, kBoardSquares);
    EXPECT_EQ(Counts(), (Counts3{"1", "5768", "5768"}));
}

// The X laid so that the corner square of 6 x 10 is walled in: the first press of "Show Trials" is one
// call that runs to the trial cap. The scripted clock goes 1 ms a reading for the first 1.5 s, then
// 0.1 ms a reading.
TEST_F(PaintingFixture, ShowTrialsPaintsEveryPlacementAtFirstThenThirtyFramesASecond) {
    PlaceByHand({2, 1, 7, 1});
    OpenFindNext();
    tk::testing::ProcessEvents();
    frames.clear();
    int readingsFirst = 0;  // clock readings in the first 1.5 s: at most one step each
    onClock = [&] {
        if (clockNow < tk::PaintPacer::kEveryStepSeconds) {
            clockNow += 0.001f;
            ++readingsFirst;
        } else {
            clockNow += 0.0001f;
        }
    };
    Press(Button::ShowTrials);
    onClock = nullptr;

    EXPECT_EQ(panels.CallTrials(), 300001);
    EXPECT_EQ(Counts(), (Counts3{"0", "0", "0"}));  // a capped call reports nothing
    const float seconds = clockNow;
    std::vector<float> later;
    for (const Frame& f : frames)
        if (f.clock >= tk::PaintPacer::kEveryStepSeconds + 0.01f) later.push_back(f.clock);
    for (size_t i = 1; i < later.size(); ++i)
        ASSERT_GE(later[i] - later[i - 1], 1.0f / tk::PaintPacer::kFramesPerSecond - 0.0005f)
            << "frame " << i;
    const float allowed = float(readingsFirst) +
                          tk::PaintPacer::kFramesPerSecond * (seconds - tk::PaintPacer::kEveryStepSeconds) +
                          2;
    EXPECT_LE(float(frames.size()), allowed);
    EXPECT_GT(frames.size(), 500u);  // the search is seen at work, not in one frame
}

}  // namespace
}  // namespace tolvane::search_test
