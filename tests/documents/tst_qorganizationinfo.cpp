// Organisation details: defaults, accept and decline, the settings file.
#include "documents/qorganizationinfo.h"
#include "fullfilesystem.h"
#include "scriptedui.h"
#include "store/programdir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Each test runs the organisation dialog against a settings file kept in a temporary program
// directory.
class TestOrganizationInfo : public QObject
{
    Q_OBJECT

private slots:
    // Points the program directory at the shared temporary folder and deletes any settings file an
    // earlier test left, so each test starts without one.
    void init();
    // Clears the override so later code sees the normal program directory.
    void cleanup();
    void defaultsWithoutFile();
    void acceptWritesAllKeys();
    void declineKeepsTexts();
    void partialFile();
    void unwritableFileWarns();
    void fullDiskKeepsTheStoredDetails();

private:
    // Fills the four line edits, found by object name, in the order name, address, phone, email.
    void setEdits(QOrganizationInfo &dlg, const QStringList &texts);
    // Returns the four members in the same order as setEdits, so lists compare directly.
    QStringList members(const QOrganizationInfo &dlg)
    {
        return {dlg.sName, dlg.sAddress, dlg.sTel, dlg.sEmail};
    }
    QTemporaryDir m_dir;
};

void TestOrganizationInfo::init()
{
    programdir::setOverride(m_dir.path());
    QFile::remove(QOrganizationInfo::settingsPath());
}

void TestOrganizationInfo::cleanup()
{
    programdir::setOverride(QString());
}

void TestOrganizationInfo::setEdits(QOrganizationInfo &dlg, const QStringList &texts)
{
    const char *const edits[] = {"leName", "leAddress", "leTel", "leMail"};
    for (int i = 0; i < 4; ++i)
        dlg.findChild<QLineEdit *>(edits[i])->setText(texts[i]);
}

// A new dialog holds empty texts. readSettings fills in the defaults without creating the file.
void TestOrganizationInfo::defaultsWithoutFile()
{
    QOrganizationInfo dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Organization info"));
    QVERIFY(members(dlg).join(QString()).isEmpty());
    dlg.readSettings();
    QCOMPARE(members(dlg), (QStringList{"Name Organization", "Address Organization",
                                        "Phone Number Organization", "Email Organization"}));
    QVERIFY(!QFileInfo::exists(QOrganizationInfo::settingsPath()));
}

// Accepting copies the edits into the members and writes them. A second dialog reads them back,
// and the empty phone stays empty rather than taking its default.
void TestOrganizationInfo::acceptWritesAllKeys()
{
    QOrganizationInfo dlg(nullptr);
    dlg.readSettings();
    const QStringList texts{"ООО «Тепло»", "ул. Ленина, 1", "", "a@b.ru"};
    setEdits(dlg, texts);
    dlg.findChild<QPushButton *>("pbAccept")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(members(dlg), texts);

    QOrganizationInfo next(nullptr); // the next start
    next.readSettings();
    QCOMPARE(members(next), texts);
    next.loadInfoToForm();
    QCOMPARE(next.findChild<QLineEdit *>("leAddress")->text(), texts[1]);
}

// Declining leaves the members as readSettings gave them and writes nothing. loadInfoToForm then
// puts those texts back into the edits.
void TestOrganizationInfo::declineKeepsTexts()
{
    QOrganizationInfo dlg(nullptr);
    dlg.readSettings();
    setEdits(dlg, {"a", "b", "c", "d"});
    dlg.findChild<QPushButton *>("pbDecline")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.sName, QStringLiteral("Name Organization"));
    dlg.loadInfoToForm();
    QCOMPARE(dlg.findChild<QLineEdit *>("leName")->text(), QStringLiteral("Name Organization"));
    QVERIFY(!QFileInfo::exists(QOrganizationInfo::settingsPath()));
}

// Only main/tel is written; every missing key falls back to its default.
void TestOrganizationInfo::partialFile()
{
    {
        QSettings ini(QOrganizationInfo::settingsPath(), QSettings::IniFormat);
        ini.setValue("main/tel", "+7 000");
    }
    QOrganizationInfo dlg(nullptr);
    dlg.readSettings();
    QCOMPARE(members(dlg),
             (QStringList{"Name Organization", "Address Organization", "+7 000", "Email Organization"}));
}

// A folder at the settings path makes the write fail. One warning appears, yet the dialog is
// accepted and keeps the new texts. The folder is removed at the end because init only removes a
// file.
void TestOrganizationInfo::unwritableFileWarns()
{
    QDir().mkpath(QOrganizationInfo::settingsPath()); // a folder where the file should be
    QScriptedUi ui;
    QOrganizationInfo dlg(nullptr);
    setEdits(dlg, {"a", "b", "c", "d"});
    dlg.findChild<QPushButton *>("pbAccept")->click();
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    QCOMPARE(ui.asked.last().sTitle, QStringLiteral("Warning"));
    QCOMPARE(dlg.sName, QStringLiteral("a")); // the texts hold for this run
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QDir(QOrganizationInfo::settingsPath()).removeRecursively();
}

// The first accept stores a 600-character name. The second, made under a 300-byte limit, fails and
// warns with the path and the full-disk hint. It leaves the earlier file whole, as the next start
// shows.
void TestOrganizationInfo::fullDiskKeepsTheStoredDetails()
{
    const QStringList stored{QString(600, QLatin1Char('n')), "address", "tel", "mail"};
    {
        QOrganizationInfo dlg(nullptr);
        setEdits(dlg, stored);
        dlg.findChild<QPushButton *>("pbAccept")->click();
    }
    QScriptedUi ui;
    QOrganizationInfo dlg(nullptr);
    setEdits(dlg, {QString(700, QLatin1Char('m')), "b", "c", "d"});
    {
        TFileSizeLimit limit(300); // the file written before is larger
        dlg.findChild<QPushButton *>("pbAccept")->click();
    }
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    QCOMPARE(ui.asked.last().sTitle, QStringLiteral("Warning"));
    QVERIFY(ui.asked.last().sText.startsWith("The organization info has not been saved to " +
                                             QDir::toNativeSeparators(QOrganizationInfo::settingsPath())));
    // The file stays where the program keeps it: no other disk is offered.
    QVERIFY2(ui.asked.last().sText.endsWith(
                 "\nno room is left for the file on the disk: free some space on it, then try again"),
             qPrintable(ui.asked.last().sText));
    QOrganizationInfo next(nullptr); // the next start has the details stored before
    next.readSettings();
    QCOMPARE(members(next), stored);
}

QTEST_MAIN(TestOrganizationInfo)
#include "tst_qorganizationinfo.moc"
