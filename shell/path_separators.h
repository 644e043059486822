// Paths as the program writes them, with '\' or '/' between folders.
#pragma once

#include <algorithm>
#include <string>

namespace tolvane {

// The path with every '\' turned into '/'.
inline std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace tolvane
