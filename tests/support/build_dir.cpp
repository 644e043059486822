/*
 * Reads TOLVANE_BUILD_DIR afresh on each call and copies it into a string; BuildDir falls back to
 * the current folder "." when it is unset.
 */
#include "tests/support/build_dir.h"

#include <cstdlib>

namespace tolvane::test_support {

std::optional<std::string> BuildDirVariable() {
    const char* dir = std::getenv("TOLVANE_BUILD_DIR");
    if (!dir) return std::nullopt;
    return std::string(dir);
}

std::string BuildDir() { return BuildDirVariable().value_or("."); }

}  // namespace tolvane::test_support
