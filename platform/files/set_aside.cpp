#include "platform/files/set_aside.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/file_errors.h"
#include "platform/files/user_store.h"

namespace vb {

namespace {

bool Taken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Renames @p from to @p to unless something lies there; 0 or the errno value. File systems
// that cannot refuse to replace in the rename itself are asked first.
int RenameUnlessTaken(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (Taken(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string DamagedName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int n = 2; Taken(name); ++n) name = path + ".damaged" + std::to_string(n);
    return name;
}

std::string SetAside(std::string_view path) {
    const std::string file = ReadablePath(path);
    for (;;) {
        std::string aside = DamagedName(file);
        const int error = RenameUnlessTaken(file, aside);
        if (error == 0) return aside;
        if (error != EEXIST) RaiseFileError(error, file);
    }
}

}  // namespace vb
