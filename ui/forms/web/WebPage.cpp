// The game in a browser: the page (index.html) fills the window with one
// canvas, which Qt takes as the screen.
#include "WebPage.h"

#include <emscripten/val.h>

void showEndInPage()
{
    // The page listens for it.
    const emscripten::val event = emscripten::val::global("Event").new_(emscripten::val("ombrelis-end"));
    emscripten::val::global("window").call<bool>("dispatchEvent", event);
}

void alertInPage(const QString &message)
{
    emscripten::val::global("window").call<void>("alert", message.toStdString());
}
