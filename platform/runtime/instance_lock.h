#pragma once
/// @file
/// The per-user lock that tells a second copy of the program that one is running already
/// (the runtime's App.PrevInstance). It is two locks, each held as long as the object lives
/// and dropped by the system when the process ends, however it ends:
/// - a name of the user's own in the system's abstract socket namespace: it needs no file,
///   so it holds whatever state the user's files are in;
/// - an advisory lock on a file in the user's home: it holds between copies that do not
///   share a socket namespace (a sandbox with a network of its own).
/// A copy that finds either lock held by the same user is the second one.

#include <string>

namespace vb {

/// The lock file of the user whose home folder is @p home: ".cache/tolvarin/instance.lock"
/// in it (the folders are made, open to the user alone). By default the home folder the
/// user database gives, which depends on no environment variable, so every start by one
/// user finds the same file; it lies where no other user can make it. Empty when the user
/// has no home folder.
std::string InstanceLockPath(const std::string& home);
std::string InstanceLockPath();

/// The socket name of the current user's lock, made of the user's number.
std::string InstanceLockName();

class InstanceLock {
public:
    /// Takes the socket name @p name and the lock on the file @p path, creating the file
    /// when it is missing; an empty path, a symbolic link or anything but a file there takes
    /// no file lock.
    InstanceLock(const std::string& path, const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Whether a copy of the same user had either lock already; this object then holds
    /// nothing.
    bool HeldElsewhere() const { return heldElsewhere_; }

    /// Whether neither lock could be had: the file is unusable and the name is held by
    /// another user or cannot be made. No other copy can be found then, and the program
    /// runs.
    bool Unchecked() const { return unchecked_; }

private:
    void Release();

    int file_ = -1;
    int socket_ = -1;
    bool heldElsewhere_ = false;
    bool unchecked_ = false;
};

}  // namespace vb
