#pragma once
/// @file
/// The clock the runtime reads and the thread's sleeping. The window host provides them
/// (see forms/host.h), so that tests run on a virtual clock; every area below the forms
/// reads time through here.

#include <cstdint>
#include <functional>

namespace vb {

class Clock {
public:
    virtual ~Clock() = default;

    /// Blocks the thread for @p ms: what changed is shown first; no timer tick and no
    /// input is delivered meanwhile.
    virtual void sleep(uint32_t ms) = 0;
    /// Milliseconds on the host's monotonic clock.
    virtual int64_t nowMs() = 0;
    /// Seconds since local midnight, with fractions (the runtime's Timer function).
    virtual double secondsSinceMidnight() = 0;
    /// Runs @p task once, on the user-interface thread, when a one-shot timer of @p ms that
    /// belongs to no window and starts now falls due (see TimerDueAt; not during a sleep).
    /// Each call adds a task of its own. A clock without timers of its own runs nothing.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the hosts keep the task they get.
    virtual void runLater(uint32_t ms, std::function<void()> task) {
        static_cast<void>(ms);
        static_cast<void>(task);
    }
};

/// The system's timer ticks, which the timers of every host follow as the forms' timers
/// always did: the tick count advances 64 times a second, every 15.625 ms counted from the
/// clock's zero (on the first whole millisecond at or after each). A timer's countdown
/// starts at the tick the clock stands in and lasts its interval, kTimerMinimumMs at the
/// least, rounded up to whole ticks: a 1 ms timer ticks every 15.625 ms, one of 150 ms every
/// 156.25 ms, one of 1000 ms every second. Sleeps are exact.
inline constexpr int64_t kSystemTicksPerSecond = 64;
inline constexpr uint32_t kTimerMinimumMs = 10;
/// When a timer of @p intervalMs whose countdown starts at @p startMs falls due, in
/// milliseconds on the same clock: always later than @p startMs.
int64_t TimerDueAt(int64_t startMs, uint32_t intervalMs);

/// Installs the clock time is read from; nullptr removes it. vb::SetHost installs its host.
void SetClock(Clock* clock);
/// The installed clock. Raises std::logic_error when none is installed.
Clock& CurrentClock();
/// Whether a clock is installed.
bool HasClock();

}  // namespace vb

namespace win {
/// Blocks the user-interface thread for @p ms milliseconds (see Clock::sleep).
void Sleep(uint32_t ms);
}  // namespace win
