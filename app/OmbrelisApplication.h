#pragma once

#include <QApplication>

// The one application object. Built from the program name alone, so no
// command-line option reaches Qt, and with no display name, so window titles
// read exactly as the game sets them. A failure escaping any event handler is
// shown in the error box and the program goes on. In a browser, where the
// loop never returns, the page is told when the program ends.
class OmbrelisApplication : public QApplication
{
    Q_OBJECT

public:
    explicit OmbrelisApplication(const char *programName);

    bool notify(QObject *receiver, QEvent *event) override;

#ifdef Q_OS_WASM
protected:
    bool event(QEvent *event) override;
#endif

private:
    static int s_argc;
    static char *s_argv[2];
};
