#pragma once
/// @file
/// The current user's home folder as the user database gives it.

#include <string>

namespace vb {

/// The home folder of the current user in the user database: unlike $HOME, the same for
/// every start, however the program was started. Empty when the user has none, or one that
/// is not an absolute path.
std::string HomeOfUser();

}  // namespace vb
