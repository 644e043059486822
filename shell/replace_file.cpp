#include "shell/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace tolvane {

namespace {

// Creates the scratch file of that name as any program creates a file: mode 0666 less the umask (or
// as the folder's default ACL says). One that an earlier run left there, ended before its rename, is
// removed first, so that there is never more than one. Removing a link removes the link, not what it
// points to, and the file is made anew: never opened through a link, nor a file that someone else put
// there. -1 when none can be made.
int CreateScratch(const std::string& name) {
    if (unlink(name.c_str()) != 0 && errno != ENOENT) return -1;
    return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& text) {
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0;
    if (replacing && (!S_ISREG(old.st_mode) || access(path.c_str(), W_OK) != 0)) return false;
    const std::string temp = path + ".new";
    const int fd = CreateScratch(temp);
    if (fd < 0) return false;
    bool ok = !replacing || fchmod(fd, old.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID)) == 0;
    const char* p = text.data();
    size_t left = text.size();
    while (ok && left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= size_t(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // The file is replaced by now, whatever this says.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tolvane
