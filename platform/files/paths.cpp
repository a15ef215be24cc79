/*
 * Turns the game's paths into native ones. NativePath replaces backslashes after the program
 * folder with "/" and passes the text to MatchCase. MatchCase walks the path one component at a
 * time, keeping each that exists and otherwise asking FindIgnoringCase for an entry of that folder
 * spelled in another case. FileExists and DirExists test what ReadablePath gives, and a failed
 * check counts as absent.
 */
#include "platform/files/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/folder_listing.h"
#include "platform/files/user_store.h"
#include "platform/runtime/app.h"

namespace vb {

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// How many leading characters of @p path spell the program folder: the folder ends there,
// at the end of the path or at a separator the program wrote after it.
size_t ProgramFolderLength(std::string_view path) {
    const std::string_view folder = App().Path;
    // With Path "/games/x", "/games/x\a" gives 8, while "/games/xy" gives 0 because 'y' is no
    // separator.
    if (folder.empty() || !path.starts_with(folder)) return 0;
    if (path.size() == folder.size() || folder.back() == '/') return folder.size();
    const char next = path[folder.size()];
    return next == '\\' || next == '/' ? folder.size() : 0;
}

}  // namespace

std::string MatchCase(std::string_view path) {
    std::string result(path);
    // A path that exists as written costs one stat and is returned unchanged.
    if (Exists(result)) return result;
    result = path.starts_with('/') ? "/" : "";
    bool matching = true;
    for (size_t start = 0, end = 0; start < path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        // Repeated separators collapse, and a trailing one is dropped here; NativePath puts that
        // back.
        if (name.empty()) continue;
        const size_t folder = result.size();
        if (folder != 0 && result.back() != '/') result += '/';
        const size_t at = result.size();
        result += name;
        if (matching && name != "." && name != ".." && !Exists(result)) {
            // The folder built so far is "" for a relative first component. "TLWAVS/rollAll.WAV"
            // becomes "tlwavs", then "tlwavs/rollall.wav". Once a component finds nothing,
            // matching stays false and the rest is appended as written.
            const std::string found = FindIgnoringCase(result.substr(0, folder), name);
            matching = !found.empty();
            if (matching) result.replace(at, std::string::npos, found);
        }
    }
    return result;
}

std::string NativePath(std::string_view path) {
    std::string text(path);
    // Backslashes inside the program folder's own name are left alone.
    const auto tail = text.begin() + static_cast<std::ptrdiff_t>(ProgramFolderLength(path));
    std::replace(tail, text.end(), '\\', '/');
    std::string native = MatchCase(text);
    if (!text.empty() && text.back() == '/' && (native.empty() || native.back() != '/')) {
        native += '/';
    }
    return native;
}

bool FileExists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(ReadablePath(path), error);
}

bool DirExists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_directory(ReadablePath(path), error);
}

}  // namespace vb
