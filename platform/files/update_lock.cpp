#include "platform/files/update_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files/paths.h"
#include "platform/files/user_store.h"

namespace vb {

namespace fs = std::filesystem;

namespace {

// The folder whose lock guards @p path: every program that changes the file finds the same
// one, whichever of them made it.
fs::path GuardingFolder(std::string_view path) {
    const fs::path native = NativePath(path);
    fs::path folder = native.parent_path().empty() ? fs::path(".") : native.parent_path();
    std::error_code error;
    if (fs::is_directory(folder, error)) return folder;
    return fs::path(WritablePath(path)).parent_path();
}

}  // namespace

// flock locks belong to the open folder, so each lock, in this process or another, waits
// for the others.
UpdateLock::UpdateLock(std::string_view path) {
    folder_ = ::open(GuardingFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    while (::flock(folder_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(folder_);  // a file system without locks
        folder_ = -1;
        return;
    }
}

UpdateLock::~UpdateLock() {
    if (folder_ >= 0) ::close(folder_);
}

}  // namespace vb
