#include "BookPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "BoardLayout.h"

// The book is built in three dimensions and photographed with a perspective
// camera: the covers and the spine are thin boards, the pages fan out from the
// spine between the covers. Faces are painted from the back to the front, lit
// by one light from the upper left, and carry artwork (the cover with its
// title and photograph, the title page, the lettered spine) mapped on in
// perspective.

namespace {

constexpr QSize PictureSize(BoardLayout::Picture.width, BoardLayout::Picture.height);
// Drawn at four times the size and then reduced, for smooth edges and text.
constexpr int Oversampling = 4;

// The centre of dot n's box on the board, relative to the picture: the tail of
// the arrow to its part.
QPointF dotCentre(int n)
{
    const BoardLayout::Box &dot = BoardLayout::Dots.at(n - 1);
    return QPointF(dot.left - BoardLayout::Picture.left + dot.width / 2.0,
                   dot.top - BoardLayout::Picture.top + dot.height / 2.0);
}

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

Vec3 operator+(const Vec3 &a, const Vec3 &b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(const Vec3 &a, const Vec3 &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(const Vec3 &a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const Vec3 &a, const Vec3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(const Vec3 &a, const Vec3 &b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 normalized(const Vec3 &a) { return a * (1.0 / std::sqrt(dot(a, a))); }

constexpr Vec3 Up{0, 1, 0};

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// A horizontal direction leaving the spine: 0° straight back, positive to the right.
Vec3 heading(double degrees)
{
    return {std::sin(radians(degrees)), 0, -std::cos(radians(degrees))};
}

// Its outward side, to the right of the heading: for the front cover, the
// side that shows the title.
Vec3 rightOf(double degrees)
{
    return {std::cos(radians(degrees)), 0, std::sin(radians(degrees))};
}

// A pinhole camera looking from `eye` at `target`; the image is fitted later.
class Camera
{
public:
    Camera(const Vec3 &eye, const Vec3 &target)
        : m_eye(eye)
        , m_forward(normalized(target - eye))
        , m_right(normalized(cross(m_forward, Up)))
        , m_up(cross(m_right, m_forward))
    {
    }

    QPointF project(const Vec3 &p) const
    {
        const Vec3 d = p - m_eye;
        const double depth = dot(d, m_forward);
        const QPointF onFilm(dot(d, m_right) / depth, -dot(d, m_up) / depth);
        return m_origin + onFilm * m_focal;
    }

    bool sees(const Vec3 &point, const Vec3 &normal) const { return dot(normal, m_eye - point) > 0; }

    // Scales and moves the image so that the points fill `frame`, keeping the aspect.
    void fit(const std::vector<Vec3> &points, const QRectF &frame)
    {
        m_focal = 1;
        m_origin = {};
        QRectF bounds;
        for (const Vec3 &p : points)
            bounds |= QRectF(project(p), QSizeF(1e-9, 1e-9));
        m_focal = std::min(frame.width() / bounds.width(), frame.height() / bounds.height());
        m_origin = frame.center() - bounds.center() * m_focal;
    }

private:
    Vec3 m_eye, m_forward, m_right, m_up;
    double m_focal = 1;
    QPointF m_origin;
};

// The light comes from the upper left, a little in front of the book.
const Vec3 TowardLight = normalized({-0.55, 1.0, 0.45});

double lightOn(const Vec3 &normal)
{
    return 0.5 + 0.55 * std::max(0.0, dot(normalized(normal), TowardLight));
}

// A flat face given by its corners as its artwork is seen: top left, top
// right, bottom right, bottom left.
struct Face {
    std::array<Vec3, 4> corners;
    Vec3 normal;
};

QPolygonF projected(const Camera &camera, const Face &face)
{
    QPolygonF polygon;
    for (const Vec3 &corner : face.corners)
        polygon << camera.project(corner);
    return polygon;
}

void shade(QPainter &painter, const QPolygonF &area, double light)
{
    const QColor tint = light < 1 ? QColor(0, 0, 0, int(255 * std::min(0.8, 1 - light)))
                                  : QColor(255, 255, 255, int(255 * std::min(0.5, light - 1)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawPolygon(area);
}

void paintFace(QPainter &painter, const Camera &camera, const Face &face, const QColor &colour)
{
    const QPolygonF area = projected(camera, face);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(area);
    shade(painter, area, lightOn(face.normal));
}

void paintArtwork(QPainter &painter, const Camera &camera, const Face &face, const QImage &art)
{
    const QPolygonF area = projected(camera, face);
    const QRectF source(art.rect());
    QTransform onFace;
    QTransform::quadToQuad(QPolygonF{source.topLeft(), source.topRight(), source.bottomRight(), source.bottomLeft()},
                           area, onFace);
    painter.save();
    painter.setTransform(onFace, true);
    painter.drawImage(QPointF(0, 0), art);
    painter.restore();
    shade(painter, area, lightOn(face.normal));
}

// --- the book ---

constexpr double Height = 10;       // of the covers
constexpr double CoverWidth = 7;
constexpr double Board = 0.22;      // thickness of a cover
constexpr double BlockThickness = 2.0;
constexpr double PageInset = 0.25;  // the covers stand out round the pages
constexpr double PageLength = CoverWidth - 0.35;
constexpr double BackOpening = 52;  // degrees from straight back
constexpr double FrontOpening = 108;
constexpr double FirstPageAngle = 24;
constexpr int Leaves = 44;

const QColor Cloth(28, 72, 150);
const QColor ClothEdge(60, 95, 160);
const QColor Paper(247, 241, 222);
const QColor PageEdgeLine(196, 184, 156);
const QColor Gold(255, 214, 60);

// One cover: a board hinged at the spine, opened by `angle`, its outer side
// facing `outward`.
struct Cover {
    Vec3 hinge;
    double angle;
    bool isFront;

    Vec3 at(double across, double outward, double up) const
    {
        const Vec3 side = isFront ? rightOf(angle) : rightOf(angle) * -1;
        return hinge + heading(angle) * across + side * outward + Up * up;
    }
    Vec3 outerNormal() const { return isFront ? rightOf(angle) : rightOf(angle) * -1; }

    // Seen from outside, a front cover has the spine on its left, a back cover on its right.
    Face outerFace() const
    {
        const double spineSide = 0, foreSide = CoverWidth;
        const double left = isFront ? spineSide : foreSide, right = isFront ? foreSide : spineSide;
        return {{at(left, Board, Height), at(right, Board, Height), at(right, Board, 0), at(left, Board, 0)},
                outerNormal()};
    }
    Face topEdge() const
    {
        return {{at(0, 0, Height), at(CoverWidth, 0, Height), at(CoverWidth, Board, Height), at(0, Board, Height)},
                Up};
    }
    Face foreEdge() const
    {
        return {{at(CoverWidth, 0, Height), at(CoverWidth, Board, Height), at(CoverWidth, Board, 0),
                 at(CoverWidth, 0, 0)},
                heading(angle)};
    }
};

const Cover BackCover{{-BlockThickness / 2, 0, 0}, -BackOpening, false};
const Cover FrontCover{{BlockThickness / 2, 0, 0}, FrontOpening, true};

// Leaf i of the block (0 against the back cover, Leaves the title page) leaves
// the spine at its own point and fans out towards the front cover.
Vec3 leafRoot(int i, double up)
{
    return {-BlockThickness / 2 + BlockThickness * i / Leaves, up, -0.05};
}
double leafAngle(int i)
{
    const double t = double(i) / Leaves;
    return -BackOpening + 3 + (FirstPageAngle + BackOpening - 3) * std::pow(t, 1.15);
}
Vec3 leafEnd(int i, double up)
{
    return leafRoot(i, up) + heading(leafAngle(i)) * PageLength;
}

// The spine's face joins the outer sides of the two covers at the hinge.
Face spineFace()
{
    return {{BackCover.at(0, Board, Height), FrontCover.at(0, Board, Height), FrontCover.at(0, Board, 0),
             BackCover.at(0, Board, 0)},
            {0, 0, 1}};
}

Face titlePage()
{
    const double top = Height - PageInset, bottom = PageInset;
    return {{leafRoot(Leaves, top), leafEnd(Leaves, top), leafEnd(Leaves, bottom), leafRoot(Leaves, bottom)},
            rightOf(leafAngle(Leaves))};
}

// --- artwork ---

QFont artFont(const QString &family, double pixels, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(int(pixels));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// One line of lettering, centred in its box.
void letter(QPainter &p, const QRectF &box, const QFont &font, const QColor &colour, const QString &text)
{
    p.setPen(colour);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage blankArt(int width, int height, const QColor &colour)
{
    QImage art(width, height, QImage::Format_RGB32);
    art.fill(colour);
    return art;
}

// Smooth edges and text.
void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void drawPhotograph(QPainter &p, const QRectF &frame)
{
    // A summer landscape: sky, sun, hills, a house and a tree.
    p.save();
    p.setClipRect(frame);
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, QColor(90, 160, 230));
    sky.setColorAt(1, QColor(200, 230, 250));
    p.fillRect(frame, sky);
    const double w = frame.width(), h = frame.height();
    auto at = [&](double x, double y) { return frame.topLeft() + QPointF(x * w, y * h); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(at(0.78, 0.22), 0.09 * w, 0.09 * w);
    // A hill: its ridge from the left edge to the right one, green down to the bottom.
    auto hill = [&](double leftY, QPointF bend1, QPointF bend2, double rightY, const QColor &green) {
        QPainterPath path(at(0, leftY));
        path.cubicTo(at(bend1.x(), bend1.y()), at(bend2.x(), bend2.y()), at(1, rightY));
        path.lineTo(at(1, 1));
        path.lineTo(at(0, 1));
        p.setBrush(green);
        p.drawPath(path);
    };
    hill(0.62, {0.3, 0.38}, {0.55, 0.5}, 0.45, QColor(70, 150, 70));
    hill(0.8, {0.35, 0.62}, {0.7, 0.78}, 0.66, QColor(110, 185, 80));
    // The house.
    p.setBrush(QColor(245, 235, 215));
    p.drawRect(QRectF(at(0.2, 0.52), at(0.42, 0.72)));
    p.setBrush(QColor(200, 60, 40));
    p.drawPolygon(QPolygonF{at(0.17, 0.53), at(0.31, 0.4), at(0.45, 0.53)});
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(at(0.29, 0.61), at(0.34, 0.72)));
    // The tree.
    p.setBrush(QColor(110, 75, 40));
    p.drawRect(QRectF(at(0.66, 0.5), at(0.7, 0.72)));
    p.setBrush(QColor(40, 120, 50));
    p.drawEllipse(at(0.68, 0.44), 0.12 * w, 0.1 * h);
    p.restore();
    p.setPen(QPen(QColor(250, 250, 250), w * 0.025));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

QImage frontCoverArt()
{
    QImage art = blankArt(700, 1000, Cloth);
    QPainter p(&art);
    smooth(p);
    letter(p, QRectF(0, 40, 700, 170), artFont(QStringLiteral("DejaVu Sans"), 150, true), Gold,
           QStringLiteral("CONTES"));
    letter(p, QRectF(0, 200, 700, 110), artFont(QStringLiteral("DejaVu Serif"), 84, false, true),
           QColor(250, 250, 250), QStringLiteral("du soir"));
    drawPhotograph(p, QRectF(90, 340, 520, 430));
    letter(p, QRectF(0, 830, 700, 90), artFont(QStringLiteral("DejaVu Sans"), 46), QColor(220, 230, 250),
           QStringLiteral("Éditions du Pré"));
    return art;
}

QImage backCoverArt()
{
    QImage art = blankArt(700, 1000, Cloth);
    QPainter p(&art);
    smooth(p);
    // The summary as grey lines, and a bar code below it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 235));
    for (int line = 0; line < 9; ++line)
        p.drawRect(QRectF(110, 180 + line * 48, line == 8 ? 260 : 480, 18));
    p.fillRect(QRectF(430, 760, 180, 130), QColor(250, 250, 250));
    for (int bar = 0; bar < 30; ++bar)
        p.fillRect(QRectF(445 + bar * 5, 775, bar % 3 == 0 ? 3 : 1.5, 90), Qt::black);
    return art;
}

QImage spineArt()
{
    QImage art(260, 1000, QImage::Format_RGB32);
    QLinearGradient rounded(0, 0, art.width(), 0);
    rounded.setColorAt(0, Cloth.darker(135));
    rounded.setColorAt(0.45, Cloth.lighter(118));
    rounded.setColorAt(1, Cloth.darker(150));
    QPainter p(&art);
    p.fillRect(art.rect(), rounded);
    smooth(p);
    // The title reads from the top down along the spine.
    p.translate(art.width() / 2.0, art.height() / 2.0);
    p.rotate(90);
    letter(p, QRectF(-480, -120, 960, 240), artFont(QStringLiteral("DejaVu Sans"), 118, true), Gold,
           QStringLiteral("CONTES"));
    p.resetTransform();
    p.setPen(QPen(Gold, 12));
    p.drawLine(QPointF(40, 80), QPointF(220, 80));
    p.drawLine(QPointF(40, 920), QPointF(220, 920));
    return art;
}

QImage titlePageArt()
{
    QImage art = blankArt(660, 950, Paper);
    QPainter p(&art);
    smooth(p);
    const QString serif = QStringLiteral("DejaVu Serif");
    const QColor ink(20, 20, 20);
    letter(p, QRectF(0, 120, 660, 90), artFont(serif, 60), QColor(40, 40, 40), QStringLiteral("Marie Lenoir"));
    letter(p, QRectF(0, 250, 660, 170), artFont(serif, 130, true), ink, QStringLiteral("Contes"));
    letter(p, QRectF(0, 410, 660, 130), artFont(serif, 96, false, true), ink, QStringLiteral("du soir"));
    p.setPen(QPen(QColor(60, 60, 60), 6));
    p.drawLine(QPointF(250, 590), QPointF(410, 590));
    letter(p, QRectF(0, 790, 660, 80), artFont(serif, 44), QColor(60, 60, 60), QStringLiteral("Éditions du Pré"));
    return art;
}

// --- the scene ---

void paintBackdrop(QPainter &p, const QRectF &area)
{
    // A table seen from above: lighter where the light falls.
    QRadialGradient light(area.left() + area.width() * 0.3, area.top() + area.height() * 0.25,
                          area.width() * 0.9);
    light.setColorAt(0, QColor(236, 226, 206));
    light.setColorAt(1, QColor(186, 170, 146));
    p.fillRect(area, light);
}

// The book's shadow on the table: every corner thrown away from the light
// onto the floor plane, the hull filled and blurred.
void paintShadow(QPainter &p, const Camera &camera, const std::vector<Vec3> &corners, QSize area)
{
    std::vector<QPointF> points;
    for (const Vec3 &corner : corners) {
        const Vec3 onTable = corner - TowardLight * (corner.y / TowardLight.y);
        points.push_back(camera.project(onTable));
    }
    // Convex hull (monotone chain).
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (const QPointF &point : points) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], point) <= 0)
            --k;
        hull[k++] = point;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);

    // Blurred by drawing small and scaling up smoothly.
    constexpr int Reduction = 24;
    QImage small(area / Reduction + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter sp(&small);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.scale(1.0 / Reduction, 1.0 / Reduction);
        sp.setPen(Qt::NoPen);
        sp.setBrush(QColor(60, 40, 20, 120));
        sp.drawPolygon(QPolygonF(QList<QPointF>(hull.begin(), hull.end())));
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(small.size() * Reduction)),
                small.scaled(small.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.restore();
}

void paintPageBlock(QPainter &p, const Camera &camera)
{
    // The top edges of the pages: a fan of paper, one line per leaf.
    const double top = Height - PageInset;
    QPolygonF fan;
    fan << camera.project(leafRoot(0, top));
    for (int i = 0; i <= Leaves; ++i)
        fan << camera.project(leafEnd(i, top));
    fan << camera.project(leafRoot(Leaves, top));
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawPolygon(fan);
    shade(p, fan, lightOn(Up) * 0.97);
    p.setPen(QPen(PageEdgeLine, 0.45 * Oversampling));
    for (int i = 1; i < Leaves; i += 2)
        p.drawLine(camera.project(leafRoot(i, top)), camera.project(leafEnd(i, top)));
    p.setPen(QPen(PageEdgeLine.darker(120), 1.5));
    p.drawPolyline(fan);
}

void paintCover(QPainter &p, const Camera &camera, const Cover &cover, const QImage &art)
{
    paintFace(p, camera, cover.topEdge(), ClothEdge);
    const Face fore = cover.foreEdge();
    if (camera.sees(fore.corners[0], fore.normal))
        paintFace(p, camera, fore, ClothEdge);
    paintArtwork(p, camera, cover.outerFace(), art);
}

void paintSpine(QPainter &p, const Camera &camera)
{
    // The headband between the spine and the pages, seen from above.
    const Face headband{{BackCover.at(0, Board, Height), FrontCover.at(0, Board, Height),
                         leafRoot(Leaves, Height - PageInset), leafRoot(0, Height - PageInset)},
                        Up};
    paintFace(p, camera, headband, Cloth.darker(160));
    paintArtwork(p, camera, spineFace(), spineArt());
}

// The tail starts a little behind the dot's centre, so that the centre itself
// is well inside the shaft and the dot hides the tail's end.
void paintArrow(QPainter &p, QPointF dotCentre, QPointF head)
{
    const QPointF along = head - dotCentre;
    const QPointF unit = along / std::hypot(along.x(), along.y());
    const QPointF across(-unit.y(), unit.x());
    const QPointF tail = dotCentre - unit * (4.0 * Oversampling);
    const double shaft = 1.7 * Oversampling, headLength = 10 * Oversampling, headWidth = 5.5 * Oversampling;
    const QPointF base = head - unit * headLength;
    const QPolygonF arrow{tail + across * shaft, base + across * shaft,   base + across * headWidth, head,
                          base - across * headWidth, base - across * shaft, tail - across * shaft};
    p.setPen(QPen(QColor(110, 0, 0), 0.9 * Oversampling, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(235, 20, 20));
    p.drawPolygon(arrow);
}

} // namespace

QImage drawBookPicture(int scale)
{
    const QSize size = PictureSize * Oversampling;
    QImage picture(size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    Camera camera({9, 34, 24}, {1.0, 4.0, -3.2});
    std::vector<Vec3> corners;
    for (const Cover &cover : {BackCover, FrontCover}) {
        for (double across : {0.0, CoverWidth})
            for (double up : {0.0, Height})
                corners.push_back(cover.at(across, Board, up));
    }
    corners.push_back(leafEnd(Leaves / 2, Height - PageInset));
    camera.fit(corners, QRectF(QPointF(76, 34) * Oversampling, QPointF(306, 224) * Oversampling));

    const QRectF area(QPointF(0, 0), QSizeF(size));
    paintBackdrop(p, area);
    paintShadow(p, camera, corners, size);
    // From the back to the front.
    paintCover(p, camera, BackCover, backCoverArt());
    paintPageBlock(p, camera);
    paintArtwork(p, camera, titlePage(), titlePageArt());
    paintCover(p, camera, FrontCover, frontCoverArt());
    paintSpine(p, camera);

    // The arrows, each from under its dot to a point of its part.
    const double top = Height - PageInset;
    const Vec3 targets[] = {
        leafRoot(Leaves / 2, top) + heading(leafAngle(Leaves / 2)) * (PageLength * 0.55),  // page edges
        leafRoot(Leaves, 0) + heading(FirstPageAngle) * (PageLength * 0.62) + Up * (Height * 0.78), // title page
        FrontCover.at(CoverWidth * 0.55, Board, Height * 0.42),                             // front cover
        (BackCover.at(0, Board, Height * 0.3) + FrontCover.at(0, Board, Height * 0.3)) * 0.5, // spine
        BackCover.at(CoverWidth * 0.45, Board, Height * 0.55),                              // back cover
    };
    for (int dot = 0; dot < 5; ++dot)
        paintArrow(p, dotCentre(dot + 1) * Oversampling, camera.project(targets[dot]));
    p.end();

    return picture.scaled(PictureSize * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}
