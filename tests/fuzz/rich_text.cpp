// The rich-text reader on any bytes: it reads what it can and never fails, and every length
// and size it passes on is held within the widest page and the largest font.
#include "platform/forms/rich_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Within(int32_t value, int32_t least, int32_t most) { return least <= value && value <= most; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using vb::rtf::kLongestLength;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vb::rtf::Document document = vb::rtf::Read(text);
    for (const vb::rtf::Paragraph& p : document.paragraphs) {
        for (const int32_t indent : {p.leftIndent, p.firstIndent, p.rightIndent})
            if (!Within(indent, -kLongestLength, kLongestLength)) std::abort();
        for (const int32_t space : {p.spaceBefore, p.spaceAfter})
            if (!Within(space, 0, kLongestLength)) std::abort();
        for (const vb::rtf::Run& run : p.runs)
            if (!Within(run.format.halfPoints, 1, vb::rtf::kLargestHalfPoints)) std::abort();
    }
    (void)document.PlainText();
    return 0;
}
