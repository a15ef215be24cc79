#include "platform/files/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace vb {

namespace {

// The game looks in a handful of folders; a process that looks in many more starts over.
constexpr size_t kFoldersKept = 32;

std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool operator<(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Whether two stats show a folder with the same entries: adding, removing or renaming one
// changes its times, and another folder put in its place has another inode.
bool SameFolder(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim == b.st_mtim && a.st_ctim == b.st_ctim;
}

struct Listing {
    struct stat state;
    // The folder was last modified before the clock's tick when its names were read, so a
    // later change of its entries gets a later time. A listing read in the same tick as a
    // change may miss the next one in that tick: it is read again at its next use.
    bool settled = false;
    // Folded name to the first matching name in byte order.
    std::unordered_map<std::string, std::string> names;
};

// The names of @p folder, whose status is @p state; none when it cannot be read.
std::optional<Listing> Read(const std::string& folder, const struct stat& state) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return std::nullopt;
    Listing listing{state, state.st_mtim < now, {}};
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        const auto [at, added] = listing.names.try_emplace(Folded(name), name);
        if (!added && name < at->second) at->second = name;
    }
    ::closedir(dir);
    return listing;
}

}  // namespace

std::string FindIgnoringCase(const std::string& folder, std::string_view name) {
    static std::mutex guard;
    static std::unordered_map<std::string, Listing> listings;
    const std::string path = folder.empty() ? "." : folder;
    struct stat state {};
    if (::stat(path.c_str(), &state) != 0 || !S_ISDIR(state.st_mode)) return {};

    const std::lock_guard<std::mutex> lock(guard);
    auto known = listings.find(path);
    if (known == listings.end() || !known->second.settled ||
        !SameFolder(known->second.state, state)) {
        std::optional<Listing> fresh = Read(path, state);
        if (known != listings.end()) listings.erase(known);
        if (!fresh) return {};
        if (listings.size() >= kFoldersKept) listings.clear();
        known = listings.emplace(path, std::move(*fresh)).first;
    }
    const auto found = known->second.names.find(Folded(name));
    return found == known->second.names.end() ? std::string() : found->second;
}

}  // namespace vb
