#include "ModalScope.h"

#include <QApplication>

#include "CancelMode.h"

namespace {

// The window that the last box handed the activation back to. The desktop
// activates it a moment later, so when boxes follow one another (the end of a
// game) the next box opens while no window of the program is active yet; that
// box must still hand the activation back to the same window.
QPointer<QWidget> &activationHandedBack()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

ModalScope::ModalScope()
    : m_previousActive(QApplication::activeWindow())
{
    if (!m_previousActive)
        m_previousActive = activationHandedBack();
    cancelMouseMode();
    while (const QCursor *cursor = QApplication::overrideCursor()) {
        m_overrideCursors.prepend(*cursor);
        QApplication::restoreOverrideCursor();
    }
    disableOtherWindows();
}

ModalScope::~ModalScope()
{
    for (const QCursor &cursor : std::as_const(m_overrideCursors))
        QApplication::setOverrideCursor(cursor);
    enableDisabledWindows();
    if (m_reactivatePrevious && m_previousActive && m_previousActive->isVisible()) {
        m_previousActive->activateWindow();
        activationHandedBack() = m_previousActive;
    }
}

void ModalScope::disableOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isEnabled())
            m_disabled.append(DisabledWindow{window, window->focusWidget()});
    }
    for (const DisabledWindow &disabled : std::as_const(m_disabled))
        disabled.window->setEnabled(false);
}

void ModalScope::enableDisabledWindows()
{
    for (const DisabledWindow &disabled : std::as_const(m_disabled)) {
        if (!disabled.window)
            continue;
        disabled.window->setEnabled(true);
        // Given back quietly: the window shows it when it is active again.
        if (disabled.focus && !disabled.window->focusWidget())
            disabled.focus->setFocus(Qt::OtherFocusReason);
    }
}
