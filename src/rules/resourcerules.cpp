/*
 * Holds the resource wizard's rules that need no widget: a table of the channels each resource
 * code needs free and takes, a map from scheme radio names to codes, and the content of each
 * scheme button on the heating and hot-water pages. TNumbers turns a TChannelBase into channel
 * number strings, each kind's base plus 1 to 3. The label and formula builders join those numbers
 * with the formula words into plain or rich text. The texts are the same for both models; V741
 * only changes some sizes and positions. Descriptions stay untranslated source strings, marked for
 * the "QMasterBase" context.
 */
#include "resourcerules.h"

#include <QCoreApplication>

namespace {

// Columns follow TResourceNeed's field order. For example, "H3" needs 1 free V and 2 free T, and
// takes 1 V, 2 T and, on a variant with pressure inputs, 2 P. resourceNeed searches this table
// from the top.
const TResourceNeed kNeeds[] = {
    // code  need V  need T  take V  take T  take P
    {"H1", 2, 2, 2, 2, 2}, {"H2", 2, 2, 2, 2, 2}, {"H3", 1, 2, 1, 2, 2}, {"H4", 1, 2, 1, 2, 2},
    {"H5", 2, 2, 2, 2, 2}, {"H9", 3, 3, 3, 3, 3}, {"HA", 3, 3, 3, 3, 3}, {"HB", 3, 2, 3, 2, 2},
    {"G8", 1, 1, 1, 1, 1}, {"G6", 1, 0, 1, 0, 0}, {"C", 1, 0, 1, 0, 0},  {"P", 1, 0, 1, 0, 0},
};

QString num(int i)
{
    return QString::number(i);
}

/// Channel numbers of a scheme: the first, second and third of each kind.
struct TNumbers {
    // Numbers start one past the channels already in use: with iV = 2, v1..v3 read "3", "4" and
    // "5".
    QString v1, v2, v3, t1, t2, t3, p1, p2, p3;
    // Decides whether any "P" part appears in labels and enthalpies.
    bool bP;
    explicit TNumbers(const TChannelBase &b)
        : v1(num(b.iV + 1)), v2(num(b.iV + 2)), v3(num(b.iV + 3)), t1(num(b.iT + 1)), t2(num(b.iT + 2)),
          t3(num(b.iT + 3)), p1(num(b.iP + 1)), p2(num(b.iP + 2)), p3(num(b.iP + 3)), bP(b.bPressure)
    {
    }
    /// `sSep` + "P" + n where the variant measures pressure, else nothing.
    QString P(const QString &sSep, const QString &n) const
    {
        // With pressure, P(",", "1") gives ",P1"; without it, an empty string, so labels and
        // formulas simply drop the pressure.
        return bP ? sSep + QStringLiteral("P") + n : QString();
    }
    /// Enthalpy at a thermometer and pressure pair.
    QString h(const QString &t, const QString &p) const
    {
        // With pressure, h("1", "1") gives "h(T1,P1)"; without it, "h(T1)".
        return QStringLiteral("h(T") + t + P(QStringLiteral(","), p) + QLatin1Char(')');
    }
};

QString mass(const QString &v)
{
    // For example, mass("1") gives "G1=ρ1*V1".
    return QStringLiteral("G") + v + QStringLiteral("=ρ") + v + QStringLiteral("*V") + v;
}

} // namespace

// Returns a pointer into the static table, so it stays valid for the whole run and needs no
// freeing.
const TResourceNeed *resourceNeed(const QString &sCode)
{
    for (const TResourceNeed &n : kNeeds)
        if (sCode == QLatin1String(n.sCode))
            return &n;
    return nullptr;
}

// Only the ten scheme radios are listed; "C" and "P" have no radio here and give an empty string.
QString schemeCodeOfRadio(const QString &sObjectName)
{
    static const char *const kRadios[][2] = {{"rb10", "H1"}, {"rb20", "H2"}, {"rb30", "H3"}, {"rb40", "H4"},
                                             {"rb50", "H5"}, {"rb90", "H9"}, {"rbA0", "HA"}, {"rbB0", "HB"},
                                             {"rb80", "G8"}, {"rb60", "G6"}};
    for (const auto &r : kRadios)
        if (sObjectName == QLatin1String(r[0]))
            return QLatin1String(r[1]);
    return QString();
}

// Rebuilt from the current base each time, so the numbers follow whatever channels are already in
// use when the page is made.
QList<TSchemeOption> heatingSchemes(TWizardModel model, const TChannelBase &base, const TFormulaWords &words)
{
    const TNumbers n(base);
    const bool b741 = model == TWizardModel::V741;
    const QString sp = QStringLiteral(" ");
    // Label text is "T" + t, then " P" + p when the variant has pressure, then sV. For example, t
    // = "1", p = "1", sV = " V1" gives "T1 P1 V1", or "T1 V1" without pressure.
    auto lab = [&](const QString &t, const QString &p, const QString &sV, QPoint pos, int pt = 11) {
        return TPageLabel{QStringLiteral("T") + t + n.P(sp, p) + sV, pos, pt};
    };
    // V(" ", "1") gives " V1"; HB passes two blanks or none to shift its labels.
    auto V = [](const QString &sSep, const QString &v) { return sSep + QStringLiteral("V") + v; };
    // Enthalpy of the cold source. With the default words and pressure it reads "h(Tcs,Pcs)".
    const QString hcs = n.h(words.sCs, words.sCs);
    const QString q1 = QStringLiteral("Q=G");

    // Closed schemes: the heat of one mass between the feed and return pairs.
    const QString closedFeed = mass(n.v1) + QStringLiteral("\n") + q1 + n.v1 + QStringLiteral("*(") +
                               n.h(n.t1, n.p1) + QLatin1Char('-') + n.h(n.t2, n.p2) + QLatin1Char(')');
    // Differs from closedFeed only in the mass it uses (v2 instead of v1); the enthalpy difference
    // is the same T1/T2 pair. H3 and H4 both use closedFeed.
    const QString closedReturn = mass(n.v2) + QStringLiteral("\n") + q1 + n.v2 + QStringLiteral("*(") +
                                 n.h(n.t1, n.p1) + QLatin1Char('-') + n.h(n.t2, n.p2) + QLatin1Char(')');
    // Each pipe's heat is taken against the cold source, and the result is their difference. This
    // plain text uses "\n" line breaks.
    const QString open2 = mass(n.v1) + sp + mass(n.v2) + QStringLiteral("\nQ1=G") + n.v1 +
                          QStringLiteral("*(") + n.h(n.t1, n.p1) + QLatin1Char('-') + hcs +
                          QStringLiteral(") \nQ2=G") + n.v2 + QStringLiteral("*(") + n.h(n.t2, n.p2) +
                          QLatin1Char('-') + hcs + QStringLiteral(")\nQ=Q1-Q2");
    // Two masses with a trailing blank, the common start of the three-flowmeter formulas.
    const QString three = mass(n.v1) + sp + mass(n.v2) + sp;
    // Ends in "+" so that the next line continues the same sum.
    const QString firstHeat = q1 + n.v1 + QStringLiteral("*(") + n.h(n.t1, n.p1) + QLatin1Char('-') +
                              n.h(n.t2, n.p2) + QStringLiteral(")+");
    // Uses "<br>", so it only suits the rich-text formulas, H9 and HA; HB builds its own tail with
    // "\n".
    const QString drawOffTail = QStringLiteral("*(") + n.h(n.t2, n.p2) + QLatin1Char('-') + hcs +
                                QStringLiteral(")<br>Q") + words.sHws + QStringLiteral("=G") + n.v3 +
                                QStringLiteral("*(") + n.h(n.t3, n.p3) + QLatin1Char('-') + hcs +
                                QLatin1Char(')');
    // The second term's mass is the bold G of the third flowmeter.
    const QString f90 = three + mass(n.v3) + QStringLiteral("<br>") + firstHeat +
                        QStringLiteral("<br>&nbsp;+<b>G") + n.v3 + QStringLiteral("</b>") + drawOffTail;
    // Same as f90, but the second term's mass is written as (Gv1-Gv2); the hot-water line still
    // uses Gv3.
    const QString fA0 = three + mass(n.v3) + QStringLiteral("<br>") + firstHeat +
                        QStringLiteral("<br> +<b>(G") + n.v1 + QStringLiteral("-G") + n.v2 +
                        QStringLiteral(")</b>") + drawOffTail;
    // Gv3 is not a plain mass here: it is Gv1 + Gv2 + ρv2*Vv3. The text is plain, so it breaks
    // lines with "\n".
    const QString fB0 = three + QStringLiteral("G") + n.v3 + QStringLiteral("=G") + n.v1 +
                        QStringLiteral("+G") + n.v2 + QStringLiteral("+ρ") + n.v2 + QStringLiteral("*V") +
                        n.v3 + QStringLiteral("\n") + firstHeat + QStringLiteral("\n +G") + n.v3 +
                        QStringLiteral("*(") + n.h(n.t2, n.p2) + QLatin1Char('-') + hcs + QLatin1Char(')');

    // Shared by the four closed schemes H1..H4.
    const QSize closedIcon = b741 ? QSize(150, 130) : QSize(160, 130);
    const int small = b741 ? 10 : 11; // the 741 page is narrower
    // The picture name comes from the radio name without "rb": "rb10" gives ":/scheme10". The
    // description size is fixed at 14 for every heating scheme.
    auto opt = [](const char *r, const char *c, QSize icon, QList<TPageLabel> labels, const char *descr,
                  QPoint descrPos, const QString &formula, QPoint formulaPos, int formulaPt, bool bRich) {
        TSchemeOption o;
        o.sRadio = QLatin1String(r);
        o.sCode = QLatin1String(c);
        o.sPicture = QStringLiteral(":/scheme") + o.sRadio.mid(2);
        o.iconSize = icon;
        o.channelLabels = labels;
        o.sDescription = descr;
        o.descriptionPos = descrPos;
        o.iDescriptionPt = 14;
        o.sFormula = formula;
        o.formulaPos = formulaPos;
        o.iFormulaPt = formulaPt;
        o.bRichText = bRich;
        return o;
    };
    // QT_TRANSLATE_NOOP only marks the text for translation and yields the source text, shared by
    // H9, HA and HB.
    const char *const kOpen3 = QT_TRANSLATE_NOOP("QMasterBase", "Opened scheme with 3 flowmeters");
    // The order here is the page order the header promises. HB's third label carries only a
    // flowmeter number, with no T or P.
    return {
        opt("rb10", "H1", closedIcon,
            {lab(n.t1, n.p1, V(sp, n.v1), {55, 10}), lab(n.t2, n.p2, V(sp, n.v2), {55, 60})},
            QT_TRANSLATE_NOOP("QMasterBase",
                              "Closed scheme with 2 flowmeters,\nheat energy calculating\non feed flow pipe"),
            {250, 8}, closedFeed, {250, 78}, 14, false),
        opt("rb20", "H2", closedIcon,
            {lab(n.t1, n.p1, V(sp, n.v1), {55, 10}), lab(n.t2, n.p2, V(sp, n.v2), {55, 60})},
            QT_TRANSLATE_NOOP(
                "QMasterBase",
                "Closed scheme with 2 flowmeters,\nheat energy calculating\non return flow  pipe"),
            {250, 8}, closedReturn, {250, 78}, 14, false),
        opt("rb30", "H3", closedIcon,
            {lab(n.t1, n.p1, V(sp, n.v1), {55, 10}), lab(n.t2, n.p2, QString(), {55, 60})},
            QT_TRANSLATE_NOOP("QMasterBase",
                              "Closed scheme with 1 flowmeter,\nheat energy calculating\non feed flow  pipe"),
            {250, 8}, closedFeed, {250, 78}, 14, false),
        opt("rb40", "H4", closedIcon,
            {lab(n.t1, n.p1, QString(), {55, 10}), lab(n.t2, n.p2, V(sp, n.v1), {55, 60})},
            QT_TRANSLATE_NOOP(
                "QMasterBase",
                "Closed scheme with 1 flowmeter,\nheat energy calculating\non return flow  pipe"),
            {250, 8}, closedFeed, {250, 78}, 14, false),
        opt("rb50", "H5", QSize(167, 130),
            // The formula's four lines make the button taller and move its
            // picture down: the second label follows it between the pipes.
            {lab(n.t1, n.p1, V(sp, n.v1), {55, 10}), lab(n.t2, n.p2, V(sp, n.v2), {55, 68})},
            QT_TRANSLATE_NOOP("QMasterBase", "Opened scheme with 2 flowmeters,\nheat energy calculating as "
                                             "difference\nenergies feed and return pipes"),
            {250, 0}, open2, {250, 63}, 11, false),
        opt("rb90", "H9", QSize(210, 160),
            {lab(n.t1, n.p1, V(sp, n.v1), b741 ? QPoint(50, 25) : QPoint(45, 25), small),
             lab(n.t2, n.p2, V(sp, n.v2), b741 ? QPoint(50, 75) : QPoint(45, 75), small),
             lab(n.t3, n.p3, V(sp, n.v3), b741 ? QPoint(155, 50) : QPoint(150, 50), 11)},
            kOpen3, {250, 18}, f90, {250, 43}, 14, true),
        opt("rbA0", "HA", QSize(210, 130),
            {lab(n.t1, n.p1, V(sp, n.v1), b741 ? QPoint(50, 10) : QPoint(45, 10), small),
             lab(n.t2, n.p2, V(sp, n.v2), b741 ? QPoint(50, 60) : QPoint(45, 60), small),
             lab(n.t3, n.p3, V(sp, n.v3), b741 ? QPoint(155, 35) : QPoint(150, 35), small)},
            kOpen3, {250, 0}, fA0, {250, 23}, 14, true),
        opt("rbB0", "HB", QSize(170, 170),
            {lab(n.t1, n.p1, V(sp, n.v1), b741 ? QPoint(50, 10) : QPoint(45, 2), small),
             lab(n.t2, n.p2, V(QStringLiteral("  "), n.v2), b741 ? QPoint(48, 62) : QPoint(40, 57), small),
             TPageLabel{V(QString(), n.v3), b741 ? QPoint(130, 103) : QPoint(125, 105), small}},
            kOpen3, {250, 0}, fB0, {250, 23}, 14, false),
    };
}

// Returns two options: G8 with a formula, G6 with an empty sFormula, so G6 shows none.
QList<TSchemeOption> hwsSchemes(TWizardModel model, const TChannelBase &base, const TFormulaWords &words)
{
    const TNumbers n(base);
    const bool b741 = model == TWizardModel::V741;
    TSchemeOption with;
    with.sRadio = QStringLiteral("rb80");
    with.sCode = QStringLiteral("G8");
    with.sPicture = QStringLiteral(":/scheme80");
    with.iconSize = QSize(230, 230);
    // Two blanks sit before the pressure; the gap before "V" is one blank wider on the 741 page.
    with.channelLabels = {TPageLabel{QStringLiteral("T") + n.t1 + n.P(QStringLiteral("  "), n.p1) +
                                         (b741 ? QStringLiteral("   V") : QStringLiteral("  V")) + n.v1,
                                     b741 ? QPoint(85, 25) : QPoint(90, 25), 14}};
    with.sDescription = QT_TRANSLATE_NOOP("QMasterBase", "HWS whith control\nconsumtion heat energy");
    with.descriptionPos = {270, 50};
    with.iDescriptionPt = 16;
    // Same shape as the closed heating formula, but the heat is taken against the cold-source
    // enthalpy.
    with.sFormula = mass(n.v1) + QStringLiteral("\nQ=G") + n.v1 + QStringLiteral("*(") + n.h(n.t1, n.p1) +
                    QLatin1Char('-') + n.h(words.sCs, words.sCs) + QLatin1Char(')');
    with.formulaPos = {270, 120};
    with.iFormulaPt = 16;

    TSchemeOption without;
    without.sRadio = QStringLiteral("rb60");
    without.sCode = QStringLiteral("G6");
    without.sPicture = QStringLiteral(":/scheme60");
    without.iconSize = QSize(230, 230);
    // Only a flowmeter label is shown. On the 741 it is padded with blanks at x 85; otherwise it
    // sits unpadded at x 180.
    without.channelLabels = {TPageLabel{(b741 ? QStringLiteral("         V") : QStringLiteral("V")) + n.v1,
                                        b741 ? QPoint(85, 25) : QPoint(180, 25), 14}};
    without.sDescription = QT_TRANSLATE_NOOP("QMasterBase", "HWS whithout control\nconsumtion heat energy");
    without.descriptionPos = {270, 80};
    without.iDescriptionPt = 16;
    return {with, without};
}
