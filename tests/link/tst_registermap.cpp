// The link's register map against the simulator's, which was written down
// separately: every block's register, image offset, length and register count.

#include "images/cfgimages.h"
#include "link/registermap.h"

#include "simregistermap.h"

#include <QtTest>

// SimModel must be registered as a metatype so it can be stored in a QTest data column and read
// back with QFETCH.
Q_DECLARE_METATYPE(SimModel)

class TstRegisterMap : public QObject
{
    Q_OBJECT

    void plans_data();

private slots:
    void readPlanMatchesDevice_data() { plans_data(); }
    void readPlanMatchesDevice();
    void writePlanMatchesDevice_data() { plans_data(); }
    void writePlanMatchesDevice();
    void stepTexts();
};

// Both the read and the write test run on these rows, and each row pairs a simulator model with
// the link's device type code. Counts are checked exactly. For 741 the write order expands to 102
// registers: the 27 of head, then 75 more. Dropping 785, 786 and 787 leaves the 99 of writesOld.
// The 743 row has none of those three, so its two counts are both 105.
void TstRegisterMap::plans_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("reads");     // function-3 requests of a read
    QTest::addColumn<int>("readEnd");   // first derived byte
    QTest::addColumn<int>("writesNew"); // blocks written with the passport blocks
    QTest::addColumn<int>("writesOld"); // ... and without
    // Registers of a write with the passport blocks, in order; a-b is a run.
    QTest::addColumn<QString>("writeOrder");
    // Every model's write order starts with these registers. The run 513-528 expands to 16
    // registers, so head alone is 27 entries.
    const QString head = "258 259 260 261 262 1537 98 1538 1540 1542 512 513-528";
    QTest::newRow("741") << SimModel::M741 << int(typeDev741) << 100 << 0xD05 << 102 << 99
                         << head + " 785 768 769-784 786 1024 1025-1040 535 787 544 545-560 1280 1281-1296"
                                   " 536 788 1541";
    // 742 Old has no 535, 536 or 788, so it has three fewer writes than 741 with or without the
    // passport blocks: 99 and 96.
    QTest::newRow("742 Old") << SimModel::M742Old << int(typeDev742Old) << 94 << 0xE0B << 99 << 96
                             << head + " 785 768 769-784 786 1024 1025-1040 787 544 545-560 1280 1281-1296"
                                       " 1541";
    QTest::newRow("742 New") << SimModel::M742New << int(typeDev742New) << 100 << 0xDC3 << 102 << 99
                             << head +
                                    " 785 768 769-784 786 1024 1025-1040 535 787 544 545-560 1280 1281-1296"
                                    " 536 788 1541";
    QTest::newRow("743") << SimModel::M743 << int(typeDev743) << 104 << 0x10DD << 105 << 105
                         << head + " 529-534 768 769-784 1024 1025-1040 535 789 544 545-560 1280 1281-1296"
                                   " 536 1541";
}

// Walks the read plan in order. Each step must begin where the previous one ended. Every Read step
// must match the simulator's block for its register in offset, length and register count.
void TstRegisterMap::readPlanMatchesDevice()
{
    QFETCH(SimModel, model);
    QFETCH(int, devType);
    QFETCH(int, reads);
    QFETCH(int, readEnd);

    const QVector<TBlockStep> plan = readPlan(devType);
    // The first step must start at image offset 4, and nothing in the plan covers the bytes before
    // it.
    int next = 4;
    int requests = 0;
    for (const TBlockStep &s : plan) {
        // The accumulator is laid out like the image: no gap, no overlap.
        QCOMPARE(s.iOffset, next);
        next += s.iLength;
        const SimBlock *b = SimRegisterMap::find(model, s.iRegister);
        // A Zeros step sends no request and only fills its stretch of the accumulator. The
        // simulator must either lack that register or mark it newRulesOnly.
        if (s.kind == TBlockKind::Zeros) {
            QVERIFY2(!b || b->newRulesOnly, qPrintable(QString::number(s.iRegister)));
            continue;
        }
        QCOMPARE(s.kind, TBlockKind::Read);
        ++requests;
        QVERIFY2(b, qPrintable(QString::number(s.iRegister)));
        QCOMPARE(s.iOffset, b->offset);
        QCOMPARE(s.iLength, b->length);
        QCOMPARE(s.iRegisters, b->readRegs);
    }
    // After the last step, next is the first derived byte, for example 0xD05 on 741.
    QCOMPARE(next, readEnd);
    QCOMPARE(requests, reads);
    // Register 257 is always read first, and the write test below checks that it is never written.
    QCOMPARE(plan.first().iRegister, quint16(257));
}

void TstRegisterMap::writePlanMatchesDevice()
{
    QFETCH(SimModel, model);
    QFETCH(int, devType);
    QFETCH(int, writesNew);
    QFETCH(int, writesOld);
    QFETCH(QString, writeOrder);

    QList<int> expected;
    // Expands the order string. For "513-528" the loop runs from 513 to 528, giving 16 entries. A
    // single number such as "98" has the same first and last section, so it yields just itself.
    for (const QString &item : writeOrder.split(' ')) {
        for (int r = item.section('-', 0, 0).toInt(); r <= item.section('-', -1).toInt(); ++r)
            expected << r;
    }
    QList<int> order;
    for (const TBlockStep &s : writePlan(devType, true))
        order << s.iRegister;
    QCOMPARE(order, expected);

    QCOMPARE(writePlan(devType, true).size(), writesNew);
    QCOMPARE(writePlan(devType, false).size(), writesOld);
    // Every written register must exist as a writable block in the simulator, and it is written
    // with the block's writeLength rather than its read length.
    for (const TBlockStep &s : writePlan(devType, true)) {
        const SimBlock *b = SimRegisterMap::find(model, s.iRegister);
        QVERIFY2(b && b->writable(), qPrintable(QString::number(s.iRegister)));
        QCOMPARE(s.iLength, b->writeLength);
        // Only Write steps take their bytes from the image at the block's offset. A step of any
        // other kind must carry -1 instead of an offset.
        if (s.kind == TBlockKind::Write)
            QCOMPARE(s.iOffset, b->offset);
        else
            QCOMPARE(s.iOffset, -1);
        QVERIFY(s.iRegister != 257);
    }
    // The plan without the passport blocks leaves out registers 785 to 787, which accounts for the
    // three-step gap between writesNew and writesOld.
    for (const TBlockStep &s : writePlan(devType, false))
        QVERIFY(s.iRegister < 785 || s.iRegister > 787);
}

// Spot-checks the sStepText labels that the plans attach to their steps. It uses contains, so the
// order of the labels is not checked except for the first 741 write.
void TstRegisterMap::stepTexts()
{
    auto texts = [](const QVector<TBlockStep> &plan) {
        QStringList out;
        for (const TBlockStep &s : plan)
            out << s.sStepText;
        return out;
    };
    const QStringList read743 = texts(readPlan(typeDev743));
    QVERIFY(read743.contains("Calibr const reading"));
    QVERIFY(read743.contains("Config of V1 reading"));
    QVERIFY(read743.contains("Array of changed days reading"));
    QVERIFY(read743.contains("Group №1 of appendix parameters reading"));
    QVERIFY(read743.contains("Scheme code reading"));
    const QStringList write743 = texts(writePlan(typeDev743, true));
    QVERIFY(write743.contains("Appendix parameters group  1 writing"));
    QVERIFY(write743.contains("Patm writing"));
    QVERIFY(write743.contains("Table of changed days writing"));
    QVERIFY(texts(writePlan(typeDev741, true)).contains("Scheme number writing"));
    QCOMPARE(writePlan(typeDev741, true).first().sStepText, QString("Tcs const writing"));
    // Device type 0 has no read plan.
    QVERIFY(readPlan(0).isEmpty());
    QVERIFY(readPlan(7422).isEmpty()); // a firmware variant has no record to read into
    // Type 7423 writes the same number of steps as 742 New.
    QVERIFY(writePlan(7423, true).size() == writePlan(typeDev742New, true).size());
}

QTEST_GUILESS_MAIN(TstRegisterMap)
#include "tst_registermap.moc"
