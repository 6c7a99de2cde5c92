// The resource wizards of models 742 New Rules and 741, driven offscreen
// page by page as a user would, with every box answered by the scripted UI.
#include "imagefixtures.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"
#include "tempprogramdir.h"
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
#include "wizards/qmastertable.h"
#include "wizards/qmastertablev741.h"
#include "wizards/qmasterv741.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {

/// A wizard as the main window opens it, and the steps of a walk through it.
class Walk
{
public:
    // Only 741 builds QMasterV741; any other value, including the 7421 the tests use for 742,
    // builds QMaster. The four option flags are set before show(), and walkHeating checks that the
    // heating page's boxes match them. A test that needs other options overwrites them after
    // construction but before startWith.
    explicit Walk(int iModel)
    {
        if (iModel == 741)
            w.reset(new QMasterV741);
        else
            w.reset(new QMaster);
        w->bAddVMinMax = false;
        w->bAddQMinMax = true;
        w->bTempDiffContr = true;
        w->bMassDiffContr = true;
        w->show();
    }
    // Lets a test write walk->listCodes or walk->result() on the wizard's shared base interface,
    // while the Walk keeps ownership.
    QMasterBase *operator->() const { return w.get(); }

    // The tab widget is looked up by object name on every call, so a renamed widget ends the run
    // through find's qFatal.
    QTabWidget *tabs() const { return find<QTabWidget>(w.get(), "tabWidget"); }
    // radio, box and labelsOf search only this widget, so after each Next they follow the page the
    // wizard has moved to.
    QWidget *page() const { return tabs()->currentWidget(); }
    QPushButton *button(const char *sName) const { return find<QPushButton>(w.get(), sName); }
    // click() delivers the click at once rather than posting mouse events, so slots connected
    // directly to pbNext have already run when this returns.
    void next() const { button("pbNext")->click(); }
    /// A radio button of the current page, by object name or, on a request
    /// page, by the stem of its name.
    QRadioButton *radio(const QString &sName) const
    {
        // The stem pattern needs one or more digits to the end, so "rbHeating" matches
        // "rbHeating0" or "rbHeating12" but not "rbHeatingX". Escaping makes every character of
        // the name literal. Each button is tried against the exact name or the stem, and the first
        // in findChildren order wins.
        const QRegularExpression stem(QLatin1Char('^') + QRegularExpression::escape(sName) +
                                      QStringLiteral("\\d+$"));
        for (QRadioButton *rb : page()->findChildren<QRadioButton *>())
            if (rb->objectName() == sName || stem.match(rb->objectName()).hasMatch())
                return rb;
        // qFatal does not return, and it ends the whole test binary, not just the current test
        // function.
        qFatal("no radio %s", qPrintable(sName));
    }
    // For pages whose buttons are only known by their shown text, such as "Yes" and "No" on
    // Request continue. The text must match exactly.
    QRadioButton *radioByText(const QString &sText) const
    {
        for (QRadioButton *rb : page()->findChildren<QRadioButton *>())
            if (rb->text() == sText)
                return rb;
        qFatal("no radio %s", qPrintable(sText));
    }
    // Only the current page is searched, so an option box can be reached only while its heating
    // page is shown.
    QCheckBox *box(const char *sName) const { return find<QCheckBox>(page(), sName); }
    /// Texts of the labels a radio button of the current page carries.
    QStringList labelsOf(const QString &sRadio) const
    {
        // The tests read first() or mid() of this list, so they depend on the order findChildren
        // returns, e.g. "T1  P1   V2" first for rb80.
        QStringList texts;
        for (QLabel *l : radio(sRadio)->findChildren<QLabel *>())
            texts << l->text();
        return texts;
    }
    // The tests compare the whatsThis texts as page kinds. For example, "3" is titled "Request
    // resource", "4" is "Heating config", "2" is "Request continue" and "5" is "HWS config".
    QStringList kinds() const
    {
        QStringList list;
        for (int i = 0; i < tabs()->count(); ++i)
            list << tabs()->tabWhatsThis(i);
        return list;
    }
    QStringList titles() const
    {
        QStringList list;
        for (int i = 0; i < tabs()->count(); ++i)
            list << tabs()->tabText(i);
        return list;
    }
    /// Device type page: variant `i` checked, then Next.
    void startWith(int i) const
    {
        find<QWidget>(w.get(), "tabDeviceType")->findChildren<QRadioButton *>()[i]->click();
        next();
    }
    /// On a request page: heating, Next, the scheme, Next.
    void addHeating(const char *sScheme = "rb10") const
    {
        radio("rbHeating")->click();
        next();
        radio(sScheme)->click();
        next();
    }
    // Leaves the walk on a fresh request page, ready for the next add. Picking "No" instead would
    // leave bFinish set.
    void addCold(const char *sStem = "rbCWS") const
    {
        radio(sStem)->click();
        next();                      // Request continue, "No" checked
        radioByText("Yes")->click(); // go on
        next();                      // Request resource
    }

    // findChild searches recursively by object name. A missing widget stops the run with its name
    // instead of returning null to the caller.
    template <typename T> static T *find(QObject *parent, const char *sName)
    {
        T *p = parent->findChild<T *>(QLatin1String(sName));
        if (!p)
            qFatal("no widget %s", sName);
        return p;
    }

    // Owns the wizard, which is destroyed when the Walk leaves scope at the end of each test.
    std::unique_ptr<QMasterBase> w;
};

// These texts must equal the wizard's messages character for character, spacing included, because
// they are compared with QCOMPARE. The argument is the number of parameters refused, e.g. 11 for
// power in exactlyFullThenPower.
QString noRoom(int n)
{
    return QStringLiteral("Not enought  memory to write %1 parameters").arg(n);
}
// used is the count the refused resource would bring the flow inputs to, and max is the variant's
// count. For example, noV(7, 6) comes after two H9 have taken all six inputs.
QString noV(int used, int max)
{
    return QStringLiteral(
               "You can not to add new resource - used V channels count %1 avaliable V channels count %2")
        .arg(used)
        .arg(max);
}
// Same form for thermometers. For example, noT(2, 2) when a heating already holds both
// thermometers of a 2T variant.
QString noT(int used, int max)
{
    return QStringLiteral(
               "You can not to add new resource - used T channels count %1 avaliable T channels count %2")
        .arg(used)
        .arg(max);
}

/// Records the order in which the hand-over assigns.
struct TRecorded {
    // Shared log that every field of the recording struct appends to, so one list shows the order
    // across fields.
    QStringList *pLog;
    const char *sName;
    // Accepts a value of any type and discards it. The only effect is appending the field's name,
    // so the log shows the order of assignments whatever each target field's type would have been.
    template <typename V> TRecorded &operator=(V)
    {
        *pLog << QLatin1String(sName);
        return *this;
    }
};

/// Whether the table wizard of `iModel`, filled from `codes` with the
/// options `f` as the main window fills it, generates them and its OK
/// stores them (a temporary database must be open). Remembered per case.
bool tableWizardStores(int iModel, const TWizardFlags &f, const QStringList &codes)
{
    // The cache is static, so it lasts across data rows and test functions of the run. The key
    // joins the model, the four flags in a fixed order and the codes separated by spaces, so each
    // distinct case builds a table wizard once.
    static QHash<QString, bool> known;
    const QString sKey = QStringLiteral("%1 %2%3%4%5 %6")
                             .arg(iModel)
                             .arg(f.bAddQMinMax)
                             .arg(f.bAddVMinMax)
                             .arg(f.bTempDiffContr)
                             .arg(f.bMassDiffContr)
                             .arg(codes.join(QLatin1Char(' ')));
    const auto it = known.constFind(sKey);
    if (it != known.constEnd())
        return *it;
    // The globals are reset and set before the table wizard is constructed, so everything it does
    // from construction on sees this model and the id "-1".
    clearVelorConfig();
    g_iDevType = iModel;
    g_sIdCfg = QStringLiteral("-1");
    std::unique_ptr<QMasterTableBase> tables;
    if (iModel == typeDev741)
        tables = std::make_unique<QMasterTableV741>();
    else
        tables = std::make_unique<QMasterTable>();
    tables->bAddQMinMax = f.bAddQMinMax;
    tables->bAddVMinMax = f.bAddVMinMax;
    tables->bTempDiffContr = f.bTempDiffContr;
    tables->bMassDiffContr = f.bMassDiffContr;
    bool bStored = false;
    // OK is clicked only when filling from the codes succeeds. A failed fill and a dialog that is
    // not accepted are both cached as false.
    if (tables->fillFromMaster(codes)) {
        tables->findChild<QPushButton *>(QStringLiteral("pbOk"))->click();
        bStored = tables->result() == QDialog::Accepted;
    }
    known.insert(sKey, bStored);
    return bStored;
}

/// A refusal for want of inputs: nothing the table wizard decides.
bool isChannelRefusal(const QString &sText)
{
    // The prefix shared by noV and noT. Such refusals come from counting inputs, so the judge in
    // acceptsWhatTheTableWizardStores does not compare them with the table wizard.
    return sText.startsWith(QLatin1String("You can not to add new resource - used"));
}

} // namespace

class TestQMaster : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so scripted answers and recorded messages
    // never carry over from one case to the next.
    void init() { m_ui.reset(new QScriptedUi); }
    void cleanup() { m_ui.reset(); }

    void opens_data();
    void opens();
    void deviceTypeNeedsVariant();
    void walkHeating();
    void walkColdThenHotWater();
    void cancelAsks();
    void tabLock();
    void variantChangeKeepsAccount();
    void fastSecondNextBuildsOnePage();
    void noPressureInputs();
    void refusedDefaultKeepsNumbering();
    void emptyListNotAccepted();
    void noRoomForThirdHeating_data();
    void noRoomForThirdHeating();
    void exactlyFullThenPower();
    void changedChoiceReplacesIt();
    void powerWithoutFlowInput();
    void thermometersOfThreeFlowSchemes();
    void optionsRecountTheAccount();
    void acceptsWhatTheTableWizardStores_data();
    void acceptsWhatTheTableWizardStores();
    void generationRefusedOnThePage();
    void handOverOrder();
    void heatingPageGeometry_data();
    void heatingPageGeometry();

private:
    // Returns the texts asked since the last call and then clears them, so each check sees only
    // what the steps in between produced.
    QStringList messages()
    {
        QStringList texts = m_ui->texts();
        m_ui->asked.clear();
        return texts;
    }
    std::unique_ptr<QScriptedUi> m_ui;
};

// The model column is the value handed to Walk. firstVariant holds the flow, thermometer and
// pressure maxima expected once the first variant is checked.
void TestQMaster::opens_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("firstVariant");
    QTest::newRow("742") << 7421 << "Velor742 configuration master" << QList<int>{6, 6, 6};
    QTest::newRow("741") << 741 << "Velor741 configuration master" << QList<int>{5, 4, 4};
}

void TestQMaster::opens()
{
    QFETCH(int, model);
    QFETCH(QString, title);
    QFETCH(QList<int>, firstVariant);

    Walk walk(model);
    QCOMPARE(walk->windowTitle(), title);
    QCOMPARE(walk.tabs()->currentIndex(), 1);
    QCOMPARE(walk.kinds(), QStringList({"0", "1"}));
    QCOMPARE(walk.titles(), QStringList({"Information", "Device type"}));
    QVERIFY(walk.button("pbBack")->isHidden());
    for (QRadioButton *rb : walk.page()->findChildren<QRadioButton *>())
        QVERIFY(!rb->isChecked());
    // All three maxima stay zero until a variant is checked.
    QCOMPARE((QList<int>{walk->iMaxFlowmeters, walk->iMaxTermometers, walk->iMaxPressuremeters}),
             QList<int>({0, 0, 0}));

    // Before the first Next only the Information tab can be shown; Next
    // there checks the first variant.
    QTabBar *bar = walk.tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(walk.tabs()->currentIndex(), 0);
    walk.next();
    QCOMPARE(walk.tabs()->currentIndex(), 1);
    QCOMPARE((QList<int>{walk->iMaxFlowmeters, walk->iMaxTermometers, walk->iMaxPressuremeters}),
             firstVariant);
    // Still two tabs: that Next only checked the variant and built no page.
    QCOMPARE(walk.tabs()->count(), 2);

    // A second Next builds the first request page, kind "3". Heating is preselected there, and
    // save-and-quit is disabled because nothing has been chosen yet.
    walk.next();
    QCOMPARE(walk.kinds(), QStringList({"0", "1", "3"}));
    QCOMPARE(walk.tabs()->currentIndex(), 2);
    QVERIFY(walk.radio("rbHeating0")->isChecked());
    QVERIFY(!walk.radio("rbSaveQuit0")->isChecked());
    QVERIFY(!walk.radio("rbSaveQuit0")->isEnabled());
    QVERIFY(!walk->bFinish);
    // With heating checked by default, the next page to build is kind "4", a heating page.
    QCOMPARE(walk->iNextPageKind, 4);
    QVERIFY(messages().isEmpty());
}

void TestQMaster::deviceTypeNeedsVariant()
{
    // Without a variant every resource would be refused and Next could end
    // the wizard with no resource at all.
    Walk walk(7421);
    // Next with no variant checked is refused with a message and builds no tab.
    walk.next();
    QCOMPARE(messages(), QStringList({"Choose a device type"}));
    QCOMPARE(walk.tabs()->count(), 2);
    walk.startWith(2);
    QCOMPARE(walk.tabs()->count(), 3);
    // Variant 2 of 742 gives four flow inputs, four thermometers and no pressure inputs.
    QCOMPARE((QList<int>{walk->iMaxFlowmeters, walk->iMaxTermometers, walk->iMaxPressuremeters}),
             QList<int>({4, 4, 0}));
}

void TestQMaster::walkHeating()
{
    Walk walk(7421);
    walk.startWith(0);
    walk.next(); // heating page, "H1" counted as it is built
    QCOMPARE(walk.page()->objectName(), QStringLiteral("tabHeating"));
    QVERIFY(walk.radio("rb10")->isChecked());
    QCOMPARE(walk->listCodes, QStringList({"H1"}));
    QCOMPARE(walk.box("chbTempDiffContr")->isChecked(), true);
    QCOMPARE(walk.box("chbMassDiffContr")->isChecked(), true);
    QCOMPARE(walk.box("chbAddMinMax")->isChecked(), false);
    QCOMPARE(walk.box("chbAddQMinMax")->isChecked(), true);
    // Next on the heating page builds the second request page. Its buttons end in 1, and
    // save-and-quit is now checked, enabled and sets bFinish.
    walk.next();
    QVERIFY(walk.radio("rbSaveQuit1")->isChecked());
    QVERIFY(walk.radio("rbSaveQuit1")->isEnabled());
    QVERIFY(walk->bFinish);
    // Next with save-and-quit checked accepts the dialog. Every page visited stays in the tab
    // list, including the last request page.
    walk.next();
    QCOMPARE(walk->result(), int(QDialog::Accepted));
    QCOMPARE(walk->listCodes, QStringList({"H1"}));
    QCOMPARE(walk.kinds(), QStringList({"0", "1", "3", "4", "3"}));
    QCOMPARE(walk.titles(), QStringList({"Information", "Device type", "Request resource", "Heating config",
                                         "Request resource"}));
    // 19 is the parameter count of one H1 with the options set in Walk's constructor, the figure
    // optionsRecountTheAccount builds on.
    QCOMPARE(walk->iUsedParams, 19);
    QVERIFY(messages().isEmpty());
}

void TestQMaster::walkColdThenHotWater()
{
    Walk walk(741);
    walk.startWith(0);
    // Choosing cold water on a request page commits "C" at once, before any Next.
    walk.radio("rbCWS0")->click();
    QCOMPARE(walk->listCodes, QStringList({"C"}));
    walk.next();
    QCOMPARE(walk.tabs()->tabText(3), QStringLiteral("Request continue"));
    QVERIFY(walk.radioByText("No")->isChecked());
    QVERIFY(walk->bFinish);
    // Switching the continue page to "Yes" clears bFinish, so the following Next builds another
    // request page instead of ending.
    walk.radioByText("Yes")->click();
    QVERIFY(!walk->bFinish);
    walk.next();
    walk.radio("rbHWS1")->click();
    walk.next();
    QCOMPARE(walk.tabs()->tabText(walk.tabs()->currentIndex()), QStringLiteral("HWS config"));
    QVERIFY(walk.radio("rb80")->isChecked());
    // The hot water takes the second flow input and the first thermometer.
    QCOMPARE(walk.labelsOf("rb80").first(), QStringLiteral("T1  P1   V2"));
    QVERIFY(walk.labelsOf("rb80").contains("G2=ρ2*V2\nQ=G2*(h(T1,P1)-h(Tcs,Pcs))"));
    QCOMPARE(walk.labelsOf("rb60").first(), QStringLiteral("         V2"));
    walk.next();
    walk.next();
    QCOMPARE(walk->result(), int(QDialog::Accepted));
    QCOMPARE(walk->listCodes, QStringList({"C", "G8"}));
    QCOMPARE(walk.kinds(), QStringList({"0", "1", "3", "2", "3", "5", "3"}));
    // 8 parameters for "C", as also follows from 54 - 38 in exactlyFullThenPower, plus 13 for "G8"
    // on 741.
    QCOMPARE(walk->iUsedParams, 8 + 13);
}

void TestQMaster::cancelAsks()
{
    Walk walk(7421);
    walk.startWith(0);
    // An answer is queued before each action that asks. With "No" the wizard stays open.
    m_ui->answerMessage(QMessageBox::No);
    walk.button("pbCancel")->click();
    QCOMPARE(m_ui->titles(), QStringList({"Confirmation"}));
    QCOMPARE(messages(), QStringList({"Quit from master?"}));
    QVERIFY(walk->isVisible());
    // Esc and the window's close button ask the same.
    m_ui->answerMessage(QMessageBox::No);
    QTest::keyClick(walk.w.get(), Qt::Key_Escape);
    m_ui->answerMessage(QMessageBox::No);
    walk->close();
    QCOMPARE(messages(), QStringList({"Quit from master?", "Quit from master?"}));
    QVERIFY(walk->isVisible());
    // Only a "Yes" closes the wizard, and the result is then Rejected.
    m_ui->answerMessage(QMessageBox::Yes);
    walk.button("pbCancel")->click();
    QVERIFY(!walk->isVisible());
    QCOMPARE(walk->result(), int(QDialog::Rejected));
}

void TestQMaster::tabLock()
{
    Walk walk(7421);
    walk.startWith(0);
    walk.next();
    // Index 3 is the heating page the walk has just reached.
    QCOMPARE(walk->iLastTab, 3);
    QTabBar *bar = walk.tabs()->tabBar();
    // Clicks on earlier tabs and Ctrl+Tab both leave the current index at 3. Only Next moves on.
    for (int i : {1, 2}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QCOMPARE(walk.tabs()->currentIndex(), 3);
    }
    QTest::keyClick(walk.tabs(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(walk.tabs()->currentIndex(), 3);
    // So the variant cannot be changed behind the account's back.
    walk.next();
    QCOMPARE(walk.tabs()->currentIndex(), 4);
}

void TestQMaster::variantChangeKeepsAccount()
{
    Walk walk(7421);
    walk.startWith(0);
    walk.addHeating();
    // After a resource is added the variant buttons are disabled. setChecked still works on a
    // disabled button from code, and the wizard must put the original variant back.
    QRadioButton *rb4V4T0P = Walk::find<QRadioButton>(walk.w.get(), "rb4V4T0P");
    QVERIFY(!rb4V4T0P->isEnabled());
    rb4V4T0P->setChecked(true);
    QVERIFY(Walk::find<QRadioButton>(walk.w.get(), "rb6V6T6P")->isChecked());
    QCOMPARE((QList<int>{walk->iMaxFlowmeters, walk->iMaxTermometers, walk->iMaxPressuremeters}),
             QList<int>({6, 6, 6}));
    // One H1 with scheme rb10 uses two of each kind of input. The counts and codes are left as
    // they were.
    QCOMPARE((QList<int>{walk->iUsedV, walk->iUsedT, walk->iUsedP}), QList<int>({2, 2, 2}));
    QCOMPARE(walk->listCodes, QStringList({"H1"}));
}

// A press and release are posted to pbNext and then next() clicks directly. The posted click is
// delivered during processEvents, at whatever point the wizard lets the event loop run.
void TestQMaster::fastSecondNextBuildsOnePage()
{
    Walk walk(7421);
    walk.startWith(0);
    // A second click that arrives while the heating page is being built.
    QPushButton *pbNext = walk.button("pbNext");
    const QPoint c = pbNext->rect().center();
    QCoreApplication::postEvent(pbNext, new QMouseEvent(QEvent::MouseButtonPress, c, pbNext->mapToGlobal(c),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(pbNext, new QMouseEvent(QEvent::MouseButtonRelease, c, pbNext->mapToGlobal(c),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    walk.next();
    QCoreApplication::processEvents();
    // Wherever the posted click lands, exactly one heating page follows the first request page and
    // nothing past it.
    QCOMPARE(walk.kinds(), QStringList({"0", "1", "3", "4"}));
    QCOMPARE(walk->listCodes, QStringList({"H1"}));
}

void TestQMaster::noPressureInputs()
{
    Walk walk(7421);
    walk.startWith(2); // 4V 4T 0P
    walk.next();
    QCOMPARE(walk.labelsOf("rb10").mid(0, 2), QStringList({"T1 V1", "T2 V2"}));
    QCOMPARE(walk.labelsOf("rb10").last(), QStringLiteral("G1=ρ1*V1\nQ=G1*(h(T1)-h(T2))"));
    for (QLabel *l : walk.page()->findChildren<QLabel *>())
        QVERIFY2(!l->text().contains(QRegularExpression("P-?\\d|Pcs")), qPrintable(l->text()));
    // Each of these schemes is clicked in turn, and none may count a pressure input on a variant
    // that has none.
    for (const char *rb : {"rb50", "rb90", "rb30", "rb10"}) {
        walk.radio(rb)->click();
        QCOMPARE(int(walk->iUsedP), 0);
    }
    walk.next();
    walk.radio("rbHWS1")->click();
    walk.next();
    // The first heating took T1, T2, V1 and V2, so the hot water takes T3 and V3.
    QCOMPARE(walk.labelsOf("rb80").first(), QStringLiteral("T3  V3"));
    QCOMPARE(int(walk->iUsedP), 0);
}

void TestQMaster::refusedDefaultKeepsNumbering()
{
    Walk walk(741);
    // The first H1 takes both thermometers of this variant.
    walk.startWith(2); // 5V 2T 0P
    walk.addHeating();
    walk.radio("rbHeating1")->click();
    walk.next(); // no thermometer left for the default "H1"
    QCOMPARE(messages(), QStringList({noT(2, 2)}));
    QVERIFY(!walk.radio("rb10")->isChecked());
    // The labels keep numbering from the next free inputs even though the default was refused.
    QCOMPARE(walk.labelsOf("rb10").mid(0, 2), QStringList({"T3 V3", "T4 V4"}));
    QCOMPARE(walk.labelsOf("rb90").mid(0, 3), QStringList({"T3 V3", "T4 V4", "T5 V5"}));
    QCOMPARE(walk->listCodes, QStringList({"H1"}));
    QCOMPARE((QList<int>{walk->iUsedV, walk->iUsedT, walk->iNumResources}), QList<int>({2, 2, 1}));
}

void TestQMaster::emptyListNotAccepted()
{
    Walk walk(741);
    walk.startWith(2); // 5V 2T 0P
    walk.next();
    // Clicking rb90 first withdraws the page's H1, so the refusal reports zero thermometers used.
    walk.radio("rb90")->click(); // needs three thermometers; "H1" is withdrawn first
    QCOMPARE(messages(), QStringList({noT(0, 2)}));
    QVERIFY(walk->listCodes.isEmpty());
    walk.next();
    QVERIFY(walk->bFinish);
    // Save-and-quit with an empty code list is refused and the dialog stays open.
    walk.next();
    QCOMPARE(messages(), QStringList({"No resource is chosen. Choose a resource to add."}));
    QVERIFY(walk->isVisible());
    walk.radio("rbCWS0")->click();
    // Two Nexts: to Request continue, where "No" is checked, then accept.
    walk.next();
    walk.next();
    QCOMPARE(walk->result(), int(QDialog::Accepted));
    QCOMPARE(walk->listCodes, QStringList({"C"}));
}

void TestQMaster::noRoomForThirdHeating_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("message");
    // Two H1 use 38 parameters. On 6V 6T 6P a third overflows the archive. On 4V 4T 4P the flow
    // inputs are exhausted first, 4 of 4.
    QTest::newRow("6V 6T 6P: archive full") << 0 << noRoom(3);
    QTest::newRow("4V 4T 4P: flow inputs used") << 1 << noV(4, 4);
}

void TestQMaster::noRoomForThirdHeating()
{
    QFETCH(int, variant);
    QFETCH(QString, message);
    Walk walk(7421);
    walk.startWith(variant);
    walk.addHeating();
    walk.addHeating();
    // Counted before the third heating page, and checked again after the refusal to show that
    // nothing was added.
    QCOMPARE(walk->iUsedParams, 38);
    walk.radio("rbHeating2")->click();
    walk.next();
    QCOMPARE(messages(), QStringList({message}));
    QVERIFY(!walk.radio("rb10")->isChecked());
    QCOMPARE(walk->listCodes, QStringList({"H1", "H1"}));
    QCOMPARE(walk->iUsedParams, 38);
    QCOMPARE(int(walk->iNumResources), 2);
}

void TestQMaster::exactlyFullThenPower()
{
    Walk walk(7421);
    walk.startWith(0);
    walk.addHeating();
    walk.addHeating();
    walk.addCold();
    walk.addCold();
    // 19 + 19 + 8 + 8 = 54: two H1 and two cold water resources with the preset options.
    QCOMPARE(walk->iUsedParams, 54);
    // A power subsystem writes 11 bytes: its four tariff codes and the
    // seven closing bytes.
    walk.radio("rbPower")->click();
    QCOMPARE(messages(), QStringList({noRoom(11)}));
    QCOMPARE(walk->listCodes, QStringList({"H1", "H1", "C", "C"}));
    QCOMPARE(walk->iUsedParams, 54);
    // Two H1 with two flow inputs each and two cold water resources with one each use all six.
    QCOMPARE(int(walk->iUsedV), 6);
    // After the refusal the page falls back to save-and-quit, so Next accepts.
    QVERIFY(walk.radio("rbSaveQuit")->isChecked());
    QVERIFY(walk->bFinish);
    walk.next();
    QCOMPARE(walk->result(), int(QDialog::Accepted));
}

void TestQMaster::changedChoiceReplacesIt()
{
    Walk walk(7421);
    walk.startWith(0);
    walk.radio("rbCWS0")->click();
    // A second choice on the same request page replaces the first code instead of adding to it.
    walk.radio("rbPower0")->click();
    QCOMPARE(walk->listCodes, QStringList({"P"}));
    // Heating adds its code only when its page is built, so here the list is empty and every count
    // is back to zero.
    walk.radio("rbHeating0")->click();
    QVERIFY(walk->listCodes.isEmpty());
    QCOMPARE((QList<int>{walk->iUsedV, walk->iNumResources, walk->iUsedParams}), QList<int>({0, 0, 0}));
    walk.next();
    walk.radio("rb50")->click();
    QCOMPARE(walk->listCodes, QStringList({"H5"}));
    QCOMPARE((QList<int>{walk->iUsedV, walk->iUsedT, walk->iUsedP, walk->iNumResources}),
             QList<int>({2, 2, 2, 1}));
    // H5 counts 24 parameters with the preset options, against 19 for H1.
    QCOMPARE(walk->iUsedParams, 24);
}

void TestQMaster::powerWithoutFlowInput()
{
    Walk walk(7421);
    walk.startWith(0);
    walk.radio("rbHeating0")->click();
    walk.next();
    // Clicking these three boxes turns them off, so all four options are off for both H9.
    for (const char *box : {"chbTempDiffContr", "chbMassDiffContr", "chbAddQMinMax"})
        walk.box(box)->click();
    walk.radio("rb90")->click();
    walk.next();
    walk.addHeating("rb90");
    // Two H9 with no options give 20 each. Each H9 takes three flow inputs, so power would need a
    // seventh.
    QCOMPARE(walk->iUsedParams, 40);
    walk.radio("rbPower")->click();
    QCOMPARE(messages(), QStringList({noV(7, 6)}));
    QCOMPARE(walk->listCodes, QStringList({"H9", "H9"}));
    QCOMPARE(int(walk->iUsedV), 6);
    QVERIFY(walk.radio("rbSaveQuit")->isChecked());
    QVERIFY(walk->bFinish);
    walk.next();
    QCOMPARE(walk->result(), int(QDialog::Accepted));
}

void TestQMaster::thermometersOfThreeFlowSchemes()
{
    {
        Walk walk(741);
        walk.startWith(0); // 5V 4T 4P
        walk.addHeating();
        walk.radio("rbHeating1")->click();
        walk.next();
        // H1 left two of four thermometers, and H9 needs three, so it is refused.
        walk.radio("rb90")->click(); // three V free, two T
        QCOMPARE(messages(), QStringList({noT(2, 4)}));
        // HB fits in three free flow inputs and two thermometers, and the earlier refusal leaves
        // no message behind.
        walk.radio("rbB0")->click(); // three V, two T
        QCOMPARE(walk->listCodes, QStringList({"H1", "HB"}));
        QVERIFY(messages().isEmpty());
    }
    {
        Walk walk(741);
        walk.startWith(2); // 5V 2T 0P
        walk.addHeating();
        walk.radio("rbHWS1")->click();
        walk.next(); // the default needs a thermometer
        QCOMPARE(messages(), QStringList({noT(2, 2)}));
        // G6 needs no thermometer; its label shows only a flow input.
        walk.radio("rb60")->click();
        QCOMPARE(walk->listCodes, QStringList({"H1", "G6"}));
        QVERIFY(messages().isEmpty());
    }
}

void TestQMaster::optionsRecountTheAccount()
{
    Walk walk(7421);
    walk.startWith(0);
    walk.addHeating();
    walk.radio("rbHeating1")->click();
    walk.next();
    walk.radio("rb90")->click();
    QCOMPARE(walk->listCodes, QStringList({"H1", "H9"}));
    // 19 for H1 and 27 for H9 with the preset options.
    QCOMPARE(walk->iUsedParams, 19 + 27);
    // Vmin/Vmax would make it 22 + 33.
    walk.box("chbAddMinMax")->click();
    // Turning Vmin/Vmax on would need 55, one more than the 54 that fit, so the box is unchecked
    // again and the count is unchanged.
    QCOMPARE(messages(), QStringList({noRoom(1)}));
    QVERIFY(!walk.box("chbAddMinMax")->isChecked());
    QVERIFY(!walk->bAddVMinMax);
    QCOMPARE(walk->iUsedParams, 46);
    walk.box("chbAddQMinMax")->click();
    QVERIFY(!walk->bAddQMinMax);
    // Without Q min/max: 16 + 22 = 38.
    QCOMPARE(walk->iUsedParams, 16 + 22);
    walk.box("chbAddMinMax")->click();
    QVERIFY(walk->bAddVMinMax);
    // Vmin/Vmax on now gives 20 + 31 = 51, which fits.
    QCOMPARE(walk->iUsedParams, 20 + 31);
    QVERIFY(messages().isEmpty());
}

void TestQMaster::acceptsWhatTheTableWizardStores_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("flags");
    // Every option setting on each model's largest variant, where the
    // tables fill first; the smaller variants, whose inputs run out first,
    // with the options the main window presets and with all four.
    const char *const kFlags[] = {"QM", "VM", "TD", "MD"};
    // For variant 0, bit b of i adds kFlags[b]. For example, i = 5 sets bits 0 and 2 and gives "QM
    // TD". i = 0 gives a row with every option off.
    for (int model : {741, 7421}) {
        for (int i = 0; i < 16; ++i) {
            QStringList flags;
            for (int b = 0; b < 4; ++b)
                if (i & (1 << b))
                    flags << kFlags[b];
            QTest::addRow("%d variant 0, %s", model, qPrintable(flags.join(' ')))
                << model << 0 << flags.join(' ');
        }
        for (int variant : {1, 2})
            for (const char *sFlags : {"QM TD MD", "QM VM TD MD"})
                QTest::addRow("%d variant %d, %s", model, variant, sFlags)
                    << model << variant << QString(sFlags);
    }
}

void TestQMaster::acceptsWhatTheTableWizardStores()
{
    // Heating pages one after the other: every scheme is clicked on each, so
    // the account is asked about each as the next resource; the largest one
    // it takes is kept. Every option box on the first page, then cold water
    // and power. Whatever the account takes, the table wizard
    // generates and stores; whatever it refuses but for want of inputs, the
    // table wizard could not.
    QFETCH(int, model);
    QFETCH(int, variant);
    QFETCH(QString, flags);
    // An in-memory database is opened because tableWizardStores clicks OK, which stores.
    QVERIFY(cfgdb::open(QStringLiteral(":memory:")).bOk); // many stores; the file is not under test

    Walk walk(model);
    const TWizardFlags f0 = fixtures::wizardFlags(flags);
    // The row's flags replace the constructor's presets before startWith, so every page built
    // afterwards sees them.
    walk->bAddQMinMax = f0.bAddQMinMax;
    walk->bAddVMinMax = f0.bAddVMinMax;
    walk->bTempDiffContr = f0.bTempDiffContr;
    walk->bMassDiffContr = f0.bMassDiffContr;
    walk.startWith(variant);
    const int iModel = model == 741 ? typeDev741 : typeDev742New;

    // One click on a radio of the current page: the account's answer against the table wizard's.
    auto judge = [&](QAbstractButton *rb, const QStringList &committed, const QString &sCode) {
        // The QVERIFY2 calls return only from this lambda on failure, so the caller checks
        // QTest::currentTestFailed after each call. A click counts as taken when the list is
        // exactly the committed codes plus sCode, and taken must coincide with no message being
        // shown. A lone channel refusal ends the check, and any other outcome must equal what the
        // table wizard stores for the same flags and codes.
        m_ui->asked.clear();
        rb->click();
        const QStringList asked = m_ui->texts();
        const bool bTaken = walk->listCodes == committed + QStringList{sCode};
        const QString sCase = QStringLiteral("%1 after %2").arg(sCode, committed.join(' '));
        QVERIFY2(bTaken == asked.isEmpty(), qPrintable(sCase + ": " + asked.join('|')));
        if (!bTaken && asked.size() == 1 && isChannelRefusal(asked.first()))
            return;
        const bool bStores = tableWizardStores(iModel, walk->flags(), committed + QStringList{sCode});
        QVERIFY2(bTaken == bStores, qPrintable(sCase + ": " + asked.join('|')));
    };

    QStringList committed;
    const char *const kSchemes[] = {"rb10", "rb20", "rb30", "rb40", "rb50", "rb90", "rbA0", "rbB0"};
    const std::initializer_list<const char *> kBoxes{"chbTempDiffContr", "chbMassDiffContr", "chbAddMinMax",
                                                     "chbAddQMinMax"};
    // At most six heating pages. When no scheme on a page is taken, Next leaves it and the loop
    // stops.
    for (int k = 0; k < 6; ++k) {
        walk.radio("rbHeating")->click();
        walk.next();
        QString sKept;
        for (const char *sRadio : kSchemes) {
            // schemeCodeOfRadio gives the code the click should add, so the lambda can tell which
            // scheme was taken.
            judge(walk.radio(sRadio), committed, schemeCodeOfRadio(QLatin1String(sRadio)));
            if (QTest::currentTestFailed())
                return;
            // A longer list means this click was taken. sKept ends as the last taken scheme in
            // kSchemes order.
            if (walk->listCodes.size() > committed.size())
                sKept = QLatin1String(sRadio);
        }
        if (sKept.isEmpty()) {
            walk.next();
            break;
        }
        // Clicking the kept scheme again makes it the page's choice, adding exactly one code to
        // the committed list.
        walk.radio(sKept)->click();
        QCOMPARE(walk->listCodes.size(), committed.size() + 1);
        // The options, with the first page's choice open.
        for (const char *sBox : k == 0 ? kBoxes : std::initializer_list<const char *>{}) {
            // f is the flag set expected after the toggle. A change must happen without a message
            // and exactly when the table wizard stores the current codes with f. A refused toggle
            // must leave the box as it was.
            QCheckBox *box = walk.box(sBox);
            const bool bWas = box->isChecked();
            TWizardFlags f = walk->flags();
            (QLatin1String(sBox) == "chbTempDiffContr"   ? f.bTempDiffContr
             : QLatin1String(sBox) == "chbMassDiffContr" ? f.bMassDiffContr
             : QLatin1String(sBox) == "chbAddMinMax"     ? f.bAddVMinMax
                                                         : f.bAddQMinMax) = !bWas;
            m_ui->asked.clear();
            box->click();
            const bool bChanged = box->isChecked() != bWas;
            QVERIFY2(bChanged == tableWizardStores(iModel, f, walk->listCodes), sBox);
            QCOMPARE(bChanged, m_ui->asked.isEmpty());
            if (bChanged)
                box->click(); // back to the row's options
            QCOMPARE(box->isChecked(), bWas);
        }
        // The committed list now includes the kept scheme, and Next leads to the next request
        // page.
        committed = walk->listCodes;
        walk.next();
    }
    // Cold water and power are judged last on the final request page, against everything
    // committed. Power replaces cold water there, as changedChoiceReplacesIt shows.
    for (const char *sStem : {"rbCWS", "rbPower"})
        judge(walk.radio(QLatin1String(sStem)), committed, QLatin1String(sStem) == "rbCWS" ? "C" : "P");
    cfgdb::close();
}

void TestQMaster::generationRefusedOnThePage()
{
    // 742, 6V 6T 6P, only "Add Vmin, Vmax": two "HB" fit the archive (52
    // entries) but need 18 volume rows; the page refuses the second at once.
    Walk walk(7421);
    // The chained assignment turns off three options, leaving only Vmin/Vmax.
    walk->bAddQMinMax = walk->bTempDiffContr = walk->bMassDiffContr = false;
    walk->bAddVMinMax = true;
    walk.startWith(0);
    walk.addHeating("rbB0");
    walk.radio("rbHeating1")->click();
    walk.next();
    QVERIFY(messages().isEmpty());
    walk.radio("rbB0")->click();
    // This refusal is shown under the title "Error", unlike the account's messages.
    QCOMPARE(m_ui->titles(), QStringList({"Error"}));
    QCOMPARE(messages(), QStringList({"This choice can not be generated.\nThe resources need 18 volumes; a "
                                      "configuration holds at most 16."}));
    QVERIFY(!walk.radio("rbB0")->isChecked());
    QCOMPARE(walk->listCodes, QStringList({"HB"}));
    // The refused HB is not counted: the one HB kept uses three flow inputs and two thermometers.
    QCOMPARE((QList<int>{walk->iUsedV, walk->iUsedT, walk->iNumResources}), QList<int>({3, 2, 1}));
    walk.next();
    walk.next();
    QCOMPARE(walk->result(), int(QDialog::Accepted));
    QCOMPARE(walk->listCodes, QStringList({"HB"}));
}

// The wizard is never shown; only its fields are handed over.
void TestQMaster::handOverOrder()
{
    QMaster wizard;
    wizard.iMaxFlowmeters = 4;
    wizard.bAddQMinMax = true;
    QStringList log;
    struct {
        TRecorded iMaxFlowmeters, iMaxTermometers, iMaxPressuremeters, bAddVMinMax, bAddQMinMax,
            bTempDiffContr, bMassDiffContr;
    } target{{&log, "iMaxFlowmeters"}, {&log, "iMaxTermometers"}, {&log, "iMaxPressuremeters"},
             {&log, "bAddVMinMax"},    {&log, "bAddQMinMax"},     {&log, "bTempDiffContr"},
             {&log, "bMassDiffContr"}};
    // copyMasterResults accepts this local struct, and each field's assignment goes through
    // TRecorded, so the log records the order the hand-over writes them in.
    copyMasterResults(wizard, target);
    QCOMPARE(log, QStringList({"iMaxFlowmeters", "iMaxTermometers", "iMaxPressuremeters", "bAddVMinMax",
                               "bAddQMinMax", "bTempDiffContr", "bMassDiffContr"}));
    wizard.listCodes = QStringList{"H1"};
    // The result carries the counts, the flags and the code list. bAddVMinMax stays as the default
    // constructor left it.
    const TMasterResults res = masterResults(wizard);
    QCOMPARE(int(res.iMaxFlowmeters), 4);
    QVERIFY(res.bAddQMinMax && !res.bAddVMinMax);
    QCOMPARE(res.listCodes, QStringList({"H1"}));
}

void TestQMaster::heatingPageGeometry_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("fixed");
    // 969 and 970 sit on either side of the height where the width changes from 800 to 850 and the
    // fixed flag turns on.
    QTest::newRow("969") << 969 << QRect(0, 0, 800, 969) << false;
    QTest::newRow("970") << 970 << QRect(0, 0, 850, 970) << true;
}

void TestQMaster::heatingPageGeometry()
{
    QFETCH(int, height);
    QFETCH(QRect, geometry);
    QFETCH(bool, fixed);
    // Preset to the opposite of the expected value, so the check proves the function writes the
    // flag.
    bool bFixed = !fixed;
    QCOMPARE(QMasterBase::heatingPageGeometry(height, &bFixed), geometry);
    QCOMPARE(bFixed, fixed);
}

// The Q_OBJECT class is declared in this source file, so the generated .moc file must be included
// here for its slots to be found.
QTEST_MAIN(TestQMaster)
#include "tst_qmaster.moc"
