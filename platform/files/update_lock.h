#pragma once
/// @file
/// A lock held over the read, change and replace of a file that several programs may
/// change at once, so that each change builds on the one before and none is lost.

#include <string_view>

namespace vb {

/// While it lives, holds the lock for changing the game's file @p path, once any other
/// holder, in this process or another, has let go. The lock is on the folder the file lies
/// in, or where that folder is missing, on the file's folder in the per-user store (see
/// WritablePath), which is then made: a folder stays while files in it are replaced, and
/// needs no lock file beside the game's own. A folder that cannot be opened for reading
/// locks nothing: the change then goes on as it would alone.
class UpdateLock {
public:
    explicit UpdateLock(std::string_view path);
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    int folder_ = -1;
};

}  // namespace vb
