// Text boxes, rich-text boxes loading a file, and which changes of the new kinds reach
// the host.

#include <gtest/gtest.h>

#include "platform/files/temp_folder.h"
#include "platform/forms/list_view.h"
#include "platform/forms/recording_host.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/slider.h"
#include "platform/forms/tabs.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toggles.h"
#include "platform/headless/headless_host.h"

namespace {

using formstest::Lines;

// One control of every kind the tests touch, each registered on this form by name as its member
// initialiser runs.
struct QuickStart : vb::Form {
    QuickStart() : vb::Form("frmQuickStart") {}
    vb::RichTextBox RichTextBox1{*this, "RichTextBox1"};
    vb::TextBox txtName2{*this, "txtName2"};
    vb::CheckBox Check1{*this, "Check1"};
    vb::OptionButton opt1{*this, "opt1"};
    vb::Slider sld{*this, "sld"};
    vb::TabControl tabs{*this, "tabs"};
    vb::ListView lv{*this, "lv"};
};

TEST(TextBox, TypingAppendsOnlyWhenTheBoxTakesInput) {
    headless::HeadlessHost host;
    QuickStart f;
    f.Show();
    f.txtName2.setText("Player 2");
    // typeText adds at the end of the existing text, giving "Player 2x".
    host.typeText(f.txtName2, "x");
    EXPECT_EQ(f.txtName2.Text(), "Player 2x");
    f.txtName2.setEnabled(false);
    // A disabled box takes no typed input, but setText below still changes it.
    host.typeText(f.txtName2, "y");
    EXPECT_EQ(f.txtName2.Text(), "Player 2x");
    f.txtName2.setText("");
    EXPECT_EQ(f.txtName2.Text(), "");
}

TEST(RichTextBox, LoadFileTakesEveryByteAndKeepsTheDocumentOnError) {
    files_test::TempFolder folder;
    // The explicit length 29 keeps the NUL inside the string and ends it at the closing brace; a
    // high byte and another brace follow.
    const std::string rtf = std::string("{\\rtf1\\ansi Quick\0 start\\par}", 29) + "\xe9}";
    folder.Write("temp.$$$", rtf);
    QuickStart f;
    f.Load();
    f.RichTextBox1.LoadFile((folder / "temp.$$$").string());
    // TextRTF returns the file's bytes unchanged, the NUL and the 0xE9 byte included.
    EXPECT_EQ(f.RichTextBox1.TextRTF(), rtf);
    // A file longer than any document (sparse: it takes no disk) cannot be read.
    std::filesystem::resize_file(folder.Write("huge.rtf", rtf), uintmax_t{64} << 20);
    // A missing file raises error 53 and an oversized one 75. In both cases the document loaded
    // before is kept.
    for (const auto& [name, number] : {std::pair{"missing.rtf", 53}, {"huge.rtf", 75}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(
            files_test::ErrorNumberOf([&] { f.RichTextBox1.LoadFile((folder / name).string()); }),
            number);
        EXPECT_EQ(f.RichTextBox1.TextRTF(), rtf);
    }
}

// Each change reaches the host once; setting the value a control already has is silent.
TEST(NewControls, TheHostHearsOfChangesOnly) {
    formstest::RecordingHost host;
    QuickStart f;
    f.Load();
    f.sld.setRange(0, 1000);
    // Clears what Load and setRange reported, so the final take() holds only the calls below.
    host.take();
    const std::function<void()> twice[] = {
        [&] { f.txtName2.setText("Ann"); },
        [&] { f.Check1.setValue(1); },
        [&] { f.Check1.setCaption("&Show"); },
        [&] { f.opt1.setValue(true); },
        [&] { f.sld.setValue(700); },
        [&] { f.sld.setTickFrequency(100); },
        [&] { f.tabs.setTabs(4); },
        [&] { f.tabs.setTab(2); },
        [&] { f.tabs.setTabCaption(1, "&Yamb"); },
        [&] { f.lv.setGridLines(true); },
        [&] { f.RichTextBox1.setBackColor(0x663300); },
    };
    // Each setter runs twice with the same value; the second call must report nothing.
    for (const auto& set : twice) {
        set();
        set();
    }
    // One line per setter, in call order. Changes without a kind of their own, such as tick
    // frequency and grid lines, report as "Other".
    EXPECT_EQ(host.take(),
              (Lines{"control txtName2 Text", "control Check1 Value", "control Check1 Caption",
                     "control opt1 Value", "control sld Value", "control sld Other",
                     "control tabs Items", "control tabs Value", "control tabs Caption",
                     "control lv Other", "control RichTextBox1 Colour"}));
}

}  // namespace
