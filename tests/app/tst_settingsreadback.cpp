// What a store of the settings writes, the next start reads: whatever way
// the old file keys its settings that the settings object also reads, each
// of the four stores (the connection, the subsystem colour, the editors'
// arrangement, the organisation) is judged by what the program's own
// readers give, and by what a fresh read of the settings object gives of
// every key by its name: the keys stored as stored, every other as before.
#include "documents/qorganizationinfo.h"
#include "editors/qmanualconfig741.h"
#include "images/globals.h"
#include "inireadback.h"
#include "scriptedui.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "tempprogramdir.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

/// How a file keys the settings of its section [main].
enum class TShape {
    OwnSection,     ///< [main], as the settings object writes it
    General,        ///< "main\\key" under [General]
    NoHeader,       ///< "main\\key" before any header
    Split,          ///< the first half under [General], the rest under [main]
    SectionTwice,   ///< [main] twice, another between; a key in both (the later counts)
    BehindASection, ///< [main], and a section "[main\\a]" that sorts between it and its keys
};

struct TStore {
    const char *sName;
    const char *sFile;  ///< under cfg/
    const char *pCodec; ///< the file's ini codec
    QStringList keys;   ///< the keys of [main] the file holds, those stored first
    int iStored;        ///< how many of them the store sets
    QStringList stored; ///< what it sets them to, as read back
};

const TStore &store(const QString &sName)
{
    static const QList<TStore> kStores{
        {"connection",
         "connection.ini",
         "UTF-8",
         {"sPort", "sBaudRate", "iIndexBaudrate", "iAddr"},
         4,
         {QString::fromUtf8("/dev/ttyUSB1 (стенд)"), "9600", "3", "17"}},
        {"colour",
         "ui.ini",
         nullptr,
         {"systColor_red", "systColor_green", "systColor_blue", "lineUpManualconfig"},
         3,
         {"10", "20", "250"}},
        {"arrangement",
         "ui.ini",
         nullptr,
         {"lineUpManualconfig", "systColor_red", "systColor_green", "systColor_blue"},
         1,
         {"1"}},
        {"organisation",
         "organization.ini",
         nullptr,
         {"name", "address", "tel", "email"},
         4,
         {QString::fromUtf8("ООО \"Тепло; Учёт\""), "  a, b  ", "@+7 495", "C:\\inbox\\"}},
    };
    for (const TStore &s : kStores)
        if (sName == QLatin1String(s.sName))
            return s;
    return kStores.first();
}

/// The old value of each key: a text of its own, which a number key takes as a number.
QString oldValue(const QString &sKey)
{
    static const QMap<QString, QString> kOld{{"iIndexBaudrate", "2"}, {"iAddr", "9"},
                                             {"systColor_red", "1"},  {"systColor_green", "2"},
                                             {"systColor_blue", "3"}, {"lineUpManualconfig", "0"}};
    return kOld.value(sKey, QStringLiteral("old ") + sKey);
}

QByteArray fileOf(TShape shape, const QStringList &keys)
{
    const auto lines = [](const QStringList &some, const char *sPrefix) {
        QByteArray bytes;
        for (const QString &sKey : some)
            bytes += sPrefix + sKey.toLatin1() + '=' + oldValue(sKey).toUtf8() + '\n';
        return bytes;
    };
    const QByteArray other("[other]\nkept=1\n");
    const int iHalf = keys.size() / 2;
    switch (shape) {
    case TShape::OwnSection:
        return "[main]\n" + lines(keys, "") + other;
    case TShape::General:
        return "[General]\n" + lines(keys, "main\\") + other;
    case TShape::NoHeader:
        return lines(keys, "main\\") + other;
    case TShape::Split:
        return "[General]\n" + lines(keys.mid(0, iHalf), "main\\") + "[main]\n" + lines(keys.mid(iHalf), "") +
               other;
    case TShape::SectionTwice:
        return "[main]\n" + keys.first().toLatin1() + "=not this\n" + lines(keys.mid(1, iHalf), "") + other +
               "[main]\n" + lines(keys.mid(iHalf + 1), "") + lines(keys.mid(0, 1), "");
    case TShape::BehindASection:
        return "[main]\n" + lines(keys, "") + "[main\\a]\nx=1\n" + other;
    }
    return QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(TShape)

class TestSettingsReadBack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storedIsReadAtTheNextStart_data();
    void storedIsReadAtTheNextStart();

private:
    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
    QColor m_colour;
};

void TestSettingsReadBack::init()
{
    m_dir.reset(new TTempProgramDir);
    m_ui.reset(new QScriptedUi);
    m_colour = g_systColor;
}

void TestSettingsReadBack::cleanup()
{
    m_ui.reset();
    m_dir.reset();
    g_systColor = m_colour;
}

void TestSettingsReadBack::storedIsReadAtTheNextStart_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<TShape>("shape");
    const struct {
        const char *sName;
        TShape shape;
    } shapes[] = {
        {"own section", TShape::OwnSection},     {"in [General]", TShape::General},
        {"before any header", TShape::NoHeader}, {"half in [General]", TShape::Split},
        {"section twice", TShape::SectionTwice}, {"behind a section sorting before", TShape::BehindASection}};
    for (const char *sStore : {"connection", "colour", "arrangement", "organisation"})
        for (const auto &shape : shapes)
            QTest::addRow("%s, %s", sStore, shape.sName) << sStore << shape.shape;
}

void TestSettingsReadBack::storedIsReadAtTheNextStart()
{
    QFETCH(QString, store);
    QFETCH(TShape, shape);
    const TStore &s = ::store(store);
    const QString sPath = programdir::file(QStringLiteral("cfg/") + QLatin1String(s.sFile));
    QVERIFY(QDir().mkpath(QFileInfo(sPath).absolutePath()));
    {
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileOf(shape, s.keys));
    }
    QStringList keys;
    for (const QString &sKey : s.keys)
        keys << QStringLiteral("main/") + sKey;
    keys << QStringLiteral("main/a/x") << QStringLiteral("other/kept");
    // What a fresh read gives of every key before the store, and what it
    // must give after.
    QVariantMap expected = iniKeysOf(sPath, s.pCodec, keys);
    for (int i = 0; i < s.iStored; ++i)
        expected[keys[i]] = s.stored[i];

    // Stored as the program stores it.
    if (store == "connection") {
        QConnParam par;
        par.sPort = s.stored[0];
        par.sBaudRate = s.stored[1];
        par.iIndexBaudrate = s.stored[2].toInt();
        par.iAddr = s.stored[3].toInt();
        const filewrite::TWriteResult r = settingsfiles::writeConnParam(sPath, par);
        QVERIFY2(r.bOk, qPrintable(r.sError));
    } else if (store == "colour") {
        const filewrite::TWriteResult r = settingsfiles::writeSystColor(
            QColor(s.stored[0].toInt(), s.stored[1].toInt(), s.stored[2].toInt()));
        QVERIFY2(r.bOk, qPrintable(r.sError));
    } else if (store == "arrangement") {
        // An editor stores its arrangement as it opens (what it read), and
        // then the user's choice.
        QManualConfig741 editor;
        editor.findChild<QAction *>(QStringLiteral("actionSmallMonitor"))->trigger();
    } else {
        QOrganizationInfo info(nullptr);
        info.readSettings();
        const char *const kEdits[] = {"leName", "leAddress", "leTel", "leMail"};
        for (int i = 0; i < 4; ++i)
            info.findChild<QLineEdit *>(QLatin1String(kEdits[i]))->setText(s.stored[i]);
        info.findChild<QPushButton *>(QStringLiteral("pbAccept"))->click();
    }

    // A fresh read of the settings object, key by key.
    QCOMPARE(iniKeysOf(sPath, s.pCodec, keys), expected);
    // The program's own readers, as the next start reads.
    if (store == "connection") {
        const QConnParam par = settingsfiles::readConnParam(sPath);
        QCOMPARE(QStringList({par.sPort, par.sBaudRate, QString::number(par.iIndexBaudrate),
                              QString::number(par.iAddr)}),
                 s.stored);
    } else if (store == "colour") {
        QCOMPARE(settingsfiles::readSystColor(),
                 QColor(s.stored[0].toInt(), s.stored[1].toInt(), s.stored[2].toInt()));
    } else if (store == "arrangement") {
        const QManualConfig741 editor;
        QVERIFY(editor.findChild<QAction *>(QStringLiteral("actionSmallMonitor"))->isChecked());
    } else {
        QOrganizationInfo info(nullptr);
        info.readSettings();
        QCOMPARE(QStringList({info.sName, info.sAddress, info.sTel, info.sEmail}), s.stored);
    }
}

QTEST_MAIN(TestSettingsReadBack)
#include "tst_settingsreadback.moc"
