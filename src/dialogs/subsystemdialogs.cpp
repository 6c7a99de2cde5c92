/*
 * Picks the dialog class from a model's record type and runs it modally. execSystConf first writes
 * the row's name and the five table counts into the model's subsystem image. It then builds the
 * parameter list and the dialog, loads the subsystem and returns the descriptions when the dialog
 * is accepted. execTarrifGrid opens the tariff dialog between two rebuilds of the electric
 * channels.
 */
#include "subsystemdialogs.h"

#include "widgets/uiservice.h"
#include "dialogs/qsystconf741.h"
#include "dialogs/qsystconf742new.h"
#include "dialogs/qsystconf742old.h"
#include "dialogs/qsystconf743.h"
#include "dialogs/qtarrifgrid.h"
#include "dialogs/qtarrifgridv741.h"
#include "images/globals.h"
#include "rules/subsystems.h"
#include "rules/tariffs.h"

#include <QCoreApplication>
#include <memory>

namespace {

// All four dialog classes are built from the same six arguments.
template <typename Dialog>
std::unique_ptr<QSystConfBase> make(uchar iRow, const QString &sName, subsyst::TParamList &list,
                                    QWidget *parent)
{
    return std::make_unique<Dialog>(iRow, sName, list.mapParams, list.mapDescr, list.listKindPos, parent);
}

std::unique_ptr<QSystConfBase> makeSystConf(int iDevType, uchar iRow, const QString &sName,
                                            subsyst::TParamList &list, QWidget *parent)
{
    // An unknown record type yields null.
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        return make<QSystConf741>(iRow, sName, list, parent);
    case typeDev742Old:
        return make<QSystConf742Old>(iRow, sName, list, parent);
    case typeDev742New:
        return make<QSystConf742New>(iRow, sName, list, parent);
    case typeDev743:
        return make<QSystConf743>(iRow, sName, list, parent);
    default:
        return nullptr;
    }
}

} // namespace

std::array<QString, 5> paramHeaders()
{
    // Marked for translation in the QSystConfBase context and translated at each call, so the
    // headers follow the current language.
    static const char *const kHeaders[] = {
        QT_TRANSLATE_NOOP("QSystConfBase", "Vol/Powermeters"),
        QT_TRANSLATE_NOOP("QSystConfBase", "Temperatures"), QT_TRANSLATE_NOOP("QSystConfBase", "Pressures"),
        QT_TRANSLATE_NOOP("QSystConfBase", "Mass"), QT_TRANSLATE_NOOP("QSystConfBase", "Energies")};
    std::array<QString, 5> headers;
    for (size_t k = 0; k < headers.size(); ++k)
        headers[k] = QCoreApplication::translate("QSystConfBase", kHeaders[k]);
    return headers;
}

TSystConfRun execSystConf(int iDevType, int iRow, const QString &sName,
                          const std::array<QStringList, 5> &tableNames,
                          const std::function<bool(uchar)> &isElectInput, QWidget *parent)
{
    TSystConfRun run;
    const subsyst::TSystImage img = subsyst::systImageOf(iDevType);
    // An invalid image, or a row outside the model's subsystem count, returns bOpened false with
    // nothing written.
    if (!img.isValid() || iRow < 0 || iRow >= img.pModel->iMaxSubsystems)
        return run;
    // The name and counts are written before the dialog runs, so they stay even when it is
    // declined.
    subsyst::writeSystName(img, iRow, sName);
    std::array<int, 5> counts{};
    for (size_t k = 0; k < counts.size(); ++k)
        counts[k] = int(tableNames[k].size());
    subsyst::storeCounts(img, counts);

    subsyst::TParamList list = subsyst::paramList(tableNames, paramHeaders());
    std::unique_ptr<QSystConfBase> dlg = makeSystConf(iDevType, uchar(iRow), sName, list, parent);
    // An empty function leaves the dialog's default check.
    if (isElectInput)
        dlg->setElectInputCheck(isElectInput);
    dlg->loadSystToForm();
    run.bOpened = true;
    run.bAccepted = ui::exec(dlg.get()) == QDialog::Accepted;
    if (run.bAccepted)
        run.mapParamDescr = dlg->mapParamDescr;
    return run;
}

bool execTarrifGrid(int iDevType, QWidget *parent)
{
    std::unique_ptr<QDialog> dlg;
    // 741 gets its own form; the other three share QTarrifGrid, which reads g_iDevType rather than
    // iDevType.
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        dlg = std::make_unique<QTarrifGridV741>(parent);
        break;
    case typeDev742Old:
    case typeDev742New:
    case typeDev743:
        dlg = std::make_unique<QTarrifGrid>(parent);
        break;
    default:
        return false;
    }
    // The tariff channels follow the schedule the dialog leaves behind.
    tariffs::rebuildElectChannels(iDevType);
    // The result is not used, because the dialog stores into the record itself.
    ui::exec(dlg.get());
    // Rebuilt again to pick up whatever the dialog stored.
    tariffs::rebuildElectChannels(iDevType);
    return true;
}
