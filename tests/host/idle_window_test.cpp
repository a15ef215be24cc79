// A window as the game changes it: hidden, it catches up with the model when it shows; shown,
// a new text in a status panel paints that panel again and not the whole bar, and the focus
// coming and going paints nothing.

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPaintEvent>
#include <map>
#include <memory>
#include <vector>

#include "host/host_fixture.h"
#include "platform/forms/bars.h"
#include "platform/gdi/gdi32.h"

namespace {

TEST_F(HostTest, AHiddenWindowShowsTheModelAsItStandsWhenShownAgain) {
    form.Hide();
    form.lblTip(3).setCaption("17");
    form.cmdUp(4).setVisible(false);
    form.picDice(2).setLeft(form.picDice(2).Left() + 150);
    form.Show();
    EXPECT_EQ(viewOf(form.lblTip(3)).shownText(), "17");
    EXPECT_TRUE(widgetOf(form.cmdUp(4)).isHidden());
    EXPECT_EQ(viewOf(form.picDice(2)).shownAt().x(), form.picDice(2).Left() / 15);
}

// Keeps the rectangle of every paint event a widget gets.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRect> painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
};

TEST_F(HostTest, ANewStatusTextRepaintsItsPanelOnly) {
    QWidget& bar = widgetOf(form.StatusBar1);
    QCoreApplication::processEvents();  // the paints the window's showing asked for
    PaintSpy spy(bar);
    form.StatusBar1.Panels(5).setText("00:00:07");
    ASSERT_TRUE(RunEventsUntil([&] { return !spy.painted.empty(); }));
    for (const QRect& r : spy.painted) {
        EXPECT_GT(r.left(), bar.width() / 2) << "the clock is right";
        EXPECT_LT(r.width(), bar.width() / 2);
    }
}

// A tick of the clock paints the clock's text and nothing else, also after the game drew on
// a picture box.
TEST_F(HostTest, AClockTickPaintsOnlyTheClock) {
    win::SetPixel(form.picScore.hDC(), 0, 0, 0x0000FF);
    host.eventDelivered();
    QCoreApplication::processEvents();
    QWidget& bar = widgetOf(form.StatusBar1);
    std::map<QWidget*, std::unique_ptr<PaintSpy>> spies;
    spies[&window()] = std::make_unique<PaintSpy>(window());
    for (QWidget* w : window().findChildren<QWidget*>()) spies[w] = std::make_unique<PaintSpy>(*w);
    form.tmrTimeElapsed_Timer();
    host.eventDelivered();
    ASSERT_TRUE(RunEventsUntil([&] { return !spies[&bar]->painted.empty(); }));
    QCoreApplication::processEvents();
    const std::vector<QRect> barPainted = spies[&bar]->painted;
    spies.erase(&bar);
    for (const auto& [widget, spy] : spies)
        EXPECT_TRUE(spy->painted.empty()) << widget->metaObject()->className();
    for (const QRect& r : barPainted) {
        EXPECT_GT(r.left(), bar.width() / 2) << "the clock is right";
        EXPECT_LE(r.height(), bar.height() - 4) << "within the panel's edges";
    }
}

// The window shows no focus: taking or losing it after the first paint paints nothing.
TEST_F(HostTest, TheWindowTakingOrLosingTheFocusPaintsNothingAgain) {
    QCoreApplication::processEvents();
    PaintSpy spy(window());
    for (const QEvent::Type change : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent e(change, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&window(), &e);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.painted.empty());
}

}  // namespace
