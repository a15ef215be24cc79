#include "host/qt/rich_text_document.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "host/qt/units.h"

namespace qthost {

namespace {

// A bullet hangs this far left of its paragraph's text when the document gives no hang.
constexpr int kBulletHangPx = 14;

// Qt's text layout loops for minutes once a document grows taller than 2^23 pixels, and
// breaks a word too long for its line in time that grows with the square of the word's
// length. So a document is laid out only as far as it would stay below kTallestPx even at
// one character a line, and a word gets a place to break every kLongestWord characters
// (U+200B, which shows nothing): both far beyond what a player reads.
constexpr double kTallestPx = 1 << 21;
constexpr int kLongestWord = 64;
constexpr QChar kBreak(0x200B);

// The most one line of text in @p look can be tall: two of its ems, in pixels.
double LineBoundPx(const vb::rtf::CharFormat& look) { return look.halfPoints * 4.0 / 3.0; }

// What may still be laid out of a document, and how long the word being written is.
class Room {
public:
    // Takes the space around @p p and its first line, in the look the text before it left;
    // false when there is no room for them.
    bool paragraph(const vb::rtf::Paragraph& p) {
        word_ = 0;
        return take((p.spaceBefore + p.spaceAfter) / static_cast<double>(kTwipsPerPixel) +
                    LineBoundPx(look_));
    }
    // As much of @p text in @p look as there is room for, each long word broken.
    QString text(const QString& text, const vb::rtf::CharFormat& look) {
        look_ = look;
        QString fitted;
        for (const QChar c : text) {
            if (c.isLowSurrogate()) {  // the second half of a character taken already
                fitted += c;
                continue;
            }
            if (c.isSpace() || c == kBreak) {
                word_ = 0;
            } else if (++word_ > kLongestWord) {
                fitted += kBreak;
                word_ = 1;
            }
            if (!take(LineBoundPx(look))) break;
            fitted += c;
        }
        return fitted;
    }
    bool full() const { return left_ < 0; }

private:
    bool take(double px) {
        left_ -= px;
        return left_ >= 0;
    }

    double left_ = kTallestPx;
    int word_ = 0;
    vb::rtf::CharFormat look_;
};

QColor TextColour(vb::rtf::Colour stored, Medium medium) {
    const QColor colour = ToQColor(stored);
    if (medium == Medium::Paper && colour.lightnessF() > 0.6) return Qt::black;
    return colour;
}

Qt::Alignment AlignmentOf(vb::rtf::Align align) {
    switch (align) {
        case vb::rtf::Align::Centre:
            return Qt::AlignHCenter;
        case vb::rtf::Align::Right:
            return Qt::AlignRight;
        case vb::rtf::Align::Justify:
            return Qt::AlignJustify;
        default:
            return Qt::AlignLeft;
    }
}

QTextBlockFormat BlockFormat(const vb::rtf::Paragraph& p) {
    QTextBlockFormat block;
    block.setAlignment(AlignmentOf(p.align));
    block.setLeftMargin(p.leftIndent / static_cast<double>(kTwipsPerPixel));
    block.setRightMargin(p.rightIndent / static_cast<double>(kTwipsPerPixel));
    int first = p.firstIndent / kTwipsPerPixel;
    if (p.bullet && first == 0) first = -kBulletHangPx;
    block.setTextIndent(first);
    block.setTopMargin(p.spaceBefore / static_cast<double>(kTwipsPerPixel));
    block.setBottomMargin(p.spaceAfter / static_cast<double>(kTwipsPerPixel));
    return block;
}

QTextCharFormat CharFormat(const vb::rtf::CharFormat& f, Medium medium) {
    QTextCharFormat format;
    QFont font;
    if (!f.font.empty()) font.setFamily(QString::fromUtf8(f.font.c_str()));
    font.setPointSizeF(f.halfPoints / 2.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    format.setFont(font);
    format.setForeground(TextColour(f.colour, medium));
    return format;
}

// Writes as much of @p document at @p cursor as there is room for.
void Write(QTextCursor& cursor, const vb::rtf::Document& document, Medium medium) {
    Room room;
    bool first = true;
    for (const vb::rtf::Paragraph& p : document.paragraphs) {
        if (!room.paragraph(p)) return;
        if (first)
            cursor.setBlockFormat(BlockFormat(p));
        else
            cursor.insertBlock(BlockFormat(p));
        first = false;
        if (p.bullet) {
            const vb::rtf::CharFormat look =
                p.runs.empty() ? vb::rtf::CharFormat{} : p.runs[0].format;
            cursor.insertText(QString(QChar(0x2022)) + QChar(0x2002), CharFormat(look, medium));
        }
        for (const vb::rtf::Run& run : p.runs) {
            QString text = room.text(QString::fromUtf8(run.text.c_str()), run.format);
            text.replace(QChar('\n'), QChar::LineSeparator);
            cursor.insertText(text, CharFormat(run.format, medium));
            if (room.full()) return;
        }
    }
}

}  // namespace

void FillTextDocument(QTextDocument& target, const vb::rtf::Document& document, Medium medium) {
    target.clear();
    target.setDocumentMargin(8);
    QTextCursor cursor(&target);
    cursor.beginEditBlock();  // the layout hears of one change, not of one a run
    Write(cursor, document, medium);
    cursor.endEditBlock();
}

}  // namespace qthost
