/*
 * Builds the one Big Ideas window from fixed property tables and keeps it in a function-local
 * QPointer. instance::BigIdeasWindow creates the window when that pointer is null: on the first
 * call, and again after the widget has been deleted, because QPointer then resets to null. The
 * Close button and the window's close box both only hide it.
 */
#include "guide/BigIdeasWindow.h"

#include "platform/Controls.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace tevra {

namespace {

const WindowProps kBigIdeasWindowProps = {1000, 756, 1000, 700, 32000, 32000, "Big Ideas", {240, 240, 160}};

const ControlProps kBigIdeasClosePushButton = {
    .Name = "BigIdeasClosePushButton", .Class = ControlClass::PushButton, .Left = 900, .Top = 720, .Width = 80, .Height = 20,
    .Locks = LockLeft | LockTop, .TabIndex = 1, .Text = "Close", .TextFont = "Helvetica", .TextSize = 16, .Default = true};

// It spans 20 to 708 vertically (20 + 688), leaving the strip where the Close button sits at top
// 720. Its back colour repeats the window's {240, 240, 160}.
const ControlProps kBigIdeasTextArea = {
    .Name = "BigIdeasTextArea", .Class = ControlClass::TextArea, .Left = 20, .Top = 20, .Width = 960, .Height = 688,
    .Locks = LockLeft | LockTop, .TabIndex = 2, .TextFont = "Helvetica", .TextSize = 18, .BackColor = {240, 240, 160}};

// Function-local static, so the pointer exists from first use. It nulls itself when the window is
// destroyed, which lets BigIdeasWindow() build a new one.
QPointer<BigIdeasWindow> &Slot()
{
    static QPointer<BigIdeasWindow> window;
    return window;
}

} // namespace

BigIdeasWindow::BigIdeasWindow() : QWidget(nullptr)
{
    // Excludes this window from Qt's quit-when-the-last-window-closes rule, so hiding or closing
    // it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    Layout();
    CreateControls();
}

void BigIdeasWindow::Layout()
{
    const WindowProps &p = kBigIdeasWindowProps;
    setObjectName(QStringLiteral("BigIdeasWindow"));
    setWindowTitle(QString::fromUtf8(p.Title));
    resize(p.Width, p.Height);
    setMinimumSize(p.MinWidth, p.MinHeight);
    setMaximumSize(p.MaxWidth, p.MaxHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(p.BackColor.r, p.BackColor.g, p.BackColor.b));
    setPalette(pal);
    setAutoFillBackground(true);
}

void BigIdeasWindow::CreateControls()
{
    // The cast relies on ControlClass::PushButton producing a QPushButton, and TextArea a
    // QTextEdit.
    closeButton_ = static_cast<QPushButton *>(CreateControl(kBigIdeasClosePushButton, this));
    textArea_ = static_cast<QTextEdit *>(CreateControl(kBigIdeasTextArea, this));
    setTabOrder(closeButton_, textArea_);
    // Passing this as the context drops the connection if the window is destroyed.
    connect(closeButton_, &QPushButton::clicked, this, [this] { BigIdeasClosePushButton_Action(); });
}

void BigIdeasWindow::SetContentHeight(int height)
{
    // Keeps the current width. For a top-level QWidget, resize sets the client area, not the
    // frame.
    resize(width(), height);
}

void BigIdeasWindow::BigIdeasClosePushButton_Action()
{
    instance::BigIdeasWindow()->hide();
}

void BigIdeasWindow::Event_Close()
{
    instance::BigIdeasWindow()->hide();
}

void BigIdeasWindow::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window; it lives for the whole run. The close is accepted, not refused:
    // when the program quits, Qt closes every window first and gives up quitting if one refuses.
    event->accept();
    Event_Close();
}

namespace instance {

tevra::BigIdeasWindow *BigIdeasWindow()
{
    QPointer<tevra::BigIdeasWindow> &window = Slot();
    // True on the first call and after any deletion of the window.
    if (!window)
        window = new tevra::BigIdeasWindow;
    return window;
}

tevra::BigIdeasWindow *ExistingBigIdeasWindow()
{
    // Null if the window was never created or has been deleted.
    return Slot();
}

} // namespace instance

} // namespace tevra
