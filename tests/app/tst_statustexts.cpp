// Texts of the device link's error codes and of an exchange's duration, and
// when a failed write may have left part of a configuration in the device.
#include "app/statustexts.h"

#include <QtTest>

// Checks the status texts against fixed rows. errorText gives each device-link code its message,
// and an empty text for -28, -29 and positive codes. elapsedToString splits milliseconds into
// minutes, seconds and milliseconds. writeMayBePartial decides, and commandFailedText words,
// whether a failed write may have left part of a configuration in the device. Each checking slot
// takes its rows from the _data slot of the same name, except everyCodeHasItsText, which walks the
// codes itself.
class TestStatusTexts : public QObject
{
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void everyCodeHasItsText();
    void elapsed_data();
    void elapsed();
    void partialWrite_data();
    void partialWrite();
};

void TestStatusTexts::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("ok") << 0 << "OK";
    QTest::newRow("device not found") << -1 << "Open an non-existing device.";
    QTest::newRow("not open")
        << -13 << "Operation is executed that can only be successfully performed if the device is open.";
    QTest::newRow("exchange") << -16 << "Error exchange in thread.";
    QTest::newRow("work mode") << -20 << "Try configure device in work mode. Check that device in TEST mode";
    QTest::newRow("too many params")
        << -27 << "Too many parameters in subsystems. Subsystems parameters has not been written";
    QTest::newRow("cancelled") << -28 << "";
    QTest::newRow("beyond the table") << -29 << "";
    QTest::newRow("positive") << 1 << "";
}

void TestStatusTexts::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(::errorText(code), text);
}

void TestStatusTexts::everyCodeHasItsText()
{
    QSet<QString> texts;
    // The set keeps only distinct texts. So 27 entries with no empty one over the codes from -1
    // down to errTooManyParams means each code has a non-empty message of its own; two codes
    // sharing a text would leave fewer.
    for (int code = -1; code >= errTooManyParams; --code)
        texts << ::errorText(code);
    QCOMPARE(texts.size(), 27);
    QVERIFY(!texts.contains(QString()));
}

void TestStatusTexts::elapsed_data()
{
    QTest::addColumn<quint32>("msec");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << "0min 0sec 0msec";
    QTest::newRow("1234") << 1234u << "0min 1sec 234msec";
    QTest::newRow("59999") << 59999u << "0min 59sec 999msec";
    QTest::newRow("60000") << 60000u << "1min 0sec 0msec";
    QTest::newRow("65535") << 65535u << "1min 5sec 535msec";
    // 70000 is past 65535. A duration cut to 16 bits would become 4464 ms, read as "0min 4sec
    // 464msec", and this row would fail.
    QTest::newRow("70 s, past 16 bits") << 70000u << "1min 10sec 0msec";
    // 3723004 ms is 62 min (3720000 ms) + 3 s + 4 ms. Minutes go on past 59 rather than becoming
    // hours.
    QTest::newRow("over an hour") << 3723004u << "62min 3sec 4msec";
}

void TestStatusTexts::elapsed()
{
    QFETCH(quint32, msec);
    QFETCH(QString, text);
    QCOMPARE(elapsedToString(msec), text);
}

void TestStatusTexts::partialWrite_data()
{
    QTest::addColumn<int>("accepted"); // blocks the device acknowledged
    QTest::addColumn<bool>("unknown"); // a write frame went out without a whole answer
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("partial");
    // Whatever the code, only what went out says what the device may hold.
    QTest::newRow("no write frame went out") << 0 << false << int(errTimeout) << false;
    QTest::newRow("first block refused") << 0 << false << int(errWorkMode) << false;
    QTest::newRow("first block busy to the end") << 0 << false << int(errArrayTooSmall) << false;
    // The unknown flag alone makes a write partial even with no accepted blocks, since the device
    // may have taken a frame it never answered.
    QTest::newRow("first block unanswered: may be taken") << 0 << true << int(errTimeout) << true;
    QTest::newRow("first block unanswered once, then busy to the end")
        << 0 << true << int(errArrayTooSmall) << true;
    QTest::newRow("stopped waiting for a block's answer") << 0 << true << int(errCancelled) << true;
    // Any accepted block before a failure code makes the write partial.
    QTest::newRow("a block refused after two accepted") << 2 << false << int(errWorkMode) << true;
    // Three accepted blocks with errOk is a finished write, so nothing is partial.
    QTest::newRow("done") << 3 << false << int(errOk) << false;
}

void TestStatusTexts::partialWrite()
{
    QFETCH(int, accepted);
    QFETCH(bool, unknown);
    QFETCH(int, code);
    QFETCH(bool, partial);
    // The verdict and the wording must agree. In every row the line names a partial configuration
    // exactly when partial is true.
    QCOMPARE(writeMayBePartial(TWriteRecord{accepted, unknown}, code), partial);
    const QString sLine =
        commandFailedText(TDeviceCommand::Write, QStringLiteral("A writing"), code, partial);
    QCOMPARE(sLine.contains("partial configuration"), partial);
    QVERIFY(sLine.startsWith("Writing the configuration failed"));
}

QTEST_GUILESS_MAIN(TestStatusTexts)
#include "tst_statustexts.moc"
