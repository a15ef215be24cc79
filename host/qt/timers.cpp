#include "host/qt/timers.h"

#include <algorithm>

#include "host/qt/failure.h"

namespace qthost {

TimerSet::TimerSet(vb::Clock& clock, std::function<void()> afterTick)
    : clock_(clock), afterTick_(std::move(afterTick)) {}

TimerSet::~TimerSet() { stopAll(); }

void TimerSet::restart(vb::Timer& timer) {
    Countdown& countdown = timers_[&timer];
    if (!countdown.qt) {
        countdown.qt = std::make_unique<QTimer>();
        countdown.qt->setTimerType(Qt::PreciseTimer);
        countdown.qt->setSingleShot(true);
        QObject::connect(countdown.qt.get(), &QTimer::timeout, [this, &timer] { tick(timer); });
    }
    if (timer.Running())
        countFrom(countdown, timer, clock_.nowMs());
    else
        countdown.qt->stop();
}

// The next countdown starts before the handler runs, which may start it afresh; a tick
// taken on time starts it at its own due time, whatever the event loop's delay.
void TimerSet::tick(vb::Timer& timer) {
    Countdown& countdown = timers_.at(&timer);
    countFrom(countdown, timer, std::max(countdown.due, clock_.nowMs()));
    Guarded([&] { timer.RaiseTimer(); });
    afterTick_();
}

void TimerSet::countFrom(Countdown& countdown, const vb::Timer& timer, int64_t start) {
    countdown.due = vb::TimerDueAt(start, timer.Interval());
    countdown.qt->start(static_cast<int>(std::max<int64_t>(countdown.due - clock_.nowMs(), 0)));
}

// A control may go away while its own tick runs; Qt deletes the timer once the tick is over.
void TimerSet::forget(const vb::Control& control) {
    const auto found = timers_.find(&control);
    if (found == timers_.end()) return;
    found->second.qt->stop();
    found->second.qt.release()->deleteLater();
    timers_.erase(found);
}

void TimerSet::stopAll() {
    for (auto& [control, countdown] : timers_) countdown.qt->stop();
}

}  // namespace qthost
