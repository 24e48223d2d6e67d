#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

namespace desktop {

// What the display server said of the pointer, event by event and in its order: where the pointer
// went in and out of the window, and each press, release and move it reported. A toolkit reads the
// server's events in batches and hands them on later, folding some moves into the next and making up
// others, so a mouse event is judged by the server's event it stands for, found by its action, time
// and place, never by the state of the moment.
class PointerTrail {
public:
    enum class Action { Press, Release, Move };

    // Which pointer the server names: a display may have several, and one's comings and goings say
    // nothing of another's.
    using Pointer = std::uint16_t;

    // In the window's own device pixels.
    struct Place {
        int x = 0;
        int y = 0;
        bool operator==(const Place&) const = default;
    };

    struct ServerEvent {
        Pointer pointer = 0;
        Action action = Action::Move;
        std::uint32_t time = 0;
        Place place;
        // No button was held before it, so nothing had grabbed the pointer: it lay on the window the
        // event was reported to, whatever crossing went unseen.
        bool buttonsUp = false;
    };

    struct Judgement {
        // The pointer lay on the window's own client area, not on its frame nor under another window.
        bool onWindow = true;
        // Since the mouse event judged before, the pointer went off the window by moving.
        bool leftBefore = false;
    };

    // From the display server, in its order.
    void entered(Pointer pointer);
    // `byMoving`: the pointer itself went elsewhere, not just taken for a while by another's grab.
    void left(Pointer pointer, bool byMoving);
    void reported(const ServerEvent& event);
    // The toolkit starts another turn of its event loop: what it read before the turn that ended has
    // been handed on, or dropped, by now.
    void turnEnded();

    // The judgement of the toolkit's mouse event with this action, server time and place. A move the
    // toolkit made up for the press or release it precedes has that event's place; any other event the
    // server never reported has the place of the one judged before.
    Judgement judge(Action action, std::uint32_t time, Place place);

    // How many of the server's events are kept, waiting to be judged.
    std::size_t kept() const { return reported_.size(); }

private:
    struct PointerState {
        bool onWindow = true;
        bool leftSinceReported = false;
    };
    struct Reported {
        Action action;
        std::uint32_t time;
        Place place;
        Judgement judgement;
    };

    void forget(std::size_t count);

    std::deque<Reported> reported_;  // after the last judged event, in the server's order
    std::size_t readBeforeTurn_ = 0;  // how many of them were read before the turn under way
    std::map<Pointer, PointerState> pointers_;
    bool lastOnWindow_ = true;
    bool leftUntold_ = false;  // a leaving among events let go of, still to be told
};

} // namespace desktop
