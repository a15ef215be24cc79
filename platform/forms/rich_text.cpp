/*
 * Turns RTF text into a Document of paragraphs, each a list of runs of text with one character
 * format. A Reader walks the input once. Braces push and pop a stack of group states. Control
 * words either change the current group's destination, set paragraph or character formatting, or
 * yield characters. text() then sends each character, by destination, to the current paragraph's
 * runs, to the font name being read, or to the colour table. The font and colour tables outlive
 * their groups, so later \f and \cf words look them up. Read runs a Reader; Paragraph::Text and
 * Document::PlainText flatten the result.
 */
#include "platform/forms/rich_text.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <utility>

#include "platform/types/code_page.h"

namespace vb::rtf {

namespace {

// What the text of a group is: the document's own, a name of the font table, or nothing
// (a colour table entry ends at ";" and carries no text, a skipped group drops it).
enum class Dest { Text, FontTable, ColourTable, Skip };

// Each '{' pushes a copy of the enclosing group's state, so formatting set inside a group is
// undone at its '}'.
struct GroupState {
    CharFormat format;
    Dest dest = Dest::Text;
    int32_t unicodeSkip = 1;  // fallback characters after \uN
};

// Destinations whose whole group is left out: tables and metadata a writer adds, pictures,
// objects, headers and the text a writer repeats before each list item.
constexpr std::string_view kSkippedGroups[] = {"stylesheet",
                                               "info",
                                               "pict",
                                               "object",
                                               "header",
                                               "headerl",
                                               "headerr",
                                               "headerf",
                                               "footer",
                                               "footerl",
                                               "footerr",
                                               "footerf",
                                               "footnote",
                                               "fldinst",
                                               "pntext",
                                               "listtable",
                                               "listoverridetable",
                                               "generator",
                                               "rsidtbl",
                                               "themedata",
                                               "colorschememapping",
                                               "latentstyles",
                                               "datastore",
                                               "xmlnsdecl",
                                               "filetbl",
                                               "revtbl",
                                               "bkmkstart",
                                               "bkmkend",
                                               "nonshppict",
                                               "annotation",
                                               "atnid",
                                               "atnauthor",
                                               "operator",
                                               "comment"};

// Groups deeper than this are dropped with all they hold: no document of ours nests so.
constexpr size_t kMaxDepth = 200;

// Surrogates and values above 0x10FFFF become U+FFFD. For example, U+00E9 takes the two-byte
// branch: 0xC0|(233>>6)=0xC3, then 0x80|(233&0x3F)=0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c >= 0xD800 && (c < 0xE000 || c > 0x10FFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A byte that stands for no character reads as the replacement character.
char32_t FromCp1252(unsigned char byte) {
    // A zero result for a nonzero byte is treated as a byte with no character.
    const char32_t c = Cp1252Character(byte);
    return c == 0 && byte != 0 ? U'\uFFFD' : c;
}

// Returns -1 for anything that is not a hex digit, which hexCharacter takes as "no escape".
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    // The outer state is never popped (closeGroup keeps one), so state() always has a group to
    // return.
    explicit Reader(std::string_view rtf) : in_(rtf) { groups_.push_back({}); }

    Document run() {
        while (pos_ < in_.size()) step();
        // Text after the last \par becomes a paragraph only if it has runs.
        endParagraph(false);
        return std::move(doc_);
    }

private:
    GroupState& state() { return groups_.back(); }

    void step() {
        const char c = in_[pos_++];
        if (c == '{') return openGroup();
        if (c == '}') return closeGroup();
        if (c == '\\') return controlSymbol();
        // Raw line breaks and NULs in RTF are not text; every other byte is read as a code page
        // 1252 character.
        if (c == '\r' || c == '\n' || c == '\0') return;
        text(FromCp1252(static_cast<unsigned char>(c)));
    }

    void openGroup() {
        // Past the depth limit the new group is jumped over whole, without pushing state.
        if (groups_.size() >= kMaxDepth) {
            skipGroup();
            return;
        }
        groups_.push_back(state());
        // A "\*" counts only for the control word right after it, so a pending one does not carry
        // into a new group.
        starred_ = false;
    }

    void closeGroup() {
        // A font entry closed by '}' without its ';' still has its name stored.
        if (state().dest == Dest::FontTable && fontNumber_ >= 0) endFontName();
        if (groups_.size() > 1) groups_.pop_back();
    }

    // Jumps past the group just opened, nested groups and escaped braces included.
    void skipGroup() {
        // A backslash hides the next character, so escaped braces do not change the depth. An
        // unbalanced group runs to the end of the input.
        int depth = 1;
        while (pos_ < in_.size() && depth > 0) {
            const char c = in_[pos_++];
            if (c == '\\' && pos_ < in_.size())
                ++pos_;
            else if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
        }
    }

    void controlSymbol() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        // A letter starts a control word; anything else is a one-character control symbol.
        if (std::isalpha(static_cast<unsigned char>(c))) return controlWord();
        ++pos_;
        switch (c) {
            case '\'':
                return hexCharacter();
            case '*':
                starred_ = true;
                return;
            case '~':
                return text(0x00A0);
            case '_':
                return text(0x2011);
            case '-':
                // An optional hyphen is dropped.
                return;
            case '\r':
            case '\n':
                // An escaped line break ends the paragraph, as \par does.
                return endParagraph(true);
            default:
                // This covers \\, \{ and \}, which yield the character itself.
                return text(static_cast<unsigned char>(c));
        }
    }

    void hexCharacter() {
        const int high = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
        const int low = pos_ + 1 < in_.size() ? HexValue(in_[pos_ + 1]) : -1;
        // With fewer than two hex digits, nothing is emitted and pos_ stays put, so the characters
        // that follow are read as ordinary text.
        if (high < 0 || low < 0) return;
        pos_ += 2;
        text(FromCp1252(static_cast<unsigned char>(high * 16 + low)));
    }

    void controlWord() {
        const size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        const std::string word(in_.substr(start, pos_ - start));
        bool hasParam = false;
        const int32_t param = number(hasParam);
        // A single space after a control word is its delimiter and is consumed.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        // The star is consumed by this word whether or not it is a destination.
        const bool starred = std::exchange(starred_, false);
        // \bin is handled before the Skip check, so binary data inside a skipped group is still
        // jumped over. A negative count reads as 0, and the jump stops at the end of the input.
        if (word == "bin") {  // raw bytes follow, whatever they look like
            pos_ += std::min<size_t>(static_cast<size_t>(std::max(param, 0)), in_.size() - pos_);
            return;
        }
        // Inside a skipped group nothing else has an effect; text() drops characters there too.
        if (state().dest == Dest::Skip) return;
        if (word == "u") return unicodeCharacter(param);
        if (destination(word, starred)) return;
        // Inside the font table, \f numbers the name that follows instead of changing the format.
        if (state().dest == Dest::FontTable && word == "f") {
            fontNumber_ = param;
            return;
        }
        if (state().dest == Dest::ColourTable) return colourComponent(word, param);
        if (!paragraphWord(word, param, hasParam)) characterWord(word, param, hasParam);
    }

    // A signed decimal parameter; at most nine digits count, the rest are read and dropped.
    int32_t number(bool& present) {
        // A '-' is a sign only when a digit follows it.
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        int32_t value = 0;
        int digits = 0;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            // Keeping nine digits keeps the value below 10^9, within int32_t. For example,
            // "\fs1234567890" reads all ten digits and gives 123456789.
            if (digits++ < 9) value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        present = digits > 0;
        return negative ? -value : value;
    }

    // Words that say what the rest of their group is. Returns whether @p word was one.
    bool destination(const std::string& word, bool starred) {
        if (word == "fonttbl") {
            state().dest = Dest::FontTable;
        } else if (word == "colortbl") {
            state().dest = Dest::ColourTable;
            // A second colour table replaces the first.
            colours_.clear();
            colour_ = 0;
        } else if (word == "pn") {
            // The bullet check looks ahead before the group is dropped, because its \pnlvlblt
            // would otherwise never be read.
            state().dest = Dest::Skip;  // the bullet's own text; \pnlvlblt came with it
            paragraph_.bullet = bulletInPn();
        } else if (starred || std::find(std::begin(kSkippedGroups), std::end(kSkippedGroups),
                                        word) != std::end(kSkippedGroups)) {
            state().dest = Dest::Skip;
        } else {
            return false;
        }
        return true;
    }

    // Whether the numbering group starting here is a bullet (\pnlvlblt) rather than numbers.
    bool bulletInPn() const {
        // The scan stops at the '}' that closes the current group; nested groups raise depth so
        // their braces do not end it early.
        size_t depth = 0;
        for (size_t p = pos_; p < in_.size(); ++p) {
            if (in_[p] == '{') ++depth;
            if (in_[p] == '}' && depth-- == 0) break;
            if (in_.compare(p, 9, "\\pnlvlblt") == 0) return true;
        }
        return false;
    }

    void colourComponent(const std::string& word, int32_t param) {
        // Red takes the low byte, green the next and blue the third. For example,
        // \red255\green128\blue0 gives 0x0080FF.
        const auto channel = static_cast<Colour>(std::clamp(param, 0, 255));
        if (word == "red") colour_ = (colour_ & 0xFFFF00) | channel;
        if (word == "green") colour_ = (colour_ & 0xFF00FF) | channel << 8;
        if (word == "blue") colour_ = (colour_ & 0x00FFFF) | channel << 16;
    }

    bool paragraphWord(const std::string& word, int32_t param, bool hasParam) {
        Paragraph& p = paragraph_;
        if (word == "par") {
            endParagraph(true);
        } else if (word == "pard") {
            // \pard resets alignment, indents, spacing and bullet, but keeps the runs already
            // gathered for this paragraph.
            std::vector<Run> runs = std::move(p.runs);
            p = Paragraph{};
            p.runs = std::move(runs);
        } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
            p.align = word == "qc"   ? Align::Centre
                      : word == "qr" ? Align::Right
                      : word == "qj" ? Align::Justify
                                     : Align::Left;
        } else if (word == "li") {
            // Indents are clamped to ±kLongestLength; the spacing values below cannot go negative.
            p.leftIndent = std::clamp(param, -kLongestLength, kLongestLength);
        } else if (word == "fi") {
            p.firstIndent = std::clamp(param, -kLongestLength, kLongestLength);
        } else if (word == "ri") {
            p.rightIndent = std::clamp(param, -kLongestLength, kLongestLength);
        } else if (word == "sb") {
            p.spaceBefore = std::clamp(param, 0, kLongestLength);
        } else if (word == "sa") {
            p.spaceAfter = std::clamp(param, 0, kLongestLength);
        } else if (word == "pnlvlblt" || (word == "ls" && hasParam)) {
            p.bullet = true;
        } else {
            return false;
        }
        return true;
    }

    void characterWord(const std::string& word, int32_t param, bool hasParam) {
        CharFormat& f = state().format;
        // A bare word or a nonzero parameter turns the flag on, so \b and \b1 set bold and \b0
        // clears it.
        const bool on = !hasParam || param != 0;
        if (word == "plain") {
            f = CharFormat{};
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "i") {
            f.italic = on;
        } else if (word == "ul") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "fs" && hasParam && param > 0) {
            f.halfPoints = std::min(param, kLargestHalfPoints);
        } else if (word == "cf") {
            // \cf0 and out-of-range indexes give colour 0; table entry 0 is never read.
            f.colour = param > 0 && static_cast<size_t>(param) < colours_.size()
                           ? colours_[static_cast<size_t>(param)]
                           : 0;
        } else if (word == "f") {
            const auto found = fonts_.find(param);
            // An unknown font number gives an empty font name.
            f.font = found == fonts_.end() ? "" : found->second;
        } else if (word == "uc") {
            state().unicodeSkip = std::clamp(param, 0, 8);
        } else {
            // Any other word is tried as a named character; unknown words have no effect.
            specialCharacter(word);
        }
    }

    void specialCharacter(const std::string& word) {
        static const std::map<std::string, char32_t, std::less<>> specials = {
            {"line", U'\n'},       {"tab", U'\t'},      {"bullet", 0x2022}, {"emdash", 0x2014},
            {"endash", 0x2013},    {"lquote", 0x2018},  {"rquote", 0x2019}, {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}};
        const auto found = specials.find(word);
        if (found != specials.end()) text(found->second);
    }

    // \uN gives the character N (negative for those above 32767); the next characters are
    // the writer's fallback for readers without Unicode, and are passed over.
    void unicodeCharacter(int32_t param) {
        const int32_t code = param < 0 ? param + 65536 : param;
        text(static_cast<char32_t>(code));
        // Up to unicodeSkip fallback characters are passed over. A \'hh escape counts as one and
        // takes four bytes. A brace stops the skip so group nesting stays intact.
        for (int32_t n = state().unicodeSkip; n > 0 && pos_ < in_.size(); --n) {
            if (in_[pos_] == '{' || in_[pos_] == '}') break;
            if (in_[pos_] == '\\' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'')
                pos_ += std::min<size_t>(4, in_.size() - pos_);
            else
                ++pos_;
        }
    }

    void text(char32_t c) {
        switch (state().dest) {
            case Dest::Text:
                return appendText(c);
            case Dest::FontTable:
                if (c == U';')
                    endFontName();
                else
                    AppendUtf8(fontName_, c);
                return;
            case Dest::ColourTable:
                // A ';' closes a colour entry and resets colour_, so a ';' with no components adds
                // colour 0.
                if (c == U';') colours_.push_back(std::exchange(colour_, 0));
                return;
            case Dest::Skip:
                return;
        }
    }

    void appendText(char32_t c) {
        std::vector<Run>& runs = paragraph_.runs;
        // A new run starts only when the format differs from the last run's, so neighbouring
        // characters with equal formats merge.
        if (runs.empty() || !(runs.back().format == state().format))
            runs.push_back({"", state().format});
        AppendUtf8(runs.back().text, c);
    }

    void endFontName() {
        // Leading spaces are trimmed. A name with no number, or made only of spaces, is dropped.
        const auto first = fontName_.find_first_not_of(' ');
        if (fontNumber_ >= 0 && first != std::string::npos)
            fonts_[fontNumber_] = fontName_.substr(first);
        fontName_.clear();
        fontNumber_ = -1;
    }

    // \par always ends a paragraph, an empty one too; the end of the input keeps only a
    // paragraph that has text.
    void endParagraph(bool always) {
        if (!always && paragraph_.runs.empty()) return;
        // Only the runs are cleared: alignment, indents, spacing and bullet carry into the next
        // paragraph until a \pard.
        doc_.paragraphs.push_back(paragraph_);
        paragraph_.runs.clear();
    }

    std::string_view in_;
    size_t pos_ = 0;
    std::vector<GroupState> groups_;
    bool starred_ = false;
    std::map<int32_t, std::string> fonts_;
    int32_t fontNumber_ = -1;
    std::string fontName_;
    std::vector<Colour> colours_;
    Colour colour_ = 0;
    Paragraph paragraph_;
    Document doc_;
};

}  // namespace

std::string Paragraph::Text() const {
    std::string all;
    for (const Run& r : runs) all += r.text;
    return all;
}

std::string Document::PlainText() const {
    std::string all;
    // Each paragraph becomes one line ending in "\n", with "* " in front of bulleted ones.
    for (const Paragraph& p : paragraphs) all += (p.bullet ? "* " : "") + p.Text() + "\n";
    return all;
}

Document Read(std::string_view rtf) { return Reader(rtf).run(); }

}  // namespace vb::rtf
