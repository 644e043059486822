#include "shell/program_start.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "shell/path_separators.h"

extern char** environ;

namespace tolvane {

ProgramStarter::~ProgramStarter() { Reap(); }

void ProgramStarter::Reap() {
    // The started programs run on their own; collect those that have ended, never waiting.
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || done == -1;
    });
}

void ProgramStarter::Start(const std::string& path) {
    Reap();
    if (path.empty() || path.find('\0') != std::string::npos)
        throw std::invalid_argument("no program to start");
    std::string program = WithSlashes(path);
    char* argv[] = {program.data(), nullptr};
    // The program gets standard input, output and error and nothing else of this process: in the
    // child, before the program is loaded, every descriptor from 3 up is closed, close-on-exec or not.
    posix_spawn_file_actions_t actions;
    int rc = posix_spawn_file_actions_init(&actions);
    if (rc != 0) throw std::system_error(rc, std::generic_category(), program);
    rc = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    if (rc == 0) rc = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::system_error(rc, std::generic_category(), program);
    children_.push_back(child);
}

}  // namespace tolvane
