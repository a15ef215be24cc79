/*
 * Reads the current user's home folder from the user database entry for the process's user number.
 */
#include "platform/runtime/user_home.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace vb {

namespace {

constexpr size_t kUserEntryBuffer = 16384;

}  // namespace

std::string HomeOfUser() {
    std::vector<char> buffer(kUserEntryBuffer);
    passwd entry{};
    passwd* found = nullptr;
    // A failed lookup, a missing entry or a relative folder all give an empty string.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    return found->pw_dir;
}

}  // namespace vb
