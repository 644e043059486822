/*
 * Wires the main window's menus, form click and query-unload to member functions, then carries out
 * the change of board. ChangeBoard selects the target board, clears the window and hides the other
 * plaques. It clears the search through the panels, moves every piece off, lays out and paints the
 * new board, and shows only the target's frame images and plaque. The About box and Form3 are made
 * on first use and kept after that.
 */
#include "shell/application.h"

namespace tolvane {

Application::Application() {
    Form2& u = board.ui();
    wiring_.Set(u.mnu6X10->Click, [this] { mnu6X10_Click(); });
    wiring_.Set(u.mnu5X12->Click, [this] { mnu5X12_Click(); });
    wiring_.Set(u.mnu4X15->Click, [this] { mnu4X15_Click(); });
    wiring_.Set(u.mnu3X20->Click, [this] { mnu3X20_Click(); });
    wiring_.Set(u.mnuExit->Click, [this] { mnuExit_Click(); });
    wiring_.Set(u.mnuAbout->Click, [this] { mnuAbout_Click(); });
    wiring_.Set(u.mnuForm2->Click, [this] { mnuForm2_Click(); });
    wiring_.Set(u.mnuForm3->Click, [this] { mnuForm3_Click(); });
    // The unload handler never sets cancel, so closing the window always ends the application.
    wiring_.Set(form().Click, [this] { Form_Click(); });
    wiring_.Set(form().QueryUnload, [this](int16_t& cancel) { Form_Unload(cancel); });
}

Application::~Application() = default;

void Application::Show() { form().Show(); }

void Application::ChangeBoard(const BoardRow& target) {
    Form2& u = board.ui();
    tk::Image* const plaques[] = {u.Image18, u.Image19, u.Image20, u.Image21};
    // target.plaque and target.frame are pointers to Form2 members, so each board row picks its
    // own plaque image and frame set.
    tk::Image* const own = u.*target.plaque;
    // Compares addresses: only the kBoard6x10 object itself counts, not a copy with equal
    // contents.
    const bool sixByTen = &target == &kBoard6x10;
    auto hideOtherPlaques = [&] {
        for (tk::Image* plaque : plaques)
            if (plaque != own) plaque->SetVisible(false);
    };

    board.SelectBoard(target);
    form().Cls();
    if (sixByTen) hideOtherPlaques();
    panels.Command5_Click();
    // Every piece leaves the board before the origin moves: taking a piece off finds its squares
    // relative to the origin at which it was marked.
    board.ArrangePieces();
    if (!sixByTen) hideOtherPlaques();
    board.LayOutBoard(target);
    // For each of the four images k, the image of each frame set is shown only when that set is
    // the target's frame. Exactly one set of four stays visible.
    for (int k = 0; k < 4; ++k) {
        for (std::array<tk::Image*, 4> Form2::*frame :
             {&Form2::Image14, &Form2::Image0, &Form2::Image15, &Form2::Image16})
            (u.*frame)[k]->SetVisible(frame == target.frame);
    }
    board.PaintBoard(target);
    own->SetVisible(true);
}

void Application::mnu6X10_Click() { ChangeBoard(kBoard6x10); }
void Application::mnu5X12_Click() { ChangeBoard(kBoard5x12); }
void Application::mnu4X15_Click() { ChangeBoard(kBoard4x15); }
void Application::mnu3X20_Click() { ChangeBoard(kBoard3x20); }

void Application::Form_Click() {}

void Application::Form_Unload(int16_t&) { tk::App::End(); }

void Application::mnuExit_Click() { tk::App::End(); }

void Application::mnuAbout_Click() {
    // Made once and reused, so each later About shows the same window.
    if (!about) about = std::make_unique<AboutBox>(system);
    if (about->form().IsModalShown()) return;  // already open: it holds every other window
    about->form().ShowModal();
}

void Application::mnuForm2_Click() { form().Show(); }

void Application::mnuForm3_Click() {
    // Made once and kept; later clicks show the same window again.
    if (!form3) form3 = std::make_unique<Form3>();
    form3->Show();
}

}  // namespace tolvane
