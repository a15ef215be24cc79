// The rich-text reader over small documents: each case gives the paragraphs as text, with
// their layout and the looks of their runs, in one line per paragraph.

#include "platform/forms/rich_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A paragraph as "[centre li=360 fi=-200 ri=90 sb=60 sa=60 bullet] text" and each run that
// differs from the plain look as "<b i u 14pt #0000FF Arial>".
std::string Dump(const vb::rtf::Document& doc) {
    // Both parts are built from " word" pieces, and the leading space is cut by substr(1) when
    // wrapped in brackets or angle brackets.
    std::string out;
    for (const vb::rtf::Paragraph& p : doc.paragraphs) {
        std::string layout;
        // Left alignment is the plain layout and prints nothing; only centre and right show.
        if (p.align == vb::rtf::Align::Centre) layout += " centre";
        if (p.align == vb::rtf::Align::Right) layout += " right";
        if (p.leftIndent != 0) layout += " li=" + std::to_string(p.leftIndent);
        if (p.firstIndent != 0) layout += " fi=" + std::to_string(p.firstIndent);
        if (p.rightIndent != 0) layout += " ri=" + std::to_string(p.rightIndent);
        if (p.spaceBefore != 0) layout += " sb=" + std::to_string(p.spaceBefore);
        if (p.spaceAfter != 0) layout += " sa=" + std::to_string(p.spaceAfter);
        if (p.bullet) layout += " bullet";
        // Only a paragraph with some layout gets a bracket, so "[centre] title" sits beside the
        // bare "left".
        if (!layout.empty()) out += "[" + layout.substr(1) + "] ";
        for (const vb::rtf::Run& r : p.runs) {
            std::string look;
            if (r.format.bold) look += " b";
            if (r.format.italic) look += " i";
            if (r.format.underline) look += " u";
            // 24 half-points (12 pt) is the plain size. Others print in whole points by integer
            // halving, so \fs40 shows as 20pt and an odd size loses its half point.
            if (r.format.halfPoints != 24)
                look += " " + std::to_string(r.format.halfPoints / 2) + "pt";
            if (r.format.colour != 0) {
                char hex[16];
                // The colour prints as stored. The table entry \red255 shows as #0000FF because
                // red is the lowest byte.
                std::snprintf(hex, sizeof hex, "%06X", r.format.colour);
                look += std::string(" #") + hex;
            }
            // An empty font name is the plain font, so a run named Arial still prints it.
            if (!r.format.font.empty()) look += " " + r.format.font;
            // Every run whose look differs from plain gets its own angle-bracket prefix, even when
            // it repeats the look of the run before, while plain runs print bare text.
            out += look.empty() ? r.text : "<" + look.substr(1) + ">" + r.text;
        }
        // Each paragraph ends with "|", so an empty paragraph shows as "||" between neighbours and
        // a document with none gives "".
        out += "|";
    }
    return out;
}

struct Case {
    const char* name;
    const char* rtf;
    const char* want;
};

// The name of each row is the trace shown when that row fails.
const Case kCases[] = {
    {"plain paragraphs", R"({\rtf1\ansi one\par two\par})", "one|two|"},
    {"text after the last paragraph mark is kept", R"({\rtf1 one\par two})", "one|two|"},
    {"an empty paragraph stays", R"({\rtf1 a\par\par b\par})", "a||b|"},
    {"bold, italic and underline on and off",
     R"({\rtf1 \b bold\b0  \i it\i0  \ul u\ulnone  x\par})", "<b>bold <i>it <u>u x|"},
    {"a group's look ends with it", R"({\rtf1 {\b in} out\par})", "<b>in out|"},
    {"plain look and font sizes", R"({\rtf1 \fs40\b big\plain  small\par})", "<b 20pt>big small|"},
    {"fonts and colours from their tables",
     R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fswiss Tahoma;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}
\f1\cf1 red\cf2 blue\cf0\f0  plain\par})",
     "<#0000FF Tahoma>red<#FF0000 Tahoma>blue<Arial> plain|"},
    {"centred, indented and spaced paragraphs",
     R"({\rtf1\qc title\par\pard\li360\fi-200\sa60 body\par})",
     "[centre] title|[li=360 fi=-200 sa=60] body|"},
    {"lengths and sizes past the widest page are held to it",
     R"({\rtf1\li99999999\fi-999999999\ri31681\sb999999999\sa-5\fs9999 x\par})",
     "[li=31680 fi=-31680 ri=31680 sb=31680] <1638pt>x|"},
    {"a new paragraph layout ends the old one", R"({\rtf1\qr right\par\pard left\par})",
     "[right] right|left|"},
    {"bullets, their repeated text skipped",
     R"({\rtf1{\pntext\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}\li360 item\par})",
     "[li=360 bullet] item|"},
    {"escapes and special characters", R"({\rtf1 a\{b\}c\\d \'e9\'93q\'94\~x\emdash y\par})",
     "a{b}c\\d \xC3\xA9\xE2\x80\x9Cq\xE2\x80\x9D\xC2\xA0x\xE2\x80\x94y|"},
    {"a byte that stands for no character", R"({\rtf1 a\'81z\par})",
     "a\xEF\xBF\xBD"
     "z|"},
    {"unicode with its fallback skipped", R"({\rtf1\uc1 \u8364?5 \u-3913?\par})",
     "\xE2\x82\xAC"
     "5 \xEF\x82\xB7|"},
    {"line breaks and tabs", R"({\rtf1 a\line b\tab c\par})", "a\nb\tc|"},
    {"unknown destinations and metadata are skipped",
     R"({\rtf1{\info{\title T}{\author A}}{\*\generator W;}{\stylesheet{\s0 Normal;}}{\*\unknown z}kept\par})",
     "kept|"},
    {"pictures and raw bytes are skipped", R"({\rtf1{\pict\pngblip 89504e47}\bin3 {}zx\par})",
     "x|"},
    {"unbalanced braces and a cut-off escape", R"({\rtf1 {{a}}} b\par}}}\')", "a b|"},
    {"nothing", "", ""},
};

// SCOPED_TRACE names the failing row, since all rows share one EXPECT.
TEST(RichText, ReadsOurSubsetAndSkipsTheRest) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dump(vb::rtf::Read(c.rtf)), c.want);
    }
}

// Deep nesting, stray bytes and huge numbers read without harm.
TEST(RichText, HostileInputGivesWhatCanBeRead) {
    // 100000 unclosed groups with no header must read without fault; the stray x yields no text.
    std::string deep(100000, '{');
    deep += "x";
    EXPECT_EQ(vb::rtf::Read(deep).PlainText(), "");
    std::string odd = "{\\rtf1 \\fs99999999999999 a\\cf-5 b\\li-99999999999 ";
    // The NUL is appended on its own because a string literal would end at it.
    odd += '\0';
    odd += "c\\par}";
    // The huge numbers and the NUL add no text; only a, b, c and the paragraph mark's newline
    // remain.
    EXPECT_EQ(vb::rtf::Read(odd).PlainText(), "abc\n");
    // A \bin count far past the end of the input with no bytes after it reads as nothing rather
    // than past the end.
    EXPECT_EQ(vb::rtf::Read("{\\rtf1 \\bin999999999").PlainText(), "");
}

}  // namespace
