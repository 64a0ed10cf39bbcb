#pragma once

#include <QString>

// The page that holds the game where it runs in a browser (index.html).

// The program has ended. A page cannot close its own tab: it says instead that
// the game is over, and offers another.
void showEndInPage();

// Reports a failure in the browser's own alert, which waits without a loop of
// the program's: a browser can hold only one of those at a time.
void alertInPage(const QString &message);

// What a screen reader says of the game, written into the page: a browser is
// given no view into what the canvas shows. Each sentence joins the page's
// live region, which the screen reader reads as it changes.
void speakInPage(const QString &sentence);

// The game's task, kept in the page where a screen reader can read it again.
void showTaskInPage(const QString &task);
