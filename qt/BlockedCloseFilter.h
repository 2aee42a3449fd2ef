#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace disc {

// Lets the window manager's close request reach a window while a modal window blocks it.
// The toolkit drops such requests, yet the window's close must never be refused, from the
// window manager and the task bar as from the window's own close area. On X11 the request
// (WM_DELETE_WINDOW) is taken here and handed to the window as a close() of its own; other
// platforms and unblocked windows are left to the toolkit.
class BlockedCloseFilter : public QAbstractNativeEventFilter {
  public:
    explicit BlockedCloseFilter(QWidget* window);
    ~BlockedCloseFilter() override;
    BlockedCloseFilter(const BlockedCloseFilter&) = delete;
    BlockedCloseFilter& operator=(const BlockedCloseFilter&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QPointer<QWidget> window_;
    std::uint32_t protocolsAtom_ = 0;
    std::uint32_t deleteWindowAtom_ = 0;
};

} // namespace disc
