#include "platform/types/clock.h"

#include <algorithm>
#include <stdexcept>

namespace vb {

namespace {
Clock* installed = nullptr;
}  // namespace

void SetClock(Clock* clock) { installed = clock; }

Clock& CurrentClock() {
    if (!installed) throw std::logic_error("no window host is installed");
    return *installed;
}

bool HasClock() { return installed != nullptr; }

namespace {

constexpr int64_t kMsPerSecond = 1000;

// The tick the clock stands in at @p ms, and the whole millisecond a tick falls on. The
// clocks of the hosts never read below zero.
int64_t TickAt(int64_t ms) { return ms * kSystemTicksPerSecond / kMsPerSecond; }

int64_t MsOfTick(int64_t tick) {
    return (tick * kMsPerSecond + kSystemTicksPerSecond - 1) / kSystemTicksPerSecond;
}

}  // namespace

int64_t TimerDueAt(int64_t startMs, uint32_t intervalMs) {
    const int64_t interval = std::max(intervalMs, kTimerMinimumMs);
    const int64_t ticks = (interval * kSystemTicksPerSecond + kMsPerSecond - 1) / kMsPerSecond;
    return MsOfTick(TickAt(startMs) + ticks);
}

}  // namespace vb

namespace win {

void Sleep(uint32_t ms) { vb::CurrentClock().sleep(ms); }

}  // namespace win
