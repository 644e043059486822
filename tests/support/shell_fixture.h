// A shown main window with scripted message box, input box, clock, end and program folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/application.h"
#include "tests/support/build_dir.h"
#include "tests/support/scripted_boxes.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace tolvane::shell_test {

using test_support::BuildDir;
using test_support::Message;
using test_support::MessagesTo;

// A fresh empty folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-shell-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Every pixel of the two pictures alike.
inline bool SamePixels(const tk::Picture& a, const tk::Picture& b) {
    if (a.WidthPx() != b.WidthPx() || a.HeightPx() != b.HeightPx()) return false;
    for (int y = 0; y < a.HeightPx(); ++y)
        for (int x = 0; x < a.WidthPx(); ++x)
            if (a.PixelArgb(x, y) != b.PixelArgb(x, y)) return false;
    return true;
}

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() { w.Show(); }

    std::vector<Message> messages;
    std::deque<std::string> answers;  // the input box's answers, in turn; "" when none is left
    std::vector<Message> questions;   // what the input box asked
    float clockNow = 1000;
    int ends = 0;
    TempFolder folder;
    std::string programFolder = folder.path();

    tk::App::ScopedServices services{tk::App::Services{
        .messageBox = test_support::RecordingMessageBox(messages),
        .inputBox =
            [this](const std::string& prompt, const std::string& title) {
                questions.push_back({prompt, 0, title});
                if (answers.empty()) return std::string();
                std::string answer = answers.front();
                answers.pop_front();
                return answer;
            },
        .clock = [this] { return clockNow += 0.25f; },
        .end = [this] { ++ends; },
        .path = [this] { return programFolder; },
    }};

    Application w;
    Form2& ui = w.ui();
    Puzzle& puzzle = w.board.puzzle();

    // Runs "Show Result Only" once from the "Find Next Solution" panel, as a user would.
    void ShowResultOnly() {
        ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnuFindNextSolution));
        tk::testing::ClickButton(*ui.Command6);
    }

    // Drags piece p with the left button, pressing the middle of its first strip, so that the strip's
    // top-left corner lands on (x, y).
    void DragPiece(int16_t piece, float x, float y) {
        const tk::Image& strip = *ui.PieceImages[piece][0];
        const float px = strip.Left() + strip.Width() / 2, py = strip.Top() + strip.Height() / 2;
        const float dx = x - strip.Left(), dy = y - strip.Top();
        tk::testing::MousePress(w.form(), tk::kLeftButton, px, py);
        tk::testing::MouseMove(w.form(), tk::kLeftButton, px + dx / 2, py + dy / 2);
        tk::testing::MouseMove(w.form(), tk::kLeftButton, px + dx, py + dy);
        tk::testing::MouseRelease(w.form(), tk::kLeftButton, px + dx, py + dy);
    }

    // Drags piece p onto the board with its first strip's top-left square on (column, row).
    void DragPieceToSquare(int16_t piece, int column, int row) {
        DragPiece(piece, w.board.BoardLeft() + float(kCellSize * column),
                  w.board.BoardTop() + float(kCellSize * row));
    }

    // Presses "Show Final Number Only" and runs action once from inside the count, at one of its
    // yields, as a user's input would arrive; true when it ran.
    bool DuringCount(const std::function<void()>& action) {
        bool ran = false;
        tk::Timer timer;
        timer.SetInterval(1);
        timer.Tick = [&] {
            if (!w.panels.RunActive() || ran) return;
            ran = true;
            action();
        };
        timer.SetEnabled(true);
        tk::testing::ClickButton(*ui.Command8);
        return ran;
    }

    int OccupiedSquares() const {
        int n = 0;
        for (const auto& column : puzzle.Board)
            for (int16_t cell : column) n += cell;
        return n;
    }
};

}  // namespace tolvane::shell_test
