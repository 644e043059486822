// The application: everything the program's main window holds (the board and pieces, the search
// panels, hand play, the About box, the developer aids and the second window), wired together, and
// the window's Board, File, Help and Window menus and life cycle.
#pragma once

#include <memory>

#include "board/board_and_pieces.h"
#include "handplay/hand_play.h"
#include "search/panels.h"
#include "shell/about_box.h"
#include "shell/developer_aids.h"
#include "shell/second_window.h"
#include "shell/system_services.h"
#include "toolkit/wiring.h"

namespace tolvane {

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the main window; its load handler runs the start-up first.
    void Show();

    BoardAndPieces board;
    SearchPanels panels{board};
    HandPlay hand{board, [this] { panels.Command5_Click(); }};
    SystemServices system;            // what the About box asks of the system
    std::unique_ptr<AboutBox> about;  // made at the first Help > About...
    DeveloperAids aids{board};
    std::unique_ptr<Form3> form3;  // made at the first Window > Form3

    Form2& ui() { return board.ui(); }
    tk::Form& form() { return board.form(); }

    // Board menu.
    void mnu6X10_Click();
    void mnu5X12_Click();
    void mnu4X15_Click();
    void mnu3X20_Click();
    // Life cycle, File and Help.
    void Form_Click();
    void Form_Unload(int16_t& cancel);
    void mnuExit_Click();
    void mnuAbout_Click();
    // Window menu.
    void mnuForm2_Click();
    void mnuForm3_Click();

private:
    // The change of board; the 6 x 10 board hides the other plaques before the Clear operation.
    void ChangeBoard(const BoardRow& target);

    // Last, so that its handlers go before anything they call into.
    tk::Wiring wiring_;
};

}  // namespace tolvane
