/*
 * Records the display server's pointer events, each stamped with where the pointer lay when it was
 * reported, so that the toolkit's later mouse events can look up their judgement by action, time
 * and place. Crossings update a state kept per pointer, which each reported event copies. Judging
 * an event drops it and every record before it, and folds any leaving among them into the answer.
 * The end of a loop turn drops the records that had already been kept a whole turn without being
 * judged.
 */
#include "window/desktop/pointer_trail.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace desktop {

void PointerTrail::entered(Pointer pointer)
{
    // operator[] creates a pointer not seen before with its default state.
    pointers_[pointer].onWindow = true;
}

void PointerTrail::left(Pointer pointer, bool byMoving)
{
    PointerState& state = pointers_[pointer];
    state.onWindow = false;
    // A leaving by grab sets nothing; a leaving by moving stays set until the next reported event
    // takes it.
    state.leftSinceReported = state.leftSinceReported || byMoving;
}

void PointerTrail::reported(const ServerEvent& event)
{
    PointerState& state = pointers_[event.pointer];
    // With no button held no grab can hide a crossing, so the event itself shows the pointer on
    // the window.
    if (event.buttonsUp)
        state.onWindow = true;
    // The exchange clears the leaving, so it is told with exactly one reported event.
    reported_.push_back({event.action, event.time, event.place,
                         {state.onWindow, std::exchange(state.leftSinceReported, false)}});
}

void PointerTrail::turnEnded()
{
    // Say 3 records were kept when the last turn ended, and 2 more came in this one: the 3 go and
    // readBeforeTurn_ becomes 2.
    forget(readBeforeTurn_);
    readBeforeTurn_ = reported_.size();
}

PointerTrail::Judgement PointerTrail::judge(Action action, std::uint32_t time, Place place)
{
    const auto found = std::find_if(reported_.begin(), reported_.end(), [&](const Reported& r) {
        // An asked Move also matches a press or release, because the toolkit's made-up move
        // carries that event's place.
        return r.time == time && r.place == place && (r.action == action || action == Action::Move);
    });
    if (found == reported_.end())
        return {lastOnWindow_, false};
    // Made up for the press or release it comes before, which is still to be judged itself.
    if (found->action != action)
        return {found->judgement.onWindow, false};

    lastOnWindow_ = found->judgement.onWindow;
    // What lies before it was never handed on: only a leaving among it still matters.
    forget(static_cast<std::size_t>(std::distance(reported_.begin(), found)) + 1);
    return {lastOnWindow_, std::exchange(leftUntold_, false)};
}

void PointerTrail::forget(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // Each dropped record's leaving is kept until a judgement tells it.
        leftUntold_ = leftUntold_ || reported_.front().judgement.leftBefore;
        reported_.pop_front();
    }
    // The count is clamped, so it covers only records still kept.
    readBeforeTurn_ -= std::min(readBeforeTurn_, count);
}

} // namespace desktop
