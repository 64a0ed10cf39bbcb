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

namespace {

emscripten::val pageElement(const char *id)
{
    return emscripten::val::global("document").call<emscripten::val>("getElementById", std::string(id));
}

} // namespace

void speakInPage(const QString &sentence)
{
    // The live region keeps the last few sentences, as a log: a screen reader
    // reads each line as it is added, even one that says the same again.
    constexpr int KeptSentences = 20;
    emscripten::val log = pageElement("speech");
    if (log.isNull())
        return;
    emscripten::val line = emscripten::val::global("document").call<emscripten::val>("createElement", std::string("p"));
    line.set("textContent", sentence.toStdString());
    log.call<void>("appendChild", line);
    while (log["childElementCount"].as<int>() > KeptSentences)
        log.call<void>("removeChild", log["firstElementChild"]);
}

void showTaskInPage(const QString &task)
{
    emscripten::val text = pageElement("task");
    if (!text.isNull())
        text.set("textContent", task.toStdString());
}
