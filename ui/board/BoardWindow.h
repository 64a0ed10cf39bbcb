#pragma once

#include <array>

#include "BoardLayout.h"
#include "Quiz.h"
#include "QuizHost.h"
#include "TForm.h"
#include "WordDrag.h"

class QPushButton;
class Announcement;
class HelpButton;
class KeyboardPlacement;
class TImage;
class TLabel;
class TShape;

// The board: the book picture with its five dots, the five words, the attempt
// banner, SCORE and the help button. It connects the quiz to the screen: its
// handlers call into the quiz, and it is the quiz's host.
class TForm1 : public TForm, private QuizHost
{
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    Quiz &quiz() { return m_quiz; }
    TLabel &word(int number) const { return *m_words.at(number - 1); }
    TShape &dot(int number) const { return *m_dots.at(number - 1); }
    TLabel &banner() const { return *m_banner; }
    QPushButton &scoreButton() const;
    QPushButton &helpButton() const;
    WordDrag &drag() const { return *m_drag; }
    KeyboardPlacement &keyboardPlacement() const { return *m_keyboard; }
    Announcement &announcement() const { return *m_announcement; }

    // Where the words stand at the start of every game.
    static QPoint columnPosition(int wordNumber)
    {
        return {BoardLayout::WordColumnLeft, BoardLayout::wordColumnTop(wordNumber)};
    }

signals:
    // The help button was pressed: the help window is the application's to show.
    void helpRequested();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The book photograph for the density of the screen the board is on,
    // decoded only where it is not the one shown.
    void showBookPicture();
    void Button1Click();
    void BitBtn1Click();
    // Whether a word may be dropped: on a dot, yes; on the picture or the window, no.
    static bool Shape1DragOver() { return true; }
    static bool FormDragOver() { return false; }
    void Label1EndDrag(TLabel &word, const DropTarget &target);

    void ReturnWordsToColumn() override;
    LocalTime ReadLocalClock() override;
    void ShowInfo(const std::string &text) override;
    void SetBanner(const std::string &text) override;
    void ShowNotice(const std::string &text) override;
    YesNoAnswer AskYesNo(const std::string &text) override;
    void RequestExit() override;

    Quiz m_quiz;
    std::array<TShape *, 5> m_dots{};
    std::array<TLabel *, 5> m_words{};
    TLabel *m_banner = nullptr;
    TImage *m_picture = nullptr;
    QPushButton *Button1 = nullptr;
    HelpButton *BitBtn1 = nullptr;
    WordDrag *m_drag = nullptr;
    KeyboardPlacement *m_keyboard = nullptr;
    Announcement *m_announcement = nullptr;
    bool m_announceBanners = false;
};
