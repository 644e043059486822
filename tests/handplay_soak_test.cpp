// A long random session of mouse events on the main window, with search runs and Clears among them:
// afterwards the board, the placement stack and the pieces on screen must still agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board/board_and_pieces.h"
#include "handplay/hand_play.h"
#include "search/panels.h"
#include "tests/support/open_board.h"
#include "tests/support/piece_checks.h"
#include "tests/support/scripted_boxes.h"
#include "toolkit/testing.h"

namespace tolvane {
namespace {

namespace drive = tk::testing;

constexpr int kEvents = 100000;
constexpr int kSeed = 1609;

class Soak : public ::testing::Test {
protected:
    std::vector<test_support::Message> messages_;
    tk::App::ScopedServices services_{test_support::MessagesTo(messages_)};
    test_support::OpenBoard board_;
    SearchPanels panels_{board_};
    HandPlay hand_{board_, [this] { panels_.Command5_Click(); }};
    std::mt19937 rng_{kSeed};
    int mostMarked_ = 0;

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }
    PieceOrientation& Rec(int p) { return board_.Pedra[p][board_.PedraOri[p]]; }

    // Every square covered once by a hand-marked piece or a search entry holds 1, every other 0; hand
    // entries lie below search entries and match the marked pieces; every piece rests where its record
    // says, its twin hidden at the same place, but for a piece that a left press holds lifted.
    void CheckInvariants(const std::string& when) {
        SCOPED_TRACE(when);
        const Puzzle& pz = board_.puzzle;
        const PlacementTable& tab = pz.TabAuto;
        ASSERT_GE(tab.Last, 0);
        ASSERT_LE(tab.Last, kPieces);

        int ones = 0;
        for (const auto& column : pz.Board)
            for (int16_t v : column) ones += v == 1;
        EXPECT_EQ(ones, 5 * tab.Last);

        int handEntries = 0;
        bool searchSeen = false;
        std::array<std::array<int, kBoardRows>, kBoardColumns> cover{};
        auto coverSquare = [&](int c, int r) {
            ASSERT_TRUE(c >= 0 && c <= pz.MaxCol && r >= 0 && r <= pz.MaxRow) << c << "," << r;
            ++cover[c][r];
        };
        for (int i = 1; i <= tab.Last; ++i) {
            if (tab.Auto[i] == kFalse) {
                EXPECT_FALSE(searchSeen) << "hand entry " << i << " above a search entry";
                ++handEntries;
                continue;
            }
            searchSeen = true;
            const SearchOrientation& s = pz.PieceShape[tab.PN[i]][tab.PPos[i]];
            coverSquare(tab.Xi[i], tab.Yi[i]);
            for (int k = 1; k <= 4; ++k) coverSquare(tab.Xi[i] + s.CellDX[k], tab.Yi[i] + s.CellDY[k]);
            EXPECT_EQ(pz.PieceState[tab.PN[i]].Free, kFalse);
        }

        int marked = 0;
        const float left = board_.BoardLeft(), top = board_.BoardTop();
        for (int p = 1; p <= kPieces; ++p) {
            SCOPED_TRACE("piece " + std::to_string(p));
            const PieceOrientation& rec = Rec(p);
            if (board_.Marked(p)) {
                ++marked;
                EXPECT_EQ(pz.PieceState[p].Free, kFalse);
                const float dx = float(rec.Left) - left, dy = float(rec.Top) - top;
                ASSERT_EQ(int(dx) % kCellSize, 0);
                ASSERT_EQ(int(dy) % kCellSize, 0);
                const int col = int(dx) / kCellSize, row = int(dy) / kCellSize;
                coverSquare(col, row);
                for (int k = 1; k <= 4; ++k) coverSquare(col + rec.CellDX[k], row + rec.CellDY[k]);
            }
            if (p != hand_.HeldPiece() || hand_.HeldButton() != tk::kLeftButton) {
                test_support::ExpectAtRest(board_, p);
            }
        }
        EXPECT_EQ(handEntries, marked);
        mostMarked_ = std::max(mostMarked_, marked);
        for (int c = 0; c < kBoardColumns; ++c)
            for (int r = 0; r < kBoardRows; ++r) {
                EXPECT_LE(cover[c][r], 1) << "square " << c << "," << r << " taken twice";
                EXPECT_EQ(pz.Board[c][r], cover[c][r]) << "square " << c << "," << r;
            }
    }

    // After a lost release a piece stays lifted until the next press on a piece or on its twin: the
    // user clicks the twin, or else some piece.
    bool PutDownLostPiece() {
        tk::Form& form = board_.form();
        if (hand_.HeldButton() == 0) return true;
        const int16_t p = hand_.HeldPiece();
        const PieceOrientation& twin = board_.PedraDrag[p][board_.PedraOri[p]];
        drive::MouseClick(form, tk::kLeftButton, float(twin.Left + 240), float(twin.Top + 240));
        for (int q = 1; q <= kPieces && hand_.HeldButton() != 0; ++q)
            drive::MouseClick(form, tk::kLeftButton, float(Rec(q).Left + 240), float(Rec(q).Top + 240));
        return hand_.HeldButton() == 0;
    }

    // A search started with Enter on its focused button while a mouse button is held: "Show Result
    // Only" (one call), or "Show Found Solutions", whose run meets the next event in its first yield.
    // That event runs inside the yield, and the run is stopped afterwards if it still goes on.
    void SearchWhileHeld(const std::function<void()>& nextEvent) {
        Form2& ui = board_.ui;
        tk::Form& form = board_.form();
        if (Chance(50)) {
            drive::ChooseMenu(*ui.mnuFindNextSolution);
            if (drive::TabTo(form, *ui.Command6)) drive::PressEnter(form);
            return;
        }
        drive::ChooseMenu(*ui.mnuFindAllSolutions);
        if (!drive::TabTo(form, *ui.Command7)) return;
        tk::Timer& timer = YieldTimer();
        timer.Tick = [&] {
            if (!panels_.RunActive()) return;
            timer.SetEnabled(false);
            nextEvent();
            if (panels_.RunActive()) drive::ClickButton(*ui.Command9[0]);  // "Stop"
        };
        timer.SetEnabled(true);
        drive::PressEnter(form);
        timer.SetEnabled(false);
        drive::ClickButton(*ui.Command10[0]);  // "Close"
    }

    tk::Timer& YieldTimer() {
        if (!yieldTimer_) {
            yieldTimer_ = &board_.form().AddTimer("SoakYield");
            yieldTimer_->SetInterval(1);
        }
        return *yieldTimer_;
    }
    tk::Timer* yieldTimer_ = nullptr;

    // A search button or Clear, as the user would click it with no mouse button held. The Find All panel
    // is closed again, so that random clicks never start a run of all solutions.
    void RunSearchStep() {
        Form2& ui = board_.ui;
        switch (Uniform(0, 4)) {
            case 0:
            case 1:
                drive::ChooseMenu(*ui.mnuFindNextSolution);
                drive::ClickButton(*ui.Command6);  // "Show Result Only"
                break;
            case 2:
                drive::ChooseMenu(*ui.mnuFindNextSolution);
                drive::ClickButton(*ui.Command6);
                drive::ClickButton(*ui.Command6);  // onwards from where it stopped
                break;
            case 3:
                drive::ChooseMenu(*ui.mnuFindAllSolutions);
                drive::ClickButton(*ui.Command5);      // "Clear"
                drive::ClickButton(*ui.Command10[0]);  // "Close"
                break;
            default:
                drive::ChooseMenu(*ui.mnuFindAllSolutions);
                drive::ClickButton(*ui.Command9[0]);   // "Stop" with no run: only the flag
                drive::ClickButton(*ui.Command10[0]);  // "Close"
                break;
        }
    }
};

TEST_F(Soak, RandomMouseSessionKeepsBoardStackAndPiecesConsistent) {
    board_.form().Show();
    tk::Form& form = board_.form();
    const float width = form.ScaleWidth(), height = form.ScaleHeight();
    const int16_t kButtons[3] = {tk::kLeftButton, tk::kRightButton, tk::kMiddleButton};

    int16_t held = 0;
    float x = 600, y = 800;
    int presses = 0, searchSteps = 0;
    bool searchDue = false;
    int served = 0, marks = 0, lostReleases = 0, searchesWhileHeld = 0;
    // A release of one held button.
    auto releaseOne = [&] {
        if (held == 0) return;
        int16_t button;
        do button = kButtons[Uniform(0, 2)];
        while (!(held & button));
        const int lastBefore = board_.puzzle.TabAuto.Last;
        drive::MouseRelease(form, button, x, y);
        held = int16_t(held & ~button);
        marks += board_.puzzle.TabAuto.Last > lastBefore;
    };
    for (int event = 0; event < kEvents; ++event) {
        const int roll = Uniform(1, 100);
        if (event % 3000 == 2999) searchDue = true;
        if (held == 0 && searchDue) {
            searchDue = false;
            ASSERT_TRUE(PutDownLostPiece());
            RunSearchStep();
            ++searchSteps;
            CheckInvariants("after search step at event " + std::to_string(event));
            if (HasFatalFailure()) return;
        } else if (roll <= 30) {
            // A press: on a piece when nothing is held (usually), or a second button of a chord.
            const int16_t button = kButtons[Uniform(0, 2) == 0 ? Uniform(0, 2) : 0];
            if (held & button) {
                if (!Chance(3)) continue;
                ++lostReleases;  // now and then a release gets lost: the button is pressed again
            }
            if (held != 0 && Chance(70)) continue;  // chords, but not too many
            if (held == 0) {
                if (Chance(75)) {
                    // Mostly pieces not marked yet, so that the board fills up.
                    int p = Uniform(1, kPieces);
                    for (int tries = 0; tries < 4 && board_.Marked(p); ++tries) p = Uniform(1, kPieces);
                    const PieceOrientation& rec = Rec(p);
                    x = float(rec.Left + Uniform(15, 465));
                    y = float(rec.Top + Uniform(15, 465));
                } else {
                    x = float(Uniform(0, int(width) - 1));
                    y = float(Uniform(0, int(height) - 1));
                }
            }
            drive::MousePress(form, button, x, y);
            held = int16_t(held | button);
            ++presses;
            served += hand_.HeldButton() == button;
        } else if (roll <= 80) {
            // A move: mostly a short step, sometimes a jump anywhere.
            float nx, ny;
            if ((held & tk::kLeftButton) && hand_.HeldPiece() != 0 && Chance(10)) {
                // Bring the lifted piece's corner near a square of the board, or just off it.
                const PieceOrientation& twin =
                    board_.PedraDrag[hand_.HeldPiece()][board_.PedraOri[hand_.HeldPiece()]];
                const float left =
                    board_.BoardLeft() + float(kCellSize * Uniform(-1, board_.puzzle.MaxCol + 1));
                const float top =
                    board_.BoardTop() + float(kCellSize * Uniform(-1, board_.puzzle.MaxRow + 1));
                nx = x + left - float(twin.Left) + float(Uniform(-20, 20) * 15);
                ny = y + top - float(twin.Top) + float(Uniform(-20, 20) * 15);
            } else if (Chance(80)) {
                nx = x + float(Uniform(-40, 40) * 15);
                ny = y + float(Uniform(-40, 40) * 15);
            } else {
                nx = float(Uniform(0, int(width) - 1));
                ny = float(Uniform(0, int(height) - 1));
            }
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            x = nx;
            y = ny;
            drive::MouseMove(form, held, x, y);
        } else if (held != 0 && roll <= 81) {
            SearchWhileHeld(releaseOne);
            ++searchesWhileHeld;
        } else if (held != 0) {
            releaseOne();
            if (held == 0 && event % 50 == 0) {
                ASSERT_TRUE(PutDownLostPiece());
                CheckInvariants("at rest at event " + std::to_string(event));
                if (HasFatalFailure()) return;
            }
        }
        CheckInvariants("after event " + std::to_string(event));
        if (HasFailure()) return;
    }
    for (int16_t button : kButtons) {
        if (held & button) drive::MouseRelease(form, button, 3000, y);
    }
    held = 0;
    ASSERT_TRUE(PutDownLostPiece());
    CheckInvariants("at the end");
    EXPECT_EQ(hand_.HeldButton(), 0);
    EXPECT_GT(presses, kEvents / 20);
    EXPECT_GE(searchSteps, 5);
    // The session did serve presses and mark pieces by hand.
    EXPECT_GT(served, kEvents / 50);
    EXPECT_GT(marks, 50);
    EXPECT_GE(mostMarked_, 4);
    EXPECT_GT(lostReleases, 50);       // and lost releases were met
    EXPECT_GT(searchesWhileHeld, 50);  // and searches started while a button was held
}

}  // namespace
}  // namespace tolvane
