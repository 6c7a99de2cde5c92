#pragma once
/// \file resourcerules.h
/// Rules of the resource wizard that need no widget: the channels each
/// resource needs and takes, and what the scheme pages show for each scheme
/// (pictures, channel labels, descriptions, formulas) per model.
///
/// The archive cost of a resource is not here: it is the bytes its
/// subsystem takes in the archived-parameter list (archparamlist.h).

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

/// Which resource wizard a rule serves: the texts are the same, a few
/// sizes and positions differ.
enum class TWizardModel { V742New, V741 };

/// Flow (V), thermometer (T) and pressure (P) inputs a resource needs free
/// and the channels it takes. A scheme page tests the needs when a scheme
/// is chosen; "C" and "P" are taken first and their V input is tested when
/// the wizard goes on.
struct TResourceNeed {
    const char *sCode;
    int iNeedV; ///< free V inputs it needs
    int iNeedT; ///< free T inputs it needs (tested only when not 0)
    int iTakeV;
    int iTakeT;
    int iTakeP; ///< taken only on a variant with pressure inputs
};

/// The needs of a resource code; nullptr for a text that is no resource code.
const TResourceNeed *resourceNeed(const QString &sCode);

/// Code of a scheme radio button ("rb10" "H1", "rbA0" "HA", "rb80" "G8",
/// "rb60" "G6"); empty for any other name.
QString schemeCodeOfRadio(const QString &sObjectName);

/// Channels in use before a scheme page was built: the page numbers the
/// channels a scheme would take from here on (first channel of a kind is
/// used + 1), whatever its default scheme did to the counters.
struct TChannelBase {
    int iV = 0;
    int iT = 0;
    int iP = 0;
    bool bPressure = true; ///< the device variant has pressure inputs
};

/// A label placed over a scheme picture.
struct TPageLabel {
    QString sText;
    QPoint pos;
    int iPointSize = 11;
};

/// One scheme radio button of a heating or hot-water page.
struct TSchemeOption {
    QString sRadio;   ///< object name, "rb10"
    QString sCode;    ///< resource code, "H1"
    QString sPicture; ///< ":/scheme10"
    QSize iconSize;
    QList<TPageLabel> channelLabels;
    const char *sDescription = nullptr; ///< source text, translation context "QMasterBase"
    QPoint descriptionPos;
    int iDescriptionPt = 14;
    QString sFormula; ///< empty: the scheme shows none
    QPoint formulaPos;
    int iFormulaPt = 14;
    bool bRichText = false; ///< the formula is rich text
};

/// Translated texts the formulas use.
struct TFormulaWords {
    QString sCs = QStringLiteral("cs");   ///< cold source
    QString sHws = QStringLiteral("hws"); ///< hot-water supply
};

/// The eight schemes of a heating page, in page order.
QList<TSchemeOption> heatingSchemes(TWizardModel model, const TChannelBase &base, const TFormulaWords &words);
/// The two schemes of a hot-water page, "rb80" then "rb60".
QList<TSchemeOption> hwsSchemes(TWizardModel model, const TChannelBase &base, const TFormulaWords &words);
