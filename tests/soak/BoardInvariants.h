#pragma once

#include <QString>

class TForm1;

// What must hold on the board whenever no action is under way: every answer
// slot holds 0 to 5; the attempt is 1 to 4 and the banner names it; every
// word lies inside the board, either at its column place or centred on a dot
// whose slot holds that word; no dot is covered by two words; no drag, mouse
// grab, override cursor or box is left over. Returns the first one broken, or
// an empty string.
QString brokenBoardInvariant(TForm1 &board);
