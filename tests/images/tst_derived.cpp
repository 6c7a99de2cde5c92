// Derived counts and passport sync.
#include "images/derived.h"
#include "images/globals.h"

#include <QtTest>
#include <cstring>

// Data-driven slots feed tables of structure words, streams and images to the counting helpers and
// to recalcCfgCounters.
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

// The rows show two bits per channel: the even bit marks the channel in use and the odd bit its
// lock, so only even bits count. 0x3F sets pairs 0 to 2, giving 3, and 32 bits hold at most 16
// channels.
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

// structUseWord builds the same layout. n unlocked rows set bits 0, 2, …, 2n−2 (5 gives 0x155);
// locked rows set both bits of each pair (3 gives 0x3F); 0 rows give 0 either way.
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

// countSubsystems counts the 0xB0 bytes before the first 0xFF. The D1..D5 and C0 of a New-format
// group are not counted, and with no end mark all 55 bytes are scanned, so 55 B0s count 55.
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
    // The row's bytes go into a zeroed buffer the field's length, cut at kSystDescriptionLen; the
    // rest stay 0, not 0xFF.
    quint8 bytes[kSystDescriptionLen] = {};
    memcpy(bytes, stream.constData(), size_t(qMin(stream.size(), kSystDescriptionLen)));
    QCOMPARE(int(countSubsystems(bytes)), count);
}

namespace {
/// Eight pulse and electric channels in use on the inputs 8 to 1, in that
/// order, channel l weighing l + 1; what the passport records hold after.
template <typename Image> QList<float> flowmeterWeights(Image &img)
{
    // Zeroing the whole image first leaves every record and channel at 0 except the eight set
    // here.
    memset(&img, 0, sizeof(img));
    img.iStructUseV = structUseWord(8, false);
    for (int l = 0; l < 8; ++l) {
        // The channel codes cycle 0, 5, 1 with l, and the expected lists show that each of these
        // codes fills its input's record.
        img.volParams[l].iType = quint8(l % 3 == 0 ? 0 : (l % 3 == 1 ? 5 : 1));
        // Channel l sits on input index 7 − l, so index 0 gets channel 7 with weight 8 and index 1
        // gets channel 6 with weight 7.
        img.volParams[l].sources[0] = quint8(7 - l);
        img.volParams[l].fPulseWeight = float(l + 1);
    }
    recalcCfgCounters(img);
    QList<float> weights;
    // Every record of the model is read, so the list's length is the record count: 5 for TImage741
    // and 6 for the others. Channels on higher input indexes have no record.
    for (const auto &rec : img.flowmeters)
        weights << rec.fPulseWeight;
    return weights;
}
} // namespace

void TestDerived::flowmeterLimitPerModel_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QList<float>>("weights");
    // Each input's record takes the weight of the channel on it; the 741's
    // inputs 6 to 8 have no record.
    QTest::newRow("741: 5 records") << 741 << QList<float>{8, 7, 6, 5, 4};
    QTest::newRow("742 Old: 6") << 742 << QList<float>{8, 7, 6, 5, 4, 3};
    QTest::newRow("742 New: 6") << 7421 << QList<float>{8, 7, 6, 5, 4, 3};
    QTest::newRow("743: 6") << 743 << QList<float>{8, 7, 6, 5, 4, 3};
}

void TestDerived::flowmeterLimitPerModel()
{
    QFETCH(int, devType);
    QFETCH(QList<float>, weights);
    QList<float> got;
    // Picks the image type from the row's code; the New Rules 742 has its own code, 7421.
    switch (devType) {
    case 741: {
        auto img = std::make_unique<TImage741>();
        got = flowmeterWeights(*img);
        // The 741's pad byte must keep the zero that memset gave it, even though channels sit on
        // input indexes 5 to 7.
        QCOMPARE(img->iFlowmetersPad, quint8(0));
        break;
    }
    case 742: {
        auto img = std::make_unique<TImage742Old>();
        got = flowmeterWeights(*img);
        break;
    }
    case 7421: {
        auto img = std::make_unique<TImage742New>();
        got = flowmeterWeights(*img);
        break;
    }
    case 743: {
        auto img = std::make_unique<TImage743>();
        got = flowmeterWeights(*img);
        break;
    }
    }
    QCOMPARE(got, weights);
}

void TestDerived::thermometerCodes()
{
    // Channels in use fill the record of their own input; a constant, a code
    // that is no sensor in the model, a channel without an input and the
    // channels not in use (zero records, code 0) leave the records alone.
    TImage742New img742 = {};
    // Five locked channels: bits 0 to 9, 0x3FF.
    img742.iStructUseT = structUseWord(5, true);
    const quint8 types[] = {2, 8, 5, 9, 6};
    const quint8 inputs[] = {2, 0, 0, 1, 0xFF};
    for (int l = 0; l < 5; ++l) {
        img742.tempParams[l].iType = types[l];
        img742.tempParams[l].sources[0] = inputs[l];
    }
    // Every record starts at 0x11, a code no channel here writes, so any record left alone shows
    // it.
    for (auto &rec : img742.termometers)
        rec.iNSC = 0x11;
    // Record 0's name must survive the recount, which changes only the code.
    strcpy(img742.termometers[0].sName, "KTS");
    recalcCfgCounters(img742);
    QList<int> codes;
    for (const auto &rec : img742.termometers)
        codes << rec.iNSC;
    // Channel 0 (code 2, input 2) gives record 2 the code 2. Channel 2 (code 5, input 0) gives
    // record 0 the code 5. Channels 1 (code 8), 3 (code 9, input 1) and 4 (input 0xFF) write
    // nothing, so records 1, 3, 4 and 5 keep 0x11.
    QCOMPARE(codes, QList<int>({5, 0x11, 2, 0x11, 0x11, 0x11}));
    QCOMPARE(QByteArray(img742.termometers[0].sName), QByteArray("KTS"));

    // Code 9 ("100M") is a sensor of the 743.
    auto img743 = std::make_unique<TImage743>();
    // Zeroed first, so the records this single channel does not reach read 0.
    memset(img743.get(), 0, sizeof(TImage743));
    img743->iStructUseT = structUseWord(1, false);
    img743->tempParams[0].iType = 9;
    img743->tempParams[0].sources[0] = 4;
    recalcCfgCounters(*img743);
    // The one channel, with code 9 on input 4, fills record 4.
    QCOMPARE(img743->termometers[4].iNSC, quint8(9));
    QCOMPARE(img743->termometers[0].iNSC, quint8(0));
}

void TestDerived::pressureRanges()
{
    // Ranges 4-20, (constant), 0-20, (Pcs), 0-5 on the inputs 3, -, 1, -, 2.
    TImage741 img = {};
    img.iStructUseP = structUseWord(5, false);
    const quint8 types[] = {0, 3, 1, 6, 2};
    const quint8 inputs[] = {2, 0, 0, 3, 1};
    for (int l = 0; l < 5; ++l) {
        img.pressParams[l].iType = types[l];
        img.pressParams[l].sources[0] = inputs[l];
    }
    // A marker value on record 3, the input that only the channel with code 6 points at.
    img.pressuremeters[3].fMinCurrent = 1.5f;
    recalcCfgCounters(img);
    // Input index 2 takes channel 0's range, 4 to 20; index 0 takes channel 2's, 0 to 20; index 1
    // takes channel 4's upper limit, 5.
    QCOMPARE(img.pressuremeters[2].fMinCurrent, 4.0f);
    QCOMPARE(img.pressuremeters[2].fMaxCurrent, 20.0f);
    QCOMPARE(img.pressuremeters[0].fMinCurrent, 0.0f);
    QCOMPARE(img.pressuremeters[0].fMaxCurrent, 20.0f);
    QCOMPARE(img.pressuremeters[1].fMaxCurrent, 5.0f);
    // Neither the Pcs channel on input 4 nor the unused channels touch it.
    QCOMPARE(img.pressuremeters[3].fMinCurrent, 1.5f);
}

void TestDerived::globalFollowsDevType()
{
    // Every global record starts cleared, and the counts checked below start from that state.
    clearVelorConfig();
    // 0x3F marks three locked channels and 0x1 one unlocked channel; the stream 10 B0 FF holds one
    // subsystem.
    g_cfg742New.iStructUseV = 0x3F;
    g_cfg742New.iStructUseQ = 0x1;
    g_cfg742New.systDescription[0] = 0x10;
    g_cfg742New.systDescription[1] = 0xB0;
    g_cfg742New.systDescription[2] = 0xFF;
    // The same word in the 741 record must not be counted while another device type is selected.
    g_cfg741.iStructUseV = 0x3F;
    g_iDevType = typeDev742New;
    // Without an argument, recalcCfgCounters recomputes only the global record that g_iDevType
    // selects.
    recalcCfgCounters();
    QCOMPARE(g_cfg742New.iCountV, quint8(3));
    QCOMPARE(g_cfg742New.iCountQ, quint8(1));
    QCOMPARE(g_cfg742New.iCountSyst, quint8(1));
    QCOMPARE(g_cfg741.iCountV, quint8(0)); // other models untouched

    // With no device type selected, the count reset to 0 stays 0, because no record is recomputed.
    g_iDevType = 0;
    g_cfg742New.iCountV = 0;
    recalcCfgCounters();
    QCOMPARE(g_cfg742New.iCountV, quint8(0));
}

// Creates a QCoreApplication for the suite and runs every slot.
QTEST_GUILESS_MAIN(TestDerived)
#include "tst_derived.moc"
