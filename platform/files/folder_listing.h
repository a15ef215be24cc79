#pragma once
/// @file
/// The names of a folder, read once per change of the folder: while it stays as it was, a
/// lookup without regard to case costs one stat of the folder.

#include <string>
#include <string_view>

namespace vb {

/// The entry of @p folder ("" is the current folder) whose name equals @p name without
/// regard to ASCII case, the first in byte order when several do; empty when none does or
/// the folder cannot be read. The names are read again once the folder's status (device,
/// inode, size, modification and change times) differs from what it was when they were
/// read, so that an entry added or renamed since is found.
std::string FindIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace vb
