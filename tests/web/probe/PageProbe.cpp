// The probe of the browser tests. The game draws into one canvas, so the page
// knows nothing of it: the probe tells the page what the player sees, every
// shown window, its title and text, and the named things in it as assistive
// technology reads them, each with its rectangle in the page's pixels. It
// writes it to window.ombrelisProbeState every 50 ms, numbered, whether or
// not a box waits: a browser cannot call into the program while it waits.
//
// It also provokes the failures that the tests check are reported:
//   F12 on any window        a handler that throws
//   ?fault=clipboard-fails   a copy that the clipboard refuses
//   ?fault=clipboard-throws  a copy that throws
#include <stdexcept>

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <emscripten/val.h>

#include "ClipboardStandIn.h"
#include "MessageForm.h"

namespace {

// Qt's pixels to the page's: the window's pixel ratio holds the browser's and
// any scale the page asked of Qt.
double pagePixelsPerPixel(const QWidget &window)
{
    const double browserRatio = emscripten::val::global("window")["devicePixelRatio"].as<double>();
    return window.windowHandle()->devicePixelRatio() / browserRatio;
}

QJsonObject pageRect(const QRect &rect, double scale)
{
    return {{QStringLiteral("x"), rect.x() * scale},
            {QStringLiteral("y"), rect.y() * scale},
            {QStringLiteral("width"), rect.width() * scale},
            {QStringLiteral("height"), rect.height() * scale}};
}

void readNamedThings(QAccessibleInterface *node, double scale, QJsonArray &things)
{
    if (!node)
        return;
    const QString name = node->text(QAccessible::Name);
    const QAccessible::State state = node->state();
    if (!name.isEmpty() && node->role() != QAccessible::Window && node->role() != QAccessible::Dialog)
        things.append(QJsonObject{{QStringLiteral("name"), name},
                                  {QStringLiteral("role"), int(node->role())},
                                  {QStringLiteral("focused"), bool(state.focused)},
                                  {QStringLiteral("rect"), pageRect(node->rect(), scale)}});
    for (int i = 0; i < node->childCount(); ++i)
        readNamedThings(node->child(i), scale, things);
}

QString probeState(int serial)
{
    QJsonArray windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle())
            continue;
        const double scale = pagePixelsPerPixel(*window);
        QJsonArray things;
        readNamedThings(QAccessible::queryAccessibleInterface(window), scale, things);
        QJsonObject seen{{QStringLiteral("title"), window->windowTitle()},
                         {QStringLiteral("active"), window->isActiveWindow()},
                         {QStringLiteral("enabled"), window->isEnabled()},
                         {QStringLiteral("scale"), scale},
                         {QStringLiteral("client"), pageRect(window->geometry(), scale)},
                         {QStringLiteral("frame"), pageRect(window->frameGeometry(), scale)},
                         {QStringLiteral("things"), things}};
        if (auto *box = qobject_cast<TMessageForm *>(window))
            seen.insert(QStringLiteral("text"), box->copyText());
        else if (auto *box = qobject_cast<QMessageBox *>(window))
            seen.insert(QStringLiteral("text"), box->text());
        windows.append(seen);
    }
    const QJsonObject state{{QStringLiteral("serial"), serial}, {QStringLiteral("windows"), windows}};
    return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}

class FaultOnF12 : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(watched);
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
            throw std::runtime_error("Échec provoqué par le test");
        return false;
    }
};

void installProbe()
{
    qApp->installEventFilter(new FaultOnF12(qApp));
    const std::string query = emscripten::val::global("location")["search"].as<std::string>();
    if (query.find("fault=clipboard-fails") != std::string::npos)
        setClipboardWriter([](const QString &) { return false; });
    else if (query.find("fault=clipboard-throws") != std::string::npos)
        setClipboardWriter([](const QString &) -> bool { throw std::runtime_error("Presse-papiers en panne"); });
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [] {
        static int serial = 0;
        emscripten::val::global("window").set("ombrelisProbeState", probeState(++serial).toStdString());
    });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
