/*
 * Keeps the rich text and the document read from it side by side: setting the text reads it,
 * loading a file sets the text from the file's bytes, and printing uses the stored document.
 */
#include "platform/forms/rich_text_box.h"

#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/forms/printer.h"

namespace vb {

void RichTextBox::setTextRTF(const std::string& v) {
    // The same text again is not read a second time.
    if (v == rtf_) return;
    document_ = rtf::Read(v);
    update(rtf_, v, Prop::Text);
}

void RichTextBox::setBackColor(OleColor v) { update(backColor_, v, Prop::Colour); }

void RichTextBox::LoadFile(std::string_view path) {
    const std::vector<uint8_t> bytes = ReadWholeFile(path, rtf::kLongestFile);
    setTextRTF(std::string(bytes.begin(), bytes.end()));
}

void RichTextBox::SelPrint(intptr_t hDC) const {
    if (PrinterObject::IsDC(hDC)) Printer().PrintDocument(document_);
}

}  // namespace vb
