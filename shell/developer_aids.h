// The developer's aids on the main window: an orientation browser, a one-step take-back of the search,
// a dump of the placement stack, wiping the occupancy view, a file of the pieces' stored positions,
// example pictures and two picture viewers. The layout keeps all of them out of the user's reach
// (hidden buttons and picture boxes, unavailable menus); they are wired all the same.
#pragma once

#include <cstdint>
#include <string>

#include "board/board_and_pieces.h"
#include "toolkit/wiring.h"

namespace tolvane {

class DeveloperAids {
public:
    // Wires Command1, Command3, Command4, Picture1, Image13, Image1000 and the menus Arranjo, Example1,
    // Example2 and the two picture viewers of board.ui().
    explicit DeveloperAids(BoardAndPieces& board);
    DeveloperAids(const DeveloperAids&) = delete;
    DeveloperAids& operator=(const DeveloperAids&) = delete;

    // The piece and orientation the browser shows; 0 before its first click.
    int16_t BrowsePiece = 0;
    int16_t BrowseOrient = 0;

    void Command1_Click();  // orientation browser
    void Command3_Click();  // "Remove Last"
    void Command4_Click();  // dump of TabAuto into List1
    void Picture1_Click();
    void mnuArranjo_Click();
    void mnuEx1_Click();
    void mnuEx2_Click();
    void Image13_Click();
    void mnuShowImgFromList1_Click();
    void mnuShowImgFromList2_Click();
    void Image1000_Click();

    // "Arranjo.txt" in the program's folder; empty when the system cannot tell that folder (its name is
    // not valid UTF-8), and the file is then not written at all, with a message that says why.
    static std::string ArranjoPath();
    static constexpr const char* kArranjoNoFolder =
        "Arranjo.txt was not written: the program's folder cannot be found.";

private:
    void ShowExample(int picture);
    void ShowFromList(const tk::ImageList& list);

    BoardAndPieces& board_;
    tk::Wiring wiring_;
};

}  // namespace tolvane
