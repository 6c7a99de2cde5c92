// Derived counts and passport sync.
#include "images/derived.h"
#include "images/globals.h"

#include <QtTest>
#include <cstring>

class TestDerived : public QObject
{
    Q_OBJECT

private slots:
    void countUsed_data();
    void countUsed();
    void structUse_data();
    void structUse();
    void subsystems_data();
    void subsystems();
    void flowmeterLimitPerModel_data();
    void flowmeterLimitPerModel();
    void thermometerCodes();
    void pressureRanges();
    void globalFollowsDevType();
};

void TestDerived::countUsed_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<int>("count");
    QTest::newRow("bits 0,1") << quint32(0x3) << 1;
    QTest::newRow("odd bits only") << quint32(0xAAAAAAAA) << 0;
    QTest::newRow("all even bits") << quint32(0x55555555) << 16;
    QTest::newRow("all bits") << quint32(0xFFFFFFFF) << 16;
    QTest::newRow("three rows locked") << quint32(0x3F) << 3;
    QTest::newRow("zero") << quint32(0) << 0;
}

void TestDerived::countUsed()
{
    QFETCH(quint32, word);
    QFETCH(int, count);
    QCOMPARE(int(countUsedChannels(word)), count);
}

void TestDerived::structUse_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<quint32>("word");
    QTest::newRow("3 locked") << 3 << true << quint32(0x3F);
    QTest::newRow("3 unlocked") << 3 << false << quint32(0x15);
    QTest::newRow("5 unlocked") << 5 << false << quint32(0x155);
    QTest::newRow("16 locked") << 16 << true << quint32(0xFFFFFFFF);
    QTest::newRow("16 unlocked") << 16 << false << quint32(0x55555555);
    QTest::newRow("0") << 0 << true << quint32(0);
}

void TestDerived::structUse()
{
    QFETCH(int, rows);
    QFETCH(bool, lock);
    QFETCH(quint32, word);
    QCOMPARE(structUseWord(rows, lock), word);
}

void TestDerived::subsystems_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QByteArray::fromHex("FF") << 0;
    QTest::newRow("two, stop at FF") << QByteArray::fromHex("10B020B0FFB0B0") << 2;
    QTest::newRow("dialog groups")
        << QByteArray::fromHex("1030D1D2D3D4D5C0B01131D1D2D3D4D5C0B0FF") << 2;
    QTest::newRow("no FF: all 55 bytes") << QByteArray(55, char(0xB0)) << 55;
}

void TestDerived::subsystems()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, count);
    quint8 bytes[kSystDescriptionLen] = {};
    memcpy(bytes, stream.constData(), size_t(qMin(stream.size(), kSystDescriptionLen)));
    QCOMPARE(int(countSubsystems(bytes)), count);
}

namespace {
template <typename Image>
int flowmetersFilled(Image &img, int pulseChannels)
{
    memset(&img, 0, sizeof(img));
    for (int l = 0; l < 16; ++l)
        img.volParams[l].iType = 2; // constants pass nothing
    for (int l = 0; l < pulseChannels; ++l) {
        img.volParams[l].iType = quint8(l % 3 == 0 ? 0 : (l % 3 == 1 ? 5 : 1));
        img.volParams[l].fPulseWeight = float(l + 1);
    }
    recalcCfgCounters(img);
    int n = 0;
    for (const auto &rec : img.flowmeters)
        if (rec.fPulseWeight != 0.0f)
            ++n;
    return n;
}
} // namespace

void TestDerived::flowmeterLimitPerModel_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("filled");
    QTest::newRow("741: 5 records") << 741 << 5;
    QTest::newRow("742 Old: 6") << 742 << 6;
    QTest::newRow("742 New: 6") << 7421 << 6;
    QTest::newRow("743: 6") << 743 << 6;
}

void TestDerived::flowmeterLimitPerModel()
{
    QFETCH(int, devType);
    QFETCH(int, filled);
    // Eight pulse/electric channels: the records take the first ones' weights
    // in order, the rest pass nothing.
    int n = 0;
    switch (devType) {
    case 741: {
        auto img = std::make_unique<TImage741>();
        n = flowmetersFilled(*img, 8);
        QCOMPARE(img->flowmeters[4].fPulseWeight, 5.0f);
        QCOMPARE(img->iFlowmetersPad, quint8(0));
        break;
    }
    case 742: { auto img = std::make_unique<TImage742Old>(); n = flowmetersFilled(*img, 8); break; }
    case 7421: { auto img = std::make_unique<TImage742New>(); n = flowmetersFilled(*img, 8); break; }
    case 743: {
        auto img = std::make_unique<TImage743>();
        n = flowmetersFilled(*img, 8);
        QCOMPARE(img->flowmeters[5].fPulseWeight, 6.0f);
        break;
    }
    }
    QCOMPARE(n, filled);
}

void TestDerived::thermometerCodes()
{
    // A constant between two resistance channels does not advance the
    // counter; code 9 is a sensor only in model 743.
    TImage742New img742 = {};
    img742.tempParams[0].iType = 2;
    img742.tempParams[1].iType = 8;
    img742.tempParams[2].iType = 5;
    img742.tempParams[3].iType = 9;
    for (int l = 4; l < 16; ++l)
        img742.tempParams[l].iType = 8;
    img742.termometers[2].iNSC = 0x77;
    strcpy(img742.termometers[0].sName, "KTS");
    recalcCfgCounters(img742);
    QCOMPARE(img742.termometers[0].iNSC, quint8(2));
    QCOMPARE(img742.termometers[1].iNSC, quint8(5));
    QCOMPARE(img742.termometers[2].iNSC, quint8(0x77)); // beyond the last reached: untouched
    QCOMPARE(QByteArray(img742.termometers[0].sName), QByteArray("KTS"));

    auto img743 = std::make_unique<TImage743>();
    memset(img743.get(), 0, sizeof(TImage743));
    img743->tempParams[0].iType = 9;
    for (int l = 1; l < 16; ++l)
        img743->tempParams[l].iType = 13;
    recalcCfgCounters(*img743);
    QCOMPARE(img743->termometers[0].iNSC, quint8(9));
}

void TestDerived::pressureRanges()
{
    TImage741 img = {};
    const quint8 types[] = {0, 3, 1, 6, 2};
    for (int l = 0; l < 16; ++l)
        img.pressParams[l].iType = l < 5 ? types[l] : 3;
    img.pressuremeters[3].fMinCurrent = 1.5f;
    recalcCfgCounters(img);
    QCOMPARE(img.pressuremeters[0].fMinCurrent, 4.0f);
    QCOMPARE(img.pressuremeters[0].fMaxCurrent, 20.0f);
    QCOMPARE(img.pressuremeters[1].fMinCurrent, 0.0f);
    QCOMPARE(img.pressuremeters[1].fMaxCurrent, 20.0f);
    QCOMPARE(img.pressuremeters[2].fMaxCurrent, 5.0f);
    QCOMPARE(img.pressuremeters[3].fMinCurrent, 1.5f);
}

void TestDerived::globalFollowsDevType()
{
    clearVelorConfig();
    g_cfg742New.iStructUseV = 0x3F;
    g_cfg742New.iStructUseQ = 0x1;
    g_cfg742New.systDescription[0] = 0x10;
    g_cfg742New.systDescription[1] = 0xB0;
    g_cfg742New.systDescription[2] = 0xFF;
    g_cfg741.iStructUseV = 0x3F;
    g_iDevType = typeDev742New;
    recalcCfgCounters();
    QCOMPARE(g_cfg742New.iCountV, quint8(3));
    QCOMPARE(g_cfg742New.iCountQ, quint8(1));
    QCOMPARE(g_cfg742New.iCountSyst, quint8(1));
    QCOMPARE(g_cfg741.iCountV, quint8(0)); // other models untouched

    g_iDevType = 0;
    g_cfg742New.iCountV = 0;
    recalcCfgCounters();
    QCOMPARE(g_cfg742New.iCountV, quint8(0));
}

QTEST_GUILESS_MAIN(TestDerived)
#include "tst_derived.moc"
