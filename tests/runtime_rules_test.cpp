// The runtime's input rules, as a table: what the learner does, and which procedures run.

#include "tests/support/rules_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using P = RulesForm;

// Each case has a description that names it in test output, an action applied to a fresh
// RulesForm, and the exact list of procedures expected to run, in order; an empty list means
// nothing at all may run.
struct InputCase {
    const char* what;
    std::function<void(RulesForm&)> act;
    Log expected;
};

// GoogleTest finds this PrintTo for the parameter type and prints it, so a failing case is named
// by its description rather than dumped as raw bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.what; }

class InputRules : public testing::TestWithParam<InputCase> {};

// Comparing the whole log means an extra procedure, a missing one or a change of order all fail
// the case.
TEST_P(InputRules, RaiseExactlyTheseEvents)
{
    // A new form for every case, so that no focus, drag or pending double-click carries over from
    // an earlier row.
    RulesForm rules;
    GetParam().act(rules);
    EXPECT_EQ(rules.log, GetParam().expected);
    // The host draws an outline exactly while a drag lasts, however the drag ended.
    EXPECT_EQ(rules.host.dragOutline().has_value(), rules.form.drag().has_value());
}

const InputCase kInputCases[] = {
    {"a click raises Click", [](P& r) { r.clickAt(P::at("Front")); }, {"Front.Click"}},
    {"a windowed control lies in front of a windowless one", [](P& r) { r.clickAt(P::at("BoxOverFront")); }, {"Box.Click"}},
    {"an earlier row lies in front of a later one", [](P& r) { r.clickAt({200 + 150, 150}); }, {"Front.Click"}},
    {"what shows behind is hit where nothing covers it", [](P& r) { r.clickAt(P::at("Back")); }, {"Back.Click"}},
    {"a hidden control is passed over", [](P& r) { r.clickAt(P::at("Hidden")); }, {"Behind.Click"}},
    {"a disabled control swallows the click", [](P& r) { r.clickAt(P::at("Disabled")); }, {}},
    {"a click on the bare window runs nothing", [](P& r) { r.clickAt(P::at("Nothing")); }, {}},
    {"a label takes clicks", [](P& r) { r.clickAt(P::at("Caption")); }, {"Caption.Click"}},
    {"press and release on different controls is no click",
     [](P& r) { r.form.pointerPress(P::at("Front")); r.form.pointerRelease(P::at("Back")); }, {}},
    {"an AutoSize label takes clicks wherever the host measured its caption",
     [](P& r) { static_cast<rt::Label&>(r["Caption"]).fitCaption({900, 300}); r.clickAt({3750, 1950}); }, {"Caption.Click"}},
    {"a double-click raises Click then DblClick", [](P& r) { r.doubleClickAt(P::at("Front")); }, {"Front.Click", "Front.DblClick"}},
    {"a double-click whose presses fell on two controls is a click on each",
     [](P& r) {
         // The click's press lands on Front but the double-click's press lands on Back, so neither
         // control sees both presses: each gets one Click and neither gets DblClick.
         r.clickAt(P::at("Front"));
         r.form.pointerDoubleClick(P::at("Back"));
         r.form.pointerRelease(P::at("Back"));
     },
     {"Front.Click", "Back.Click"}},
    {"a message box between the two presses leaves the second a plain press",
     [](P& r) {
         // Front's Click procedure opens a box; "box" logged twice with no DblClick shows that the
         // second press after the box ran Click again.
         r.form.on(r["Front"], rt::Event::Click, [&r] { r.log.push_back("box"); r.form.MsgBox("hola"); });
         r.doubleClickAt(P::at("Front"));
     },
     {"box", "box"}},
    {"the pointer leaving the window between the two presses leaves the second a plain press",
     [](P& r) {
         // A click, then pointerLeft, then the double-click's second press and release: both
         // presses are on Front, yet the leaving between them breaks the pair into two Clicks.
         r.clickAt(P::at("Front"));
         r.form.pointerLeft();
         r.form.pointerDoubleClick(P::at("Front"));
         r.form.pointerRelease(P::at("Front"));
     },
     {"Front.Click", "Front.Click"}},
    {"a disabled control swallows the double-click", [](P& r) { r.doubleClickAt(P::at("Disabled")); }, {}},
    {"a hidden control gets no double-click", [](P& r) { r.doubleClickAt(P::at("Hidden")); }, {"Behind.Click", "Behind.DblClick"}},
    {"a press on a draggable control starts a drag, not a click",
     [](P& r) { r.clickAt(P::at("Dragger")); }, {"Dragger.DragOver", "Dragger.DragDrop"}},
    {"a drag raises DragOver on entering its target, then DragDrop",
     [](P& r) { r.drag(P::at("Dragger"), P::at("Target")); }, {"Dragger.DragOver", "Target.DragOver", "Target.DragDrop"}},
    {"every move over a control raises DragOver",
     [](P& r) {
         // Two moves over Target log DragOver twice, not just on entering, and the release over
         // the bare window adds no DragDrop.
         r.form.pointerPress(P::at("Dragger"));
         r.form.pointerMove(P::at("Target"));
         r.form.pointerMove({P::at("Target").x + 15, P::at("Target").y});
         r.form.pointerRelease(P::at("Nothing"));
     },
     {"Dragger.DragOver", "Target.DragOver", "Target.DragOver"}},
    {"a control dropped on itself gets its own DragDrop",
     [](P& r) { r.drag(P::at("Dragger"), P::at("Dragger")); }, {"Dragger.DragOver", "Dragger.DragOver", "Dragger.DragDrop"}},
    {"a drop on the bare window runs nothing", [](P& r) { r.drag(P::at("Dragger"), P::at("Nothing")); }, {"Dragger.DragOver"}},
    {"a disabled target gets neither DragOver nor DragDrop",
     [](P& r) { r.drag(P::at("Dragger"), P::at("Disabled")); }, {"Dragger.DragOver"}},
    {"a hidden target is passed over for what lies behind",
     [](P& r) { r.drag(P::at("Dragger"), P::at("Hidden")); }, {"Dragger.DragOver", "Behind.DragOver", "Behind.DragDrop"}},
    {"no drag starts from a disabled control", [](P& r) { r.drag(P::at("Stuck"), P::at("Target")); }, {}},
    {"no drag starts from a control without automatic drag", [](P& r) { r.drag(P::at("Front"), P::at("Target")); }, {}},
    {"no drag starts from a hidden control",
     [](P& r) { r["Dragger"].setVisible(false); r.drag(P::at("Dragger"), P::at("Target")); }, {}},
    {"a drag goes on when its source is hidden meanwhile",
     [](P& r) {
         // Hiding the source after the drag has started neither cancels it nor stops DragOver and
         // DragDrop on the target.
         r.form.pointerPress(P::at("Dragger"));
         r["Dragger"].setVisible(false);
         r.form.pointerMove(P::at("Target"));
         r.form.pointerRelease(P::at("Target"));
     },
     {"Dragger.DragOver", "Target.DragOver", "Target.DragDrop"}},
    {"a target enabled during the drag takes the drop",
     [](P& r) {
         // The target is enabled only after the press and never moved over, so it logs DragDrop
         // with no DragOver of its own.
         r.form.pointerPress(P::at("Dragger"));
         r["Disabled"].setEnabled(true);
         r.form.pointerRelease(P::at("Disabled"));
     },
     {"Dragger.DragOver", "Disabled.DragDrop"}},
    {"a new press ends the drag without a drop",
     [](P& r) {
         // The click on Front ends the drag and raises Front.Click; the stray release over Target
         // that follows then drops nothing.
         r.form.pointerPress(P::at("Dragger"));
         r.form.pointerMove(P::at("Target"));
         r.clickAt(P::at("Front"));
         r.form.pointerRelease(P::at("Target"));
     },
     {"Dragger.DragOver", "Target.DragOver", "Front.Click"}},
    {"away from the window a drag raises neither DragOver nor DragDrop",
     [](P& r) {
         // With Over::Elsewhere neither the move nor the release reaches Target, so only the
         // DragOver from starting the drag is logged.
         r.form.pointerPress(P::at("Dragger"));
         r.form.pointerMove(P::at("Target"), rt::Over::Elsewhere);
         r.form.pointerRelease(P::at("Target"), rt::Over::Elsewhere);
     },
     {"Dragger.DragOver"}},
    {"a press away from the window reaches nothing: no drag, no click, and no double-click with the next",
     [](P& r) {
         // The press away from the window starts no drag, so the release over Target logs nothing;
         // the expected two Clicks come from the plain click and from the last press pair.
         r.form.pointerPress(P::at("Dragger"), rt::Over::Elsewhere);
         r.form.pointerRelease(P::at("Target"));
         r.clickAt(P::at("Front"));
         // This press away from the window reaches nothing, so its release logs nothing and it
         // cannot pair with the next press.
         r.form.pointerDoubleClick(P::at("Front"), rt::Over::Elsewhere);
         r.form.pointerRelease(P::at("Front"));
         // Following a press that reached nothing, this double-click is taken as a plain press and
         // gives Click, not DblClick.
         r.form.pointerDoubleClick(P::at("Front"));
         r.form.pointerRelease(P::at("Front"));
     },
     {"Front.Click", "Front.Click"}},
    {"a press released away from the window is no click",
     [](P& r) { r.form.pointerPress(P::at("Front")); r.form.pointerRelease(P::at("Front"), rt::Over::Elsewhere); }, {}},
    {"a lost release ends the drag: the release that comes later drops nothing",
     [](P& r) {
         // Once the release is lost the drag is over: the move over Back raises no DragOver and
         // the release over Target drops nothing.
         r.form.pointerPress(P::at("Dragger"));
         r.form.pointerMove(P::at("Target"));
         r.form.pointerLost();
         r.form.pointerMove(P::at("Back"));
         r.form.pointerRelease(P::at("Target"));
     },
     {"Dragger.DragOver", "Target.DragOver"}},
    {"a lost release leaves the press without a click",
     [](P& r) { r.form.pointerPress(P::at("Front")); r.form.pointerLost(); r.form.pointerRelease(P::at("Front")); }, {}},
    {"a message box ends the drag without a drop",
     [](P& r) {
         // Target's DragOver procedure opens a box; the box ends the drag, so the log stops at
         // "box" with no DragDrop.
         r.form.on(r["Target"], rt::Event::DragOver, [&r] { r.log.push_back("box"); r.form.MsgBox("hola"); });
         r.drag(P::at("Dragger"), P::at("Target"));
     },
     {"Dragger.DragOver", "box"}},
    {"the window takes no mouse input while a box is open",
     [](P& r) {
         // While the scripted box is open, a click, a drag and Escape are all tried; none of them
         // logs anything, not even Quit.Click for Escape.
         r.host.answerNext({.whileOpen = [&r](const ScriptedHost::Box&) {
             r.clickAt(P::at("Back"));
             r.drag(P::at("Dragger"), P::at("Target"));
             r.form.keyPress(rt::Key::Escape);
         }});
         // "closed" is logged only after MsgBox returns, so it being the only entry shows nothing
         // ran while the box was open.
         r.form.on(r["Front"], rt::Event::Click, [&r] { r.form.MsgBox("hola"); r.log.push_back("closed"); });
         r.clickAt(P::at("Front"));
     },
     {"closed"}},
};

INSTANTIATE_TEST_SUITE_P(Mouse, InputRules, testing::ValuesIn(kInputCases));

// A keyboard case optionally sets the focus by a click, optionally changes the form, presses the
// keys in order, then checks the log and the name of the focused control.
struct KeyCase {
    const char* what;
    const char* focusOn;  // clicked first to put the focus there, or nullptr
    std::function<void(RulesForm&)> then;  // done to the window before the keys, or empty
    std::vector<rt::Key> keys;
    Log expected;
    const char* focusAfter;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class KeyRules : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyRules, PressTheRightButtonAndMoveTheFocus)
{
    RulesForm rules;
    const KeyCase& c = GetParam();
    if (c.focusOn != nullptr) {
        // Clicking is the only way these cases place the focus; the log is cleared afterwards so
        // that the click's own Click does not count against the keys.
        rules.clickAt(P::at(c.focusOn));
        rules.log.clear();
    }
    // An empty std::function tests false, so cases that pass {} skip this step.
    if (c.then)
        c.then(rules);
    for (rt::Key key : c.keys)
        rules.form.keyPress(key);
    EXPECT_EQ(rules.log, c.expected);
    // ASSERT stops the test here, so the name() call below never dereferences a null focus.
    ASSERT_NE(rules.form.focused(), nullptr);
    EXPECT_EQ(rules.form.focused()->name(), c.focusAfter);
    // The host is told of every move, so that its own focus and the window's never part.
    if (rules.host.lastFocused() != nullptr) {
        EXPECT_EQ(rules.host.lastFocused(), rules.form.focused());
    }
}

using rt::Key;

// The cases imply the tab order Ok, Quit, Box, Text, with the label left out: three Tabs from Ok
// reach Text, a fourth wraps back to Ok, and one BackTab from Ok goes to Text.
const KeyCase kKeyCases[] = {
    {"the focus starts on the first control in tab order", nullptr, {}, {}, {}, "Ok"},
    {"Tab follows TabIndex and skips labels", nullptr, {}, {Key::Tab, Key::Tab, Key::Tab}, {}, "Text"},
    {"Tab wraps around", nullptr, {}, {Key::Tab, Key::Tab, Key::Tab, Key::Tab}, {}, "Ok"},
    {"Shift+Tab goes back", nullptr, {}, {Key::BackTab}, {}, "Text"},
    {"Enter in a text box presses the default button", "Text", {}, {Key::Enter}, {"Ok.Click"}, "Text"},
    {"Enter on a focused button presses that button", "Quit", {}, {Key::Enter}, {"Quit.Click"}, "Quit"},
    {"Esc presses the cancel button wherever the focus is", "Text", {}, {Key::Escape}, {"Quit.Click"}, "Text"},
    {"Space presses the focused button", "Quit", {}, {Key::Space}, {"Quit.Click"}, "Quit"},
    {"Space in a text box presses nothing", "Text", {}, {Key::Space}, {}, "Text"},
    {"a click on a picture box gives it the focus", "Box", {}, {}, {}, "Box"},
    {"a click on an image leaves the focus", "Front", {}, {}, {}, "Ok"},
    {"the focused control hidden: the focus moves on along the tab order", "Quit",
     [](P& r) { r["Quit"].setVisible(false); }, {}, {}, "Box"},
    {"the focused control disabled: the next one that can take it has it", "Quit",
     [](P& r) { r["Box"].setVisible(false); r["Quit"].setEnabled(false); }, {}, {}, "Text"},
};

// The "Keyboard" prefix keeps these instances apart from the "Mouse" ones of the other suite.
INSTANTIATE_TEST_SUITE_P(Keyboard, KeyRules, testing::ValuesIn(kKeyCases));

// With Quit disabled and Box hidden, a single Tab from Ok skips both and lands on Text; Escape
// then finds its cancel button disabled, and Enter finds the default button Ok disabled, so
// nothing is logged.
TEST(KeyRules, HiddenAndDisabledControlsAreSkippedAndPressNothing)
{
    RulesForm rules;
    rules["Quit"].setEnabled(false);
    rules["Box"].setVisible(false);
    rules.form.keyPress(Key::Tab);
    EXPECT_EQ(rules.form.focused()->name(), "Text");
    rules.form.keyPress(Key::Escape);
    rules["Ok"].setEnabled(false);
    rules.form.keyPress(Key::Enter);
    EXPECT_TRUE(rules.log.empty());
}

} // namespace
