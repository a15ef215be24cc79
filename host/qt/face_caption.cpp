#include "host/qt/face_caption.h"

#include <QFontMetricsF>

namespace qthost {

namespace {

constexpr int kFacePadding = 4;
constexpr int kSmallestPx = 8;

// The first and the last word stay whole; what lies between keeps both its ends, so that a
// name keeps its first letters and its "'s".
QString Shortened(const QString& text, const QFontMetricsF& metrics, qreal room) {
    const qsizetype firstBlank = text.indexOf(' ');
    const qsizetype lastBlank = text.lastIndexOf(' ');
    const QString head = text.left(firstBlank + 1);
    const QString tail = text.mid(lastBlank);
    const qreal between = room - metrics.horizontalAdvance(head + tail);
    // Fewer than three words, or no room for more than the ends: the end gives way.
    if (firstBlank == lastBlank || between < metrics.horizontalAdvance(QChar(0x2026)))
        return metrics.elidedText(text, Qt::ElideRight, room);
    const QString middle = text.mid(firstBlank + 1, lastBlank - firstBlank - 1);
    return head + metrics.elidedText(middle, Qt::ElideMiddle, between) + tail;
}

}  // namespace

FaceCaption FitFaceCaption(const QString& caption, QFont font, int faceWidth,
                           const QPaintDevice* device) {
    const QString text = caption.simplified();
    const qreal room = faceWidth - 2 * kFacePadding;
    auto fits = [&] { return QFontMetricsF(font, device).horizontalAdvance(text) <= room; };
    while (!fits() && font.pixelSize() > kSmallestPx) font.setPixelSize(font.pixelSize() - 1);
    if (fits()) return {font, text};
    return {font, Shortened(text, QFontMetricsF(font, device), room)};
}

}  // namespace qthost
