#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "ModalScope.h"
#include "OwnedBox.h"
#include "StillButton.h"
#ifdef Q_OS_WASM
#include "WebPage.h"
#endif

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString &message)
{
#ifdef Q_OS_WASM
    // A browser can wait for one box at a time: over a box that is already
    // waiting, the failure is reported in the browser's own alert.
    if (QApplication::activeModalWidget()) {
        alertInPage(QCoreApplication::applicationName() + QStringLiteral(" : ") + withFullStop(message));
        return;
    }
#endif
    ModalScope scope;
    scope.setReactivatePrevious(true);
    // Owned by the active window, the box opens centred over it, so on its
    // monitor; it is still a window of its own.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), withFullStop(message),
                    QMessageBox::Ok, scope.owner());
    keepWithOwner(box);
    keepStill(*box.button(QMessageBox::Ok));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    runWithOwner(box);
}
