/*
 * Keeps a process-wide table of cursors read from files, keyed by handles it hands out, plus the
 * class cursor. LoadCursorFromFileA parses a file and stores the image under a new handle;
 * CursorPicture looks it up and DestroyCursor drops it. SetClassWord changes only the class cursor
 * and returns the one it replaced.
 */
#include "platform/user32/cursors.h"

#include <map>

#include "platform/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/runtime/errors.h"

namespace win {
namespace {

// The largest cursor the reader takes (256 x 256 pixels at 32 bits) fills about 270 KB; a
// longer file is no cursor of ours and is not read.
constexpr size_t kLongestCursorFile = 1 << 20;

struct Cursors {
    std::map<HCURSOR, std::shared_ptr<const CursorImage>> loaded;
    // Each load takes this handle and adds 2: two loads in a row get 0x10000 and 0x10002.
    HCURSOR next = 0x10000;
    HCURSOR classCursor = kArrowCursor;
};

Cursors& State() {
    static Cursors state;
    return state;
}

}  // namespace

HCURSOR LoadCursorFromFileA(const char* path) {
    if (!path) return 0;
    std::vector<uint8_t> bytes;
    try {
        bytes = vb::ReadWholeFile(vb::NativePath(path), kLongestCursorFile);
    } catch (const vb::RuntimeError&) {
        return 0;
    }
    auto image = ParseCursorFile(bytes);
    if (!image) return 0;
    Cursors& s = State();
    const HCURSOR handle = s.next;
    s.next += 2;
    s.loaded[handle] = std::move(image);
    return handle;
}

intptr_t SetClassWord(HWND /*hwnd*/, int32_t index, intptr_t value) {
    if (index != GCL_HCURSOR) return 0;
    Cursors& s = State();
    const HCURSOR before = s.classCursor;
    s.classCursor = value;
    return before;
}

// Gives 1 only for a handle still in the table; the class cursor stays as it is.
int32_t DestroyCursor(HCURSOR cursor) { return State().loaded.erase(cursor) ? 1 : 0; }

HCURSOR ClassCursor() { return State().classCursor; }

std::shared_ptr<const CursorImage> CursorPicture(HCURSOR cursor) {
    const auto& loaded = State().loaded;
    const auto it = loaded.find(cursor);
    return it == loaded.end() ? nullptr : it->second;
}

}  // namespace win
