#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "ModalScope.h"
#include "OwnedBox.h"
#include "StillButton.h"

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString &message)
{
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
