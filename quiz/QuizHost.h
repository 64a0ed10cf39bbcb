#pragma once

#include <string>

#include "LocalClock.h"

// How the player answered a yes-or-no question.
enum class YesNoAnswer { Yes, No, Closed /* the box closed without an answer */ };

// What the game needs from the screen. The board window provides it; every call
// that shows a box returns only once the player has closed that box.
class QuizHost
{
public:
    virtual ~QuizHost() = default;

    // Puts the words 1 to 5, in that order, in the board's word column.
    virtual void ReturnWordsToColumn() = 0;
    virtual LocalTime ReadLocalClock() = 0;
    virtual void ShowInfo(const std::string &text) = 0;
    virtual void SetBanner(const std::string &text) = 0;
    // A line feed in the text starts a new line.
    virtual void ShowNotice(const std::string &text) = 0;
    virtual YesNoAnswer AskYesNo(const std::string &text) = 0;
    // Only asks for the end: the caller runs on to its end first.
    virtual void RequestExit() = 0;
};
