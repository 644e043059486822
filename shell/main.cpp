#include <memory>

#include "board/board_and_pieces.h"
#include "shell/application.h"
#include "shell/replace_file.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    tolvane::IgnoreFileSizeSignal();
    // The window's first pictures take about as long to draw as Qt takes to start: workers draw them
    // meanwhile. Those drawn in plain memory start at once, as they call nothing of Qt while the
    // application is being built; those drawn with Qt once the application exists. The window waits
    // for a picture that is not ready when it needs it.
    const tolvane::StartPictures pictures = tolvane::PicturesAtStart();
    const tk::DrawingAhead inPlainMemory(pictures.inPlainMemory);
    std::unique_ptr<tolvane::Application> window;
    const int code = tk::App::Run(argc, argv, [&] {
        const auto withQt = tk::DrawingAhead::WithQt(pictures.withQt);
        window = std::make_unique<tolvane::Application>();
        window->Show();
    });
    // The program ends here; the window's widgets went with the application, so the window is not
    // taken apart after it.
    (void)window.release();
    return code;
}
