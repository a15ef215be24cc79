/*
 * Keeps one due time per running timer, keyed by its window handle: restart arms or disarms a
 * timer, next finds the earliest tick up to a limit, and delivered counts the next countdown from
 * the moment a tick went out.
 */
#include "platform/headless/timer_queue.h"

#include "platform/types/clock.h"

namespace headless {

void TimerQueue::restart(vb::Timer& timer, int64_t now) {
    if (timer.Running())
        pending_[timer.hWnd()] = {&timer, vb::TimerDueAt(now, timer.Interval())};
    else
        pending_.erase(timer.hWnd());
}

void TimerQueue::forget(intptr_t hWnd) { pending_.erase(hWnd); }

vb::Timer* TimerQueue::next(int64_t limit, int64_t& due) const {
    const Pending* first = nullptr;
    // The strict < keeps the first of equal due times, which is the lowest handle.
    for (const auto& [handle, p] : pending_)
        if (p.due <= limit && (!first || p.due < first->due)) first = &p;
    if (!first) return nullptr;
    due = first->due;
    return first->timer;
}

void TimerQueue::delivered(vb::Timer& timer, int64_t at) {
    auto it = pending_.find(timer.hWnd());
    // A timer no longer pending is not put back.
    if (it != pending_.end()) it->second.due = vb::TimerDueAt(at, timer.Interval());
}

}  // namespace headless
