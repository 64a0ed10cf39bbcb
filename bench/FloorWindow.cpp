// bench_floor_window: the floor that a program showing the board can reach.
// The board's content drawn by the plainest Qt code: the same picture, five
// red discs, the five words and the banner in the same handwriting face at the
// same sizes, and the two push buttons, on the lime background; no drawn
// elements, no game, no help window, no boxes. Only its start-up is measured.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "BoardLayout.h"
#include "OmbrelisAssets.h"

namespace {

QFont handwriting(int pixels, bool underline = false)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(pixels);
    font.setUnderline(underline);
    return font;
}

class FloorWindow : public QWidget
{
public:
    FloorWindow()
    {
        setWindowTitle(QStringLiteral("Ombrelis"));
        resize(BoardLayout::OuterWidth, BoardLayout::OuterHeight);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::green); // lime: #00FF00
        setPalette(colours);
        setAutoFillBackground(true);

        initOmbrelisAssets();
        auto *picture = new QLabel(this);
        picture->setPixmap(QPixmap(QStringLiteral(":/ombrelis/book.png")));
        picture->setGeometry(BoardLayout::Picture.to<QRect>());

        for (int n = 1; n <= 5; ++n) {
            auto *word = new QLabel(QString::fromUtf8(BoardLayout::WordCaptions.at(n - 1)), this);
            word->setFont(handwriting(19));
            word->move(BoardLayout::WordColumnLeft, BoardLayout::wordColumnTop(n));
        }
        auto *banner = new QLabel(QStringLiteral("Premier essai"), this);
        banner->setFont(handwriting(35, true));
        banner->move(BoardLayout::BannerLeft, BoardLayout::BannerTop);

        auto *score = new QPushButton(QStringLiteral("SCORE"), this);
        score->setFont(handwriting(32));
        score->setGeometry(BoardLayout::ScoreButton.to<QRect>());
        auto *help = new QPushButton(QStringLiteral("? &Aide"), this);
        help->setFont(handwriting(16));
        help->setGeometry(BoardLayout::HelpButton.to<QRect>());
    }
};

// The five red discs, over the picture: a child laid over the whole window,
// since the picture is itself a child, drawn above the window's own paint.
class Dots : public QWidget
{
public:
    explicit Dots(QWidget *window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(window->size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        for (const BoardLayout::Box &dot : BoardLayout::Dots)
            painter.drawEllipse(QRect(dot.left, dot.top, dot.width - 1, dot.height - 1));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FloorWindow window;
    new Dots(&window);
    window.show();
    return application.exec();
}
