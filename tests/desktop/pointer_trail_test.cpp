// The X server's account of the pointer, read ahead of the mouse events Qt hands on later, folded and
// with some made up: each event is judged as things stood when it happened.

#include "window/desktop/pointer_trail.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using desktop::PointerTrail;
using Action = PointerTrail::Action;

constexpr PointerTrail::Pointer kMouse = 2;
constexpr PointerTrail::Pointer kSecondPointer = 9;

// A press, release or move at (x, 5) as the server reports it to the window.
PointerTrail::ServerEvent event(Action action, std::uint32_t time, int x, bool buttonsUp = false,
                                PointerTrail::Pointer pointer = kMouse)
{
    return {pointer, action, time, {x, 5}, buttonsUp};
}

// A mouse event at (x, 5) as Qt hands it on, and how it should be judged.
struct Handed {
    Action action;
    std::uint32_t time;
    int x;
    bool onWindow;
    bool leftBefore = false;
};

struct TrailCase {
    const char* what;
    std::function<void(PointerTrail&)> server;  // everything the server said, read in one batch
    std::vector<Handed> handed;
};

void PrintTo(const TrailCase& c, std::ostream* os) { *os << c.what; }

class Trail : public testing::TestWithParam<TrailCase> {};

TEST_P(Trail, JudgesEachEventAsThingsStoodWhenItHappened)
{
    PointerTrail trail;
    GetParam().server(trail);
    for (const Handed& handed : GetParam().handed) {
        const PointerTrail::Judgement judged = trail.judge(handed.action, handed.time, {handed.x, 5});
        EXPECT_EQ(judged.onWindow, handed.onWindow) << "at time " << handed.time << ", x " << handed.x;
        EXPECT_EQ(judged.leftBefore, handed.leftBefore) << "at time " << handed.time << ", x " << handed.x;
    }
}

const TrailCase kTrailCases[] = {
    {"a release let go on the window counts there though the pointer left right after",
     [](PointerTrail& t) {
         t.reported(event(Action::Move, 10, 20));
         t.reported(event(Action::Release, 12, 20));
         t.left(kMouse, true);
         t.reported(event(Action::Move, 12, -5));
     },
     {{Action::Move, 10, 20, true}, {Action::Release, 12, 20, true}, {Action::Move, 12, -5, false, true}}},
    {"a release over another window counts there though the pointer came back before it was read",
     [](PointerTrail& t) {
         t.reported(event(Action::Move, 10, 20));
         t.left(kMouse, true);
         t.reported(event(Action::Move, 11, 12));
         t.reported(event(Action::Release, 12, 12));
         t.entered(kMouse);
         t.reported(event(Action::Move, 13, 100));
     },
     {{Action::Move, 10, 20, true}, {Action::Move, 11, 12, false, true}, {Action::Release, 12, 12, false},
      {Action::Move, 13, 100, true}}},
    // Qt folds a move into a later one, even past a release, then makes one up at the release's place
    // and time; here the real move back onto the window has that time too.
    {"a move made up for a release over another window has the release's place, not a later move's",
     [](PointerTrail& t) {
         t.left(kMouse, true);
         t.reported(event(Action::Move, 8, 20));
         t.reported(event(Action::Release, 12, 12));
         t.entered(kMouse);
         t.reported(event(Action::Move, 12, 100));
     },
     {{Action::Move, 8, 20, false, true}, {Action::Move, 12, 12, false}, {Action::Release, 12, 12, false},
      {Action::Move, 12, 100, true}}},
    {"a move made up for a release back on the window is on it, and the release tells of the leaving",
     [](PointerTrail& t) {
         t.reported(event(Action::Move, 8, 20));
         t.left(kMouse, true);
         t.entered(kMouse);
         t.reported(event(Action::Release, 12, 40));
     },
     {{Action::Move, 8, 20, true}, {Action::Move, 12, 40, true}, {Action::Release, 12, 40, true, true}}},
    {"a press elsewhere between two presses: the second, the double-click, tells of the leaving once",
     [](PointerTrail& t) {
         t.reported(event(Action::Press, 10, 20, true));
         t.reported(event(Action::Release, 10, 20));
         t.left(kMouse, true);
         t.entered(kMouse);
         t.reported(event(Action::Press, 70, 20, true));
         t.reported(event(Action::Release, 70, 20));
     },
     {{Action::Press, 10, 20, true}, {Action::Release, 10, 20, true}, {Action::Press, 70, 20, true, true},
      {Action::Release, 70, 20, true}}},
    {"a window manager's grab on a press is no leaving",
     [](PointerTrail& t) {
         t.reported(event(Action::Press, 10, 20, true));
         t.left(kMouse, false);
         t.entered(kMouse);
         t.reported(event(Action::Press, 20, 20, true));
     },
     {{Action::Press, 10, 20, true}, {Action::Press, 20, 20, true}}},
    {"a leaving before events never handed on still counts for the next one",
     [](PointerTrail& t) {
         t.reported(event(Action::Press, 10, 20, true));
         t.left(kMouse, true);
         t.entered(kMouse);
         t.reported(event(Action::Move, 20, 30, true));
         t.reported(event(Action::Move, 30, 40, true));
         t.reported(event(Action::Press, 40, 40, true));
     },
     {{Action::Press, 10, 20, true}, {Action::Press, 40, 40, true, true}}},
    {"an event the server never reported has the place of the one judged before",
     [](PointerTrail& t) {
         t.left(kMouse, true);
         t.reported(event(Action::Move, 10, 20));
         t.entered(kMouse);
     },
     {{Action::Move, 10, 20, false, true}, {Action::Move, 99, 20, false}}},
    {"the same event reported twice, by the pointer and by its device, is judged once",
     [](PointerTrail& t) {
         t.reported(event(Action::Release, 10, 20));
         t.left(kMouse, true);
         t.reported(event(Action::Release, 11, 12));
         t.reported(event(Action::Release, 11, 12));
         t.entered(kMouse);
         t.reported(event(Action::Move, 12, 30, true));
     },
     {{Action::Release, 11, 12, false, true}, {Action::Move, 12, 30, true}}},
    // Qt takes a core entering off its queue unseen when it reads the leaving before it.
    {"a press or a move with no button held shows the pointer on the window, its entering unseen or not",
     [](PointerTrail& t) {
         t.left(kMouse, true);
         t.reported(event(Action::Move, 10, 20, true));
         t.left(kMouse, true);
         t.reported(event(Action::Press, 20, 20, true));
     },
     {{Action::Move, 10, 20, true, true}, {Action::Press, 20, 20, true, true}}},
    // With another button held the window has every event, wherever the pointer is.
    {"a press with another button held is judged by the crossings",
     [](PointerTrail& t) {
         t.reported(event(Action::Press, 10, 20, true));
         t.left(kMouse, true);
         t.reported(event(Action::Press, 20, 12));
     },
     {{Action::Press, 20, 12, false, true}}},
    {"another pointer's comings and goings leave this one's judgement alone",
     [](PointerTrail& t) {
         t.left(kSecondPointer, true);
         t.reported(event(Action::Move, 10, 20));
         t.reported(event(Action::Move, 11, 30, false, kSecondPointer));
     },
     {{Action::Move, 10, 20, true}, {Action::Move, 11, 30, false, true}}},
    {"no number of events read in one batch changes the judgement of the first",
     [](PointerTrail& t) {
         t.left(kMouse, true);
         t.reported(event(Action::Release, 12, 12));
         for (std::uint32_t time = 13; time < 20000; ++time)
             t.reported(event(time % 2 == 0 ? Action::Press : Action::Release, time / 2, 12));
     },
     {{Action::Release, 12, 12, false, true}}},
};

INSTANTIATE_TEST_SUITE_P(X11, Trail, testing::ValuesIn(kTrailCases));

// Qt reads a batch, then hands it on within the same turn of its loop (a box opened meanwhile turns
// it once more): what was read before the turn that ended is let go of, its leaving still told.
TEST(Trail, LetsGoOfWhatQtHasHadAWholeTurnToHandOn)
{
    PointerTrail trail;
    trail.turnEnded();
    trail.reported(event(Action::Press, 10, 20, true));
    trail.left(kMouse, true);
    trail.reported(event(Action::Release, 11, -5));
    trail.left(kMouse, true);
    trail.reported(event(Action::Move, 12, -9));
    trail.turnEnded();
    EXPECT_FALSE(trail.judge(Action::Release, 11, {-5, 5}).onWindow) << "read in the turn just ended";
    trail.turnEnded();
    EXPECT_EQ(trail.kept(), 0U);
    trail.reported(event(Action::Press, 30, 20, true));
    const PointerTrail::Judgement judged = trail.judge(Action::Press, 30, {20, 5});
    EXPECT_TRUE(judged.onWindow);
    EXPECT_TRUE(judged.leftBefore);
}

} // namespace
