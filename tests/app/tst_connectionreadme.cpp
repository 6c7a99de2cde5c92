// The README's "Connecting a calculator" against the program's own texts:
// every link message it explains is quoted as the program shows it, in the
// Russian the program starts in and in its English source, so that neither
// can change without the other.

#include "app/statustexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

QString readmeSection()
{
    QFile file(QStringLiteral(VELOR_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString sText = QString::fromUtf8(file.readAll());
    const int iStart = sText.indexOf(QStringLiteral("\n## Connecting a calculator\n"));
    if (iStart < 0)
        return QString();
    const int iEnd = sText.indexOf(QStringLiteral("\n## "), iStart + 1);
    return sText.mid(iStart, iEnd < 0 ? -1 : iEnd - iStart);
}

struct TRow {
    int iCode;
    QString sRussian;
    QString sEnglish;
};

/// The rows of the message table: code, «shown», "source".
QList<TRow> tableRows(const QString &sSection)
{
    QList<TRow> rows;
    const QRegularExpression row(QStringLiteral("^\\| (-\\d+) \\| «([^»]*)» \\| \"([^\"]*)\" \\|"),
                                 QRegularExpression::MultilineOption);
    auto it = row.globalMatch(sSection);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        rows << TRow{m.captured(1).toInt(), m.captured(2), m.captured(3)};
    }
    return rows;
}

QString mw(const char *sSource)
{
    return QCoreApplication::translate("MainWindow", sSource);
}

} // namespace

class TestConnectionReadme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codeTable_data();
    void codeTable();
    void quotedMessages();

private:
    QString m_sSection;
    QList<TRow> m_rows;
};

void TestConnectionReadme::initTestCase()
{
    m_sSection = readmeSection();
    QVERIFY2(!m_sSection.isEmpty(), "README.md has no section \"Connecting a calculator\"");
    m_rows = tableRows(m_sSection);
    // What a user meets on a real line: no port, no permission, the adapter
    // gone, a port that refuses the line's settings, no answer, a damaged
    // answer, a refused block, the work mode, an unknown model.
    QList<int> codes;
    for (const TRow &r : m_rows)
        codes << r.iCode;
    QCOMPARE(codes, (QList<int>{errDeviceNotFound, errPermission, errResource, errUnsupportedOperation,
                                errTimeout, errCrc, errExchange, errWorkMode, errNotIdentified}));
}

void TestConnectionReadme::codeTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    for (const TRow &r : m_rows)
        QTest::newRow(qPrintable(QString::number(r.iCode))) << r.iCode << r.sRussian << r.sEnglish;
}

void TestConnectionReadme::codeTable()
{
    QFETCH(int, code);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    QCOMPARE(errorText(code), english);
    // The translation the program loads at start, from its own folder.
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru")));
    QCoreApplication::installTranslator(&ru);
    const QString sShown = errorText(code);
    QCoreApplication::removeTranslator(&ru);
    QCOMPARE(sShown, russian);
}

void TestConnectionReadme::quotedMessages()
{
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru")));
    QCoreApplication::installTranslator(&ru);
    const QString sPort = QStringLiteral("/dev/ttyUSB0");
    const QString sStep = QCoreApplication::translate("QRequest", "Opening the port %1").arg(sPort);
    const QString sFailed = mw(" Error: ") + commandFailedText(TDeviceCommand::Read, sStep, errPermission);
    // The README breaks its lines where the program does not.
    const QString sSection = m_sSection.simplified();
    const QStringList quoted{
        mw("Port ") + sPort + mw(" is not avaliable"),
        errorText(errPermission),
        mw("Select correct port in left bottom corner"),
        sFailed.left(sFailed.indexOf(errorText(errPermission)) + 20).simplified(),
        QStringLiteral("ОШИБКА ИМЕНИ ПОРТА - ") + sPort,
        mw("Selected device - ").trimmed(),
        mw("not same as connected device - ").trimmed(),
        mw("Writing aborted"),
        mw("The user interface version must be more or equeal of"),
        mw("A device is not answered. Check connections settings (left bottom "
           "corner),physical line connection of a device and device connection settings")
            .left(35),
        mw(" Error: ").trimmed(),
        mw("The device may now hold a partial configuration: repeat the write before using it.")
            .section(QLatin1Char(':'), 0, 0),
    };
    QCoreApplication::removeTranslator(&ru);
    for (const QString &sText : quoted)
        QVERIFY2(sSection.contains(sText), qPrintable(QStringLiteral("README does not quote: ") + sText));
}

QTEST_GUILESS_MAIN(TestConnectionReadme)
#include "tst_connectionreadme.moc"
