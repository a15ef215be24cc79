// The headless host's timer rules, one scenario a row: the timers and their intervals
// ("/off": stored disabled), steps run inside given ticks, the test's own steps, and every
// tick with the clock it came at, then the clock at the end.

#include <gtest/gtest.h>

#include "platform/headless/scenario.h"

namespace {

// Timers are "name=interval", with "/off" meaning stored disabled. Hooks are "A#n: steps", run
// inside A's n-th tick. The expected result is each tick as "name@ms", then "|" and the final
// clock.
struct TimerCase {
    const char* what;
    const char* timers;
    const char* hooks;
    const char* steps;
    const char* want;
};

// The system ticks 64 times a second, on the whole millisecond at or after each 15.625 ms:
// intervals of 125 ms (8 ticks) and its multiples keep their length; others last whole ticks.
const TimerCase kTimerCases[] = {
    {"ticks once per interval", "A=125", "", "advance 440", "A@125 A@250 A@375 | 440"},
    {"an interval lasts whole system ticks", "A=100", "", "advance 350", "A@110 A@219 A@329 | 350"},
    {"an interval below 10 ms lasts one tick", "A=1", "", "advance 50", "A@16 A@32 A@47 | 50"},
    {"a tick due at the target is delivered", "A=125", "", "advance 125; advance 0", "A@125 | 125"},
    {"advancing in small steps changes nothing", "A=125", "",
     "advance 50; advance 50; advance 50; advance 110", "A@125 A@250 | 260"},
    {"interval 0 never ticks", "A=0", "", "advance 1000", "| 1000"},
    {"stored disabled never ticks", "A=125/off", "", "advance 1000", "| 1000"},
    {"enabling starts from the system tick it falls in", "A=125/off", "",
     "advance 30; enable A; advance 250", "A@141 A@266 | 280"},
    {"disabled timers do not tick", "A=125", "",
     "advance 190; disable A; advance 500; enable A; advance 190", "A@125 A@813 | 880"},
    {"enabling an enabled timer keeps its countdown", "A=125", "",
     "advance 60; enable A; advance 70", "A@125 | 130"},
    {"a new interval starts from now", "A=125", "", "advance 63; interval A 250; advance 300",
     "A@313 | 363"},
    {"the same interval keeps the countdown", "A=125", "", "advance 60; interval A 125; advance 70",
     "A@125 | 130"},
    {"interval 0 stops it", "A=125", "", "advance 50; interval A 0; advance 500", "| 550"},
    {"timers tick in time order", "A=375 B=250", "", "advance 800",
     "B@250 A@375 B@500 A@750 B@750 | 800"},
    {"ties go in the order the timers were made", "A=125 B=125", "",
     "disable A; enable A; advance 125", "A@125 B@125 | 125"},
    {"ties ignore the order of enabling", "A=125/off B=125/off C=125/off", "",
     "enable C; enable B; enable A; advance 125", "A@125 B@125 C@125 | 125"},
    {"a sleep delivers nothing", "A=125", "", "sleep 440", "| 440"},
    {"after a sleep one late tick at the next chance", "A=125", "",
     "sleep 440; doEvents; advance 150", "A@440 A@563 | 590"},
    {"after a sleep advance delivers the late tick first", "A=125", "", "sleep 300; advance 30",
     "A@300 | 330"},
    {"doEvents delivers only what is due", "A=125", "", "advance 124; doEvents; sleep 1; doEvents",
     "A@125 | 125"},
    {"every late timer ticks once, in due order", "A=125 B=62", "", "sleep 500; doEvents",
     "B@500 A@500 | 500"},
    {"a handler sleeping within its interval", "A=125", "A#1: sleep 30", "advance 375",
     "A@125 A@250 A@375 | 375"},
    {"a handler sleeping past its next tick", "A=125", "A#1: sleep 300", "advance 750",
     "A@125 A@425 A@547 A@672 | 750"},
    {"a late tick due after the target waits", "A=125 B=188", "A#1: sleep 250", "advance 150",
     "A@125 | 375"},
    {"a handler sleeping past the target still gets its due ticks", "A=125 B=188", "A#1: sleep 250",
     "advance 150; doEvents", "A@125 B@375 A@375 | 375"},
    {"a handler that disables its timer", "A=125", "A#2: disable A", "advance 1000",
     "A@125 A@250 | 1000"},
    {"re-enabled in its own handler restarts from now", "A=125",
     "A#1: sleep 30, disable A, enable A", "advance 500", "A@125 A@266 A@391 | 500"},
    {"a handler that enables another timer", "A=125 B=62/off", "A#1: enable B", "advance 260",
     "A@125 B@188 A@250 B@250 | 260"},
    {"a handler that changes its own interval", "A=1", "A#1: interval A 2000; A#2: interval A 150",
     "advance 2400", "A@16 A@2016 A@2172 A@2329 | 2400"},
    {"unloading the form stops its timers", "A=125", "", "advance 190; unload; advance 500",
     "A@125 | 690"},
    {"loading again starts them afresh", "A=125", "", "unload; advance 50; load; advance 190",
     "A@172 | 240"},
    {"ticks go on inside a modal window", "A=125 B=1000/off", "B#1: modal 250",
     "enable B; advance 1100",
     "A@125 A@250 A@375 A@500 A@625 A@750 A@875 A@1000 B@1000 A@1125 A@1250 | 1250"},
    {"a modal window shown from a tick", "A=125", "A#1: modal 250", "advance 500",
     "A@125 A@250 A@375 A@500 | 500"},
    {"a message box moves no clock", "A=125", "A#1: msgbox", "advance 190; msgbox; advance 0",
     "A@125 | 190"},
};

// Each row builds a fresh Scenario, so no clock or timer state carries between rows. For example,
// interval 100 is 6.4 system ticks rounded up to 7; 7 × 15.625 = 109.375, delivered at 110.
TEST(HeadlessTimers, FollowTheRules) {
    for (const auto& c : kTimerCases) {
        SCOPED_TRACE(c.what);
        headlesstest::Scenario s(c.timers, c.hooks);
        s.run(c.steps);
        EXPECT_EQ(s.result(), c.want);
    }
}

TEST(HeadlessTimers, DestroyedTimersAreForgotten) {
    headless::HeadlessHost host;
    headlesstest::Rig rig;
    // Held through a unique_ptr so the timer can be destroyed while the form stays loaded.
    auto extra = std::make_unique<vb::Timer>(rig, "tmrExtra");
    int ticks = 0;
    extra->Tick = [&] { ++ticks; };
    // 10 ms lasts one system tick, so the first tick falls at 16 ms.
    extra->setInterval(10);
    rig.Load();
    host.advance(16);
    // Destroyed after exactly one tick. The further 100 ms must neither tick it again nor reach
    // the destroyed object.
    extra.reset();
    host.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(HeadlessClock, TimeOfDayMovesWithTheClock) {
    headless::HeadlessHost host;
    EXPECT_EQ(host.nowMs(), 0);
    host.advance(500);
    // The time of day is set directly; sleep and advance both move it.
    host.setTimeOfDay(86399.0);
    EXPECT_DOUBLE_EQ(host.secondsSinceMidnight(), 86399.0);
    host.sleep(250);
    EXPECT_DOUBLE_EQ(host.secondsSinceMidnight(), 86399.25);
    host.advance(1000);
    // 86399.25 plus 1 s passes midnight and wraps to 0.25, while nowMs keeps counting: 500 + 250 +
    // 1000 = 1750.
    EXPECT_DOUBLE_EQ(host.secondsSinceMidnight(), 0.25);
    EXPECT_EQ(host.nowMs(), 1750);
}

// Tasks for later fall due on the system ticks as timers do and run in time order among the
// ticks (after a tick due at the same time), not while the thread sleeps; a task may leave
// another for later.
TEST(HeadlessClock, TasksForLaterRunWithTheTicks) {
    headless::HeadlessHost host;
    headlesstest::Rig rig;
    vb::Timer timer(rig, "tmrA");
    std::string ran;
    const auto note = [&](const std::string& what) {
        ran += what + "@" + std::to_string(host.nowMs()) + " ";
    };
    timer.Tick = [&] { note("A"); };
    timer.setInterval(125);
    rig.Load();
    host.runLater(375, [&] { note("late"); });
    host.runLater(125, [&] {
        note("soon");
        host.runLater(62, [&] { note("after"); });
    });
    // The sleep passes A's due tick and "soon"'s due time without running either.
    host.sleep(150);
    EXPECT_EQ(ran, "");
    host.advance(230);
    // The late tick comes first at 150, then "soon", due at 125. "after" counts 62 ms (4 system
    // ticks) from the tick 150 falls in, which began at 140.625, so it is due at 203.125 and runs
    // at 204. A restarts the same way: 140.625 + 125 = 265.625, so it ticks at 266.
    EXPECT_EQ(ran, "A@150 soon@150 after@204 A@266 late@375 ");
}

TEST(HeadlessClock, SleepAndDoEventsGoThroughTheRuntime) {
    headless::HeadlessHost host;
    // Sleep and DoEvents called through the runtime move the host's clock, to 60 here.
    win::Sleep(60);
    vb::DoEvents();
    EXPECT_EQ(host.nowMs(), 60);
}

}  // namespace
