#include "qt/MainWindow.h"

#include "artwork/Artwork.h"
#include "qt/Accessibility.h"
#include "qt/AppTitle.h"
#include "qt/ArtPicture.h"
#include "qt/BlockedCloseFilter.h"
#include "qt/CaptionLabel.h"
#include "qt/FailureBoundary.h"
#include "qt/Fonts.h"
#include "qt/LazyPictureBox.h"
#include "qt/ListControl.h"
#include "qt/MainWindowAccessible.h"
#include "qt/ScreenshotWindow.h"
#include "qt/ShapeBox.h"
#include "qt/SkinScrollBar.h"
#include "qt/SkinScrollBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>
#include <string>

namespace disc {

namespace {

using layout::Art;
using layout::ControlSpec;
using layout::Kind;
using layout::LabelMode;
using layout::Parent;
using layout::Role;

constexpr int kBlinkIntervalMs = 500;
// The Screenshot window with an error box over it is as deep as modal windows go.
constexpr int kMaxNestedModalWindows = 8;

// How an artwork control draws itself, and where its part of the picture starts. The
// content background and the corner are parts of the background, drawn from the same coding.
struct ArtSource {
    ArtPicture::Drawer drawer;
    QPoint origin;
};

void DrawPixmap(QPainter& painter, const QRect& part, QPixmap (*picture)(qreal)) {
    const QPixmap pixmap = picture(painter.device()->devicePixelRatio());
    painter.drawPixmap(QPointF(0, 0), pixmap, QRectF(artwork::PhysicalRect(pixmap, part)));
}

ArtSource ArtSourceFor(Art art) {
    switch (art) {
    case Art::Background:
        return {&artwork::DrawBackground, {}};
    case Art::ContentBackground:
        return {&artwork::DrawBackground, artwork::kContentBackgroundRect.topLeft()};
    case Art::MenuPlate:
        return {[](QPainter& p, const QRect& part) { DrawPixmap(p, part, &artwork::MenuPlate); },
                {}};
    case Art::HoverMarker:
        return {[](QPainter& p, const QRect& part) { DrawPixmap(p, part, &artwork::HoverMarker); },
                {}};
    case Art::Corner:
        return {&artwork::DrawBackground, artwork::kCornerRect.topLeft()};
    case Art::None:
        break;
    }
    return {[](QPainter&, const QRect&) {}, {}};
}

struct KeyMapping {
    int qtKey;
    ListKey key;
};

constexpr KeyMapping kKeys[] = {
    {Qt::Key_Up, ListKey::Up},         {Qt::Key_Down, ListKey::Down},
    {Qt::Key_PageUp, ListKey::PageUp}, {Qt::Key_PageDown, ListKey::PageDown},
    {Qt::Key_Home, ListKey::Home},     {Qt::Key_End, ListKey::End},
    {Qt::Key_Left, ListKey::Left},     {Qt::Key_Right, ListKey::Right},
};

ListKey ToListKey(int qtKey) {
    for (const auto& k : kKeys) {
        if (k.qtKey == qtKey)
            return k.key;
    }
    return ListKey::Other;
}

bool InFamily(Control c, Control first, Control last) {
    return static_cast<int>(c) >= static_cast<int>(first) &&
           static_cast<int>(c) <= static_cast<int>(last);
}

} // namespace

MainWindow::MainWindow(const std::filesystem::path& discRoot, Opener& opener, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), browser_(discRoot, view_, opener) {
    setObjectName(QStringLiteral("Form1")); // the window's name as designed
    InstallAccessibility();
    InstallMainWindowAccessibility();
    setWindowTitle(QApplication::applicationName());
    setWindowIcon(artwork::ProgramIcon());
    setFixedSize(layout::kWindowWidth, layout::kWindowHeight);
    move(layout::kWindowLeft, layout::kWindowTop);
    Build();

    // Both blink timers run from the window's creation. Coarse timers may end a phase up to
    // a twentieth early; each phase lasts its full interval.
    toLightTimer_.setTimerType(Qt::PreciseTimer);
    toDarkTimer_.setTimerType(Qt::PreciseTimer);
    toLightTimer_.setInterval(kBlinkIntervalMs);
    toDarkTimer_.setInterval(kBlinkIntervalMs);
    connect(&toLightTimer_, &QTimer::timeout, this, [this] { Handle([this] { BlinkToLight(); }); });
    connect(&toDarkTimer_, &QTimer::timeout, this, [this] { Handle([this] { BlinkToDark(); }); });
    toLightTimer_.start();
    toDarkTimer_.start();
    qApp->installEventFilter(this);
    closeFilter_ = std::make_unique<BlockedCloseFilter>(this);
    ForgetEarlyAccessibleInterfaces(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::Build() {
    client_ = new QWidget(this);
    client_->setGeometry(layout::kEdge, layout::kEdge, layout::kWindowWidth - 2 * layout::kEdge,
                         layout::kWindowHeight - 2 * layout::kEdge);
    QWidget* contentPanel = nullptr;
    QWidget* cornerPanel = nullptr;
    for (const ControlSpec& spec : layout::Controls()) {
        QWidget* parent = client_;
        switch (spec.parent) {
        case Parent::Window:
            break;
        case Parent::ContentPanel:
            parent = contentPanel;
            break;
        case Parent::CornerPanel:
            parent = cornerPanel;
            break;
        case Parent::DescriptionBox:
            parent = descriptionBox_;
            break;
        }
        QWidget* w = CreateControl(spec, parent);
        if (spec.role == Role::ContentPanel)
            contentPanel = w;
        if (spec.role == Role::CornerPanel)
            cornerPanel = w;
        built_.emplace_back(spec, w);
        if (spec.id != Control::Count)
            controls_[static_cast<size_t>(spec.id)] = w;
        Wire(spec, w);
    }
    // Windowed controls lie above the picture, label and shape controls of their parent.
    for (const auto& [spec, w] : built_) {
        const bool windowed = spec.kind == Kind::Panel || spec.kind == Kind::ListControl ||
                              spec.kind == Kind::ScrollBar || spec.kind == Kind::ScrollBox;
        if (windowed)
            w->raise();
    }
    descriptionBox_->setContent(control(Control::Description), QPoint(6, 5));
    descriptionBox_->setScrollBar(descriptionScrollBar_);
}

QWidget* MainWindow::CreateControl(const ControlSpec& spec, QWidget* parent) {
    QWidget* w = nullptr;
    switch (spec.kind) {
    case Kind::Picture: {
        ArtSource source = ArtSourceFor(spec.art);
        auto* picture = new ArtPicture(std::move(source.drawer), source.origin, parent);
        if (spec.role == Role::Background || spec.role == Role::Corner)
            // Clicks reach what lies beneath: the header strip, or the corner panel.
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = picture;
        break;
    }
    case Kind::Panel:
        w = new PanelWidget(parent);
        break;
    case Kind::Shape: {
        auto* shape = new ShapeBox(parent);
        shape->setFillColor(
            toColour(spec.role == Role::TabBar ? colour::TabBar : colour::FrameFill));
        shape->setOutlineColor(toColour(colour::Outline));
        shape->setOutlineWidth(2);
        w = shape;
        break;
    }
    case Kind::Label: {
        auto* label = new CaptionLabel(
            WindowFont(spec.font.pixelSize, spec.font.bold, spec.font.underline), parent);
        if (InFamily(spec.id, Control::FirstSlot, Control::LastSlot))
            LeaveOutOfAccessibility(label); // read as the list's items
        label->setTextColor(toColour(spec.colour));
        label->setMaximumCaptionWidth(spec.maxWidth);
        label->setMouseTracking(true);
        switch (spec.labelMode) {
        case LabelMode::AutoSize:
            label->setSizeMode(CaptionLabel::SizeMode::AutoSize);
            break;
        case LabelMode::WrapToWidth:
            label->setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
            break;
        case LabelMode::FixedBox:
            label->setSizeMode(CaptionLabel::SizeMode::FixedBox);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            break;
        }
        label->setGeometry(spec.left, spec.top, spec.width, spec.height);
        label->setCaptionBytes(layout::StoredCaption(spec));
        w = label;
        break;
    }
    case Kind::ClickArea:
        w = new ClickArea(parent);
        break;
    case Kind::PreviewBox: {
        preview_ = new LazyPictureBox(parent);
        preview_->setCenter(true);
        preview_->setProportional(true);
        preview_->setStretch(false);
        preview_->setMouseTracking(true);
        w = preview_;
        break;
    }
    case Kind::ListControl:
        list_ = new ListControl(parent);
        w = list_;
        break;
    case Kind::ScrollBar: {
        auto* bar = new SkinScrollBar(parent);
        bar->setMaximum(ListWindow::kScrollMax);
        (spec.role == Role::ListScrollBar ? listScrollBar_ : descriptionScrollBar_) = bar;
        w = bar;
        break;
    }
    case Kind::ScrollBox:
        descriptionBox_ = new SkinScrollBox(parent);
        w = descriptionBox_;
        break;
    }
    if (spec.kind != Kind::Label)
        w->setGeometry(spec.left, spec.top, spec.width, spec.height);
    if (spec.kind != Kind::ListControl)
        w->setFocusPolicy(Qt::NoFocus);
    if (spec.handCursor)
        w->setCursor(Qt::PointingHandCursor);
    w->setVisible(spec.visible);
    return w;
}

void MainWindow::Wire(const ControlSpec& spec, QWidget* w) {
    const int id = static_cast<int>(spec.id);
    auto inFamily = [&spec](Control first, Control last) { return InFamily(spec.id, first, last); };
    auto press = [this, spec] { Press(spec); };
    if (inFamily(Control::FirstMenu, Control::LastMenu)) {
        const int m = id - static_cast<int>(Control::FirstMenu) + 1;
        auto* label = static_cast<CaptionLabel*>(w);
        connect(label, &CaptionLabel::mousePressed, this,
                [this, m](Qt::MouseButton) { Handle([this, m] { browser_.MenuMouseDown(m); }); });
        connect(label, &CaptionLabel::mouseMoved, this,
                [this, m] { Handle([this, m] { browser_.MenuMouseMove(m); }); });
    } else if (inFamily(Control::FirstSubItem, Control::LastSubItem)) {
        auto* label = static_cast<CaptionLabel*>(w);
        connect(label, &CaptionLabel::clicked, this, press);
        connect(label, &CaptionLabel::mouseMoved, this, [this] { StopBlink(); });
    } else if (inFamily(Control::FirstSlot, Control::LastSlot)) {
        const int n = id - static_cast<int>(Control::FirstSlot) + 1;
        auto* label = static_cast<CaptionLabel*>(w);
        connect(label, &CaptionLabel::clicked, this, press);
        connect(label, &CaptionLabel::doubleClicked, this,
                [this, n] { Handle([this, n] { browser_.SlotDoubleClick(n); }); });
    } else if (spec.id == Control::Preview) {
        connect(preview_, &PictureBox::mouseMoved, this,
                [this] { Handle([this] { browser_.PreviewMouseMove(); }); });
        connect(preview_, &PictureBox::clicked, this, press);
    } else if (spec.kind == Kind::ListControl) {
        connect(list_, &ListControl::keyDown, this, &MainWindow::OnListKey);
    }

    switch (spec.role) {
    case Role::ContentBackground:
    case Role::Plate:
        connect(static_cast<ArtPicture*>(w), &ArtPicture::mouseMoved, this,
                [this] { Handle([this] { browser_.BackgroundMouseMove(); }); });
        break;
    case Role::MinimiseArea:
    case Role::CloseArea:
    case Role::WebLink:
        connect(static_cast<ClickArea*>(w), &ClickArea::clicked, this, press);
        break;
    case Role::ListScrollBar: {
        auto* bar = static_cast<SkinScrollBar*>(w);
        connect(bar, &SkinScrollBar::lineStep, this,
                [this](int d) { Handle([this, d] { browser_.ScrollBarLineStep(d); }); });
        connect(bar, &SkinScrollBar::trackPage, this,
                [this](int d) { Handle([this, d] { browser_.ScrollBarTrackPage(d); }); });
        connect(bar, &SkinScrollBar::thumbDragged, this,
                [this](int p) { Handle([this, p] { browser_.ScrollBarThumbDragged(p); }); });
        connect(bar, &SkinScrollBar::released, this,
                [this] { Handle([this] { browser_.ScrollBarReleased(); }); });
        connect(bar, &SkinScrollBar::used, this, [this] { focusList(); });
        break;
    }
    default:
        break;
    }
}

void MainWindow::Press(const ControlSpec& spec) {
    const int id = static_cast<int>(spec.id);
    auto inFamily = [&spec](Control first, Control last) { return InFamily(spec.id, first, last); };
    if (inFamily(Control::FirstMenu, Control::LastMenu)) {
        // The pointer that presses an entry has lit its marker first.
        const int m = id - static_cast<int>(Control::FirstMenu) + 1;
        Handle([this, m] {
            browser_.MenuMouseMove(m);
            browser_.MenuMouseDown(m);
        });
    } else if (inFamily(Control::FirstSubItem, Control::LastSubItem)) {
        const int k = id - static_cast<int>(Control::FirstSubItem) + 1;
        Handle([this, k] { browser_.SubItemClick(k); });
    } else if (inFamily(Control::FirstSlot, Control::LastSlot)) {
        const int n = id - static_cast<int>(Control::FirstSlot) + 1;
        Handle([this, n] { browser_.SlotClick(n); });
    } else if (spec.id == Control::Preview) {
        Handle([this] { browser_.PreviewClick(); });
    } else if (spec.role == Role::MinimiseArea) {
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        showMinimized();
    } else if (spec.role == Role::CloseArea) {
        close();
    } else if (spec.role == Role::WebLink) {
        Handle([this] { browser_.WebLinkClick(); });
    }
}

void MainWindow::pressControl(QWidget* control) {
    for (const auto& [spec, w] : built_) {
        if (w == control) {
            Press(spec);
            return;
        }
    }
}

void MainWindow::Handle(const std::function<void()>& handler) {
    RunGuarded(handler);
    announcer_.announceChanges();
}

bool MainWindow::event(QEvent* event) {
    const bool result = QWidget::event(event);
    // The show event comes before the window reaches the screen, so its first frame already
    // has the catalogue's captions. A window shown minimised starts when first activated.
    const bool firstShow = event->type() == QEvent::Show && !isMinimized();
    if ((firstShow || event->type() == QEvent::WindowActivate) && !startupDone_)
        OnFirstActivation();
    return result;
}

void MainWindow::OnFirstActivation() {
    startupDone_ = true; // before the first step: the sequence runs once, even when it fails
    // A failure is reported once the window is up: it stays open with its stored captions.
    RunGuardedReportingLater([this] {
        browser_.RunStartupSequence();
        if (!toLightTimer_.isActive())
            toLightTimer_.start();
    });
    announcer_.announceChanges();
}

void MainWindow::BlinkToLight() {
    SetSubItemColours(colour::SubItemLight);
    if (!toDarkTimer_.isActive())
        toDarkTimer_.start();
    toLightTimer_.stop();
}

void MainWindow::BlinkToDark() {
    SetSubItemColours(colour::SubItemDark);
    if (!toLightTimer_.isActive())
        toLightTimer_.start();
    toDarkTimer_.stop();
}

void MainWindow::StopBlink() {
    toLightTimer_.stop();
    toDarkTimer_.stop();
    SetSubItemColours(colour::SubItemDark);
}

void MainWindow::SetSubItemColours(Rgb colour) {
    for (int k = 1; k <= kSubItemCount; ++k)
        label(SubItemControl(k))->setTextColor(toColour(colour));
}

void MainWindow::OnListKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    Handle([&] { browser_.ListKeyDown(ToListKey(key), enter, ctrl, shift); });
}

void MainWindow::paintEvent(QPaintEvent*) {
    // The one-pixel edge around the client area.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Shadow));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list holds the focus, so the wheel acts on it wherever the pointer is in the window.
    if (event->type() != QEvent::Wheel)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0 && startupDone_)
        Handle([this, delta] { browser_.ListWheel(delta); });
    return true;
}

bool MainWindow::InHeaderStrip(QPoint windowPos) const {
    const QPoint p = windowPos - QPoint(layout::kEdge, layout::kEdge);
    return client_->rect().contains(p) && p.y() < layout::kHeaderHeight;
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // Presses on the panels stop there; what reaches the window is its own header strip.
    if (event->button() != Qt::LeftButton || !InHeaderStrip(event->position().toPoint()))
        return;
    event->accept();
    // The move starts only when the pointer moves: a window manager handed a move for a
    // press that is already released keeps the window glued to the pointer.
    drag_ = Drag::Pressed;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::None || !(event->buttons() & Qt::LeftButton))
        return;
    if (drag_ == Drag::Pressed) {
        if (windowHandle() && windowHandle()->startSystemMove()) {
            drag_ = Drag::None; // the window manager has the pointer until the release
            KeepListFocus();
            return;
        }
        drag_ = Drag::Following; // no window manager to move us: follow the pointer ourselves
    }
    move(event->globalPosition().toPoint() - dragOffset_);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    drag_ = Drag::None;
    KeepListFocus();
}

// The header strip never keeps the keys: they go on reaching the list (once it takes them).
void MainWindow::KeepListFocus() {
    if (list_->isEnabled())
        list_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Restoring the window brings back a Screenshot window minimised over it: without it the
    // window would stay blocked with nothing on screen to close.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && screenshot_ &&
        screenshot_->isMinimized()) {
        screenshot_->setWindowState(screenshot_->windowState() & ~Qt::WindowMinimized);
        screenshot_->activateWindow();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Never refused. The modal windows open over it close first, the innermost first, so
    // each of their loops ends and the program with them.
    for (int open = 0; open < kMaxNestedModalWindows; ++open) {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        modal->close();
        if (modal && modal->isVisible())
            modal->hide(); // one that would not close still ends its loop
    }
    event->accept();
}

bool MainWindow::focusNextPrevChild(bool) {
    return false; // the list keeps the focus; Tab is just another key for it
}

CaptionLabel* MainWindow::label(Control c) const {
    return qobject_cast<CaptionLabel*>(control(c));
}

QWidget* MainWindow::roleWidget(Role role, int index) const {
    for (const auto& [spec, w] : built_) {
        if (spec.role == role && spec.index == index)
            return w;
    }
    return nullptr;
}

QColor MainWindow::toColour(Rgb rgb) {
    if (rgb == layout::kWindowText)
        return QApplication::palette().color(QPalette::WindowText);
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

void MainWindow::focusList() {
    list_->setEnabled(true);
    list_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showScreenshot(const std::filesystem::path& file) {
    ScreenshotWindow window(file, this); // owned: transient for this window, no task-bar entry
    screenshot_ = &window;
    window.exec();
    screenshot_ = nullptr;
}

} // namespace disc
