#include "window/desktop/x11_pointer_feed.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>

namespace desktop {

namespace {

using Action = PointerTrail::Action;

// The core protocol names no pointer; XInput 2 numbers its devices from 2.
constexpr PointerTrail::Pointer kCorePointer = 0;

constexpr std::uint16_t kAnyCoreButton = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3
                                         | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;

// The crossing and pointer events of the core protocol and of XInput 2 share their numbers.
static_assert(XCB_ENTER_NOTIFY == XCB_INPUT_ENTER && XCB_LEAVE_NOTIFY == XCB_INPUT_LEAVE);
static_assert(XCB_BUTTON_PRESS == XCB_INPUT_BUTTON_PRESS && XCB_BUTTON_RELEASE == XCB_INPUT_BUTTON_RELEASE
              && XCB_MOTION_NOTIFY == XCB_INPUT_MOTION);
static_assert(int{XCB_NOTIFY_MODE_NORMAL} == int{XCB_INPUT_NOTIFY_MODE_NORMAL}
              && int{XCB_NOTIFY_DETAIL_INFERIOR} == int{XCB_INPUT_NOTIFY_DETAIL_INFERIOR});

Action actionOf(unsigned type)
{
    return type == XCB_BUTTON_PRESS ? Action::Press : type == XCB_BUTTON_RELEASE ? Action::Release : Action::Move;
}

// Qt hands the wheel's buttons on as wheel events, never as presses and releases.
bool isWheel(unsigned type, std::uint32_t button)
{
    return type != XCB_MOTION_NOTIFY && button >= 4 && button <= 7;
}

// As Qt reads XInput 2's places: whole pixels, cut towards zero.
int qtPixel(xcb_input_fp1616_t value)
{
    return static_cast<int>(static_cast<double>(value) / 0x10000);
}

} // namespace

std::unique_ptr<X11PointerFeed> X11PointerFeed::forWindow(const QWidget& window, PointerTrail& trail)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr)
        return nullptr;
    // The one question: Qt keeps its own copy of the answer, out of reach.
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(x11->connection(), &xcb_input_id);
    const std::uint8_t opcode = input != nullptr && input->present != 0 ? input->major_opcode : 0;
    std::unique_ptr<X11PointerFeed> feed(new X11PointerFeed(static_cast<std::uint32_t>(window.winId()), opcode, trail));
    QCoreApplication::instance()->installNativeEventFilter(feed.get());
    // Qt reads the server's events and then hands them on in one turn of its loop, nested ones too.
    feed->turns_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                    [&trail] { trail.turnEnded(); });
    return feed;
}

X11PointerFeed::X11PointerFeed(std::uint32_t window, std::uint8_t inputExtension, PointerTrail& trail)
    : window_(window)
    , inputExtension_(inputExtension)
    , trail_(trail)
{
}

X11PointerFeed::~X11PointerFeed()
{
    QObject::disconnect(turns_);
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Only looks: every event goes on to Qt.
bool X11PointerFeed::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const unsigned type = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7fu;
    if (type == XCB_GE_GENERIC)
        inputEvent(message, static_cast<const xcb_ge_generic_event_t*>(message)->event_type);
    else
        coreEvent(message, type);
    return false;
}

void X11PointerFeed::coreEvent(const void* message, unsigned type)
{
    if (type == XCB_ENTER_NOTIFY || type == XCB_LEAVE_NOTIFY) {
        const auto* crossed = static_cast<const xcb_enter_notify_event_t*>(message);
        if (crossed->event == window_)
            crossing(kCorePointer, type == XCB_ENTER_NOTIFY, crossed->mode, crossed->detail);
    } else if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE || type == XCB_MOTION_NOTIFY) {
        const auto* pointer = static_cast<const xcb_button_press_event_t*>(message);
        if (pointer->event != window_ || isWheel(type, pointer->detail))
            return;
        trail_.reported({kCorePointer, actionOf(type), pointer->time, {pointer->event_x, pointer->event_y},
                         (pointer->state & kAnyCoreButton) == 0});
    }
}

void X11PointerFeed::inputEvent(const void* message, unsigned type)
{
    if (inputExtension_ == 0 || static_cast<const xcb_ge_generic_event_t*>(message)->extension != inputExtension_)
        return;
    if (type == XCB_INPUT_ENTER || type == XCB_INPUT_LEAVE) {
        const auto* crossed = static_cast<const xcb_input_enter_event_t*>(message);
        if (crossed->event == window_)
            crossing(crossed->deviceid, type == XCB_INPUT_ENTER, crossed->mode, crossed->detail);
    } else if (type == XCB_INPUT_BUTTON_PRESS || type == XCB_INPUT_BUTTON_RELEASE || type == XCB_INPUT_MOTION) {
        const auto* pointer = static_cast<const xcb_input_button_press_event_t*>(message);
        // Each event also comes as the device's own under the pointer that carries it (Qt hands on the
        // pointer's alone), and one a touch screen stands for comes to Qt as a touch.
        if (pointer->event != window_ || pointer->deviceid == pointer->sourceid || isWheel(type, pointer->detail)
            || (pointer->flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED) != 0)
            return;
        const std::uint32_t* buttons = xcb_input_button_press_button_mask(pointer);
        const bool buttonsUp = std::all_of(buttons, buttons + pointer->buttons_len, [](std::uint32_t word) { return word == 0; });
        trail_.reported({pointer->deviceid, actionOf(type), pointer->time,
                         {qtPixel(pointer->event_x), qtPixel(pointer->event_y)}, buttonsUp});
    }
}

// Into or out of a window inside this one is no crossing of its edge. A grab by another program (a
// window manager's, on a press) takes the pointer for a moment; only a normal leaving moved it away.
void X11PointerFeed::crossing(PointerTrail::Pointer pointer, bool in, std::uint8_t mode, std::uint8_t detail)
{
    if (detail == XCB_NOTIFY_DETAIL_INFERIOR)
        return;
    if (in)
        trail_.entered(pointer);
    else
        trail_.left(pointer, mode == XCB_NOTIFY_MODE_NORMAL);
}

} // namespace desktop
