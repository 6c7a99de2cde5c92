// Floats into integers: whatever four or eight bytes of an image make (NaN,
// infinities, 1e30) give a defined answer, and the limits of each type hold.
// Texts of numbers into floats: the nearest float, the largest ones shown
// with nine digits too.
#include "images/floatcast.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

/// An optional integer as the table writes it: the number, or "none".
template <typename T> QString text(const std::optional<T> &v)
{
    // Gives "none" for an empty optional, so one string compares both a result and its absence.
    return v ? QString::number(*v) : QStringLiteral("none");
}

} // namespace

class TestFloatCast : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void floatsOfTexts_data();
    void floatsOfTexts();
};

// The rows show the rules. truncated<T> rounds toward zero and gives nothing when the result falls
// outside T or the input is NaN or infinite. saturated<T> clamps to T's limits, infinities
// included, and maps NaN to 0.
void TestFloatCast::conversions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("asInt");      // truncated<int>
    QTest::addColumn<QString>("asByte");     // truncated<quint8>
    QTest::addColumn<QString>("asInt64");    // truncated<qint64>
    QTest::addColumn<int>("byteSaturated");  // saturated<quint8>
    QTest::addColumn<int>("shortSaturated"); // saturated<qint16>
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("16") << 16.0 << "16"
                        << "16"
                        << "16" << 16 << 16;
    QTest::newRow("16.9 truncates") << 16.9 << "16"
                                    << "16"
                                    << "16" << 16 << 16;
    // -0.5 truncates to 0 before any range test, so even quint8 accepts it.
    QTest::newRow("-0.5 is zero") << -0.5 << "0"
                                  << "0"
                                  << "0" << 0 << 0;
    // -1 is outside quint8, so truncated gives no value there and saturated clamps to 0; qint16
    // keeps -1.
    QTest::newRow("-1.5") << -1.5 << "-1"
                          << "none"
                          << "-1" << 0 << -1;
    QTest::newRow("NaN") << nan << "none"
                         << "none"
                         << "none" << 0 << 0;
    QTest::newRow("+inf") << inf << "none"
                          << "none"
                          << "none" << 255 << 32767;
    QTest::newRow("-inf") << -inf << "none"
                          << "none"
                          << "none" << 0 << -32768;
    QTest::newRow("1e30") << 1e30 << "none"
                          << "none"
                          << "none" << 255 << 32767;
    QTest::newRow("-1e30") << -1e30 << "none"
                           << "none"
                           << "none" << 0 << -32768;
    QTest::newRow("255.99") << 255.99 << "255"
                            << "255"
                            << "255" << 255 << 255;
    // 256 is one past quint8's 255: the byte has no truncated value and saturates to 255, while
    // qint16 holds 256.
    QTest::newRow("256") << 256.0 << "256"
                         << "none"
                         << "256" << 255 << 256;
    // 2^31 − 1 and −2^31 are int's limits and exact as doubles; one beyond either fits only
    // qint64.
    QTest::newRow("largest int") << 2147483647.0 << "2147483647"
                                 << "none"
                                 << "2147483647" << 255 << 32767;
    QTest::newRow("largest int + 1") << 2147483648.0 << "none"
                                     << "none"
                                     << "2147483648" << 255 << 32767;
    QTest::newRow("smallest int") << -2147483648.0 << "-2147483648"
                                  << "none"
                                  << "-2147483648" << 0 << -32768;
    QTest::newRow("smallest int - 1") << -2147483649.0 << "none"
                                      << "none"
                                      << "-2147483649" << 0 << -32768;
    // 2^63 is exact as a double and is one past qint64's largest value, 2^63 − 1, which a double
    // cannot hold. The edge is therefore tested without rounding; −2^63 itself fits.
    QTest::newRow("2^63 is beyond qint64") << std::ldexp(1.0, 63) << "none"
                                           << "none"
                                           << "none" << 255 << 32767;
    QTest::newRow("-2^63 is qint64's smallest") << -std::ldexp(1.0, 63) << "none"
                                                << "none"
                                                << "-9223372036854775808" << 0 << -32768;
}

// Checks every column for the row's value; the optionals go through text(), so an absence reads
// "none".
void TestFloatCast::conversions()
{
    QFETCH(double, value);
    QFETCH(QString, asInt);
    QFETCH(QString, asByte);
    QFETCH(QString, asInt64);
    QFETCH(int, byteSaturated);
    QFETCH(int, shortSaturated);
    QCOMPARE(text(floatcast::truncated<int>(value)), asInt);
    QCOMPARE(text(floatcast::truncated<quint8>(value)), asByte);
    QCOMPARE(text(floatcast::truncated<qint64>(value)), asInt64);
    QCOMPARE(int(floatcast::saturated<quint8>(value)), byteSaturated);
    QCOMPARE(int(floatcast::saturated<qint16>(value)), shortSaturated);
}

// floatOfText gives the nearest float. It gives nothing for a finite text whose value rounds
// beyond float's range, a non-zero text that rounds to zero, or a text that is no number;
// infinities and NaN pass through.
void TestFloatCast::floatsOfTexts_data()
{
    // The float a text stands for, as its bytes in hex (big-endian), or "none".
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bits");
    QTest::newRow("2.5") << "2.5"
                         << "40200000";
    // Parsed as a double, 3.40282347e+38 lies slightly above FLT_MAX (about 3.4028234664e38), yet
    // it still rounds to it.
    QTest::newRow("FLT_MAX in nine digits, above it as a double") << "3.40282347e+38"
                                                                  << "7f7fffff";
    QTest::newRow("FLT_MAX in eight digits") << "-3.4028235e+38"
                                             << "ff7fffff";
    // The halfway point between FLT_MAX and 2^128 is about 3.40282357e38. A text below it rounds
    // down to FLT_MAX; one at or above it would round to 2^128, outside float's range.
    QTest::newRow("just below halfway to 2^128") << "3.40282356e+38"
                                                 << "7f7fffff";
    QTest::newRow("halfway to 2^128 and beyond: no float") << "3.40282357e+38"
                                                           << "none";
    QTest::newRow("1e39") << "1e39"
                          << "none";
    QTest::newRow("1e30") << "1e+30"
                          << "7149f2ca";
    QTest::newRow("a denormal") << "1e-40"
                                << "000116c2";
    QTest::newRow("below the smallest denormal: no float") << "1e-50"
                                                           << "none";
    QTest::newRow("zero") << "-0"
                          << "80000000";
    QTest::newRow("infinity as it is") << "-inf"
                                       << "ff800000";
    QTest::newRow("NaN as it is") << "nan"
                                  << "nan";
    // With a decimal comma the text is no number; only a point is taken as the decimal mark.
    QTest::newRow("no number") << "1,5"
                               << "none";
}

void TestFloatCast::floatsOfTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, bits);
    const std::optional<float> f = floatcast::floatOfText(text);
    quint32 u = 0;
    // memcpy copies the float's bits into an integer without breaking aliasing rules.
    if (f)
        memcpy(&u, &*f, sizeof(u));
    // Any NaN reads "nan", so its payload bits are not compared. Other values become eight
    // zero-padded hex digits: the denormal's 0x116c2 becomes 000116c2.
    const QString sGot = !f               ? QStringLiteral("none")
                         : std::isnan(*f) ? QStringLiteral("nan")
                                          : QString::number(u, 16).rightJustified(8, QLatin1Char('0'));
    QCOMPARE(sGot, bits);
}

// APPLESS_MAIN creates no application object, since these tests use no events.
QTEST_APPLESS_MAIN(TestFloatCast)
#include "tst_floatcast.moc"
