// Top-level windows stay on the screen's free area whatever place the form works out.

#include <QMoveEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "host/host_fixture.h"

namespace {

// Where the form puts the window, in pixels from the free area's corners, and where it
// must show: a window larger than the area keeps its top left corner in it.
TEST_F(HostTest, TheWindowComesInsideTheScreensFreeArea) {
    const QRect free = window().screen()->availableGeometry();
    const int w = window().width(), h = window().height();
    const int right = std::max(free.left(), free.right() + 1 - w);
    const int bottom = std::max(free.top(), free.bottom() + 1 - h);
    struct Case {
        QPoint asked, shown;
    };
    const Case cases[] = {
        {{free.left() - 40, free.top() - 14}, {free.left(), free.top()}},
        {{free.right() + 60, free.bottom() + 60}, {right, bottom}},
        {{free.left() + 5, free.bottom()}, {std::min(free.left() + 5, right), bottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.x());
        form.setLeft(c.asked.x() * 15);
        form.setTop(c.asked.y() * 15);
        EXPECT_EQ(window().pos(), c.shown);
        EXPECT_EQ(QPoint(form.Left() / 15, form.Top() / 15), c.shown) << "the form follows";
    }
}

// A place the window system reports before the window shows (while the window manager
// frames it) is not the user's; a move of the user's is taken, and the window goes nowhere
// else on the way.
TEST_F(HostTest, APlaceReportedBeforeAWindowShowsIsNotTheUsers) {
    struct Moves : QObject {
        std::vector<QPoint> to;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Move) to.push_back(static_cast<QMoveEvent*>(e)->pos());
            return false;
        }
    } moves;
    vb::Form dialog("frmDialog");
    dialog.Show();
    QWidget& shown = *host.windowOf(dialog);
    shown.move(1, 1);
    EXPECT_EQ(dialog.Left(), 0);
    ASSERT_TRUE(RunEventsUntil([&] { return shown.windowHandle()->isExposed(); }));
    shown.installEventFilter(&moves);
    shown.move(100, 80);
    EXPECT_EQ(QPoint(dialog.Left(), dialog.Top()), QPoint(100 * 15, 80 * 15));
    EXPECT_EQ(moves.to, std::vector<QPoint>{QPoint(100, 80)});
    dialog.Unload();
}

}  // namespace
