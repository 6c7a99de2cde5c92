// The pages the resource wizard appends, one per Next.
#include "qmasterbase.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

/// Drops the user's input while it is installed: a page is built while
/// events run, and a click that arrives then (a second Next, a radio of the
/// page being left) must not be served in the middle of it, nor later.
class TInputBlocker : public QObject
{
public:
    // Filtering on the application object sends every event of every object in the program through
    // eventFilter while the blocker lives, and the destructor removes it, so the lifetime of the
    // local in addWizardPage is exactly the span during which input is dropped.
    TInputBlocker() { qApp->installEventFilter(this); }
    ~TInputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only user input is eaten (returning true stops its delivery); paint, timer and all other
        // events pass, which lets repaint and the event loop of sleep keep running during a build.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

/// "Courier new" of the built pages (the form itself uses "Courier New").
QFont pageFont(int iPointSize, bool bBold = false)
{
    // The family name is spelled "Courier new" here, and italic is cleared explicitly so no built
    // page text comes out italic.
    QFont font(QStringLiteral("Courier new"), iPointSize, bBold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

/// Pixels between a scheme's description and its formula.
constexpr int kTextGap = 4;

// The label is a child of parent, which owns and deletes it; the font is set on this label alone.
QLabel *newLabel(QWidget *parent, const QString &sText, const QFont &font)
{
    auto *label = new QLabel(sText, parent);
    label->setFont(font);
    return label;
}

/// A vertical box centred between two stretches of a horizontal one.
QHBoxLayout *centred(QVBoxLayout *column)
{
    // The two equal stretches share the spare width, which keeps the column in the middle of the
    // page however wide the dialog becomes.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addLayout(column);
    row->addStretch(1);
    return row;
}

} // namespace

// The build flag is raised and the blocker installed before any builder runs, because builders
// emit clicked signals themselves and sleep runs the event loop; the blocker is removed only when
// this function returns, after m_bBuilding has been cleared.
void QMasterBase::addWizardPage(int pageKind)
{
    m_bBuilding = true;
    const TInputBlocker block;
    QString sTitle;
    QWidget *page = nullptr;
    switch (pageKind) {
    case 2:
        page = buildRequestContinuePage(&sTitle);
        break;
    case 3:
        page = buildRequestResourcePage(&sTitle);
        break;
    case 4:
        page = buildHeatingPage(&sTitle);
        break;
    case 5:
        page = buildHwsPage(&sTitle);
        break;
    // An unknown kind still gets a tab, an empty one, so each call adds exactly one tab.
    default:
        page = new QWidget;
        break;
    }
    m_w.tabWidget->addTab(page, QString());
    // The hot-water page's two pictures and its check boxes do not fit its
    // fixed size: the dialog grows to hold them rather than squeeze them
    // over one another, but no more than they need (its stretch takes
    // nothing), so that it stays within a 768-pixel screen.
    if (pageKind == 5)
        setFixedSize(size().expandedTo(minimumSizeHint()));
    // The new page is the last tab; its title, which the builder wrote into sTitle, and its kind
    // are set by this index once the tab exists.
    const int iLast = m_w.tabWidget->count() - 1;
    m_w.tabWidget->setTabText(iLast, sTitle);
    // repaint draws the new tab at once, and the short sleep lets pending events such as layout
    // and painting run, with input still blocked, before the kind is recorded and the tab is
    // shown.
    m_w.tabWidget->repaint();
    sleep(10);
    // The kind kept as What's-This text, 2 to 5, is how the wizard tells its built pages apart
    // later.
    m_w.tabWidget->setTabWhatsThis(iLast, QString::number(pageKind));
    // Centring comes after the tab is shown because each builder, and the hot-water growth above,
    // may have changed the dialog's size.
    showTab(iLast);
    moveToCenter();
    m_bBuilding = false;
}

// Waits msec milliseconds without freezing the window: a local event loop runs until the
// single-shot timer quits it, so events and any slots they trigger are processed meanwhile; the
// timer is tied to the loop, so it cannot fire into a loop that no longer exists.
void QMasterBase::sleep(ushort msec)
{
    QEventLoop loop;
    QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    loop.exec();
}

// Makes an option check box named sName in the given point size, showing the option's current
// value; parent may be the page or the dialog, and a page layout the box is added to later takes
// it over.
QCheckBox *QMasterBase::optionBox(QWidget *parent, const char *sName, const QString &sText, bool bChecked,
                                  void (QMasterBase::*slot)(bool), int iPointSize, const QString &sToolTip)
{
    auto *box = new QCheckBox(sText, parent);
    box->setFont(pageFont(iPointSize));
    if (!sToolTip.isEmpty())
        box->setToolTip(sToolTip);
    box->setObjectName(QLatin1String(sName));
    // Set before it is connected: building a page changes no option.
    box->setChecked(bChecked);
    // toggled hands the new state to slot, one of the four option handlers.
    connect(box, &QCheckBox::toggled, this, slot);
    return box;
}

// The page shown after a resource is added: Yes runs continueWizard, No runs finishWizard.
QWidget *QMasterBase::buildRequestContinuePage(QString *psTitle)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout;
    column->addStretch(1);
    column->addWidget(newLabel(page, tr("Resource added.\nAdd new resource?"), pageFont(16, true)));
    auto *rbYes = new QRadioButton(tr("Yes"), page);
    rbYes->setFont(pageFont(16));
    connect(rbYes, &QRadioButton::clicked, this, &QMasterBase::continueWizard);
    auto *rbNo = new QRadioButton(tr("No"), page);
    rbNo->setFont(pageFont(16));
    connect(rbNo, &QRadioButton::clicked, this, &QMasterBase::finishWizard);
    // No is the default: it is checked and its clicked signal is emitted by hand, since setChecked
    // emits no clicked, so finishWizard runs during the build just as for a click on No.
    rbNo->setChecked(true);
    emit rbNo->clicked(true);
    column->addWidget(rbYes);
    column->addWidget(rbNo);
    column->addStretch(1);
    page->setLayout(centred(column));
    *psTitle = tr("Request continue");
    // The page fixes the dialog at 400 x 300 and re-centres it before the tab is even added.
    setFixedSize(400, 300);
    moveToCenter();
    return page;
}

QWidget *QMasterBase::buildRequestResourcePage(QString *psTitle)
{
    // Only the form's Information and Device type tabs exist before the first request page, so a
    // count of at most 2 means no resource has been offered yet.
    const bool bFirst = m_w.tabWidget->count() <= 2;
    // iNumResources goes into the object names of this page's radios, so each request page's
    // buttons carry names of their own.
    const QString sNum = QString::number(iNumResources);
    auto *page = new QWidget;
    // Each resource radio is connected to slotAddResource first and continueWizard second, and Qt
    // calls the slots in that order on every click, so the resource is accounted before the wizard
    // moves on.
    auto resourceRadio = [&](const char *sStem, const QString &sText) {
        auto *rb = new QRadioButton(sText, page);
        rb->setObjectName(QLatin1String(sStem) + sNum);
        rb->setFont(pageFont(16));
        connect(rb, &QRadioButton::clicked, this, &QMasterBase::slotAddResource);
        connect(rb, &QRadioButton::clicked, this, &QMasterBase::continueWizard);
        return rb;
    };
    QLabel *label = newLabel(page, tr("Which resource to add:"), pageFont(16, true));
    QRadioButton *rbHeating = resourceRadio("rbHeating", tr("Heating1", "Need full text"));
    // Heating is the default choice: its clicked signal is emitted before the button is checked,
    // so slotAddResource and continueWizard run for it while it is still unchecked; only the first
    // request page then shows it checked.
    emit rbHeating->clicked(true);
    rbHeating->setChecked(bFirst);
    QRadioButton *rbHWS = resourceRadio("rbHWS", tr("Heat water supply (HWS)"));
    QRadioButton *rbCWS = resourceRadio("rbCWS", tr("Cold water supply (CWS)"));
    QRadioButton *rbPower = resourceRadio("rbPower", tr("Power", "Need full text"));
    // On later pages no resource radio shows as checked; the default there is rbSaveQuit below.
    if (!bFirst) {
        rbHWS->setChecked(false);
        rbCWS->setChecked(false);
        rbPower->setChecked(false);
    }
    auto *line = new QFrame(page);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *rbSaveQuit = new QRadioButton(tr("Do not add new resource"), page);
    rbSaveQuit->setObjectName(QStringLiteral("rbSaveQuit") + sNum);
    rbSaveQuit->setFont(pageFont(16));
    // Leaving is offered only once some V channel is taken, so a wizard with iUsedV still zero
    // cannot finish from this page.
    rbSaveQuit->setEnabled(iUsedV != 0);
    // Like the resource radios it runs slotAddResource before its continuation, here finishWizard.
    connect(rbSaveQuit, &QRadioButton::clicked, this, &QMasterBase::slotAddResource);
    connect(rbSaveQuit, &QRadioButton::clicked, this, &QMasterBase::finishWizard);
    // On later pages "Do not add new resource" overrides heating as the default: its click is
    // emitted after heating's, so finishWizard runs last, and only then is the radio checked.
    if (!bFirst) {
        emit rbSaveQuit->clicked(true);
        rbSaveQuit->setChecked(true);
    }
    auto *column = new QVBoxLayout;
    column->addStretch(1);
    column->addWidget(label);
    for (QWidget *w : {rbHeating, rbHWS, rbCWS, rbPower})
        column->addWidget(w);
    column->addStretch(1);
    column->addWidget(line);
    column->addWidget(rbSaveQuit);
    column->addStretch(1);
    page->setLayout(centred(column));
    *psTitle = tr("Request resource");
    setFixedSize(500, 380);
    moveToCenter();
    return page;
}

// One radio per scheme option, with the scheme picture as its icon, each click running slotIncV;
// the first radio's clicked signal is emitted once here, so its scheme is accounted while the page
// is being built.
QList<QRadioButton *> QMasterBase::buildSchemeRadios(QWidget *page, const QList<TSchemeOption> &options,
                                                     bool bCheckFirst)
{
    QList<QRadioButton *> radios;
    for (int i = 0; i < options.size(); ++i) {
        const TSchemeOption &o = options[i];
        auto *rb = new QRadioButton(page);
        rb->setObjectName(o.sRadio);
        connect(rb, &QRadioButton::clicked, this, &QMasterBase::slotIncV);
        rb->setIcon(QIcon(o.sPicture));
        rb->setIconSize(o.iconSize);
        if (i == 0) {
            if (bCheckFirst)
                rb->setChecked(true);
            emit rb->clicked(true);
            if (!bCheckFirst)
                rb->setChecked(true);
        }
        // The labels stand over the picture and beside it, outside any layout.
        for (const TPageLabel &l : o.channelLabels) {
            // The labels are children of the radio, set at fixed pixel positions over and beside
            // its picture and sized to their text.
            QLabel *lab = newLabel(rb, l.sText, pageFont(l.iPointSize));
            lab->move(l.pos);
            lab->adjustSize();
        }
        QLabel *descr = newLabel(rb, tr(o.sDescription), pageFont(o.iDescriptionPt));
        descr->move(o.descriptionPos);
        descr->adjustSize();
        if (!o.sFormula.isEmpty()) {
            // The formula is placed below its description: for example, a description at y 10 that
            // takes 30 pixels has geometry().bottom() 39, so the formula starts at y 44 even where
            // formulaPos says 40.
            QLabel *formula = newLabel(rb, o.sFormula, pageFont(o.iFormulaPt));
            formula->setObjectName(QStringLiteral("labFormula"));
            if (o.bRichText)
                formula->setTextFormat(Qt::RichText);
            // Below the description however many lines it takes (the
            // translation may take more than the source text).
            formula->move(o.formulaPos.x(), qMax(o.formulaPos.y(), descr->geometry().bottom() + 1 + kTextGap));
            formula->adjustSize();
        }
        // Labels placed by hand do not count in the radio's size hint, so its minimum is the union
        // of its children's rect with its own hint from the origin: children spanning (5,5) to
        // (304,204) and a 20 x 20 hint give 305 x 205, and the layout can no longer clip the
        // labels.
        rb->setMinimumSize(rb->childrenRect().united(QRect(QPoint(0, 0), rb->sizeHint())).size());
        radios << rb;
    }
    return radios;
}

// The hot-water page: its schemes with the first accounted before it is checked, the two min/max
// options, and a note that these apply to all subsystems.
QWidget *QMasterBase::buildHwsPage(QString *psTitle)
{
    // The page numbers the channels from the counters as they stand before
    // its default scheme is accounted, so a refused default shifts nothing.
    const TChannelBase base = channelBase();
    auto *page = new QWidget;
    QLabel *heading = newLabel(page, tr("Heat water supply:"), pageFont(16, true));
    const TFormulaWords words{tr("cs", "Cold source"), tr("hws", "heat water supply")};
    const QList<TSchemeOption> options = hwsSchemes(m_layout.model, base, words);
    const QList<QRadioButton *> radios = buildSchemeRadios(page, options, false);
    // The check boxes and the note are created on the dialog and pass to the page when its layout
    // is set on it.
    QCheckBox *chbV = optionBox(this, "chbAddMinMax", tr("Add Vmin, Vmax"), bAddVMinMax,
                                &QMasterBase::chbAddVMinMax_toggled, 11);
    QCheckBox *chbQ = optionBox(this, "chbAddQMinMax", tr("Add Qmin, Qmax"), bAddQMinMax,
                                &QMasterBase::chbAddQMinMax_toggled, 11);
    QLabel *note = newLabel(this, tr("For all\nsubsystems"), pageFont(16, true));

    auto *content = new QVBoxLayout;
    content->addWidget(heading);
    for (QRadioButton *rb : radios)
        content->addWidget(rb);
    content->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *boxes = new QVBoxLayout;
    boxes->addWidget(chbV);
    boxes->addWidget(chbQ);
    auto *options2 = new QHBoxLayout;
    options2->addLayout(boxes);
    options2->addWidget(note);
    options2->addStretch(10);
    content->addLayout(options2);
    page->setLayout(content);
    page->setObjectName(QStringLiteral("tabHeating"));
    // 650 x 630 is only the starting size; addWizardPage grows it to the page's minimum size hint
    // once the tab has been added.
    setFixedSize(650, 630);
    *psTitle = tr("HWS config");
    return page;
}

// The heating page builds its schemes and four options in an inner widget held by a scroll area,
// so on a short screen the page scrolls rather than squeezing them.
QWidget *QMasterBase::buildHeatingPage(QString *psTitle)
{
    // The page numbers the channels from the counters as they stand before
    // its default scheme is accounted, so a refused default shifts nothing.
    const TChannelBase base = channelBase();
    auto *page = new QWidget;
    auto *inner = new QWidget;
    QLabel *heading = newLabel(inner, tr("Heating:"), pageFont(16, true));
    const TFormulaWords words{tr("cs", "Cold source"), tr("hws", "heat water supply")};
    const QList<TSchemeOption> options = heatingSchemes(m_layout.model, base, words);
    const QList<QRadioButton *> radios = buildSchemeRadios(inner, options, true);
    QCheckBox *chbMass = optionBox(inner, "chbMassDiffContr", tr("Control MASS difference"), bMassDiffContr,
                                   &QMasterBase::chbMassDiffContr_toggled, 14);
    QCheckBox *chbTemp = optionBox(inner, "chbTempDiffContr", tr("Control TEMP difference"), bTempDiffContr,
                                   &QMasterBase::chbTempDiffContr_toggled, 14);
    QCheckBox *chbV =
        optionBox(inner, "chbAddMinMax", tr("Add Vmin, Vmax"), bAddVMinMax,
                  &QMasterBase::chbAddVMinMax_toggled, 14, tr("Min & max hourly consumption of volume"));
    QCheckBox *chbQ = optionBox(
        inner, "chbAddQMinMax", tr("Add Qmin, Qmax"), bAddQMinMax, &QMasterBase::chbAddQMinMax_toggled, 14,
        tr("Heat energy in period when consumption of water were less or greater of normalized value "
           "for flowmeter"));

    auto *content = new QVBoxLayout;
    content->addWidget(heading);
    for (QRadioButton *rb : radios)
        content->addWidget(rb);
    content->addStretch(10);
    // Each row stacks two check boxes with stretches on the left and a bold 20-point note beside
    // them; temperature and mass differences get one row, the volume and heat minimum and maximum
    // the other.
    auto optionRow = [&](QCheckBox *upper, QCheckBox *lower, const QString &sNote) {
        auto *boxes = new QVBoxLayout;
        boxes->addStretch(10);
        boxes->addWidget(upper);
        boxes->addStretch(3);
        boxes->addWidget(lower);
        boxes->addStretch(3);
        auto *row = new QHBoxLayout;
        row->addLayout(boxes);
        row->addStretch(1);
        row->addWidget(newLabel(inner, sNote, pageFont(20, true)));
        row->addStretch(10);
        content->addLayout(row);
    };
    optionRow(chbTemp, chbMass, tr("For all\nheating subsystems"));
    optionRow(chbV, chbQ, tr("For all\nsubsystems"));
    content->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inner->setLayout(content);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(scroll);
    page->setObjectName(QStringLiteral("tabHeating"));

    // Without a primary screen the height 970, the fixed page height, is passed.
    const QScreen *screen = QGuiApplication::primaryScreen();
    bool bFixed = false;
    const QRect geometry = heatingPageGeometry(screen ? screen->geometry().height() : 970, &bFixed);
    // Where the fixed size fits it is set like the other pages; otherwise the fixed size of
    // earlier pages is lifted first, since setFixedSize also capped the maximum and the 800-wide,
    // desktop-high geometry could not be taken.
    if (bFixed) {
        setFixedSize(geometry.size());
    } else {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(geometry);
    }
    *psTitle = tr("Heating config");
    return page;
}
