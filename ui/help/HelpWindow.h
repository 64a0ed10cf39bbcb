#pragma once

#include "TForm.h"

// The rules of the game, white on black. Not modal: the board stays playable
// while it is open, and closing it only hides it.
class TForm2 : public TForm
{
    Q_OBJECT

public:
    TForm2();

    // The help button: shows the window where it was left (centred the first
    // time), in the state it had (but not minimised), and brings it to the front.
    void showHelp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void moveOntoScreen(QScreen *target);
};
