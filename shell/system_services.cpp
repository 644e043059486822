/*
 * Points fileTest at FileTest and startProgram at the member starter.
 */
#include "shell/system_services.h"

namespace tolvane {

SystemServices::SystemServices()
    : fileTest(FileTest), startProgram([this](const std::string& path) { starter.Start(path); }) {}

}  // namespace tolvane
