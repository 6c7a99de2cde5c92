/*
 * Drives the resource wizard's pages and keeps its account of inputs and archive entries. Next
 * reads the current page's kind from its tab's whatsThis text and adds or opens the following
 * page. The tab widget is pinned to the newest page: tabs change only through showTab, under
 * m_bNavigating. Choosing a resource (slotAddResource, slotIncV) first withdraws any choice still
 * open on the page, marks its inputs as pending, appends its code to listCodes and recounts the
 * archive entries. Too few inputs, too little archive room or a plan the table wizard cannot
 * generate takes the choice back. The option checkboxes recount with the changed flag and are
 * unticked again on refusal.
 */
#include "qmasterbase.h"

#include "widgets/uiservice.h"
#include "qmastertablebase.h"
#include "rules/tableimage.h"
#include "dialogs/schemeview.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a global function. It registers
// the wizards resources, such as the arrow and accept icons set on Next.
static void initWizardResources()
{
    Q_INIT_RESOURCE(wizards);
}

QMasterBase::QMasterBase(const TMasterLayout &layout, QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), m_layout(layout)
{
    initWizardResources();
    scheme::initPictures();
}

QMasterBase::~QMasterBase() = default;

// Must run after the subclass's setupUi, because it stores and uses the form's widgets. Until it
// runs, m_w holds none of them.
void QMasterBase::initMaster(const TMasterWidgets &w)
{
    m_w = w;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint);
    m_w.pbBack->hide();
    // Qt switches tabs after it reports the click on the tab bar, and the
    // keyboard switches them without one: whatever moved the tab, the
    // newest one comes back.
    connect(m_w.tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
        // Tab changes made through showTab set m_bNavigating and pass. Any other change is sent
        // back to iLastTab.
        if (!m_bNavigating && index != iLastTab)
            showTab(iLastTab);
    });
    moveToCenter();
}

TWizardFlags QMasterBase::flags() const
{
    return wizardFlags(*this);
}

// For a desktop at least 970 tall, returns a fixed 850x970 page. Otherwise the page is 800 wide
// and fills the desktop height, so 900 gives 800x900 with *pbFixed false. pbFixed must not be
// null.
QRect QMasterBase::heatingPageGeometry(int iDesktopHeight, bool *pbFixed)
{
    *pbFixed = iDesktopHeight >= 970;
    return *pbFixed ? QRect(0, 0, 850, 970) : QRect(0, 0, 800, iDesktopHeight);
}

void QMasterBase::showTab(int index)
{
    // The flag is restored rather than cleared, so a call from on_pbNext_clicked, which sets it
    // itself, leaves it set until that handler ends.
    const bool bWas = m_bNavigating;
    m_bNavigating = true;
    m_w.tabWidget->setCurrentIndex(index);
    m_bNavigating = bWas;
}

// ---- navigation -------------------------------------------------------------------

void QMasterBase::on_tabWidget_tabBarClicked(int)
{
    // A click on the tab bar cannot pick another page: it always returns to the newest one.
    showTab(iLastTab);
}

void QMasterBase::on_pbNext_clicked()
{
    if (m_bBuilding)
        return;
    // Moving on commits the open choice, so a later withdrawOpenChoice no longer takes it back.
    iPendingV = iPendingT = iPendingP = 0;
    iPendingParams = 0;
    const int iTab = m_w.tabWidget->currentIndex();
    bool bOk = false;
    // Text that is not a number counts as kind 0, the first page.
    int kind = m_w.tabWidget->tabWhatsThis(iTab).toInt(&bOk);
    if (!bOk)
        kind = 0;
    // Stays set through the whole switch, so the tab changes made by addWizardPage pass the
    // currentChanged guard.
    m_bNavigating = true;
    switch (kind) {
    case 0:
        showTab(1);
        // Entering the variant page selects the first variant whenever it is unchecked. Its
        // toggled slot then sets m_iVariant and the input limits.
        if (!m_w.variants[0]->isChecked())
            m_w.variants[0]->setChecked(true);
        m_w.pbBack->setEnabled(true);
        break;
    case 1:
        if (m_iVariant < 0) {
            // Without inputs every resource would be refused and the wizard
            // could end with nothing chosen.
            ui::warning(this, tr("Error"), tr("Choose a device type"));
            break;
        }
        // From here on variantToggled reverts every toggle and the radios are disabled. The limits
        // the resources were counted against therefore cannot change.
        m_bVariantCommitted = true;
        for (QRadioButton *rb : m_w.variants)
            rb->setEnabled(false);
        addWizardPage(3);
        break;
    case 2:
    case 3:
    default:
        if (bFinish) {
            if (listCodes.isEmpty()) {
                ui::warning(this, tr("Error"), tr("No resource is chosen. Choose a resource to add."));
                break;
            }
            m_bNavigating = false;
            accept();
            return;
        }
        // A kind-2 page always leads to the resource choice, page kind 3. Kind 3 goes to the kind
        // slotAddResource left in iNextPageKind: 4 for heating, 5 for HWS, 2 for C and P.
        addWizardPage(kind == 2 ? 3 : iNextPageKind);
        break;
    case 4:
    case 5:
        addWizardPage(3);
        break;
    }
    // The page just added is the last tab, and iLastTab pins navigation to it.
    iLastTab = uchar(m_w.tabWidget->count() - 1);
    m_bNavigating = false;
}

void QMasterBase::on_pbBack_clicked()
{
    // Back never goes below the first page, and it disables itself on reaching that page.
    showTab(qMax(0, m_w.tabWidget->currentIndex() - 1));
    if (m_w.tabWidget->currentIndex() == 0)
        m_w.pbBack->setEnabled(false);
}

void QMasterBase::on_pbCancel_clicked()
{
    reject();
}

void QMasterBase::reject()
{
    // Overrides QDialog::reject, so Escape asks for confirmation just as Cancel does. While
    // m_bBuilding is set, nothing happens at all.
    if (m_bBuilding)
        return;
    if (ui::question(this, tr("Confirmation"), tr("Quit from master?"), QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes)
        QDialog::reject();
}

void QMasterBase::variantToggled(int iVariant, bool bChecked)
{
    if (!bChecked)
        return;
    if (m_bVariantCommitted) {
        // The account counts the resources against this variant's inputs.
        const QSignalBlocker b0(m_w.variants[0]), b1(m_w.variants[1]), b2(m_w.variants[2]);
        // The blockers keep this setChecked from calling the toggled slots, and so this method,
        // again.
        m_w.variants[m_iVariant]->setChecked(true);
        return;
    }
    const TVariant &v = m_layout.variants[iVariant];
    m_iVariant = iVariant;
    iMaxFlowmeters = v.iV;
    iMaxTermometers = v.iT;
    iMaxPressuremeters = v.iP;
    // No resource has been chosen before the commit, so the used counts restart at zero under the
    // new limits.
    iUsedV = iUsedT = iUsedP = 0;
}

void QMasterBase::continueWizard()
{
    // slotAddResource sets this flag when it refuses a radio other than the page's save-and-quit
    // button. It swallows exactly one following call.
    if (m_bSkipContinue) {
        m_bSkipContinue = false;
        return;
    }
    bFinish = false;
    m_w.pbNext->setIcon(QIcon(QStringLiteral(":/rightArrow")));
    // Only V overflow is handled here. With 4 inputs and 5 used, for example, iPendingV becomes 1.
    if (iUsedV <= iMaxFlowmeters)
        return;
    ui::warning(this, tr("Error"),
                tr("You can not to add new resource - used V channels count ") + QString::number(iUsedV) +
                    QLatin1Char(' ') + tr("avaliable V channels count") + QLatin1Char(' ') +
                    QString::number(iMaxFlowmeters));
    // The page's "Do not add new resource" takes the resource back.
    iPendingV = uchar(iUsedV - iMaxFlowmeters);
    // Emitting clicked runs the radio's click handlers as a user click would, and setChecked then
    // checks it. If the sender is outside the tabs, the current page's button is used.
    if (QRadioButton *rb = saveQuitOf(qobject_cast<QWidget *>(sender()))) {
        emit rb->clicked(true);
        rb->setChecked(true);
    }
}

void QMasterBase::finishWizard()
{
    bFinish = true;
    m_w.pbNext->setIcon(QIcon(QStringLiteral(":/accept")));
}

void QMasterBase::moveToCenter()
{
    ui::moveToCenter(this);
}

QWidget *QMasterBase::pageOf(QWidget *w) const
{
    // Walks up from w to the tab page holding it. For null or an outside widget it falls back to
    // the current page.
    for (QWidget *p = w; p; p = p->parentWidget())
        for (int i = 0; i < m_w.tabWidget->count(); ++i)
            if (m_w.tabWidget->widget(i) == p)
                return p;
    return m_w.tabWidget->currentWidget();
}

QRadioButton *QMasterBase::saveQuitOf(QWidget *w) const
{
    QWidget *page = pageOf(w);
    if (!page)
        return nullptr;
    // The first child whose object name starts with rbSaveQuit is taken.
    for (QRadioButton *rb : page->findChildren<QRadioButton *>())
        if (rb->objectName().startsWith(QLatin1String("rbSaveQuit")))
            return rb;
    return nullptr;
}

// ---- options ------------------------------------------------------------------------

void QMasterBase::chbTempDiffContr_toggled(bool checked)
{
    setOption(&TWizardFlags::bTempDiffContr, &bTempDiffContr, checked);
}

void QMasterBase::chbMassDiffContr_toggled(bool checked)
{
    setOption(&TWizardFlags::bMassDiffContr, &bMassDiffContr, checked);
}

void QMasterBase::chbAddVMinMax_toggled(bool checked)
{
    setOption(&TWizardFlags::bAddVMinMax, &bAddVMinMax, checked);
}

void QMasterBase::chbAddQMinMax_toggled(bool checked)
{
    setOption(&TWizardFlags::bAddQMinMax, &bAddQMinMax, checked);
}

// option and pMember name the same setting. chbAddVMinMax, for example, passes bAddVMinMax for
// both.
void QMasterBase::setOption(bool TWizardFlags::*option, bool *pMember, bool bChecked)
{
    // An option changes what every chosen resource archives: the whole
    // account is recounted, and a change that would not fit is refused.
    TWizardFlags f = flags();
    // Only the trial copy changes here; the member is set after the recount is accepted.
    f.*option = bChecked;
    const int iUsed = archEntriesOfCodes(listCodes, f);
    const QString sRefusal = iUsed > iMaxParams ? noRoomText(iUsed - iMaxParams)
                                                : notGeneratedText(generationRefusal(listCodes, f));
    if (!sRefusal.isEmpty()) {
        // The checkbox is flipped back with its signals blocked, so this slot does not run again.
        if (auto *box = qobject_cast<QAbstractButton *>(sender())) {
            const QSignalBlocker block(box);
            box->setChecked(!bChecked);
        }
        ui::warning(this, tr("Error"), sRefusal);
        return;
    }
    *pMember = bChecked;
    iUsedParams = iUsed;
    // A resource still open gets its pending archive size recomputed under the new flags.
    if (iPendingV != 0 && !listCodes.isEmpty())
        iPendingParams = resourceArchBytes(listCodes.last(), f);
}

// ---- account -------------------------------------------------------------------------

void QMasterBase::recount()
{
    // The account is always recomputed from the whole list, never adjusted by a difference.
    iUsedParams = archEntriesOfCodes(listCodes, flags());
}

QString QMasterBase::noRoomText(int iExcess) const
{
    return tr("Not enought  memory to write") + QLatin1Char(' ') + QString::number(iExcess) +
           QLatin1Char(' ') + tr("parameters");
}

QString QMasterBase::generationRefusal(const QStringList &codes, const TWizardFlags &f) const
{
    // The table wizard's own plan, with the passport records of the model's
    // image: whatever the account accepts, the table wizard generates and
    // its OK stores (its checks of the tables and of the archive list are
    // those of the plan).
    const int iDevType = m_layout.model == TWizardModel::V741 ? typeDev741 : typeDev742New;
    const tablegen::TGenPlan plan = tablegen::makePlan(codes, f, wizardPassports(iDevType));
    return plan.isOk() ? QString() : QMasterTableBase::planRefusalReason(plan);
}

QString QMasterBase::notGeneratedText(const QString &sWhy) const
{
    return sWhy.isEmpty() ? QString() : tr("This choice can not be generated.") + QLatin1Char('\n') + sWhy;
}

TChannelBase QMasterBase::channelBase() const
{
    TChannelBase b;
    b.iV = iUsedV;
    b.iT = iUsedT;
    b.iP = iUsedP;
    // Pressure counts as present when the variant has any pressure inputs, so it is false for
    // 4V4T0P.
    b.bPressure = iMaxPressuremeters != 0;
    return b;
}

void QMasterBase::withdrawOpenChoice()
{
    // The code of the open choice is assumed to be the last in listCodes. Only this branch removes
    // a code and lowers iNumResources.
    if (iPendingV != 0) {
        iUsedV = uchar(iUsedV - iPendingV);
        if (!listCodes.isEmpty())
            listCodes.removeLast();
        iPendingV = 0;
        --iNumResources;
        iPendingParams = 0;
        recount();
    }
    if (iPendingT != 0) {
        iUsedT = uchar(iUsedT - iPendingT);
        iPendingT = 0;
    }
    if (iPendingP != 0) {
        iUsedP = uchar(iUsedP - iPendingP);
        iPendingP = 0;
    }
}

void QMasterBase::slotAddResource()
{
    auto *radio = qobject_cast<QAbstractButton *>(sender());
    // The sender's object name selects the resource. Heating and HWS only set the next page, while
    // CWS and Power add code C or P at once and take one V input. When a name matches several
    // tests, the later test wins.
    const QString sName = radio ? radio->objectName() : QString();
    // Withdrawing first makes a second radio on the same page replace the earlier choice instead
    // of adding to it.
    withdrawOpenChoice();
    QString sCode;
    if (sName.contains(QLatin1String("Heating")))
        iNextPageKind = 4;
    if (sName.contains(QLatin1String("HWS")))
        iNextPageKind = 5;
    if (sName.contains(QLatin1String("CWS")))
        sCode = QStringLiteral("C");
    if (sName.contains(QLatin1String("Power")))
        sCode = QStringLiteral("P");
    if (!sCode.isEmpty()) {
        iNextPageKind = 2;
        ++iUsedV;
        iPendingV = 1;
        ++iNumResources;
        listCodes << sCode;
        iPendingParams = resourceArchBytes(sCode, flags());
        recount();
    }
    // The flow input of "C" and "P" is tested by the continuation step;
    // within the inputs the table wizard must be able to generate them.
    QString sRefusal;
    // Archive overflow is checked for any radio. Generation is checked only for a C or P choice
    // within the V inputs, since continueWizard reports V overflow.
    if (iUsedParams > iMaxParams)
        sRefusal = noRoomText(iUsedParams - iMaxParams);
    else if (!sCode.isEmpty() && iUsedV <= iMaxFlowmeters)
        sRefusal = notGeneratedText(generationRefusal(listCodes, flags()));
    if (sRefusal.isEmpty())
        return;
    QRadioButton *saveQuit = saveQuitOf(radio);
    if (radio) {
        // The refused radio becomes uncheckable. A continuation is skipped only when that radio is
        // not the save-and-quit one.
        radio->setCheckable(false);
        m_bSkipContinue = radio != saveQuit;
    }
    // This second withdrawal takes back the C or P just added.
    withdrawOpenChoice();
    if (saveQuit)
        saveQuit->setChecked(true);
    // Next now accepts the wizard with the codes already chosen.
    finishWizard();
    ui::warning(this, tr("Error"), sRefusal);
}

void QMasterBase::slotIncV()
{
    auto *radio = qobject_cast<QAbstractButton *>(sender());
    const QString sCode = schemeCodeOfRadio(radio ? radio->objectName() : QString());
    // resourceNeed returns null for an unknown code, and then only the withdrawal happens.
    const TResourceNeed *need = resourceNeed(sCode);
    withdrawOpenChoice();
    if (!need)
        return;
    // The uchar counts are compared as int. With 4 inputs, 3 used and 2 needed, 1 < 2 and the
    // choice is refused.
    if (int(iMaxFlowmeters) - int(iUsedV) < need->iNeedV) {
        radio->setCheckable(false);
        ui::warning(this, tr("Error"),
                    tr("You can not to add new resource - used V channels count ") + QString::number(iUsedV) +
                        QLatin1Char(' ') + tr("avaliable V channels count") + QLatin1Char(' ') +
                        QString::number(iMaxFlowmeters));
        return;
    }
    if (need->iNeedT > 0 && int(iMaxTermometers) - int(iUsedT) < need->iNeedT) {
        radio->setCheckable(false);
        ui::warning(this, tr("Error"),
                    tr("You can not to add new resource - used T channels count ") + QString::number(iUsedT) +
                        QLatin1Char(' ') + tr("avaliable T channels count") + QLatin1Char(' ') +
                        QString::number(iMaxTermometers));
        return;
    }
    iPendingV = uchar(need->iTakeV);
    iPendingT = uchar(need->iTakeT);
    // Pressure inputs are taken only when the variant has some, so under 4V4T0P they stay at zero.
    iPendingP = iMaxPressuremeters != 0 ? uchar(need->iTakeP) : 0;
    iUsedV = uchar(iUsedV + iPendingV);
    iUsedT = uchar(iUsedT + iPendingT);
    iUsedP = uchar(iUsedP + iPendingP);
    ++iNumResources;
    listCodes << sCode;
    iPendingParams = resourceArchBytes(sCode, flags());
    recount();
    // A refusal for archive room or generation withdraws everything this call added.
    const QString sRefusal = iUsedParams > iMaxParams
                                 ? noRoomText(iUsedParams - iMaxParams)
                                 : notGeneratedText(generationRefusal(listCodes, flags()));
    if (!sRefusal.isEmpty()) {
        radio->setCheckable(false);
        withdrawOpenChoice();
        ui::warning(this, tr("Error"), sRefusal);
    }
}
