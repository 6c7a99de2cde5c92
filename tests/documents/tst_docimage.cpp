// The per-model adapters of the documents' view: the fields whose place or
// width differs between the images, and the bounds the view guarantees.
#include "docfixtures.h"

#include <QtTest>

// Each slot fills or damages a global record and then reads it through docs::docImageOf for one
// model.
class TestDocImage : public QObject
{
    Q_OBJECT

private slots:
    void modelsDiffer_data();
    void modelsDiffer();
    void wideFlowmeterRecordOf743();
    void boundsOfADamagedImage();
    void unknownTypeHasNoView();
};

// Per model, the columns give: the flowmeter count, the thermometer count (the pressure-meter
// count is the same), the number of subsystem names, the number of banks, the units flag and the
// scheme code. The 742 old row expects code 0 and units 0 because the fixture sets neither field
// on that image.
void TestDocImage::modelsDiffer_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("flowmeters");
    QTest::addColumn<int>("thermometers");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("banks");
    QTest::addColumn<int>("unitsP");
    QTest::addColumn<uint>("scheme");
    QTest::newRow("741") << 741 << 5 << 4 << 8 << 0 << 1 << 0x11223344u;
    QTest::newRow("742 old") << 742 << 6 << 6 << 16 << 0 << 0 << 0u;
    QTest::newRow("742 new") << 7421 << 6 << 6 << 8 << 0 << 1 << 0x11223344u;
    QTest::newRow("743") << 743 << 6 << 6 << 8 << 6 << 1 << 0x1a2bu;
}

void TestDocImage::modelsDiffer()
{
    QFETCH(int, model);
    QFETCH(int, flowmeters);
    QFETCH(int, thermometers);
    QFETCH(int, names);
    QFETCH(int, banks);
    QFETCH(int, unitsP);
    QFETCH(uint, scheme);
    docfixtures::fillRecord(model);
    // Sets the units field on every image type except TImage742Old. That is why the 742 old row
    // expects 0 for it.
    docfixtures::withImage(model, [](auto &img) {
        if constexpr (!std::is_same<std::decay_t<decltype(img)>, TImage742Old>::value)
            img.iUnitsP = 1;
    });
    // docImageOf returns a nullable pointer, and unknownTypeHasNoView shows it is null for unknown
    // types. Here the model is always known.
    const docs::TDocImage img = *docs::docImageOf(model);
    QCOMPARE(img.pModel->iDevType, model);
    QCOMPARE(img.flowmeters.size(), flowmeters);
    QCOMPARE(img.termometers.size(), thermometers);
    QCOMPARE(img.pressuremeters.size(), thermometers);
    QCOMPARE(img.systNames.size(), names);
    QCOMPARE(img.banks.size(), banks);
    QCOMPARE(int(img.iUnitsP), unitsP);
    QCOMPARE(img.iNumScheme, scheme);
    QCOMPARE(img.iNumPattern, quint8(3));
    // Fields of the channel records, read through each model's layout.
    QCOMPARE(img.volumes[1].sName, QStringLiteral("Обратка"));
    QCOMPARE(img.volumes[1].sources[0], quint8(1));
    QCOMPARE(img.volumes[3].sources, (docs::TSlots{1, 0, 0, 2, 0, 0}));
    QCOMPARE(img.temperatures[1].fEndMarkES, 150.0f);
    QCOMPARE(img.temperatures[1].iType, quint8(5));
    QCOMPARE(img.pressures[1].fAtMaxCurrent, 16.0f);
    QCOMPARE(img.masses[1].iControlType, quint8(1));
    QCOMPARE(img.energies[0].sources, (docs::TSlots{0, 0, 1, 0, 1, 0}));
    QCOMPARE(img.flowmeters[2].sNumber, QStringLiteral("103"));
    QCOMPARE(img.flowmeters[2].iDU, 50);
    QCOMPARE(img.termometers[1].sName, QStringLiteral("Термометр Pt100"));
    QCOMPARE(img.termometers[1].iCheckYear, qint8(21));
    // Only the 743 fixture adds a fifth volume, the gas channel, so its count is 5 and the others'
    // is 4.
    QCOMPARE(img.iCountV, model == 743 ? 5 : 4);
    QCOMPARE(img.iCountSyst, 2);
    QCOMPARE(img.iCrcCfg, quint16(0xBEEF));
}

// Values that need more than one byte must survive the 743 layout. For example, DU 1000 must come
// back as 1000, and a check year of 0xFF must read as the signed -1.
void TestDocImage::wideFlowmeterRecordOf743()
{
    docfixtures::fillRecord(743);
    g_cfg743.flowmeters[0].iDU = 1000;
    g_cfg743.flowmeters[0].iPulseOutNumber = 3;
    g_cfg743.flowmeters[0].iCheckYear = 0xFF;
    const docs::TDocImage img = *docs::docImageOf(743);
    QCOMPARE(img.flowmeters[0].iDU, 1000);
    QCOMPARE(img.flowmeters[0].iPulseOutNumber, 3);
    QCOMPARE(img.flowmeters[0].iCheckYear, qint8(-1));
    QCOMPARE(img.volumes[4].iAppendixBank, quint8(0));
    // The fixture filled bank 2 with calculation id 1 and left bank 1 cleared; a cleared bank
    // reads as id -1.
    QCOMPARE(img.banks[2].idCalc, qint16(1));
    QCOMPARE(img.banks[1].idCalc, qint16(-1));
}

// The image is damaged on purpose. The hardware number has a zero byte at index 3, the volume
// count is 200 and the energy count is 17. The view must stop at the zero byte, clamp both counts
// to 16, and read names that fill their whole fields without running past them.
void TestDocImage::boundsOfADamagedImage()
{
    clearVelorConfig();
    memcpy(g_cfg741.sHardwareNumber,
           "123\0"
           "4567",
           8);
    g_cfg741.iCountV = 200;
    g_cfg741.iCountQ = 17;
    docfixtures::setText(g_cfg741.volParams[0].sName, QStringLiteral("ABCDEFGHIJ"));
    docfixtures::setText(g_cfg741.flowmeters[0].sName, QStringLiteral("ABCDEFGHIJKLMN"));
    docfixtures::setText(g_cfg741.flowmeters[0].sNumber, QStringLiteral("0123456789"));
    const docs::TDocImage img = *docs::docImageOf(741);
    QCOMPARE(img.sHardwareNumber, QStringLiteral("123")); // up to the zero byte
    QCOMPARE(img.iCountV, 16);
    QCOMPARE(img.iCountQ, 16);
    QCOMPARE(img.volumes[0].sName, QStringLiteral("ABCDEFGHIJ")); // all ten, nothing of what follows
    QCOMPARE(img.flowmeters[0].sName, QStringLiteral("ABCDEFGHIJKLMN"));
    // Only flowmeter 0 was given a name and number. After clearVelorConfig, flowmeter 1 is all
    // zero and must not count as in use.
    QVERIFY(img.flowmeters[0].bInUse);
    QVERIFY(!img.flowmeters[1].bInUse);
    // Subsystem indexes outside the eight names of the 741, on either side, give an empty string
    // instead of failing.
    QCOMPARE(img.systName(8), QString());
    QCOMPARE(img.systName(-1), QString());
}

void TestDocImage::unknownTypeHasNoView()
{
    // Type 0, type 7422 and model 744 are not known models, so they give no view and no model.
    QVERIFY(!docs::docImageOf(0));
    QVERIFY(!docs::docImageOf(7422));
    QVERIFY(!docs::docModel(744));
}

QTEST_MAIN(TestDocImage)
#include "tst_docimage.moc"
