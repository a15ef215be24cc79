// What the Qt host does beside showing controls: timers, modal windows, message boxes, the
// close box and typed characters.

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "host/host_fixture.h"
#include "platform/forms/msgbox.h"
#include "shell/Module1.h"

namespace {

constexpr auto kSizing = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// A window with a timer that counts its ticks and, when told to, hides the window at a
// given tick.
class Stopwatch : public vb::Form {
public:
    Stopwatch() : vb::Form("frmStopwatch") {}
    vb::Timer tmrTick{*this, "tmrTick"};
    int ticks = 0;
    int hideAtTick = 0;
    int64_t fifthTickAt = 0;

protected:
    void InitializeComponent() override {
        designGeometry(1500, 1500, 3000, 2000);
        tmrTick.setInterval(5);
        tmrTick.Tick = [this] {
            if (++ticks == 5) fifthTickAt = vb::CurrentClock().nowMs();
            if (ticks == hideAtTick) Hide();
        };
    }
};

class HostServices : public ::testing::Test {
protected:
    qthost::QtHost host;
};

// A loaded form has no window until it first shows; its timers tick all the same.
TEST_F(HostServices, ATimerTicksWhileItsWindowIsLoaded) {
    Stopwatch watch;
    watch.Load();
    watch.setCaption("Stopwatch");
    EXPECT_TRUE(RunEventsUntil([&] { return watch.ticks >= 3; }));
    EXPECT_EQ(host.windowOf(watch), nullptr);
    watch.Show();
    ASSERT_NE(host.windowOf(watch), nullptr);
    EXPECT_EQ(host.windowOf(watch)->windowTitle(), "Stopwatch");
    watch.Unload();
}

// Its 5 ms last one system tick of 15.625 ms: five ticks come no sooner than 62.5 ms after
// the tick the countdown started in.
TEST_F(HostServices, TimersTickOnTheSystemTicks) {
    Stopwatch watch;
    const int64_t start = host.nowMs();
    watch.Load();
    ASSERT_TRUE(RunEventsUntil([&] { return watch.ticks >= 5; }));
    EXPECT_GE(watch.fifthTickAt - start, 62);
    watch.Unload();
}

TEST_F(HostServices, AModalShowReturnsWhenTheWindowHidesAndTimersTickMeanwhile) {
    Stopwatch watch;
    watch.hideAtTick = 3;
    watch.Show(vb::vbModal);
    EXPECT_EQ(watch.ticks, 3);
    EXPECT_FALSE(watch.Visible());
    EXPECT_TRUE(watch.Loaded());
    qthost::FormWindow* shown = host.windowOf(watch);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->windowModality(), Qt::NonModal);
    watch.Unload();
}

// Clicks @p button of the message box as soon as the event loop runs, noting what it showed.
struct Answering {
    explicit Answering(QMessageBox::StandardButton b) : button(b) {}
    QMessageBox::StandardButton button;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowFlags frame;
    int width = 0;
    void arm() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            frame = box->windowFlags();
            width = box->width();
            box->button(button)->click();
        });
    }
};

// A box is a fixed dialog, as wide as its title and the icon and three boxes a title bar may
// hold beside it need.
TEST_F(HostServices, AMessageBoxAnswersWithTheButtonClicked) {
    struct Case {
        int16_t style;
        QMessageBox::StandardButton click;
        int16_t answer;
        QMessageBox::Icon icon;
        const char* title;
    };
    const Case cases[] = {
        {vb::vbOKOnly + vb::vbCritical, QMessageBox::Ok, vb::vbOK, QMessageBox::Critical,
         "Tolvarin Running"},
        {vb::vbOKCancel + vb::vbQuestion, QMessageBox::Cancel, vb::vbCancel, QMessageBox::Question,
         "Confirm"},
        {vb::vbYesNoCancel + vb::vbInformation, QMessageBox::Yes, vb::vbYes,
         QMessageBox::Information, "Tolvarin"},
        {vb::vbYesNo + vb::vbExclamation, QMessageBox::No, vb::vbNo, QMessageBox::Warning,
         "Delete Scores?"},
    };
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Answering answering{c.click};
        answering.arm();
        EXPECT_EQ(vb::MsgBox("Exit Tolvarin?", c.style, c.title), c.answer);
        EXPECT_EQ(answering.text, "Exit Tolvarin?");
        EXPECT_EQ(answering.title, c.title);
        EXPECT_EQ(answering.icon, c.icon);
        EXPECT_EQ(answering.frame & (Qt::Dialog | kSizing), Qt::Dialog);
        EXPECT_GE(answering.width, metrics.horizontalAdvance(c.title) + 4 * metrics.height());
    }
}

TEST_F(HostTest, TheCloseBoxAsksAndCancelKeepsTheWindowOpen) {
    Module1::ConfirmExit = true;
    Answering cancel{QMessageBox::Cancel};
    cancel.arm();
    window().close();
    EXPECT_EQ(cancel.text, "Exit Tolvarin?");
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(window().isVisible());

    Module1::ConfirmExit = false;
    window().close();
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(window().isVisible());
}

// Space minimises the main window; the user restoring it is the model's change too. Its
// frame can minimise it as well, and maximise it not.
TEST_F(HostTest, TypedCharactersReachTheFormAndTheUsersStateChangesTheModel) {
    EXPECT_EQ(window().windowFlags() & (Qt::Dialog | kSizing),
              Qt::Window | Qt::WindowMinimizeButtonHint);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&window(), &space);
    EXPECT_EQ(form.WindowState(), vb::vbMinimized);
    EXPECT_TRUE(window().isMinimized());
    window().setWindowState(Qt::WindowNoState);
    EXPECT_EQ(form.WindowState(), vb::vbNormal);
}

}  // namespace
