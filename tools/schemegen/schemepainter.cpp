#include "schemepainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 200;

const QColor kFeed(192, 57, 43);    // heating feed
const QColor kReturn(36, 113, 163); // heating return
const QColor kHot(211, 84, 0);      // hot water
const QColor kWater(46, 134, 193);  // cold water / plain water pipe
const QColor kDrawOff(175, 96, 26); // water drawn off after the consumer
const QColor kInk(52, 73, 94);      // outlines, letters
const QColor kFrame(200, 200, 200);

class QSchemePainter
{
public:
    explicit QSchemePainter(QImage &img) : m_p(&img)
    {
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setRenderHint(QPainter::TextAntialiasing);
    }

    void background(int iDigit)
    {
        m_p.fillRect(0, 0, kSize, kSize, Qt::white);
        m_p.setPen(QPen(kFrame, 1));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 6, 6);
        // The digit, at the left edge.
        const QRectF badge(2, 88, 17, 24);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(kInk);
        m_p.drawRoundedRect(badge, 4, 4);
        m_p.setPen(Qt::white);
        m_p.setFont(font(13, true));
        m_p.drawText(badge, Qt::AlignCenter, QString::number(iDigit, 16).toUpper());
    }

    /// A pipe through `pts`, with an arrow at its end when `bArrow`.
    void pipe(const QVector<QPointF> &pts, const QColor &c, bool bArrow = false)
    {
        m_p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPolyline(pts.constData(), pts.size());
        if (bArrow && pts.size() >= 2)
            arrow(pts[pts.size() - 2], pts.last(), c);
    }

    /// A flow-direction arrow head at `to`, pointing away from `from`.
    void arrow(QPointF from, QPointF to, const QColor &c)
    {
        QLineF dir(to, from);
        dir.setLength(8);
        QLineF a = dir, b = dir;
        a.setAngle(dir.angle() + 28);
        b.setAngle(dir.angle() - 28);
        QPolygonF head;
        head << to << a.p2() << b.p2();
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(c);
        m_p.drawPolygon(head);
    }

    /// An arrow head in the middle of a straight pipe piece, pointing along it.
    void flowMark(QPointF from, QPointF to, const QColor &c)
    {
        const QPointF mid = (from + to) / 2;
        QLineF dir(from, to);
        dir.setLength(5);
        arrow(mid - (dir.p2() - dir.p1()), mid + (dir.p2() - dir.p1()), c);
    }

    /// A measuring point on a pipe: P and T round, V (flowmeter) square.
    void point(QChar cKind, QPointF at, double r = 7)
    {
        m_p.setPen(QPen(kInk, 1.5));
        m_p.setBrush(Qt::white);
        if (cKind == 'V')
            m_p.drawRoundedRect(QRectF(at.x() - r - 1, at.y() - r, 2 * r + 2, 2 * r), 2, 2);
        else
            m_p.drawEllipse(at, r, r);
        m_p.setPen(kInk);
        m_p.setFont(font(r >= 7 ? 9 : 8, true));
        m_p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString(cKind));
    }

    /// Points at the given x positions along a horizontal pipe at `y`.
    void points(const QString &kinds, const QList<double> &xs, double y, double r = 7)
    {
        for (int i = 0; i < kinds.size() && i < xs.size(); ++i)
            point(kinds[i], QPointF(xs[i], y), r);
    }

    /// The heat source (boiler or heating network) on the left.
    void heatSource(const QRectF &r)
    {
        m_p.setPen(QPen(kFeed.darker(130), 1.5));
        m_p.setBrush(QColor(253, 235, 208));
        m_p.drawRoundedRect(r, 3, 3);
        // A flame.
        const QPointF c = r.center();
        QPainterPath flame;
        flame.moveTo(c.x(), c.y() - 12);
        flame.cubicTo(c.x() + 10, c.y() - 2, c.x() + 7, c.y() + 10, c.x(), c.y() + 10);
        flame.cubicTo(c.x() - 7, c.y() + 10, c.x() - 10, c.y() - 2, c.x(), c.y() - 12);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(QColor(230, 126, 34));
        m_p.drawPath(flame);
    }

    /// A radiator, the heat consumer.
    void consumer(const QRectF &r)
    {
        m_p.setPen(QPen(kInk, 1.5));
        m_p.setBrush(QColor(234, 237, 237));
        m_p.drawRoundedRect(r, 2, 2);
        m_p.setPen(QPen(kInk, 1));
        const int fins = 5;
        for (int i = 1; i <= fins; ++i) {
            const double x = r.left() + r.width() * i / (fins + 1);
            m_p.drawLine(QPointF(x, r.top() + 4), QPointF(x, r.bottom() - 4));
        }
    }

    /// A water supply (the network) on the left.
    void waterSource(const QRectF &r, const QColor &c)
    {
        m_p.setPen(QPen(c.darker(130), 1.5));
        m_p.setBrush(c.lighter(185));
        m_p.drawRoundedRect(r, 3, 3);
        // Waves.
        m_p.setPen(QPen(c, 1.5));
        for (int k = 0; k < 2; ++k) {
            QPainterPath w;
            const double y = r.center().y() - 3 + 7 * k;
            w.moveTo(r.left() + 4, y);
            w.cubicTo(r.left() + 8, y - 4, r.center().x(), y + 4, r.right() - 4, y);
            m_p.drawPath(w);
        }
    }

    /// A tap at the end of a pipe, with a falling drop: the water leaves here.
    void tap(QPointF at, const QColor &c)
    {
        m_p.setPen(QPen(kInk, 1.5));
        m_p.setBrush(QColor(213, 216, 220));
        m_p.drawRect(QRectF(at.x() - 2, at.y() - 6, 10, 12));
        m_p.drawLine(QPointF(at.x() + 3, at.y() - 6), QPointF(at.x() + 3, at.y() - 11));
        m_p.drawLine(QPointF(at.x() - 1, at.y() - 11), QPointF(at.x() + 7, at.y() - 11));
        QPainterPath drop;
        const QPointF d(at.x() + 3, at.y() + 12);
        drop.moveTo(d.x(), d.y() - 5);
        drop.cubicTo(d.x() + 4, d.y(), d.x() + 3, d.y() + 4, d.x(), d.y() + 4);
        drop.cubicTo(d.x() - 3, d.y() + 4, d.x() - 4, d.y(), d.x(), d.y() - 5);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(c);
        m_p.drawPath(drop);
    }

    /// A small "Q" diamond: where the heat is computed.
    void heatMark(QPointF at)
    {
        QPolygonF d;
        d << QPointF(at.x(), at.y() - 8) << QPointF(at.x() + 8, at.y()) << QPointF(at.x(), at.y() + 8)
          << QPointF(at.x() - 8, at.y());
        m_p.setPen(QPen(kInk, 1.2));
        m_p.setBrush(QColor(249, 231, 159));
        m_p.drawPolygon(d);
        m_p.setPen(kInk);
        m_p.setFont(font(8, true));
        m_p.drawText(QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("Q"));
    }

    /// The electricity meter: a box marked Wh with its pulse output.
    void energyMeter(const QRectF &r)
    {
        m_p.setPen(QPen(kInk, 1.5));
        m_p.setBrush(QColor(235, 245, 251));
        m_p.drawRoundedRect(r, 4, 4);
        const QRectF display(r.left() + 8, r.top() + 7, r.width() - 16, 14);
        m_p.setBrush(QColor(213, 245, 227));
        m_p.drawRect(display);
        m_p.setPen(kInk);
        m_p.setFont(font(8, false));
        m_p.drawText(display, Qt::AlignCenter, QStringLiteral("0 1 2 3 4"));
        m_p.setFont(font(13, true));
        m_p.drawText(QRectF(r.left(), display.bottom() + 2, r.width(), r.bottom() - display.bottom() - 4),
                     Qt::AlignCenter, QStringLiteral("Wh"));
    }

    /// Pulses on a signal line from `from` to `to` (horizontal).
    void pulseLine(QPointF from, QPointF to)
    {
        m_p.setPen(QPen(kInk, 1.5, Qt::DashLine));
        m_p.drawLine(from, to);
        QPainterPath pulses;
        const double y = from.y();
        double x = qMin(from.x(), to.x()) + 10;
        pulses.moveTo(x, y);
        for (int i = 0; i < 3; ++i) {
            pulses.lineTo(x, y - 9);
            pulses.lineTo(x + 5, y - 9);
            pulses.lineTo(x + 5, y);
            pulses.lineTo(x + 10, y);
            x += 10;
        }
        m_p.setPen(QPen(kInk, 1.5));
        m_p.drawPath(pulses);
    }

    /// The calculator's input terminal at the end of a signal line.
    void terminal(QPointF at)
    {
        m_p.setPen(QPen(kInk, 1.5));
        m_p.setBrush(Qt::white);
        m_p.drawEllipse(at, 4, 4);
    }

    /// Mains wires with a lightning mark.
    void mains(QPointF top, double length)
    {
        m_p.setPen(QPen(QColor(125, 60, 152), 2));
        for (int i = 0; i < 2; ++i)
            m_p.drawLine(QPointF(top.x() + 14 * i, top.y()), QPointF(top.x() + 14 * i, top.y() + length));
        QPolygonF bolt;
        const QPointF c(top.x() + 36, top.y() + length / 2);
        bolt << QPointF(c.x() + 2, c.y() - 12) << QPointF(c.x() - 5, c.y() + 1)
             << QPointF(c.x() + 1, c.y() + 1) << QPointF(c.x() - 3, c.y() + 12)
             << QPointF(c.x() + 6, c.y() - 2) << QPointF(c.x(), c.y() - 2);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(QColor(241, 196, 15));
        m_p.drawPolygon(bolt);
    }

private:
    static QFont font(int iPixels, bool bBold)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(iPixels);
        f.setBold(bBold);
        return f;
    }

    QPainter m_p;
};

// Measuring points sit under the names the editors write above them: for a
// label starting at x0 the three names are centred near x0 + 10, x0 + 39 and
// x0 + 68.
QList<double> under(double x0)
{
    return {x0 + 10, x0 + 39, x0 + 68};
}

constexpr double kFeedY = 72;
constexpr double kReturnY = 128;

/// Heat source, feed pipe to the consumer and return pipe back, with the
/// measuring points `feed` and `ret` under names written from `x0` and the
/// flow direction marked at `xFlow`.
void heatingCircuit(QSchemePainter &s, const QRectF &source, const QRectF &consumer, double x0, double xFlow,
                    const QString &feed, const QString &ret)
{
    const double xSrc = source.right(), xCons = consumer.center().x();
    s.heatSource(source);
    s.consumer(consumer);
    s.pipe({QPointF(xSrc, kFeedY), QPointF(xCons, kFeedY), QPointF(xCons, consumer.top())}, kFeed);
    s.pipe({QPointF(xCons, consumer.bottom()), QPointF(xCons, kReturnY), QPointF(xSrc, kReturnY)}, kReturn);
    s.flowMark(QPointF(xFlow - 6, kFeedY), QPointF(xFlow + 6, kFeedY), kFeed);
    s.flowMark(QPointF(xFlow + 6, kReturnY), QPointF(xFlow - 6, kReturnY), kReturn);
    s.points(feed, under(x0), kFeedY);
    s.points(ret, under(x0), kReturnY);
}

/// Closed and open heating circuits, digits 1 … 5.
void heatingLoop(QSchemePainter &s, int iDigit)
{
    // The consumer stands right of the names written between the pipes.
    const double x0 = iDigit == 5 ? 50 : 55;
    heatingCircuit(s, QRectF(22, 60, 22, 80), QRectF(165, 82, 24, 36), x0, 152,
                   iDigit == 4 ? QStringLiteral("PT") : QStringLiteral("PTV"),
                   iDigit == 3 ? QStringLiteral("PT") : QStringLiteral("PTV"));
    // The heat mark stands off the pipes, where no name is written: above
    // the feed pipe or below the return pipe, beside the consumer.
    switch (iDigit) {
    case 1:
        s.heatMark(QPointF(177, kFeedY - 20));
        break;
    case 2:
        s.heatMark(QPointF(177, kReturnY + 20));
        break;
    case 5:
        // Open circuit: water leaves at the consumer, the heat is feed minus return.
        s.pipe({QPointF(189, 100), QPointF(194, 100), QPointF(194, 150)}, kDrawOff);
        s.tap(QPointF(191, 158), kDrawOff);
        s.heatMark(QPointF(150, kReturnY + 20));
        break;
    default:
        break;
    }
}

/// Open circuits with a third pipe, digits 9, A and B.
void heatingOpen(QSchemePainter &s, int iDigit)
{
    const QString ptv = QStringLiteral("PTV");
    if (iDigit == 0xB) {
        // A branch off the return pipe with a flowmeter only.
        heatingCircuit(s, QRectF(22, 60, 18, 80), QRectF(150, 82, 34, 36), 40, 144, ptv, ptv);
        s.pipe({QPointF(132, kReturnY), QPointF(132, 176), QPointF(176, 176)}, kDrawOff);
        s.flowMark(QPointF(132, 145), QPointF(132, 157), kDrawOff);
        s.point('V', QPointF(152, 176));
        s.tap(QPointF(178, 176), kDrawOff);
        return;
    }
    // 9 and A: the hot water drawn off after the consumer.
    // The arrows sit between P and T: the consumer leaves no room after V.
    heatingCircuit(s, QRectF(22, 60, 18, 80), QRectF(118, 82, 30, 36), 45, 45 + 24.5, ptv, ptv);
    s.pipe({QPointF(148, 100), QPointF(197, 100)}, kDrawOff);
    s.points(ptv, {158, 173, 188}, 100, 6);
    s.pipe({QPointF(188, 107), QPointF(188, 150)}, kDrawOff, true);
    s.tap(QPointF(185, 160), kDrawOff);
}

/// One water pipe from the network to a tap, digits 6 and 8.
void waterPipe(QSchemePainter &s, int iDigit)
{
    const QColor c = iDigit == 8 ? kHot : kWater;
    const double y = 62;
    s.waterSource(QRectF(24, y - 18, 22, 36), c);
    s.pipe({QPointF(46, y), QPointF(176, y)}, c);
    s.flowMark(QPointF(52, y), QPointF(64, y), c);
    s.tap(QPointF(178, y), c);
    if (iDigit == 8) {
        // P, T and V under "P  T  V" written from x 65.
        s.points(QStringLiteral("PTV"), {75, 113, 152}, y);
    } else {
        s.point('V', QPointF(145, y));
    }
}

/// The electricity meter on a pulse input, digit 7.
void powerMeter(QSchemePainter &s)
{
    // The meter stands under the title and its name.
    const QRectF meter(92, 56, 60, 46);
    s.mains(QPointF(108, meter.bottom()), 60);
    s.energyMeter(meter);
    s.pulseLine(QPointF(meter.left(), 90), QPointF(30, 90));
    s.terminal(QPointF(30, 90));
}

} // namespace

QImage drawSchemePicture(int iDigit)
{
    if (iDigit < 1 || iDigit > 0xB)
        return QImage();
    QImage img(kSize, kSize, QImage::Format_ARGB32);
    QSchemePainter s(img);
    s.background(iDigit);
    switch (iDigit) {
    case 6:
    case 8:
        waterPipe(s, iDigit);
        break;
    case 7:
        powerMeter(s);
        break;
    case 9:
    case 0xA:
    case 0xB:
        heatingOpen(s, iDigit);
        break;
    default:
        heatingLoop(s, iDigit);
        break;
    }
    return img;
}
