#pragma once
/// @file
/// Files that are not what the program expects to find, kept aside under a name of their
/// own rather than written over.

#include <string>
#include <string_view>

namespace vb {

/// The first of "<path>.damaged", "<path>.damaged2", "<path>.damaged3", ... under which
/// nothing lies, not even a link that leads nowhere.
std::string DamagedName(const std::string& path);

/// Moves the file the game's @p path names (its per-user copy when there is one) as it
/// is to its DamagedName: a link moves as the link, and what it leads to is left alone.
/// Returns the new name. An entry that appears under that name meanwhile is never
/// replaced. Raises the run-time error of a failed move (75 when the folder cannot be
/// written).
std::string SetAside(std::string_view path);

}  // namespace vb
