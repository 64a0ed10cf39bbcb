#include "PageReader.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "WebPage.h"

namespace {

QString accessibleText(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(kind) : QString();
}

QAccessible::Role accessibleRole(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// A control as a screen reader names it: "Oui, bouton".
QString controlSentence(QWidget *control)
{
    const QString name = accessibleText(control, QAccessible::Name);
    if (accessibleRole(control) == QAccessible::Button)
        return QStringLiteral("%1, bouton.").arg(name);
    return name;
}

// The texts and buttons of a window, in the order of its accessible tree.
void collectParts(QAccessibleInterface *node, QStringList &texts, QStringList &buttons)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        if (child->role() == QAccessible::StaticText)
            texts += child->text(QAccessible::Name);
        else if (child->role() == QAccessible::Button)
            buttons += child->text(QAccessible::Name);
        collectParts(child, texts, buttons);
    }
}

// A box, or the help window, as a screen reader reads it when it opens: its
// caption, its texts and the buttons it offers.
QString windowSentence(QWidget *window)
{
    QStringList texts{accessibleText(window, QAccessible::Name) + QLatin1Char('.')};
    QStringList buttons;
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window))
        collectParts(accessible, texts, buttons);
    if (!buttons.isEmpty())
        texts += QStringLiteral("Boutons : %1.").arg(buttons.join(QStringLiteral(", ")));
    return texts.join(QLatin1Char(' '));
}

} // namespace

PageReader::PageReader(QApplication &application)
    : QObject(&application)
{
    application.installEventFilter(this);
    connect(&application, &QApplication::focusChanged, this, &PageReader::focusMoved);
}

void PageReader::focusMoved(QWidget *from, QWidget *to)
{
    if (!to)
        return;
    QWidget *window = to->window();
    const bool sameWindow = from && from->window() == window;
    if (sameWindow) {
        speakInPage(controlSentence(to));
    } else if (!m_firstWindow) {
        m_firstWindow = window;
        const QString task = accessibleText(window, QAccessible::Description);
        showTaskInPage(task);
        speakInPage(accessibleText(window, QAccessible::Name) + QStringLiteral(". ") + task);
        speakInPage(controlSentence(to));
    } else if (window != m_firstWindow) {
        speakInPage(windowSentence(window));
        speakInPage(controlSentence(to));
    }
}

// A sentence for the screen reader alone is a notification that appears.
bool PageReader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()
        && accessibleRole(watched) == QAccessible::Notification)
        speakInPage(accessibleText(watched, QAccessible::Name));
    return false;
}
