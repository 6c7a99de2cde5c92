// The steel list of "cfg/tech.ini", as the 743 editor's calculation banks
// and the programming map read it.
#include "images/globals.h"
#include "store/settingsfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void steelList_data();
    void steelList();
};

void TestSettingsFiles::steelList_data()
{
    QTest::addColumn<QString>("ini"); // written in Windows-1251; "-" for no file at all
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no file") << "-" << QStringList();
    QTest::newRow("no group") << "[main]\na=1\n" << QStringList();
    QTest::newRow("blanks, code page") << QString::fromUtf8("[steelType]\ntype01=35L\ntype02=Сталь 20 X\n")
                                       << QStringList{"1-35L", QString::fromUtf8("2-Сталь, 20, X")};
    // Three keys are three entries, read by number whatever the keys are called.
    QTest::newRow("entries by number") << "[steelType]\ntype01=A\nfoo=B\ntype04=D\n"
                                       << QStringList{"1-A", "2-No value", "3-No value"};
    QString twelve = "[steelType]\n";
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        twelve += QString("type%1=S%2\n").arg(i, 2, 10, QChar('0')).arg(i);
        expected << QString("%1-S%1").arg(i);
    }
    QTest::newRow("two digits") << twelve << expected;
}

void TestSettingsFiles::steelList()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, expected);
    g_pCodecName = "Windows-1251";
    QTemporaryDir dir;
    const QString sPath = dir.filePath("tech.ini");
    if (ini != "-") {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QTextCodec::codecForName("Windows-1251")->fromUnicode(ini));
    }
    QCOMPARE(settingsfiles::readSteelTypes(sPath, "No value"), expected);
}

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
