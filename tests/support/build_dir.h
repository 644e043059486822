// The build folder, where the tests leave pictures to look at. CTest names it in TOLVANE_BUILD_DIR
// for every test.
#pragma once

#include <optional>
#include <string>

namespace tolvane::test_support {

// TOLVANE_BUILD_DIR as set, or nothing when it is not set.
std::optional<std::string> BuildDirVariable();

// The build folder, or the current folder when TOLVANE_BUILD_DIR is not set.
std::string BuildDir();

}  // namespace tolvane::test_support
