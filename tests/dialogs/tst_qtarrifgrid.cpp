// The tariff grid dialogs, driven offscreen: what they show from and store
// into each model's record, their checks (nothing is written from a table
// that fails them), the cell combos, the row buttons and the calendar.
#include "dialogs/qtarrifgrid.h"
#include "dialogs/qtarrifgridv741.h"
#include "dialogs/subsystemdialogs.h"
#include "images/globals.h"
#include "rules/tariffs.h"
#include "scriptedui.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {

const QList<int> kModels{typeDev741, typeDev742Old, typeDev742New, typeDev743};

/// The dialog an editor of `model` opens.
std::unique_ptr<QTarrifGridBase> grid(int model)
{
    // The global is set first, so the dialog is built while g_iDevType names this model. Model 741
    // gets a class of its own.
    g_iDevType = model;
    if (model == typeDev741)
        return std::make_unique<QTarrifGridV741>();
    return std::make_unique<QTarrifGrid>();
}

QTableWidget *tw(QDialog *d, const char *name)
{
    return d->findChild<QTableWidget *>(name);
}

QPushButton *button(QDialog *d, const char *name)
{
    return d->findChild<QPushButton *>(name);
}

QString info(QDialog *d)
{
    return d->findChild<QLabel *>("lInfo")->text();
}

/// "7:C1 23:C2" — the rows of a table; "-" for a cell without item.
QString cells(QTableWidget *t)
{
    QStringList rows;
    for (int r = 0; r < t->rowCount(); ++r) {
        // A cell with no item shows as "-". A new holiday row with no day type chosen gives
        // "21.08:-".
        auto text = [&](int c) { return t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("-"); };
        rows << text(0) + ":" + text(1);
    }
    return rows.join(' ');
}

/// Chooses `text` in the combo a double click puts into the cell.
bool pick(QTableWidget *t, int row, int col, const QString &text)
{
    // The double click makes the dialog put a combo into the cell. The match takes a combo whose
    // name ends in the row number and which is that cell's widget.
    emit t->cellDoubleClicked(row, col);
    QComboBox *cb = nullptr;
    for (QComboBox *c : t->findChildren<QComboBox *>())
        if (c->objectName().endsWith(QString::number(row)) && t->cellWidget(row, col) == c)
            cb = c;
    const int idx = cb ? cb->findText(text) : -1;
    // false if no combo appeared or the text is not one of its items.
    if (idx < 0)
        return false;
    cb->setCurrentIndex(idx);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted by hand as a click would.
    emit cb->activated(idx);
    return true;
}

QByteArray patterns(int model)
{
    // The raw bytes of the model's whole time table, so that both the changed part and the
    // untouched part can be compared.
    return QByteArray(reinterpret_cast<const char *>(tariffs::tariffTables(model).pTimeTariffs),
                      sizeof(tariffs::TTimeTable));
}

QByteArray days(int model)
{
    return QByteArray(reinterpret_cast<const char *>(tariffs::tariffTables(model).pChangedDays),
                      sizeof(tariffs::TDayTable));
}

void setDays(int model, const QByteArray &hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    // Only the decoded bytes are written. The rest of the day table keeps its contents.
    std::memcpy(tariffs::tariffTables(model).pChangedDays, b.constData(), size_t(b.size()));
}

} // namespace

class TestTarrifGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsTheModelsRecord_data();
    void showsTheModelsRecord();
    void storePattern();
    void patternRefused_data();
    void patternRefused();
    void storeHolidays();
    void holidaysRefused_data();
    void holidaysRefused();
    void clearAllHolidays();
    void declineKeepsStoredPatterns();
    void rowButtons();
    void cellCombos();
    void calendarDate();
    void openedPerModel();
};

void TestTarrifGrid::init()
{
    clearVelorConfig();
}

void TestTarrifGrid::showsTheModelsRecord_data()
{
    QTest::addColumn<int>("model");
    for (int m : kModels)
        QTest::addRow("%d", m) << m;
}

void TestTarrifGrid::showsTheModelsRecord()
{
    QFETCH(int, model);
    // The model's record differs from the defaults every other record keeps.
    (*tariffs::tariffTables(model).pTimeTariffs)[0][0] = {6, 3};
    (*tariffs::tariffTables(model).pTimeTariffs)[0][1] = {22, 4};
    // Each three bytes make one row, as the expected text shows: 05 01 03 gives "05.01:Holiday",
    // and ff ff ff ends the list.
    setDays(model, "050103080301070202ffffff");
    auto d = grid(model);
    QCOMPARE(d->windowTitle(), QString("Tarrifes of electric energy"));
    QCOMPARE(info(d.get()), QString());
    QCOMPARE(cells(tw(d.get(), "twTarrifes")), QString("6:C3 22:C4"));
    QCOMPARE(cells(tw(d.get(), "twHolidays")), QString("05.01:Holiday 08.03:Working day 07.02:Day off"));
    QCOMPARE(tw(d.get(), "twTarrifes")->horizontalHeaderItem(0)->text(), QString("Time (Hour)"));
    QCOMPARE(tw(d.get(), "twHolidays")->horizontalHeaderItem(1)->text(), QString("Day"));
    auto *cb = d->findChild<QComboBox *>("cbTarrifes");
    QCOMPARE(cb->count(), 3);
    QCOMPARE(cb->itemText(2), QString("Holiday"));
    // The other patterns of the record.
    emit cb->activated(1);
    QCOMPARE(cells(tw(d.get(), "twTarrifes")), QString("7:C2 23:C2"));
}

void TestTarrifGrid::storePattern()
{
    const int model = typeDev743;
    auto d = grid(model);
    QTableWidget *t = tw(d.get(), "twTarrifes");
    auto *cb = d->findChild<QComboBox *>("cbTarrifes");
    cb->setCurrentIndex(1);
    emit cb->activated(1);
    QCOMPARE(cells(t), QString("7:C2 23:C2"));
    // Day off: 6 on C1, 12 on C3, 22 on C2.
    button(d.get(), "pbAddHourSwitch")->click();
    QVERIFY(pick(t, 2, 0, "22"));
    QVERIFY(pick(t, 2, 1, "C2"));
    QVERIFY(pick(t, 0, 0, "6"));
    QVERIFY(pick(t, 0, 1, "C1"));
    QVERIFY(pick(t, 1, 0, "12"));
    QVERIFY(pick(t, 1, 1, "C3"));
    const QByteArray before = patterns(model);
    button(d.get(), "pbWriteTarrif")->click();
    QCOMPARE(info(d.get()), QString("Tarrif \"Day off\" saved saccessfull"));
    // A successful write empties the table, whereas a refused write in patternRefused leaves both
    // rows in place.
    QCOMPARE(t->rowCount(), 0);
    // Row 1 only: entries 0-2, an ending entry, the rest as it was.
    QCOMPARE(patterns(model).mid(12, 8).toHex(), QByteArray("06010c031602ffff"));
    QCOMPARE(patterns(model).left(12), before.left(12));
    QCOMPARE(patterns(model).mid(20), before.mid(20));
    emit cb->activated(1);
    // Activating the pattern again reloads it from the record and clears the saved message.
    QCOMPARE(cells(t), QString("6:C1 12:C3 22:C2"));
    QCOMPARE(info(d.get()), QString());
}

void TestTarrifGrid::patternRefused_data()
{
    QTest::addColumn<QString>("hour1"); // typed into the second row
    QTest::addColumn<QString>("tariff1");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("info");
    QTest::newRow("repeated hour") << "7"
                                   << "C2"
                                   << "Warning|Some maches values are founded.\nSave process is broken"
                                   << "ERROR. Some maches values are founded";
    QTest::newRow("tariff emptied")
        << "23"
        << ""
        << "Warning|Some fields of table \"Tarrifes\" is empty.\nSave process is breaking"
        << "Some fields of table \"Tarrifes\" is empty";
    QTest::newRow("hour 25")
        << "25"
        << "C2"
        << "Warning|The hour in row 2 of table \"Tarrifes\" is not a number from 0 to 23.\n"
           "Save process is breaking"
        << "ERROR. Wrong hour in row 2";
    QTest::newRow("tariff C9")
        << "23"
        << "C9"
        << "Warning|The tariff in row 2 of table \"Tarrifes\" is not one of C1, C2, C3, C4.\n"
           "Save process is breaking"
        << "ERROR. Wrong tariff in row 2";
}

void TestTarrifGrid::patternRefused()
{
    QFETCH(QString, hour1);
    QFETCH(QString, tariff1);
    QFETCH(QString, box);
    QFETCH(QString, info);
    const int model = typeDev742New;
    auto d = grid(model);
    QTableWidget *t = tw(d.get(), "twTarrifes");
    // Row 0 first changed to a valid 8 on C3: nothing of it may reach the record.
    t->item(0, 0)->setText("8");
    t->item(0, 1)->setText("C3");
    t->item(1, 0)->setText(hour1);
    t->item(1, 1)->setText(tariff1);
    t->item(0, 0)->setText(hour1 == "7" ? "7" : "8");
    const QByteArray before = patterns(model);
    // Created before the click so the message box is captured rather than shown.
    QScriptedUi ui;
    button(d.get(), "pbWriteTarrif")->click();
    QCOMPARE(ui.messages(), QStringList{box});
    QCOMPARE(::info(d.get()), info);
    QCOMPARE(patterns(model), before);
    QCOMPARE(t->rowCount(), 2);
}

void TestTarrifGrid::storeHolidays()
{
    const int model = typeDev741;
    auto d = grid(model);
    QTableWidget *t = tw(d.get(), "twHolidays");
    auto *calendar = d->findChild<QCalendarWidget *>("calendar");
    button(d.get(), "pbAddHoliday")->click();
    // A new holiday row takes the calendar's selected date and has no day-type item yet.
    QCOMPARE(cells(t), QString("21.08:-")); // the calendar's date, no day type
    QVERIFY(t->selectedItems().isEmpty());
    QVERIFY(pick(t, 0, 1, "Holiday"));
    calendar->setSelectedDate(QDate(2016, 1, 5));
    button(d.get(), "pbAddHoliday")->click();
    QVERIFY(pick(t, 1, 1, "Day off"));
    // Filling with 07 makes visible which bytes accept rewrites: the two rows and an end triple,
    // with the rest left as it was.
    setDays(model, "070707070707070707070707");
    button(d.get(), "pbAccept")->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // 0x15 is 21, so "21.08 Holiday" is stored as 15 08 03, and "05.01 Day off" as 05 01 02,
    // followed by the ff ff ff end.
    QCOMPARE(days(model).left(12).toHex(), QByteArray("150803050102ffffff070707"));
}

void TestTarrifGrid::holidaysRefused_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("box");
    QTest::newRow("31.02 typed") << "31.02"
                                 << "Holiday"
                                 << "Warning|The date in row 2 of table \"Holidays\" is no day of the year "
                                    "(day.month, for example 05.01).\nSave process is breaking";
    QTest::newRow("no point") << "3112"
                              << "Holiday"
                              << "Warning|The date in row 2 of table \"Holidays\" is no day of the year "
                                 "(day.month, for example 05.01).\nSave process is breaking";
    QTest::newRow("day type never chosen")
        << "05.05"
        << ""
        << "Warning|Some fields of table \"Holidays\" is empty.\nSave process is breaking";
    QTest::newRow("day type typed")
        << "05.05"
        << "Sunday"
        << "Warning|The day in row 2 of table \"Holidays\" is none of: Working day, "
           "Day off, Holiday.\nSave process is breaking";
}

void TestTarrifGrid::holidaysRefused()
{
    QFETCH(QString, date);
    QFETCH(QString, day);
    QFETCH(QString, box);
    const int model = typeDev742Old;
    // One stored row, 05.01 Holiday, so the row added next is row 2, at index 1.
    setDays(model, "050103ffffff");
    auto d = grid(model);
    QTableWidget *t = tw(d.get(), "twHolidays");
    button(d.get(), "pbAddHoliday")->click();
    t->item(1, 0)->setText(date);
    // setItem is used because the new row has no day item to set text on.
    t->setItem(1, 1, new QTableWidgetItem(day));
    t->item(0, 1)->setText("Day off"); // an edit above the bad row is not stored either
    const QByteArray before = days(model);
    QScriptedUi ui;
    button(d.get(), "pbAccept")->click();
    QCOMPARE(ui.messages(), QStringList{box});
    QCOMPARE(d->result(), int(QDialog::Rejected));
    // The whole table is unchanged, including row 0's edit to "Day off".
    QCOMPARE(days(model), before);
}

void TestTarrifGrid::clearAllHolidays()
{
    const int model = typeDev743;
    // A day type 7 from a device shows empty and must be chosen again.
    setDays(model, "050107080301ffffff");
    auto d = grid(model);
    QTableWidget *t = tw(d.get(), "twHolidays");
    QCOMPARE(cells(t), QString("05.01: 08.03:Working day"));
    while (t->rowCount() > 0) {
        t->setCurrentCell(0, 0);
        button(d.get(), "pbRemoveHoliday")->click();
    }
    // With no rows left, remove is disabled.
    QVERIFY(!button(d.get(), "pbRemoveHoliday")->isEnabled());
    button(d.get(), "pbAccept")->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // Accepting an empty table writes 0xFF over the whole day table.
    QCOMPARE(days(model), QByteArray(sizeof(tariffs::TDayTable), char(0xFF)));
}

void TestTarrifGrid::declineKeepsStoredPatterns()
{
    const int model = typeDev741;
    auto d = grid(model);
    QTableWidget *t = tw(d.get(), "twTarrifes");
    t->item(0, 0)->setText("6");
    // Writing a pattern stores it in the record at once, so the later decline does not undo it.
    button(d.get(), "pbWriteTarrif")->click();
    button(d.get(), "pbAddHoliday")->click();
    QVERIFY(pick(tw(d.get(), "twHolidays"), 0, 1, "Holiday"));
    button(d.get(), "pbDecline")->click();
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(g_cfg741.timeTariffs[0][0].iHour, quint8(6));
    // Holidays reach the record only on accept, so the declined row leaves the table all 0xFF.
    QCOMPARE(days(model), QByteArray(sizeof(tariffs::TDayTable), char(0xFF)));
}

void TestTarrifGrid::rowButtons()
{
    auto d = grid(typeDev742New);
    QTableWidget *t = tw(d.get(), "twTarrifes");
    QPushButton *add = button(d.get(), "pbAddHourSwitch");
    QPushButton *remove = button(d.get(), "pbRemoveHourSwitch");
    QVERIFY(remove->isEnabled()); // two switch points were loaded
    // Ten clicks starting from two loaded rows go past kTariffPoints. Adding stops there and
    // leaves the last added row current.
    for (int i = 0; i < 10; ++i)
        add->click();
    QCOMPARE(t->rowCount(), kTariffPoints);
    QVERIFY(!add->isEnabled());
    QCOMPARE(t->currentRow(), kTariffPoints - 1);
    // A middle row: the row that took its place becomes current.
    t->item(0, 0)->setText("7");
    // The marker in row 3 moves up to row 2 once row 2 is removed, which shows which row became
    // current.
    t->setItem(3, 0, new QTableWidgetItem("marker"));
    t->setCurrentCell(2, 0);
    remove->click();
    QVERIFY(add->isEnabled());
    QCOMPARE(t->currentRow(), 2);
    QCOMPARE(t->item(2, 0)->text(), QString("marker"));
    // The last row: the new last row becomes current.
    t->setCurrentCell(t->rowCount() - 1, 0);
    remove->click();
    QCOMPARE(t->currentRow(), t->rowCount() - 1);
    while (t->rowCount() > 1) {
        t->setCurrentCell(0, 0);
        remove->click();
    }
    // With one row left, remove is still enabled. It is disabled only at zero rows.
    QVERIFY(remove->isEnabled());
    t->setCurrentCell(0, 0);
    remove->click();
    QCOMPARE(t->rowCount(), 0);
    QVERIFY(!remove->isEnabled());
    QVERIFY(add->isEnabled());

    QPushButton *addDay = button(d.get(), "pbAddHoliday");
    // 40 clicks exceed kChangedDays, so the day rows stop at that limit.
    for (int i = 0; i < 40; ++i)
        addDay->click();
    QCOMPARE(tw(d.get(), "twHolidays")->rowCount(), kChangedDays);
    QVERIFY(!addDay->isEnabled());
}

void TestTarrifGrid::cellCombos()
{
    auto d = grid(typeDev741);
    QTableWidget *t = tw(d.get(), "twTarrifes");
    emit t->cellDoubleClicked(1, 0);
    auto *hour = d->findChild<QComboBox *>("cbHour1");
    QVERIFY(hour);
    QCOMPARE(hour->count(), 24);
    QCOMPARE(hour->currentText(), QString("23"));
    // whatsThis carries the row and column as two digits each, followed by the table name.
    QCOMPARE(hour->whatsThis(), QString("iRow=01iCol=00 twTarrifes"));
    // A text that is no item preselects the first.
    t->item(0, 1)->setText("C9");
    emit t->cellDoubleClicked(0, 1);
    auto *tariff = d->findChild<QComboBox *>("cbTarrif0");
    QCOMPARE(tariff->currentText(), QString("C1"));
    const int idx = tariff->findText("C4");
    tariff->setCurrentIndex(idx);
    emit tariff->activated(idx);
    QCOMPARE(t->item(0, 1)->text(), QString("C4"));
    // Activation writes the choice into the cell, leaves the item selectable and enabled but not
    // editable, and removes the combo.
    QCOMPARE(t->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(t->currentRow(), 0);
    QVERIFY(!d->findChild<QComboBox *>("cbTarrif0"));

    QTableWidget *h = tw(d.get(), "twHolidays");
    button(d.get(), "pbAddHoliday")->click();
    emit h->cellDoubleClicked(0, 0); // the date has no combo
    QVERIFY(!h->cellWidget(0, 0));
    emit h->cellDoubleClicked(0, 1);
    auto *day = d->findChild<QComboBox *>("cbChangedDay0");
    // A row with no day type opens its combo on the first item, "Working day".
    QCOMPARE(day->currentText(), QString("Working day"));
    QCOMPARE(day->whatsThis(), QString("iRow=00iCol=01 twHolidays"));
}

void TestTarrifGrid::calendarDate()
{
    auto d = grid(typeDev742Old);
    QTableWidget *t = tw(d.get(), "twHolidays");
    auto *calendar = d->findChild<QCalendarWidget *>("calendar");
    button(d.get(), "pbAddHoliday")->click();
    button(d.get(), "pbAddHoliday")->click();
    t->setCurrentCell(1, 0);
    calendar->setSelectedDate(QDate(2015, 3, 8));
    // Column 0 is current, so the clicked date is written into row 1 as day.month.
    emit calendar->clicked(QDate(2015, 3, 8));
    QCOMPARE(t->item(1, 0)->text(), QString("08.03"));
    // A mouse release on the calendar itself does the same.
    calendar->setSelectedDate(QDate(2015, 5, 9));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(calendar, &release);
    QCOMPARE(t->item(1, 0)->text(), QString("09.05"));
    // The Day column is current: the date stays.
    t->setCurrentCell(1, 1);
    emit calendar->clicked(QDate(2015, 6, 1));
    QCOMPARE(t->item(1, 0)->text(), QString("09.05"));
    // Row 0 keeps the date the calendar held when the row was added.
    QCOMPARE(t->item(0, 0)->text(), QString("21.08"));
}

void TestTarrifGrid::openedPerModel()
{
    QScriptedUi ui;
    for (int model : kModels) {
        g_iDevType = model;
        // Each round starts from a list left by an earlier configuration. The check after exec
        // shows it rebuilt.
        g_listElectChannels = {0x30}; // left by an earlier configuration
        // The driver sets row 0's tariff to C3 and writes pattern 0, then rejects. The write has
        // already stored the change, so rejecting does not discard it.
        ui.onDialog([&](QDialog *d) {
            // Tariff 3 from 07:00 on working days.
            tw(d, "twTarrifes")->item(0, 1)->setText("C3");
            button(d, "pbWriteTarrif")->click();
            return int(QDialog::Rejected);
        });
        QVERIFY(execTarrifGrid(model, nullptr));
        // pTimeTariffs points to the table, so [0][0][0] is pattern 0, entry 0.
        QCOMPARE(tariffs::tariffTables(model).pTimeTariffs[0][0][0].iTariff, quint8(3));
        // The channels follow the schedule the dialog left.
        QCOMPARE(g_listElectChannels, (QList<quint8>{0x20, 0x10}));
    }
    QStringList classes;
    // Each prompt's sText holds the class name of the dialog that was opened.
    for (const QScriptedUi::Prompt &p : ui.asked)
        classes << p.sText;
    QCOMPARE(classes, (QStringList{"QTarrifGridV741", "QTarrifGrid", "QTarrifGrid", "QTarrifGrid"}));
    // 0 is none of the four models, so no dialog opens and false is returned.
    QVERIFY(!execTarrifGrid(0, nullptr));
}

QTEST_MAIN(TestTarrifGrid)
#include "tst_qtarrifgrid.moc"
