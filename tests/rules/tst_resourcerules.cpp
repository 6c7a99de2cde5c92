// What the resource wizard's scheme pages show, per model, and the channels
// each resource needs.
#include "rules/resourcerules.h"

#include <QtTest>

namespace {

QString labelsText(const QList<TPageLabel> &labels)
{
    QStringList parts;
    for (const TPageLabel &l : labels)
        parts << QStringLiteral("%1@%2,%3/%4").arg(l.sText).arg(l.pos.x()).arg(l.pos.y()).arg(l.iPointSize);
    return parts.join(QLatin1Char('|'));
}

} // namespace

class TestResourceRules : public QObject
{
    Q_OBJECT

private slots:
    void schemes_data();
    void schemes();
    void needs();
};

void TestResourceRules::schemes_data()
{
    // "base" gives the V, T and P channel counts already taken, and the page numbers its labels
    // after them. With "2 2 2", rb10 shows T3 P3 V3 and T4 P4 V4. With "1 0 0" only the flows
    // move, so the labels read T1 P1 V2.
    QTest::addColumn<int>("model");       // 7421 or 741
    QTest::addColumn<QString>("radio");   // rb10 … rbB0 heating, rb80/rb60 hot water
    QTest::addColumn<QString>("base");    // V T P channels used before the page; "no P": no pressure inputs
    QTest::addColumn<QString>("labels");  // text@x,y/points|…
    QTest::addColumn<QString>("icon");    // W x H
    QTest::addColumn<QString>("formula"); // empty: none

    // The 742 rb10, rb30 and rb40 rows and the 741 rows for rb10, rb30 and rb40 share this
    // formula. rb20 instead computes G from V2.
    const QString closed = QStringLiteral("G1=ρ1*V1\nQ=G1*(h(T1,P1)-h(T2,P2))");
    // First heating resource on a device with pressure inputs.
    QTest::newRow("742 rb10") << 7421 << "rb10"
                              << "0 0 0"
                              << "T1 P1 V1@55,10/11|T2 P2 V2@55,60/11"
                              << "160x130" << closed;
    QTest::newRow("742 rb20") << 7421 << "rb20"
                              << "0 0 0"
                              << "T1 P1 V1@55,10/11|T2 P2 V2@55,60/11"
                              << "160x130"
                              << "G2=ρ2*V2\nQ=G2*(h(T1,P1)-h(T2,P2))";
    QTest::newRow("742 rb30") << 7421 << "rb30"
                              << "0 0 0"
                              << "T1 P1 V1@55,10/11|T2 P2@55,60/11"
                              << "160x130" << closed;
    QTest::newRow("742 rb40") << 7421 << "rb40"
                              << "0 0 0"
                              << "T1 P1@55,10/11|T2 P2 V1@55,60/11"
                              << "160x130" << closed;
    // rb50 places its second label at y 68 and widens the icon to 167, where rb10 uses 60 and 160.
    QTest::newRow("742 rb50")
        << 7421 << "rb50"
        << "0 0 0"
        << "T1 P1 V1@55,10/11|T2 P2 V2@55,68/11"
        << "167x130"
        << "G1=ρ1*V1 G2=ρ2*V2\nQ1=G1*(h(T1,P1)-h(Tcs,Pcs)) \nQ2=G2*(h(T2,P2)-h(Tcs,Pcs))\nQ=Q1-Q2";
    // rb90 and rbA0 build their formula from <br>, &nbsp; and <b>, and schemes() expects bRichText
    // set for exactly these two radios.
    QTest::newRow("742 rb90")
        << 7421 << "rb90"
        << "0 0 0"
        << "T1 P1 V1@45,25/11|T2 P2 V2@45,75/11|T3 P3 V3@150,50/11"
        << "210x160"
        << "G1=ρ1*V1 G2=ρ2*V2 G3=ρ3*V3<br>Q=G1*(h(T1,P1)-h(T2,P2))+<br>&nbsp;+<b>G3</b>*"
           "(h(T2,P2)-h(Tcs,Pcs))<br>Qhws=G3*(h(T3,P3)-h(Tcs,Pcs))";
    QTest::newRow("742 rbA0")
        << 7421 << "rbA0"
        << "0 0 0"
        << "T1 P1 V1@45,10/11|T2 P2 V2@45,60/11|T3 P3 V3@150,35/11"
        << "210x130"
        << "G1=ρ1*V1 G2=ρ2*V2 G3=ρ3*V3<br>Q=G1*(h(T1,P1)-h(T2,P2))+<br> +<b>(G1-G2)</b>*"
           "(h(T2,P2)-h(Tcs,Pcs))<br>Qhws=G3*(h(T3,P3)-h(Tcs,Pcs))";
    // The double space in "P2  V2" is part of the expected label text, and the no-P variant keeps
    // it as "T2  V2".
    QTest::newRow("742 rbB0")
        << 7421 << "rbB0"
        << "0 0 0"
        << "T1 P1 V1@45,2/11|T2 P2  V2@40,57/11|V3@125,105/11"
        << "170x170"
        << "G1=ρ1*V1 G2=ρ2*V2 G3=G1+G2+ρ2*V3\nQ=G1*(h(T1,P1)-h(T2,P2))+\n +G3*(h(T2,P2)-h(Tcs,Pcs))";
    // The hot-water schemes use 14-point labels on a 230x230 icon.
    QTest::newRow("742 rb80") << 7421 << "rb80"
                              << "0 0 0"
                              << "T1  P1  V1@90,25/14"
                              << "230x230"
                              << "G1=ρ1*V1\nQ=G1*(h(T1,P1)-h(Tcs,Pcs))";
    // rb60 shows only a flow label and has no formula.
    QTest::newRow("742 rb60") << 7421 << "rb60"
                              << "0 0 0"
                              << "V1@180,25/14"
                              << "230x230" << QString();

    // A second heating resource after an "H1"; after one cold-water
    // resource the flow numbers run on alone.
    QTest::newRow("742 rb10, second heating") << 7421 << "rb10"
                                              << "2 2 2"
                                              << "T3 P3 V3@55,10/11|T4 P4 V4@55,60/11"
                                              << "160x130"
                                              << "G3=ρ3*V3\nQ=G3*(h(T3,P3)-h(T4,P4))";
    QTest::newRow("742 rb90, second heating")
        << 7421 << "rb90"
        << "2 2 2"
        << "T3 P3 V3@45,25/11|T4 P4 V4@45,75/11|T5 P5 V5@150,50/11"
        << "210x160"
        << "G3=ρ3*V3 G4=ρ4*V4 G5=ρ5*V5<br>Q=G3*(h(T3,P3)-h(T4,P4))+<br>&nbsp;+<b>G5</b>*"
           "(h(T4,P4)-h(Tcs,Pcs))<br>Qhws=G5*(h(T5,P5)-h(Tcs,Pcs))";
    QTest::newRow("742 rb10 after CWS") << 7421 << "rb10"
                                        << "1 0 0"
                                        << "T1 P1 V2@55,10/11|T2 P2 V3@55,60/11"
                                        << "160x130"
                                        << "G2=ρ2*V2\nQ=G2*(h(T1,P1)-h(T2,P2))";

    // A variant without pressure inputs shows no pressure at all.
    QTest::newRow("742 rb10, no P") << 7421 << "rb10"
                                    << "0 0 no P"
                                    << "T1 V1@55,10/11|T2 V2@55,60/11"
                                    << "160x130"
                                    << "G1=ρ1*V1\nQ=G1*(h(T1)-h(T2))";
    QTest::newRow("742 rb50, no P")
        << 7421 << "rb50"
        << "0 0 no P"
        << "T1 V1@55,10/11|T2 V2@55,68/11"
        << "167x130"
        << "G1=ρ1*V1 G2=ρ2*V2\nQ1=G1*(h(T1)-h(Tcs)) \nQ2=G2*(h(T2)-h(Tcs))\nQ=Q1-Q2";
    QTest::newRow("742 rbB0, no P")
        << 7421 << "rbB0"
        << "0 0 no P"
        << "T1 V1@45,2/11|T2  V2@40,57/11|V3@125,105/11"
        << "170x170"
        << "G1=ρ1*V1 G2=ρ2*V2 G3=G1+G2+ρ2*V3\nQ=G1*(h(T1)-h(T2))+\n +G3*(h(T2)-h(Tcs))";
    // With base "3 2 no P" the single labels continue after the taken channels: T3 and V4.
    QTest::newRow("742 rb80, no P") << 7421 << "rb80"
                                    << "3 2 no P"
                                    << "T3  V4@90,25/14"
                                    << "230x230"
                                    << "G4=ρ4*V4\nQ=G4*(h(T3)-h(Tcs))";

    // What the 741 wizard shows differently.
    for (const char *r : {"rb10", "rb20", "rb30", "rb40"}) {
        const bool bFirstOnly = QByteArray(r) == "rb30";
        const bool bNoV1 = QByteArray(r) == "rb40";
        const QString labels = bNoV1        ? "T1 P1@55,10/11|T2 P2 V1@55,60/11"
                               : bFirstOnly ? "T1 P1 V1@55,10/11|T2 P2@55,60/11"
                                            : "T1 P1 V1@55,10/11|T2 P2 V2@55,60/11";
        QTest::addRow("741 %s", r) << 741 << r << "0 0 0" << labels << "150x130"
                                   << (QByteArray(r) == "rb20"
                                           ? QStringLiteral("G2=ρ2*V2\nQ=G2*(h(T1,P1)-h(T2,P2))")
                                           : closed);
    }
    // On the 741, rb90's left labels sit at x 50 in 10 points, while the third stays at 11 points.
    QTest::newRow("741 rb90")
        << 741 << "rb90"
        << "0 0 0"
        << "T1 P1 V1@50,25/10|T2 P2 V2@50,75/10|T3 P3 V3@155,50/11"
        << "210x160"
        << "G1=ρ1*V1 G2=ρ2*V2 G3=ρ3*V3<br>Q=G1*(h(T1,P1)-h(T2,P2))+<br>&nbsp;+<b>G3</b>*"
           "(h(T2,P2)-h(Tcs,Pcs))<br>Qhws=G3*(h(T3,P3)-h(Tcs,Pcs))";
    QTest::newRow("741 rbA0")
        << 741 << "rbA0"
        << "0 0 0"
        << "T1 P1 V1@50,10/10|T2 P2 V2@50,60/10|T3 P3 V3@155,35/10"
        << "210x130"
        << "G1=ρ1*V1 G2=ρ2*V2 G3=ρ3*V3<br>Q=G1*(h(T1,P1)-h(T2,P2))+<br> +<b>(G1-G2)</b>*"
           "(h(T2,P2)-h(Tcs,Pcs))<br>Qhws=G3*(h(T3,P3)-h(Tcs,Pcs))";
    QTest::newRow("741 rbB0")
        << 741 << "rbB0"
        << "0 0 0"
        << "T1 P1 V1@50,10/10|T2 P2  V2@48,62/10|V3@130,103/10"
        << "170x170"
        << "G1=ρ1*V1 G2=ρ2*V2 G3=G1+G2+ρ2*V3\nQ=G1*(h(T1,P1)-h(T2,P2))+\n +G3*(h(T2,P2)-h(Tcs,Pcs))";
    QTest::newRow("741 rb50")
        << 741 << "rb50"
        << "0 0 0"
        << "T1 P1 V1@55,10/11|T2 P2 V2@55,68/11"
        << "167x130"
        << "G1=ρ1*V1 G2=ρ2*V2\nQ1=G1*(h(T1,P1)-h(Tcs,Pcs)) \nQ2=G2*(h(T2,P2)-h(Tcs,Pcs))\nQ=Q1-Q2";
    QTest::newRow("741 rb80") << 741 << "rb80"
                              << "0 0 0"
                              << "T1  P1   V1@85,25/14"
                              << "230x230"
                              << "G1=ρ1*V1\nQ=G1*(h(T1,P1)-h(Tcs,Pcs))";
    // On the 741, rb60's label is padded with spaces before V1, and the comparison keeps them.
    QTest::newRow("741 rb60") << 741 << "rb60"
                              << "0 0 0"
                              << "         V1@85,25/14"
                              << "230x230" << QString();
}

// Each row is checked by turning its base string into a TChannelBase, asking the page that owns
// the radio for its options, and comparing the matching option's labels, icon size, formula,
// picture, code and rich-text flag.
void TestResourceRules::schemes()
{
    QFETCH(int, model);
    QFETCH(QString, radio);
    QFETCH(QString, base);
    QFETCH(QString, labels);
    QFETCH(QString, icon);
    QFETCH(QString, formula);

    // "0 0 no P" splits into four parts. b[2] is read only when pressure is present, where it
    // holds the P count.
    const QStringList b = base.split(QLatin1Char(' '));
    TChannelBase cb;
    cb.iV = b[0].toInt();
    cb.iT = b[1].toInt();
    cb.bPressure = !base.endsWith(QLatin1String("no P"));
    cb.iP = cb.bPressure ? b[2].toInt() : 0;
    const TWizardModel m = model == 741 ? TWizardModel::V741 : TWizardModel::V742New;
    // rb80 and rb60 are the radios on the hot-water page, and all the others are on the heating
    // page.
    const bool bHws = radio == QLatin1String("rb80") || radio == QLatin1String("rb60");
    const QList<TSchemeOption> options = bHws ? hwsSchemes(m, cb, {}) : heatingSchemes(m, cb, {});
    const auto it = std::find_if(options.begin(), options.end(),
                                 [&](const TSchemeOption &o) { return o.sRadio == radio; });
    // QVERIFY returns from the row when the radio is missing, before it is dereferenced.
    QVERIFY(it != options.end());
    QCOMPARE(labelsText(it->channelLabels), labels);
    QCOMPARE(QStringLiteral("%1x%2").arg(it->iconSize.width()).arg(it->iconSize.height()), icon);
    QCOMPARE(it->sFormula, formula);
    // The picture is named from the radio's suffix: rb10 gives ":/scheme10".
    QCOMPARE(it->sPicture, ":/scheme" + radio.mid(2));
    QCOMPARE(schemeCodeOfRadio(radio), it->sCode);
    QCOMPARE(it->bRichText, radio == QLatin1String("rb90") || radio == QLatin1String("rbA0"));
}

void TestResourceRules::needs()
{
    // The order of the heating page, then the hot-water page, is the order
    // of the options.
    QStringList codes;
    // Heating comes from the 742 list and hot water from the 741 list, both with empty channel
    // bases, and the codes must run in page order.
    for (const TSchemeOption &o : heatingSchemes(TWizardModel::V742New, {}, {}))
        codes << o.sCode;
    for (const TSchemeOption &o : hwsSchemes(TWizardModel::V741, {}, {}))
        codes << o.sCode;
    QCOMPARE(codes, QStringList({"H1", "H2", "H3", "H4", "H5", "H9", "HA", "HB", "G8", "G6"}));

    // resourceNeed returns a pointer, and it is null for a code with no entry, such as H6.
    const TResourceNeed *hb = resourceNeed(QStringLiteral("HB"));
    QVERIFY(hb);
    // HB needs three flows and two temperatures, and it takes three V, two T and two P channels.
    QCOMPARE((QList<int>{hb->iNeedV, hb->iNeedT, hb->iTakeV, hb->iTakeT, hb->iTakeP}),
             (QList<int>{3, 2, 3, 2, 2}));
    const TResourceNeed *g6 = resourceNeed(QStringLiteral("G6"));
    QCOMPARE((QList<int>{g6->iNeedV, g6->iNeedT, g6->iTakeT}), (QList<int>{1, 0, 0}));
    QVERIFY(!resourceNeed(QStringLiteral("H6")));
    // rb70 names no scheme, so its code is empty.
    QCOMPARE(schemeCodeOfRadio(QStringLiteral("rb70")), QString());
}

QTEST_GUILESS_MAIN(TestResourceRules)
#include "tst_resourcerules.moc"
