// bench_bare_window: the floor the game is measured against. A plain Qt Widgets
// window of the board's size and title that draws nothing of its own; a click
// on it opens an information box like the one SCORE opens, so that the reaction
// and the idle time with a box open have a floor as well.

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>

#include "BoardLayout.h"

namespace {

class BareWindow : public QWidget
{
protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            QMessageBox::information(this, QStringLiteral("Information"),
                                     QString::fromUtf8("0 réponse juste sur 5  !"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("Ombrelis"));
    window.resize(BoardLayout::OuterWidth, BoardLayout::OuterHeight);
    window.show();
    return application.exec();
}
