// What the About box asks of the system: the registry, the file test and the start of a program, bundled
// so that a test can replace each.
#pragma once

#include <functional>
#include <string>

#include "shell/file_test.h"
#include "shell/program_start.h"
#include "shell/registry.h"

namespace tolvane {

// What the About box asks of the system. Each member can be replaced (tests fill the registry and swap
// the file test and the starter).
struct SystemServices {
    SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    Registry registry;                                             // empty here
    std::function<std::string(const std::string& path)> fileTest;  // FileTest
    std::function<void(const std::string& path)> startProgram;     // starter.Start; throws on failure
    ProgramStarter starter;
};

}  // namespace tolvane
