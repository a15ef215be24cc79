#include "platform/runtime/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>

#include "platform/runtime/user_home.h"

namespace vb {

namespace {

// What one of the two locks says about other copies.
enum class Verdict { Taken, HeldElsewhere, Unknown };

// A copy that has bound the name but not yet listens is given this long to start listening.
constexpr int kConnectAttempts = 20;
constexpr long kConnectPause = 1'000'000;  // nanoseconds

struct AbstractAddress {
    sockaddr_un address{};
    socklen_t length = 0;
};

// An address in the abstract namespace: a zero byte, then the name, with no zero at its end.
AbstractAddress AddressOf(const std::string& name) {
    AbstractAddress a;
    a.address.sun_family = AF_UNIX;
    const size_t size = std::min(name.size(), sizeof(a.address.sun_path) - 1);
    std::memcpy(a.address.sun_path + 1, name.data(), size);
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return a;
}

const sockaddr* Generic(const AbstractAddress& a) {
    return reinterpret_cast<const sockaddr*>(&a.address);
}

// Whose copy holds the name: the system tells the user of the socket that listens on it.
Verdict Holder(const AbstractAddress& a) {
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (probe < 0) return Verdict::Unknown;
        if (::connect(probe, Generic(a), a.length) == 0) {
            ucred peer{};
            socklen_t size = sizeof peer;
            const bool told = ::getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
            ::close(probe);
            return told && peer.uid == ::getuid() ? Verdict::HeldElsewhere : Verdict::Unknown;
        }
        const int error = errno;
        ::close(probe);
        if (error != ECONNREFUSED) return Verdict::Unknown;
        const timespec pause{0, kConnectPause};
        ::nanosleep(&pause, nullptr);
    }
    return Verdict::Unknown;  // bound by someone who never listens
}

// Binds @p name and listens on it, so that a later copy can ask who holds it.
Verdict TakeName(const std::string& name, int& listener) {
    listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) return Verdict::Unknown;
    const AbstractAddress a = AddressOf(name);
    if (::bind(listener, Generic(a), a.length) == 0 && ::listen(listener, SOMAXCONN) == 0)
        return Verdict::Taken;
    const bool inUse = errno == EADDRINUSE;
    ::close(listener);
    listener = -1;
    return inUse ? Holder(a) : Verdict::Unknown;
}

// flock locks belong to the open file, so a second open of the same file, in this process
// or another, cannot take the lock while this one holds it.
Verdict TakeFile(const std::string& path, int& file) {
    if (path.empty()) return Verdict::Unknown;
    file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (file < 0) return Verdict::Unknown;
    Verdict verdict = Verdict::Unknown;
    struct stat info {};
    if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode)) {
        if (::flock(file, LOCK_EX | LOCK_NB) == 0) return Verdict::Taken;
        if (errno == EWOULDBLOCK) verdict = Verdict::HeldElsewhere;
    }
    ::close(file);
    file = -1;
    return verdict;
}

}  // namespace

std::string InstanceLockPath(const std::string& home) {
    if (home.empty()) return {};
    const std::string cache = home + "/.cache";
    ::mkdir(cache.c_str(), 0700);
    const std::string folder = cache + "/tolvarin";
    ::mkdir(folder.c_str(), 0700);
    return folder + "/instance.lock";
}

// The lock depends on no environment variable, so a start from a desktop and one from a
// terminal without $XDG_RUNTIME_DIR find the same lock.
std::string InstanceLockPath() { return InstanceLockPath(HomeOfUser()); }

std::string InstanceLockName() { return "tolvarin-instance-" + std::to_string(::getuid()); }

InstanceLock::InstanceLock(const std::string& path, const std::string& name) {
    const Verdict byName = TakeName(name, socket_);
    const Verdict byFile = TakeFile(path, file_);
    heldElsewhere_ = byName == Verdict::HeldElsewhere || byFile == Verdict::HeldElsewhere;
    unchecked_ = byName == Verdict::Unknown && byFile == Verdict::Unknown;
    if (heldElsewhere_) Release();
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
    if (file_ >= 0) ::close(file_);
    if (socket_ >= 0) ::close(socket_);
    file_ = socket_ = -1;
}

}  // namespace vb
