#include "ClipboardWriter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ClipboardOwner.h"

bool writeClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->ownsClipboard())
        return clipboardHeldHere(); // Qt's belief, confirmed where it can be
    // Platforms without ownership tracking keep the data in the process; on
    // those, reading it back is the proof that it arrived.
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    return data && data->text() == text;
}
