#pragma once
// The forms model's timers as one-shot precise QTimers, each set for the system tick its
// countdown falls due at (vb::TimerDueAt) and set again as it ticks. A tick the thread was
// too busy to take is taken once, late, so a timer has at most one tick pending.

#include <QTimer>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/forms/controls.h"
#include "platform/types/clock.h"

namespace qthost {

class TimerSet {
public:
    // The countdowns run on @p clock; @p afterTick runs after every tick the game handled.
    TimerSet(vb::Clock& clock, std::function<void()> afterTick);
    ~TimerSet();
    TimerSet(const TimerSet&) = delete;
    TimerSet& operator=(const TimerSet&) = delete;

    // Starts the countdown of @p timer afresh when it runs, stops it when it does not.
    void restart(vb::Timer& timer);
    // @p control is going away: its timer, if it has one, stops for good.
    void forget(const vb::Control& control);
    // Stops every timer (the program is ending).
    void stopAll();

private:
    struct Countdown {
        std::unique_ptr<QTimer> qt;
        int64_t due = 0;
    };

    void tick(vb::Timer& timer);
    void countFrom(Countdown& countdown, const vb::Timer& timer, int64_t start);

    vb::Clock& clock_;
    std::function<void()> afterTick_;
    std::unordered_map<const vb::Control*, Countdown> timers_;
};

}  // namespace qthost
