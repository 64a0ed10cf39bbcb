#include "ClipboardStandIn.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ClipboardWriter.h"

namespace {

ClipboardWriter &testWriter()
{
    static ClipboardWriter writer;
    return writer;
}

} // namespace

void setClipboardWriter(ClipboardWriter writer)
{
    testWriter() = std::move(writer);
}

bool writeClipboardText(const QString &text)
{
    if (const ClipboardWriter &writer = testWriter())
        return writer(text);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    return true;
}
