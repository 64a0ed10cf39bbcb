#include "BoardWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "Announcement.h"
#include "BoardLayout.h"
#include "ElementSurface.h"
#include "HelpButton.h"
#include "KeyboardPlacement.h"
#include "LocalClockReading.h"
#include "MessageBox.h"
#include "OmbrelisAssets.h"
#include "Placement.h"
#include "StillButton.h"
#include "TElement.h"
#include "WordDrag.h"

namespace {

TFont comicFont(int pixels, bool underline = false, TColor colour = clBlack)
{
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = -pixels;
    font.Underline = underline;
    font.Color = colour;
    return font;
}

QString fromQuiz(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

TForm1::TForm1()
    : TForm(QStringLiteral("Ombrelis"), QSize(BoardLayout::OuterWidth, BoardLayout::OuterHeight), clLime)
    , m_quiz(*this)
{
    setObjectName(QStringLiteral("Form1"));
    // What the game asks, read when the board opens.
    setAccessibleDescription(QString::fromUtf8(
        "Place les cinq mots sur les cinq points rouges du livre : chaque mot sur la partie du livre qu'il nomme. "
        "Avec la souris, fais glisser un mot sur un point rouge. "
        "Avec le clavier, tape le numéro d'un mot, de 1 à 5, puis le numéro d'un point rouge, de 1 à 5. "
        "Quand tous les mots sont placés, appuie sur SCORE."));
    ElementSurface &board = surface();

    auto &picture = board.add<TImage>(QStringLiteral("Image1"));
    m_picture = &picture;
    picture.moveTo(BoardLayout::Picture.to<QRect>().topLeft());
    picture.setAutoSize(true);
    showBookPicture();
    picture.setAccessibleName(QStringLiteral("livre"));
    // Where each dot's arrow points, in a child's words, without the part's
    // name: that is the answer.
    picture.setAccessibleDescription(QString::fromUtf8(
        "Un livre ouvert, debout, avec cinq flèches. "
        "Le point rouge 1 montre le haut des feuilles, toutes serrées les unes contre les autres. "
        "Le point rouge 2 montre la première page à l'intérieur du livre, où le titre est écrit. "
        "Le point rouge 3 montre le devant du livre, avec le titre et le dessin d'une maison. "
        "Le point rouge 4 montre le côté étroit du livre, là où il se plie, avec le titre écrit de haut en bas. "
        "Le point rouge 5 montre l'arrière du livre, la face bleue avec des lignes de texte."));

    for (int n = 1; n <= 5; ++n) {
        auto &dot = board.add<TShape>(QStringLiteral("Shape%1").arg(n));
        dot.setBounds(BoardLayout::Dots.at(n - 1).to<QRect>());
        dot.setShape(TShape::stCircle);
        dot.setPenColor(clRed);
        dot.setBrushColor(clRed);
        // Named by number, not by the part of the book it marks: that is the
        // answer the player has to find.
        dot.setAccessibleName(QStringLiteral("point rouge %1").arg(n));
        m_dots[n - 1] = &dot;
    }

    for (int n = 1; n <= 5; ++n) {
        auto &word = board.add<TLabel>(QStringLiteral("Label%1").arg(n));
        word.setFont(comicFont(19));
        word.setTransparent(true);
        // Every game starts by moving the words to the word column, so the
        // stored places are never seen.
        word.moveTo({BoardLayout::StoredWordLeft, BoardLayout::StoredWordTops.at(n - 1)});
        word.setCaption(QString::fromUtf8(BoardLayout::WordCaptions.at(n - 1)));
        m_words[n - 1] = &word;
    }

    m_banner = &board.add<TLabel>(QStringLiteral("Label6"));
    m_banner->setFont(comicFont(35, true));
    m_banner->setTransparent(true);
    m_banner->moveTo({BoardLayout::BannerLeft, BoardLayout::BannerTop});
    m_banner->setCaption(QStringLiteral("Premier essai"));

    Button1 = new QPushButton(QStringLiteral("SCORE"), &board);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(BoardLayout::ScoreButton.to<QRect>());
    Button1->setFont(makeQFont(comicFont(32, false, clWindowText)));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    BitBtn1 = new HelpButton(QStringLiteral("&Aide"), &board);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(BoardLayout::HelpButton.to<QRect>());
    BitBtn1->setFont(makeQFont(comicFont(16, false, clWindowText)));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    for (QPushButton *button : {static_cast<QPushButton *>(Button1), static_cast<QPushButton *>(BitBtn1)}) {
        button->setAutoDefault(true); // Enter clicks the focused button, which shows the default frame
        keepStill(*button);
        button->installEventFilter(this);
    }
    setTabOrder(Button1, BitBtn1);
    board.updateExtent();

    m_drag = new WordDrag(board);
    for (TLabel *word : m_words)
        m_drag->setDraggable(*word);
    for (TShape *dot : m_dots)
        m_drag->bindDragOver(*dot, Shape1DragOver);
    m_drag->bindDragOver(picture, FormDragOver);
    m_drag->bindDragOver(*this, FormDragOver);
    m_drag->setEndDragHandler([this](TLabel &word, const DropTarget &target) { Label1EndDrag(word, target); });
    m_announcement = new Announcement(*this);
    m_keyboard = new KeyboardPlacement(board, *m_drag, *m_announcement, m_words, m_dots);
}

TForm1::~TForm1() = default;

QPushButton &TForm1::scoreButton() const
{
    return *Button1;
}

QPushButton &TForm1::helpButton() const
{
    return *BitBtn1;
}

void TForm1::FormShow()
{
    m_quiz.StartGame();
    m_announceBanners = true; // the first one is read with the board
    Button1->setFocus();
}

void TForm1::Button1Click()
{
    m_quiz.CheckAnswers();
}

void TForm1::BitBtn1Click()
{
    emit helpRequested();
}

// Centres the word on the dot and records it. A target that is not a numbered
// dot stops the placing where it is, silently.
void TForm1::Label1EndDrag(TLabel &word, const DropTarget &target)
{
    if (!target.element)
        return;
    const TElement &dot = *target.element;
    word.moveTo(centredOn(dot.boundsRect(), word.boundsRect().size()));
    const std::optional<int> wordNumber = elementNumber(word.name());
    const std::optional<int> dotNumber = elementNumber(dot.name());
    if (wordNumber && dotNumber)
        m_quiz.RecordPlacement(*wordNumber, *dotNumber);
}

// --- the quiz's host ---

void TForm1::ReturnWordsToColumn()
{
    for (int n = 1; n <= 5; ++n) {
        if (TElement *word = surface().findElement(QStringLiteral("label%1").arg(n)))
            word->moveTo(columnPosition(n));
    }
}

LocalTime TForm1::ReadLocalClock()
{
    return readLocalClock();
}

void TForm1::ShowInfo(const std::string &text)
{
    Boxes::ShowInfo(fromQuiz(text));
}

// A screen reader does not read a label whose text changes: the new attempt
// is said, once the box before it has closed.
void TForm1::SetBanner(const std::string &text)
{
    m_banner->setCaption(fromQuiz(text));
    if (m_announceBanners)
        m_announcement->say(m_banner->caption());
}

void TForm1::ShowNotice(const std::string &text)
{
    Boxes::ShowNotice(fromQuiz(text));
}

YesNoAnswer TForm1::AskYesNo(const std::string &text)
{
    switch (Boxes::AskYesNo(fromQuiz(text))) {
    case mrYes:
        return YesNoAnswer::Yes;
    case mrNo:
        return YesNoAnswer::No;
    default:
        return YesNoAnswer::Closed;
    }
}

// Only posted: the handler that asks runs on to its end, then the loop stops.
void TForm1::RequestExit()
{
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// --- window behaviour ---

void TForm1::showBookPicture()
{
    const int scale = bookPictureScale(devicePixelRatioF());
    if (m_picture->picture().isNull() || m_picture->picture().devicePixelRatio() != scale)
        m_picture->setPicture(bookPicture(scale));
}

// Carried to a screen of another density, the board takes the picture drawn
// for it; a screen of the same density decodes nothing anew.
bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        showBookPicture();
    return TForm::event(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    RequestExit();
}

// The keys of the two buttons: arrows move the focus round, Enter clicks at
// once (not with a modifier), and A, with or without Alt, is the help button's.
// The digits place the words (KeyboardPlacement), and every other key first
// lets a word taken with them go.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || (watched != Button1 && watched != BitBtn1))
        return TForm::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (m_keyboard->keyPressed(*key))
        return true;
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    auto *focused = static_cast<QPushButton *>(watched);
    QPushButton *other = focused == Button1 ? static_cast<QPushButton *>(BitBtn1) : Button1;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With two buttons, the next and the previous one are the same.
        other->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held == Qt::NoModifier)
            focused->click();
        return true;
    case Qt::Key_A:
        if (!(held & Qt::ControlModifier)) {
            BitBtn1->click();
            return true;
        }
        return false;
    default:
        return false;
    }
}
