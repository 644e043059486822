// The start of another program, as the About box starts the system's information tool.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tolvane {

// Starts the program at path directly (no shell, no arguments) and returns without waiting; of this
// process's descriptors, the program inherits standard input, output and error only. Both '\' and
// '/' separate folders. Throws std::system_error when the program cannot be started, and
// std::invalid_argument for an empty path or one holding a zero byte.
class ProgramStarter {
public:
    ProgramStarter() = default;
    ~ProgramStarter();
    ProgramStarter(const ProgramStarter&) = delete;
    ProgramStarter& operator=(const ProgramStarter&) = delete;
    void Start(const std::string& path);

private:
    void Reap();
    std::vector<pid_t> children_;  // started and not yet seen ending
};

}  // namespace tolvane
