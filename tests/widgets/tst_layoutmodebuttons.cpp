// The add and remove buttons of the editors' parameter tables in the two
// layout modes: the small-monitor layout gives them 80x80 icons; back in the
// big-monitor layout the 743 editor makes them 16x16 again while the others
// keep 80x80; the Old-rules form itself shows them at 80x80.
#include "editorprobe.h"
#include "editors/qmanualconfig743.h"
#include "images/globals.h"
#include "windowcatalogue.h"

#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

const char *const kButtons[] = {"pbAddCons",  "pbRemoveCons",  "pbAddTemp", "pbRemoveTemp",
                                "pbAddPess",  "pbRemovePress", "pbAddMass", "pbRemoveMass",
                                "pbAddEnerg", "pbRemoveEnerg"};

/// The icon sizes of the ten buttons, the distinct ones only.
QList<QSize> iconSizes(QWidget *editor)
{
    QList<QSize> sizes;
    for (const char *name : kButtons) {
        auto *pb = editor->findChild<QPushButton *>(name);
        if (!pb)
            return {QSize(-2, -2)}; // a button is missing
        if (!sizes.contains(pb->iconSize()))
            sizes << pb->iconSize();
    }
    return sizes;
}

} // namespace

class TestLayoutModeButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(editorprobe::useProgramDir(m_dir.path()));
    }
    void init()
    {
        clearVelorConfig();
        QFile::remove(m_dir.filePath("cfg/ui.ini"));
    }

    void buttonIcons_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QSize>("designed"); // the form's own, no layout mode applied
        QTest::addColumn<QSize>("bigAfterSmall");
        const QSize big(80, 80), small(16, 16);
        QTest::newRow("741") << int(typeDev741) << small << big;
        QTest::newRow("742New") << int(typeDev742New) << small << big;
        QTest::newRow("742Old") << int(typeDev742Old) << big << big;
        QTest::newRow("743") << int(typeDev743) << small << small;
    }
    void buttonIcons()
    {
        QFETCH(int, model);
        QFETCH(QSize, designed);
        QFETCH(QSize, bigAfterSmall);
        auto editor = windowcatalogue::makeEditor(model);
        QCOMPARE(iconSizes(editor.get()), QList<QSize>{designed});
        editor->applyLineUp(1);
        QCOMPARE(iconSizes(editor.get()), QList<QSize>{QSize(80, 80)});
        editor->applyLineUp(0);
        QCOMPARE(iconSizes(editor.get()), QList<QSize>{bigAfterSmall});
        // A window opened in the big-monitor layout.
        auto again = windowcatalogue::makeEditor(model);
        QCOMPARE(iconSizes(again.get()), QList<QSize>{model == typeDev742Old ? QSize(80, 80) : small()});
    }

private:
    static QSize small() { return QSize(16, 16); }
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLayoutModeButtons)
#include "tst_layoutmodebuttons.moc"
