// A shown main window with the search panels on it, a scripted message box and a scripted clock.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board/board_and_pieces.h"
#include "search/panels.h"
#include "tests/support/open_board.h"
#include "tests/support/scripted_boxes.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace tolvane::search_test {

inline const std::string kNoMore = "There are no more solutions\r\nwith the current fixed configuration";
inline const std::string kNoSolution = "There is no solution\r\nwith the current fixed configuration";
inline const std::string kSolved = "The problem is already solved!";

using test_support::Message;

// A stack entry as (piece, orientation, column, row).
struct Entry {
    int16_t piece, orientation, column, row;
    auto operator<=>(const Entry&) const = default;
};

// The texts of status-bar panels 2, 5 and 8: solutions, trials of the last call, total of trials.
using Counts3 = std::array<std::string, 3>;

// The first solution of the empty 3 x 20 board.
inline const std::array<Entry, 12> kFirst3x20 = {{{1, 1, 0, 0},
                                                  {2, 1, 1, 1},
                                                  {3, 2, 3, 0},
                                                  {11, 6, 3, 2},
                                                  {4, 8, 6, 1},
                                                  {5, 7, 7, 1},
                                                  {6, 8, 9, 1},
                                                  {8, 3, 11, 2},
                                                  {7, 1, 13, 0},
                                                  {12, 4, 14, 0},
                                                  {9, 3, 16, 1},
                                                  {10, 2, 17, 2}}};

enum class Button { ShowTrials, ShowResultOnly, ShowFoundSolutions, ShowFinalNumberOnly };

inline const char* ButtonName(Button b) {
    switch (b) {
        case Button::ShowTrials:
            return "ShowTrials";
        case Button::ShowResultOnly:
            return "ShowResultOnly";
        case Button::ShowFoundSolutions:
            return "ShowFoundSolutions";
        case Button::ShowFinalNumberOnly:
            return "ShowFinalNumberOnly";
    }
    return "";
}

// Test names for parameterised cases.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
inline std::string ButtonCaseName(const ::testing::TestParamInfo<Button>& info) {
    return ButtonName(info.param);
}

class SearchFixture : public ::testing::Test {
protected:
    SearchFixture() { board.form().Show(); }

    // Scripted services. The clock reads clockNow; onClock runs at every reading, before it is taken.
    std::vector<Message> messages;
    float clockNow = 0;
    int clockReadings = 0;
    std::function<void()> onClock;
    // Runs once at the next yield of a run, as a user's input would (ArmYieldAction).
    std::function<void()> atNextYield;

    tk::App::ScopedServices services{tk::App::Services{
        .messageBox = test_support::RecordingMessageBox(messages),
        .inputBox = {},
        .clock =
            [this] {
                ++clockReadings;
                if (onClock) onClock();
                return clockNow;
            },
        .end = {},
        .path = {},
    }};
    test_support::OpenBoard board;
    SearchPanels panels{board};

    Form2& ui() { return board.ui; }
    Puzzle& puzzle() { return board.puzzle; }
    std::string Panel(int i) { return ui().StatusBar1->PanelText(i); }
    Counts3 Counts() { return {Panel(2), Panel(5), Panel(8)}; }

    void OpenFindNext() { ASSERT_TRUE(tk::testing::ChooseMenu(*ui().mnuFindNextSolution)); }
    void OpenFindAll() { ASSERT_TRUE(tk::testing::ChooseMenu(*ui().mnuFindAllSolutions)); }
    void Click(tk::CommandButton* button) { tk::testing::ClickButton(*button); }

    // Opens the button's panel and presses the button.
    void Press(Button b) {
        switch (b) {
            case Button::ShowTrials:
                OpenFindNext();
                Click(ui().Command2);
                break;
            case Button::ShowResultOnly:
                OpenFindNext();
                Click(ui().Command6);
                break;
            case Button::ShowFoundSolutions:
                OpenFindAll();
                Click(ui().Command7);
                break;
            case Button::ShowFinalNumberOnly:
                OpenFindAll();
                Click(ui().Command8);
                break;
        }
    }

    // Switches board as the Board menu does for the search: Clear, then the new size laid out.
    void UseBoard(const BoardRow& layout) {
        panels.Command5_Click();
        board.SelectBoard(layout);
        board.LayOutBoard(layout);
    }

    std::vector<Entry> Stack() {
        const PlacementTable& tab = puzzle().TabAuto;
        std::vector<Entry> entries;
        for (int i = 1; i <= tab.Last; ++i) {
            if (tab.Auto[i]) entries.push_back({tab.PN[i], tab.PPos[i], tab.Xi[i], tab.Yi[i]});
        }
        return entries;
    }

    // Marks the piece by hand on the squares that the search's orientation covers with its anchor on
    // (column, row), through the piece's display record as hand play leaves it.
    void PlaceByHand(const Entry& e) {
        const SearchOrientation& shape = puzzle().PieceShape[e.piece][e.orientation];
        std::set<std::pair<int, int>> cells{{e.column, e.row}};
        for (int i = 1; i <= 4; ++i) cells.insert({e.column + shape.CellDX[i], e.row + shape.CellDY[i]});
        PieceOrientation& rec = board.Pedra[e.piece][e.orientation];
        for (auto [c, r] : cells) {
            std::set<std::pair<int, int>> covered{{c, r}};
            for (int i = 1; i <= 4; ++i) covered.insert({c + rec.CellDX[i], r + rec.CellDY[i]});
            if (covered != cells) continue;
            board.PedraOri[e.piece] = e.orientation;
            rec.Left = int32_t(board.BoardLeft()) + c * kCellSize;
            rec.Top = int32_t(board.BoardTop()) + r * kCellSize;
            const int16_t before = puzzle().TabAuto.Last;
            board.PutOnBoard(rec, e.piece);
            ASSERT_EQ(puzzle().TabAuto.Last, before + 1) << "piece " << e.piece << " not marked";
            return;
        }
        FAIL() << "no display square for piece " << e.piece;
    }

    // The search picture of piece p shows orientation o with its anchor on (x, y).
    void ExpectPicture(const Entry& e) {
        const SearchOrientation& shape = puzzle().PieceShape[e.piece][e.orientation];
        const tk::Image& image = *ui().ImAutoS[e.piece];
        EXPECT_EQ(image.Left(), board.BoardLeft() + float((shape.MinDX + e.column) * kCellSize)) << e.piece;
        EXPECT_EQ(image.Top(), board.BoardTop() + float((shape.MinDY + e.row) * kCellSize)) << e.piece;
        EXPECT_TRUE(image.GetPicture().SameImage(ui().ImAuto[shape.ImgNum]->GetPicture())) << e.piece;
        EXPECT_FALSE(image.GetPicture().IsEmpty()) << e.piece;
    }

    void ExpectNoPictures() {
        for (int p = 1; p <= kPieces; ++p) EXPECT_TRUE(ui().ImAutoS[p]->GetPicture().IsEmpty()) << p;
    }

    // Runs the action once, inside the next yield to the event loop. Arm it from the clock.
    void ArmYieldAction(std::function<void()> action) {
        atNextYield = std::move(action);
        if (!yieldTimer_) {
            yieldTimer_ = &board.form().AddTimer("TestYield");
            yieldTimer_->Tick = [this] {
                yieldTimer_->SetEnabled(false);
                auto pending = std::move(atNextYield);
                atNextYield = nullptr;
                if (pending) pending();
            };
        }
        // A timer of one millisecond, due by the time the run yields: the yield runs it.
        yieldTimer_->SetInterval(1);
        yieldTimer_->SetEnabled(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    tk::Timer* yieldTimer_ = nullptr;
};

}  // namespace tolvane::search_test
