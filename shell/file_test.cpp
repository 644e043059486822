/*
 * Returns the file-name part of a path that names a regular file, with backslashes read as
 * slashes; otherwise returns empty text.
 */
#include "shell/file_test.h"

#include <filesystem>
#include <system_error>

#include "shell/path_separators.h"

namespace tolvane {

std::string FileTest(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return "";
    const std::filesystem::path p(WithSlashes(path));
    std::error_code error;
    // The error_code overload makes unreadable paths give false rather than throw.
    if (!std::filesystem::is_regular_file(p, error)) return "";
    return p.filename().string();
}

}  // namespace tolvane
