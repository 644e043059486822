// The main window's layout: every control of Form2 by its name, in its design state. Control arrays
// are indexed by their own member numbers (Label13 1..60, ImAuto 1..63, ImAutoS 1..12, pieces by piece
// number 1..12); unused slots are null.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/facts.h"
#include "toolkit/toolkit.h"

namespace tolvane {

struct Form2 {
    // Builds the window and all its controls, pictures, image lists and menus in their design state.
    // Nothing runs: the load handler is the game's (see BoardAndPieces).
    Form2();
    ~Form2();
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    // The client area, in twips (792 x 552 pixels). The bare window that the start-up measurement holds
    // the program against (bench/startup_bare.cpp) takes its size from here.
    static constexpr float kClientWidth = 11880;
    static constexpr float kClientHeight = 8280;

    std::unique_ptr<tk::Form> form;

    // Board-cell markers; Label13[1] carries the board origin.
    std::array<tk::Label*, kBoardSquares + 1> Label13{};
    // Frames: [0] left, [1] top, [2] bottom, [3] right bar.
    std::array<tk::Image*, 4> Image0{};   // 6 x 10
    std::array<tk::Image*, 4> Image15{};  // 5 x 12
    std::array<tk::Image*, 4> Image14{};  // 4 x 15
    std::array<tk::Image*, 4> Image16{};  // 3 x 20
    // Solution-count plaques.
    tk::Image* Image18 = nullptr;  // 6 x 10
    tk::Image* Image19 = nullptr;  // 5 x 12
    tk::Image* Image20 = nullptr;  // 4 x 15
    tk::Image* Image21 = nullptr;  // 3 x 20
    // Piece numbers 1..12 shown by members 0..11.
    std::array<tk::Image*, kPieces> Image17{};
    // Tray lines.
    std::array<tk::Line*, 8> Line10{};
    std::array<tk::Line*, 8> Line11{};
    std::array<tk::Line*, 31> Line12{};

    // Piece p's picture strips: Image<p>(0..n-1) and the drag twin Image<100+p>(0..n-1).
    std::array<std::vector<tk::Image*>, kPieces + 1> PieceImages{};
    std::array<std::vector<tk::Image*>, kPieces + 1> TwinImages{};

    // Search pictures.
    tk::PictureBox* PictureList = nullptr;               // hidden holder of ImAuto
    std::array<tk::Image*, kOrientations + 1> ImAuto{};  // 1..63, by ImgNum
    std::array<tk::Image*, kPieces + 1> ImAutoS{};       // 1..12, by piece

    // Search panels and the progress panel.
    tk::PictureBox* Picture4 = nullptr;             // "Find Next Solution"
    tk::PictureBox* Picture5 = nullptr;             // "Find All Solutions"
    tk::PictureBox* Picture3 = nullptr;             // progress
    tk::Label* Label6 = nullptr;                    // Picture4's title
    tk::Label* Label7 = nullptr;                    // Picture5's title
    tk::Label* Label2 = nullptr;                    // "Searching for solutions, please wait..."
    tk::Label* Label3 = nullptr;                    // whole seconds
    tk::Label* Label4 = nullptr;                    // "Elapsed time:"
    tk::Label* Label5 = nullptr;                    // "seconds"
    tk::CommandButton* Command2 = nullptr;          // "Show Trials"
    tk::CommandButton* Command5 = nullptr;          // "Clear"
    tk::CommandButton* Command6 = nullptr;          // "Show Result Only"
    tk::CommandButton* Command7 = nullptr;          // "Show Found Solutions"
    tk::CommandButton* Command8 = nullptr;          // "Show Final Number Only"
    std::array<tk::CommandButton*, 2> Command9{};   // "Stop": 0 on Picture5, 1 on Picture3
    std::array<tk::CommandButton*, 2> Command10{};  // "Close": 0 on Picture5, 1 on Picture4
    std::array<tk::Line*, 10> Picture3Lines{};      // Line1..Line9 of the progress panel (1..9)

    // Developer aids.
    tk::CommandButton* Command1 = nullptr;  // orientation browser
    tk::CommandButton* Command3 = nullptr;  // "Remove Last"
    tk::CommandButton* Command4 = nullptr;  // "Show"
    tk::Label* Label1 = nullptr;
    tk::ListBox* List1 = nullptr;
    tk::PictureBox* Picture1 = nullptr;  // occupancy view, millimetres
    tk::PictureBox* Picture2 = nullptr;  // browser text
    tk::Image* Image13 = nullptr;        // example pictures (stretches)
    tk::Image* Image1000 = nullptr;      // picture viewers

    tk::StatusBar* StatusBar1 = nullptr;
    tk::ImageList ImageList1;  // 74 piece strips
    tk::ImageList ImageList2;  // 2 example boards

    // Menus.
    tk::Menu* mnuFile = nullptr;
    tk::Menu* mnuArranjo = nullptr;
    tk::Menu* mnuExit = nullptr;
    tk::Menu* mnuView = nullptr;
    tk::Menu* mnuShowImgFromList1 = nullptr;
    tk::Menu* mnuShowImgFromList2 = nullptr;
    tk::Menu* mnuExamples = nullptr;
    tk::Menu* mnuEx1 = nullptr;
    tk::Menu* mnuEx2 = nullptr;
    tk::Menu* mnuWindow = nullptr;
    tk::Menu* mnuForm2 = nullptr;
    tk::Menu* mnuForm3 = nullptr;
    tk::Menu* mnuBoard = nullptr;
    tk::Menu* mnu6X10 = nullptr;
    tk::Menu* mnu5X12 = nullptr;
    tk::Menu* mnu4X15 = nullptr;
    tk::Menu* mnu3X20 = nullptr;
    tk::Menu* mnuHelp = nullptr;
    tk::Menu* mnuComputeAssistance = nullptr;
    tk::Menu* mnuFindNextSolution = nullptr;
    tk::Menu* mnuFindAllSolutions = nullptr;
    tk::Menu* mnuAbout = nullptr;
};

}  // namespace tolvane
