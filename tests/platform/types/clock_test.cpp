#include "platform/types/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/runtime/datetime.h"

namespace {

// A clock without any window host, as the areas below the forms see one.
class StopClock : public vb::Clock {
public:
    explicit StopClock(double seconds) : seconds_(seconds) { vb::SetClock(this); }
    ~StopClock() override { vb::SetClock(nullptr); }
    StopClock(const StopClock&) = delete;
    StopClock& operator=(const StopClock&) = delete;

    void sleep(uint32_t ms) override { slept += ms; }
    int64_t nowMs() override { return static_cast<int64_t>(seconds_ * 1000); }
    double secondsSinceMidnight() override { return seconds_; }

    uint32_t slept = 0;

private:
    double seconds_;
};

TEST(Clock, TheRuntimeReadsTheTimeAndSleepsThroughTheInstalledClock) {
    StopClock clock(18 * 3600);
    const vb::Date now = vb::Now();
    EXPECT_EQ(now - std::floor(now), 0.75);
    win::Sleep(250);
    win::Sleep(40);
    EXPECT_EQ(clock.slept, 290u);
}

TEST(Clock, AWindowHostIsTheClockWhileItIsInstalled) {
    vb::SetHost(nullptr);
    EXPECT_THROW(win::Sleep(1), std::logic_error);
    {
        headless::HeadlessHost host;
        EXPECT_EQ(&vb::CurrentClock(), static_cast<vb::Clock*>(&host));
    }
    EXPECT_FALSE(vb::HasClock());
    EXPECT_THROW(win::Sleep(1), std::logic_error);
}

// The system ticks every 15.625 ms, on the whole millisecond at or after each; a countdown
// starts at the tick the clock stands in and lasts whole ticks, 10 ms at the least.
struct DueCase {
    int64_t start;
    uint32_t interval;
    int64_t due;
};
const DueCase kDueCases[] = {
    {0, 0, 16},        {0, 1, 16},         {0, 10, 16},
    {0, 15, 16},       {0, 16, 32},        {15, 10, 16},
    {16, 10, 32},      {31, 5, 32},        {0, 50, 63},
    {0, 150, 157},     {157, 150, 313},    {0, 1000, 1000},
    {999, 1000, 1985}, {1000, 1000, 2000}, {86400000, 125, 86400125},
};

TEST(Clock, TimersFallDueOnTheSystemTicks) {
    for (const auto& c : kDueCases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.interval));
        EXPECT_EQ(vb::TimerDueAt(c.start, c.interval), c.due);
    }
}

}  // namespace
