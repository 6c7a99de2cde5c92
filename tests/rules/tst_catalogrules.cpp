// What the primary-device catalogues offer the device tables and what a
// choice fills in, over a small test catalogue with its marker entries.
#include "rules/catalogrules.h"

#include <QtTest>

using namespace catalogrules;

namespace {

// Builds one nominal-flow entry of a DU. dMin and dMax are what a choice fills into the minimum
// and maximum cells. The weights are the pulse weights offered for that flow, in catalogue order.
TNomFlow nomFlow(double dFlow, double dMin, double dMax, QStringList weights)
{
    TNomFlow nf;
    nf.dFlow = dFlow;
    nf.dMin = dMin;
    nf.dMax = dMax;
    nf.listPulseWeight = weights;
    return nf;
}

// The test catalogue has two flowmeters. "SKS-3" has DU 50 with two nominal flows and DU 80 with
// one. "VZR" has a name and no DU, so it appears among the names but gives no DU items.
QList<TFlowmeter> flowmeters()
{
    TFlowmeter f;
    f.sName = "SKS-3";
    TFlowmeterDU du50;
    du50.iDU = 50;
    // The 100.1 entry, with its maximum of 200.2, is the one nominalConsumption must find from a
    // float maximum of 200.2f.
    du50.listNomFlow << nomFlow(2.5, 0.05, 5, {"1", "10"}) << nomFlow(100.1, 2, 200.2, {"100"});
    TFlowmeterDU du80;
    du80.iDU = 80;
    du80.listNomFlow << nomFlow(40, 0.8, 80, {"25", "250"});
    f.listDU << du50 << du80;
    TFlowmeter other;
    other.sName = "VZR";
    return {f, other};
}

// The second entry carries only the marker name. The tests expect it to be left out of the names
// and the choices, so an offered index and a catalogue index differ from that point on.
QList<TTermometer> termometers()
{
    TTermometer a;
    a.sName = "KTPTR";
    a.iNSCInd = 5;
    a.dMin = -50;
    a.dMax = 180;
    a.listClassPrecc = QStringList{"A", "B"};
    a.listLenghtDip = {80, 120};
    TTermometer marker;
    marker.sName = QString::fromUtf8("Тхи");
    TTermometer b;
    b.sName = "TSP";
    b.iNSCInd = 1;
    b.listClassPrecc = QStringList{"C"};
    b.listLenghtDip = {60};
    return {a, marker, b};
}

} // namespace

class TestCatalogRules : public QObject
{
    Q_OBJECT

private slots:
    void flowmeterChoices();
    void termometerChoices();
    void pressMeterMarkers();
};

void TestCatalogRules::flowmeterChoices()
{
    const QList<TFlowmeter> list = flowmeters();
    QCOMPARE(flowmeterNames(list), (QStringList{"SKS-3", "VZR"}));
    QCOMPARE(duItems(list, "SKS-3"), (QStringList{"50", "80"}));
    // A name that is not in the catalogue gives an empty list rather than the first entry's items.
    QCOMPARE(duItems(list, "Unknown"), QStringList());
    QCOMPARE(nomFlowItems(list, "SKS-3", 80), QStringList{"40"});
    QCOMPARE(pulseWeightItems(list, "SKS-3", 50, 2.5), (QStringList{"1", "10"}));
    // 2.5000001 still matches the nominal flow 2.5, but 2.5001 does not. The match therefore
    // allows a tolerance, and that tolerance is narrower than 1e-4.
    QCOMPARE(pulseWeightItems(list, "SKS-3", 50, 2.5000001), (QStringList{"1", "10"}));
    QCOMPARE(pulseWeightItems(list, "SKS-3", 50, 2.5001), QStringList());
    // DU 80 with flow 40 selects the entry 40 / 0.8 / 80. Its bounds come back as text, and the
    // pulse weight is the first of {"25", "250"}.
    const TFlowFill fill = nominalFlowFill(list, "SKS-3", 80, 40);
    QVERIFY(fill.bFound);
    QCOMPARE(fill.sMin, QString("0.8"));
    QCOMPARE(fill.sMax, QString("80"));
    QCOMPARE(fill.sPulseWeight, QString("25"));
    // A flow with no entry, such as 41, returns bFound false instead of the nearest entry.
    QVERIFY(!nominalFlowFill(list, "SKS-3", 80, 41).bFound);
    // The nominal consumption of a stored flowmeter, from its single-precision maximum.
    QCOMPARE(nominalConsumption(list, "SKS-3", 50, 200.2f), QString("100.1"));
    // 200.3f matches no stored maximum, so the result is an empty string and not a guess.
    QCOMPARE(nominalConsumption(list, "SKS-3", 50, 200.3f), QString());
    // The text is cut at the first NUL, and the space before the NUL goes with it: "SKS-3 " + NUL
    // + "x" becomes "SKS-3".
    QCOMPARE(textBeforeNull(QString("SKS-3 ") + QChar(0) + "x"), QString("SKS-3"));
}

void TestCatalogRules::termometerChoices()
{
    const QList<TTermometer> list = termometers();
    // The marker entry at catalogue index 1 is absent, so two names remain.
    QCOMPARE(termometerNames(list), (QStringList{"KTPTR", "TSP"}));
    // The second entry offered is the third of the catalogue.
    QCOMPARE(catalogrules::termometerChoices(list).value(1), 2);
    QCOMPARE(classItems(list, "TSP"), QStringList{"C"});
    QCOMPARE(classItems(list, "Unknown"), (QStringList{"A", "B"})); // the first entry serves
    QCOMPARE(lengthItems(list, "KTPTR"), (QStringList{"80", "120"}));
    // A fill copies the NSC index and the bounds. It takes the first class ("A") and the first dip
    // length ("80") as the defaults.
    const TTermometerFill fill = termometerFill(list.at(0));
    QCOMPARE(fill.iNsc, 5);
    QCOMPARE(fill.sMin, QString("-50"));
    QCOMPARE(fill.sMax, QString("180"));
    QCOMPARE(fill.sClass, QString("A"));
    QCOMPARE(fill.sLength, QString("80"));
    // With an empty catalogue there is no first entry to fall back on, so the class list is empty.
    QCOMPARE(classItems({}, "KTPTR"), QStringList());
}

void TestCatalogRules::pressMeterMarkers()
{
    // Entry a and entry c carry marker names. b is the only real meter, and it has limits index 1.
    TPressMeter a, b, c;
    a.sName = QString::fromUtf8("Рхи");
    b.sName = "PD-1";
    b.iLimitsInd = 1;
    c.sName = QString::fromUtf8("Конст");
    // Only "PD-1" is offered. Its catalogue index 1 is what pressMeterChoices returns.
    QCOMPARE(pressMeterNames({a, b, c}), QStringList{"PD-1"});
    QCOMPARE(pressMeterChoices({a, b, c}), QList<int>{1});
}

QTEST_MAIN(TestCatalogRules)
#include "tst_catalogrules.moc"
