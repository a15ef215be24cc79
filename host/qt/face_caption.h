#pragma once
// The one line of caption a graphical button shows over a picture that is its whole face:
// runs of blanks as one, the font made smaller as far as needed, and where even the smallest
// font is too wide, the words between the first and the last give way in their middle to an
// ellipsis ("Show Maxim…nus's Board"), so that the caption is never cut at the face's edges.

#include <QFont>
#include <QPaintDevice>
#include <QString>

namespace qthost {

struct FaceCaption {
    QFont font;
    QString text;
};

// @p caption fitted in @p font to a face @p faceWidth pixels wide on @p device.
FaceCaption FitFaceCaption(const QString& caption, QFont font, int faceWidth,
                           const QPaintDevice* device);

}  // namespace qthost
