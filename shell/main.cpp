#include <memory>

#include "shell/application.h"
#include "shell/replace_file.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    tolvane::IgnoreFileSizeSignal();
    std::unique_ptr<tolvane::Application> window;
    const int code = tk::App::Run(argc, argv, [&window] {
        window = std::make_unique<tolvane::Application>();
        window->Show();
    });
    // The program ends here; the window's widgets went with the application, so the window is not
    // taken apart after it.
    (void)window.release();
    return code;
}
