#include "HelpWindow.h"

#include <QScreen>

#include "ElementSurface.h"
#include "FrameExtents.h"
#include "ScreenPlacement.h"
#include "TaskbarEntry.h"
#include "TElement.h"

namespace {

struct HelpText {
    const char *name;
    QRect bounds;
    bool wordWrap;
    const char *caption;
};

// Creation order, which is also the painting order.
const HelpText helpTexts[] = {
    {"Label7", {24, 40, 114, 20}, false, "Principe du jeu : "},
    {"Label8", {16, 240, 59, 20}, false, "Barême :"},
    {"Label9", {24, 72, 213, 100}, true,
     "Déposer les 5 mots  sur les 5 points rouges correspondant à la bonne partie du livre et appuie sur "
     "le bouton SCORE. Tu as le droit à 4 essais. "},
    {"Label10", {256, 40, 82, 20}, false, "Remarques :"},
    {"Label11", {256, 72, 204, 80}, true,
     "On ne peut poser un mot que sur un point rouge. De plus il ne peut y avoir qu'un mot par point rouge."},
    {"Label12", {248, 232, 228, 140}, true,
     "Quand tu as fini les 4 essais ou si tu a toutes les réponses justes, la partie est terminée et le "
     "programme affiche alors ta note sur 20 et le temps que tu as mis. Essaie de battre  tes amis en temps !"},
    {"Label13", {248, 200, 76, 20}, false, "Fin du jeu :"},
    {"Label14", {16, 272, 200, 100}, true,
     "La note finale sur 20 est calculée ainsi : ( 5 - nombre d'essais avant la fin ) x nombre de réponses "
     "justes à la fin."},
};

// How the page reads: the principle and the remarks side by side at the top,
// then the marking and the end of the game below them, each heading before
// its text.
const char *const readingOrder[] = {
    "Label7", "Label9", "Label10", "Label11", "Label8", "Label14", "Label13", "Label12",
};

} // namespace

TForm2::TForm2()
    : TForm(QStringLiteral("Ombrelis - Aide "), QSize(512, 443), clBtnText)
{
    setObjectName(QStringLiteral("Form2"));
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = -15;
    font.Color = clWhite;
    for (const HelpText &text : helpTexts) {
        auto &label = surface().add<TLabel>(QString::fromLatin1(text.name));
        label.setColor(clBlack);
        label.setFont(font);
        label.setWordWrap(text.wordWrap);
        // The stored box last, just before the caption: a paragraph wraps
        // within the stored width and then fits its lines.
        label.setBounds(text.bounds);
        label.setCaption(QString::fromUtf8(text.caption));
    }
    QList<const TElement *> order;
    QStringList rules;
    for (const char *name : readingOrder) {
        const auto *label = static_cast<const TLabel *>(surface().findElement(QLatin1String(name)));
        order << label;
        rules << label->caption().simplified();
    }
    surface().setReadingOrder(order);
    // A screen reader reads a window's description when the window opens,
    // and skips its short labels when it reads its texts: the whole page, in
    // reading order, headings included.
    setAccessibleDescription(rules.join(QLatin1Char(' ')));
}

// The program's one taskbar entry is the board's.
void TForm2::showEvent(QShowEvent *event)
{
    leaveOutOfTaskbar(*this);
    TForm::showEvent(event);
}

void TForm2::showHelp()
{
    if (isHidden()) {
        if (hasBeenShown()) {
            // On another monitor than the board, follow the board there.
            QScreen *target = screenOfActiveWindow(this);
            if (target && target != screen()) {
                moveOntoScreen(target);
            } else {
                const QPoint leftAt = frameGeometry().topLeft();
                whenShownAgain(*this, [this, leftAt](const QMargins &frame) {
                    if (geometry().topLeft() != leftAt + QPoint(frame.left(), frame.top()))
                        move(leftAt);
                });
            }
        }
        // Shown in the state it was hidden in: normal or maximised.
        setVisible(true);
    }
    // Minimised, it has no taskbar entry of its own to be restored from: the
    // help button brings it back, maximised if it was.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// Keeps the window's distance from the monitor's top-left corner, pulled back
// just enough for its right and bottom edges to stay on that monitor.
void TForm2::moveOntoScreen(QScreen *target)
{
    const QRect from = screen()->geometry();
    const QRect to = target->geometry();
    const QRect frame = frameGeometry();
    QPoint topLeft = to.topLeft() + (frame.topLeft() - from.topLeft());
    topLeft.setX(qMax(to.left(), qMin(topLeft.x(), to.right() + 1 - frame.width())));
    topLeft.setY(qMax(to.top(), qMin(topLeft.y(), to.bottom() + 1 - frame.height())));
    move(topLeft);
}
