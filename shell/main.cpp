#include <memory>

#include "shell/main_window.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    std::unique_ptr<tolvane::MainWindow> window;
    return tk::App::Run(argc, argv, [&window] {
        window = std::make_unique<tolvane::MainWindow>();
        window->Show();
    });
}
