/*
 * Implements the X11 close-request filter: the constructor looks up the two atoms of the window
 * manager's delete protocol and installs the filter only when both are found, and each native
 * event is then checked against them and the window's own id. A match while another modal widget
 * is active is consumed and replaced by a queued close() of the window; everything else, and every
 * build without xcb, passes through.
 */
#include "qt/BlockedCloseFilter.h"

#include <QApplication>
#include <QMetaObject>
#include <QWindow>

#ifdef DISC_WITH_XCB
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace disc {

#ifdef DISC_WITH_XCB
namespace {

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed lookup yields 0, which keeps the constructor from installing the filter.
    if (!reply)
        return 0;
    const std::uint32_t atom = reply->atom;
    std::free(reply); // xcb replies are malloc'ed
    return atom;
}

} // namespace
#endif

BlockedCloseFilter::BlockedCloseFilter(QWidget* window) : window_(window) {
#ifdef DISC_WITH_XCB
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t* connection = x11->connection()) {
            protocolsAtom_ = InternAtom(connection, "WM_PROTOCOLS");
            deleteWindowAtom_ = InternAtom(connection, "WM_DELETE_WINDOW");
        }
    }
#endif
    if (protocolsAtom_ != 0 && deleteWindowAtom_ != 0)
        qApp->installNativeEventFilter(this);
}

BlockedCloseFilter::~BlockedCloseFilter() {
    // The filter may outlive the application object, and then there is nothing to remove it from.
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool BlockedCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef DISC_WITH_XCB
    if (eventType != "xcb_generic_event_t" || !window_ || !window_->windowHandle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as a window manager's close request is,
    // so it is masked off before the type is compared.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // A WM_PROTOCOLS message names its protocol in the first data word; only a delete request for
    // this window's own native id is taken.
    if (request->type != protocolsAtom_ || request->data.data32[0] != deleteWindowAtom_ ||
        request->window != window_->windowHandle()->winId())
        return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window_)
        return false; // not blocked: the toolkit delivers it
    // Queued: the modal windows close from their own loops, not from inside this event.
    QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
    return true;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
}

} // namespace disc
