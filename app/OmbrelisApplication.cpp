#include "OmbrelisApplication.h"

#include <exception>

#include "ErrorBox.h"
#include "OmbrelisAssets.h"
#ifdef Q_OS_WASM
#include "PageReader.h"
#include "WebPage.h"
#endif

int OmbrelisApplication::s_argc = 1;
char *OmbrelisApplication::s_argv[2] = {nullptr, nullptr};

OmbrelisApplication::OmbrelisApplication(const char *programName)
    : QApplication((s_argv[0] = const_cast<char *>(programName), s_argc), s_argv)
{
    initOmbrelisAssets();
    setApplicationName(QStringLiteral("Ombrelis"));
    // Docks and task switchers match the windows to the desktop entry by it.
    setDesktopFileName(QStringLiteral(OMBRELIS_APP_ID));
    setWindowIcon(ombrelisIcon());
    // The board decides when the program ends: closing it asks for the end,
    // closing the help window only hides it.
    setQuitOnLastWindowClosed(false);
#ifdef Q_OS_WASM
    new PageReader(*this);
#endif
}

bool OmbrelisApplication::notify(QObject *receiver, QEvent *event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        message = QString::fromLocal8Bit(failure.what());
    } catch (...) {
        message = QStringLiteral("Erreur inattendue");
    }
    ShowErrorBox(message); // which first ends any drag, as every box does
    return false;
}

#ifdef Q_OS_WASM
bool OmbrelisApplication::event(QEvent *event)
{
    // In a browser the loop never returns to main(), and Qt's own end of it
    // would reach for main()'s loop, long gone: the windows are closed and the
    // page ends the game instead.
    if (event->type() == QEvent::Quit) {
        closeAllWindows();
        showEndInPage();
        return true;
    }
    return QApplication::event(event);
}
#endif
