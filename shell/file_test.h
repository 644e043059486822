// The file test the About box uses to find the system's information tool.
#pragma once

#include <string>

namespace tolvane {

// The file test: the name of the normal file at path, or "" when there is none. Both '\' and '/'
// separate folders.
std::string FileTest(const std::string& path);

}  // namespace tolvane
