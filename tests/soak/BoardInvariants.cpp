#include "BoardInvariants.h"

#include <QApplication>

#include "BoardWindow.h"
#include "ElementSurface.h"
#include "Placement.h"
#include "TElement.h"

namespace {

QString bannerFor(int attempt)
{
    static const char *const banners[] = {"Premier essai", "Deuxième essai", "Troisième essai", "Dernier essai"};
    return QString::fromUtf8(banners[attempt - 1]);
}

QString brokenQuizState(TForm1 &board)
{
    for (int dot = 1; dot <= 5; ++dot) {
        const int answer = board.quiz().answer(dot);
        if (answer < 0 || answer > 5)
            return QStringLiteral("answer slot %1 holds %2").arg(dot).arg(answer);
    }
    const int attempt = board.quiz().attemptNumber();
    if (attempt < 1 || attempt > 4)
        return QStringLiteral("attempt number %1").arg(attempt);
    if (board.banner().caption() != bannerFor(attempt))
        return QStringLiteral("attempt %1 under the banner \"%2\"").arg(attempt).arg(board.banner().caption());
    return {};
}

QString brokenWordPlace(TForm1 &board, int n)
{
    const QRect word = board.word(n).boundsRect();
    if (!board.surface().rect().contains(word))
        return QStringLiteral("word %1 at %2, %3 (%4 x %5) is outside the board")
            .arg(n)
            .arg(word.left())
            .arg(word.top())
            .arg(word.width())
            .arg(word.height());
    if (word.topLeft() == TForm1::columnPosition(n))
        return {};
    for (int dot = 1; dot <= 5; ++dot) {
        if (word.topLeft() != centredOn(board.dot(dot).boundsRect(), word.size()))
            continue;
        // The dot has been covered since the word landed, so it was the last drop there.
        if (board.quiz().answer(dot) != n)
            return QStringLiteral("word %1 lies on dot %2, whose slot holds %3")
                .arg(n)
                .arg(dot)
                .arg(board.quiz().answer(dot));
        return {};
    }
    return QStringLiteral("word %1 at %2, %3 is neither in the column nor on a dot")
        .arg(n)
        .arg(word.left())
        .arg(word.top());
}

QString brokenCovering(const TForm1 &board)
{
    for (int dot = 1; dot <= 5; ++dot) {
        int covering = 0;
        for (int n = 1; n <= 5; ++n) {
            if (board.word(n).boundsRect().contains(board.dot(dot).boundsRect()))
                ++covering;
        }
        if (covering > 1)
            return QStringLiteral("%1 words cover dot %2").arg(covering).arg(dot);
    }
    return {};
}

QString leftOver(const TForm1 &board)
{
    if (board.drag().isDragging())
        return QStringLiteral("a drag is still running");
    if (QWidget::mouseGrabber())
        return QStringLiteral("the mouse is still grabbed by %1").arg(QWidget::mouseGrabber()->objectName());
    if (QApplication::overrideCursor())
        return QStringLiteral("an override cursor is still in force");
    if (QApplication::activeModalWidget())
        return QStringLiteral("a box is still open");
    return {};
}

} // namespace

QString brokenBoardInvariant(TForm1 &board)
{
    QString broken = brokenQuizState(board);
    for (int n = 1; n <= 5 && broken.isEmpty(); ++n)
        broken = brokenWordPlace(board, n);
    if (broken.isEmpty())
        broken = brokenCovering(board);
    if (broken.isEmpty())
        broken = leftOver(board);
    return broken;
}
