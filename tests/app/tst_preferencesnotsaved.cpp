// The editors' preferences that "cfg/ui.ini" keeps, the arrangement ("for
// small monitor" / "for big monitor") and the subsystem colour (Alt+C),
// chosen while the file cannot keep them: the choice holds for this run and
// the user reads, as an error in the status line and in the log, that it was
// not saved and why, with what to do that fits a file the program keeps in
// its own folder (no other place, name or disk can be chosen for it). A
// preference asks for no box. Every editor, each way the file can refuse;
// and the arrangement an editor stores as it opens, which a file it can
// read may refuse all the same.
#include "app/mainwindow.h"
#include "editors/qmanualconfigbase.h"
#include "fullfilesystem.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "tempprogramdir.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTextEdit>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {

enum class TChoice { SmallMonitor, BigMonitor, Colour };
enum class TRefusal { Folder, FullDisk, Immutable, AtTheLimit };

const struct {
    const char *sName;
    int iModel;
} kModels[] = {{"741", typeDev741},
               {"742 Old rules", typeDev742Old},
               {"742 New Rules", typeDev742New},
               {"743", typeDev743}};

struct TRefusalRow {
    const char *sName;
    TRefusal refusal;
    QString sReason; ///< what happened and what to do, to the end; %1 the length refused
    QString sSystem; ///< the system's own words, for the log alone; empty: none
};

/// Each way "cfg/ui.ini" refuses a store.
QList<TRefusalRow> refusalRows()
{
    return {
        {"folder in its place", TRefusal::Folder,
         "a folder, a named pipe or a device stands where the file should be: move it aside, then try again",
         "not a regular file"},
        {"full disk", TRefusal::FullDisk,
         "no room is left for the file on the disk: free some space on it, then try again", "File too large"},
        {"file nobody may change", TRefusal::Immutable,
         "access was refused: the file or its folder is read-only or may not be used by this user; allow "
         "this user to read and write the file and its folder, or ask for access to them, then try again",
         "Operation not permitted"},
        {"file at the limit without the keys", TRefusal::AtTheLimit,
         QStringLiteral("the settings would be %1 bytes long, longer than the ") +
             QString::number(settingsfiles::TIniReader::kMaxBytes) +
             QStringLiteral(" bytes a settings file may hold, so the file was left as it was: move it aside "
                            "(the program starts a new one), then try again"),
         QString()},
    };
}

/// A settings file as long as one may be, none of whose keys a store sets.
QByteArray fileAtTheLimit()
{
    const QByteArray head = "[main]\nnote=";
    return head + QByteArray(int(settingsfiles::TIniReader::kMaxBytes) - head.size() - 1, 'n') + '\n';
}

/// Writes `bytes` as the file `sPath`.
bool writeFile(const QString &sPath, const QByteArray &bytes)
{
    QFile f(sPath);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(TChoice)
Q_DECLARE_METATYPE(TRefusal)

class TestPreferencesNotSaved : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saidAsAnError_data();
    void saidAsAnError();
    void openingSaysItToo_data();
    void openingSaysItToo();

private:
    QString statusText() const { return m_w->findChild<QLabel *>("labStatus")->text(); }
    QString logText() const { return m_w->findChild<QTextEdit *>("teLog")->toPlainText(); }

    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
    std::unique_ptr<MainWindow> m_w;
    QColor m_colour;
};

void TestPreferencesNotSaved::init()
{
    m_dir.reset(new TTempProgramDir);
    m_ui.reset(new QScriptedUi);
    g_bRestart = false;
    g_bLogToFile = false;
    m_colour = g_systColor;
}

void TestPreferencesNotSaved::cleanup()
{
    m_w.reset();
    m_ui.reset();
    m_dir.reset();
    g_bLogToFile = false;
    g_systColor = m_colour;
}

void TestPreferencesNotSaved::saidAsAnError_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<TChoice>("choice");
    QTest::addColumn<TRefusal>("refusal");
    QTest::addColumn<QString>("words");       // what was not saved
    QTest::addColumn<QString>("reason");      // what happened and what to do, to the end
    QTest::addColumn<QString>("systemWords"); // the system's own, for the log alone; empty: none
    QTest::addColumn<int>("added");           // the bytes the store adds to the file
    const struct {
        const char *sName;
        TChoice choice;
        const char *sWords;
        int iAdded;
    } choices[] = {
        {"for small monitor", TChoice::SmallMonitor, "The arrangement of the editor windows",
         int(sizeof("lineUpManualconfig=1\n")) - 1},
        {"for big monitor", TChoice::BigMonitor, "The arrangement of the editor windows",
         int(sizeof("lineUpManualconfig=0\n")) - 1},
        {"subsystem colour", TChoice::Colour, "The colour of the subsystems",
         int(sizeof("systColor_red=10\nsystColor_green=20\nsystColor_blue=30\n")) - 1},
    };
    for (const auto &m : kModels)
        for (const auto &c : choices)
            for (const TRefusalRow &r : refusalRows())
                QTest::addRow("%s, %s, %s", m.sName, c.sName, r.sName) << m.iModel << c.choice << r.refusal
                                                                       << QString(c.sWords) << r.sReason
                                                                       << r.sSystem << c.iAdded;
}

void TestPreferencesNotSaved::saidAsAnError()
{
    QFETCH(int, model);
    QFETCH(TChoice, choice);
    QFETCH(TRefusal, refusal);
    QFETCH(QString, words);
    QFETCH(QString, reason);
    QFETCH(QString, systemWords);
    QFETCH(int, added);
    const QString sIni = programdir::file("cfg/ui.ini");
    QVERIFY(QDir().mkpath(refusal == TRefusal::Folder ? sIni : programdir::file("cfg")));
    if (refusal == TRefusal::AtTheLimit) {
        QVERIFY(writeFile(sIni, fileAtTheLimit()));
        reason = reason.arg(settingsfiles::TIniReader::kMaxBytes + added);
    }
    m_w.reset(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
    g_bLogToFile = false; // the day's log file would meet the full disk too
    clearVelorConfig();
    g_iDevType = model;
    const quint16 iType = quint16(model);
    memcpy(imageBytes(model).pData, &iType, sizeof(iType));
    g_sIdCfg = "-1";
    QVERIFY(m_w->openCfg(MainWindow::TOpenedFrom::NewConfiguration));
    QManualConfigBase *editor = m_w->manualEditor(model);
    QVERIFY(editor);
    // The editor's opening said what it found (a folder cannot be read):
    // that is not the choice's.
    QCoreApplication::processEvents();
    const int iLog = logText().size();
    const int iBoxes = m_ui->countOf(QScriptedUi::Message);

    const auto choose = [&] {
        switch (choice) {
        case TChoice::SmallMonitor:
            editor->findChild<QAction *>("actionSmallMonitor")->trigger();
            break;
        case TChoice::BigMonitor:
            editor->findChild<QAction *>("actionViewBigMonitor")->trigger();
            break;
        case TChoice::Colour:
            m_ui->answerColor(QColor(10, 20, 30));
            QTest::keyClick(editor, Qt::Key_C, Qt::AltModifier);
            break;
        }
    };
    if (refusal == TRefusal::FullDisk) {
        TFileSizeLimit limit(20);
        choose();
    } else if (refusal == TRefusal::Immutable) {
        QVERIFY(QFileInfo(sIni).isFile()); // the editor's opening wrote it
        TImmutableFile locked(sIni);
        if (!locked.isSet())
            QSKIP("no right to make a file immutable here; the other refusals say the same advice");
        choose();
    } else {
        choose();
    }

    // The choice holds for this run.
    if (choice == TChoice::Colour)
        QCOMPARE(g_systColor, QColor(10, 20, 30));
    else
        QVERIFY(editor
                    ->findChild<QAction *>(choice == TChoice::SmallMonitor ? "actionSmallMonitor"
                                                                           : "actionViewBigMonitor")
                    ->isChecked());
    // Said as an error, with the file and the reason, in the status line
    // and the log; no box.
    const QString sStatus = statusText();
    QVERIFY2(sStatus.startsWith(" Error: " + words), qPrintable(sStatus));
    QVERIFY2(sStatus.contains(QDir::toNativeSeparators(sIni)) && sStatus.endsWith("\n" + reason),
             qPrintable(sStatus));
    const QString sLog = logText().mid(iLog);
    QVERIFY2(sLog.contains(" Error: " + words) && sLog.contains(reason), qPrintable(sLog));
    // The system's own words go to the log alone, before the user's.
    if (!systemWords.isEmpty()) {
        QVERIFY2(sLog.contains(" Error: The system said: " + systemWords), qPrintable(sLog));
        QVERIFY2(sLog.indexOf(systemWords) < sLog.indexOf(" Error: " + words), qPrintable(sLog));
        QVERIFY2(!sStatus.contains(systemWords), qPrintable(sStatus));
    }
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), iBoxes);
    // The file is left as it was.
    QCOMPARE(QFileInfo(sIni).isDir(), refusal == TRefusal::Folder);
}

void TestPreferencesNotSaved::openingSaysItToo_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<TRefusal>("refusal");
    QTest::addColumn<bool>("damaged");        // the file holds an arrangement the editor cannot read
    QTest::addColumn<QString>("reason");      // what happened and what to do, to the end
    QTest::addColumn<QString>("systemWords"); // the system's own, for the log alone; empty: none
    // A file the editor cannot read was said by the reading (tst_startsettings).
    for (const auto &m : kModels) {
        for (const TRefusalRow &r : refusalRows()) {
            if (r.refusal == TRefusal::Folder)
                continue;
            QTest::addRow("%s, %s", m.sName, r.sName)
                << m.iModel << r.refusal << false
                << (r.refusal == TRefusal::AtTheLimit
                        ? r.sReason.arg(settingsfiles::TIniReader::kMaxBytes +
                                        qint64(sizeof("lineUpManualconfig=8\n")) - 1)
                        : r.sReason)
                << r.sSystem;
            // None at the limit: such a file takes the default arrangement
            // in place of a damaged one, "8" being shorter than the text it
            // replaces.
            if (r.refusal != TRefusal::AtTheLimit)
                QTest::addRow("%s, %s, arrangement damaged", m.sName, r.sName)
                    << m.iModel << r.refusal << true << r.sReason << r.sSystem;
        }
    }
}

void TestPreferencesNotSaved::openingSaysItToo()
{
    // An editor stores the arrangement it read as it opens. A file it read
    // whole that does not take the store is said as a choice's refusal is,
    // once the window listens; so is one whose arrangement it could not
    // read, after that is said; the file is left as it was.
    QFETCH(int, model);
    QFETCH(TRefusal, refusal);
    QFETCH(bool, damaged);
    QFETCH(QString, reason);
    QFETCH(QString, systemWords);
    const QString sIni = programdir::file("cfg/ui.ini");
    QVERIFY(QDir().mkpath(programdir::file("cfg")));
    // A file the editor reads whole, without the arrangement: the store
    // must add it. Or with a damaged one, a number (kind 2) of two bytes and
    // the closing ')', of the four it takes: the store must replace it with
    // the default the editor opens in.
    QByteArray old =
        refusal == TRefusal::AtTheLimit ? fileAtTheLimit() : QByteArray("[main]\nsystColor_red=10\n");
    if (damaged)
        old += "lineUpManualconfig=@Variant(\\0\\0\\0\\x2\\0\\x5)\n";
    if (refusal != TRefusal::FullDisk || damaged)
        QVERIFY(writeFile(sIni, old));
    m_w.reset(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
    g_bLogToFile = false; // the day's log file would meet the full disk too
    QCoreApplication::processEvents();
    const int iLog = logText().size();
    const int iBoxes = m_ui->countOf(QScriptedUi::Message);
    clearVelorConfig();
    g_iDevType = model;
    const quint16 iType = quint16(model);
    memcpy(imageBytes(model).pData, &iType, sizeof(iType));
    g_sIdCfg = "-1";
    const auto open = [&] { return m_w->openCfg(MainWindow::TOpenedFrom::NewConfiguration); };
    if (refusal == TRefusal::FullDisk) {
        TFileSizeLimit limit(20);
        QVERIFY(open());
    } else if (refusal == TRefusal::Immutable) {
        TImmutableFile locked(sIni);
        if (!locked.isSet())
            QSKIP("no right to make a file immutable here; the other refusals say the same advice");
        QVERIFY(open());
    } else {
        QVERIFY(open());
    }
    QVERIFY(m_w->manualEditor(model));

    const QString sWords = QStringLiteral(" Error: The arrangement of the editor windows");
    QTRY_VERIFY2(statusText().startsWith(sWords), qPrintable(statusText()));
    const QString sStatus = statusText();
    QVERIFY2(sStatus.contains(QDir::toNativeSeparators(sIni)) && sStatus.endsWith("\n" + reason),
             qPrintable(sStatus));
    const QString sLog = logText().mid(iLog);
    QVERIFY2(sLog.contains(sWords) && sLog.contains(reason), qPrintable(sLog));
    if (!systemWords.isEmpty()) {
        QVERIFY2(sLog.contains(" Error: The system said: " + systemWords), qPrintable(sLog));
        QVERIFY2(sLog.indexOf(systemWords) < sLog.indexOf(sWords), qPrintable(sLog));
        QVERIFY2(!sStatus.contains(systemWords), qPrintable(sStatus));
    }
    if (damaged) {
        const QString sDamaged =
            QStringLiteral(" Error: Settings file %1 cannot be read whole: the value of "
                           "main/lineUpManualconfig is not in a form the program reads; its default is used")
                .arg(QDir::toNativeSeparators(sIni));
        QVERIFY2(sLog.contains(sDamaged) && sLog.indexOf(sDamaged) < sLog.indexOf(sWords), qPrintable(sLog));
    }
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), iBoxes);
    QFile f(sIni);
    if (refusal == TRefusal::FullDisk && !damaged) {
        QVERIFY(!f.exists());
    } else {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == old);
    }
}

QTEST_MAIN(TestPreferencesNotSaved)
#include "tst_preferencesnotsaved.moc"
