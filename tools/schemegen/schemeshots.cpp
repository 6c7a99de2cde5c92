// Saves each scheme picture as the editors show it, with a title and sample
// parameter names over it, a column of three subsystems per editor, and the
// table wizard's column per model (from the resource codes H1, G8, P and
// from H9, HA, HB, with the wizard's captions):
//
//   QT_QPA_PLATFORM=offscreen build/bin/schemeshots docs/screenshots
#include "dialogs/schemeview.h"
#include "images/globals.h"
#include "rules/wizardscheme.h"

#include <QApplication>
#include <QDir>
#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QTextStream>

namespace {

QByteArray field(const QString &s)
{
    QByteArray b = s.toLatin1().left(kParamNameLen);
    return b + QByteArray(kParamNameLen - b.size(), '\0');
}

/// Sixteen temperature and pressure rows named T1 …, P1 …, and subsystem names.
scheme::TSchemeSource sampleSource(quint32 iCode, const QStringList &systNames)
{
    scheme::TSchemeSource src;
    src.iNumScheme = iCode;
    for (int i = 0; i < kChannelsPerTable; ++i) {
        src.tempTypes << 0;
        src.tempNames << field(QStringLiteral("T%1").arg(i + 1));
        src.pressTypes << 0;
        src.pressNames << field(QStringLiteral("P%1").arg(i + 1));
    }
    for (const QString &s : systNames)
        src.systNames << field(s);
    return src;
}

bool save(QWidget *w, const QString &file, QTextStream &err)
{
    w->adjustSize();
    if (!w->grab().save(file)) {
        err << "cannot write " << file << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: schemeshots <directory>\n";
        return 2;
    }
    const QDir dir(args[1]);
    if (!QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }
    const QStringList names{QStringLiteral("Heating"), QStringLiteral("HWS"), QStringLiteral("Elect")};
    for (int d = 1; d <= scheme::kMaxDigit; ++d) {
        const auto pictures = scheme::schemeLayout(sampleSource(quint32(d), names), typeDev741);
        QWidget page;
        page.setStyleSheet(QStringLiteral("background: white"));
        auto *pb = scheme::makeSchemeButton(pictures.value(0));
        pb->setParent(&page);
        page.resize(pb->size());
        const QString file =
            dir.filePath(QStringLiteral("scheme-%1.png").arg(QString::number(d, 16).toUpper()));
        if (!save(&page, file, err))
            return 1;
    }
    // Three subsystems: heating on scheme 1, hot water on scheme 8, power on scheme 7.
    for (int type : {int(typeDev741), int(typeDev742New)}) {
        QFrame frame;
        frame.setStyleSheet(QStringLiteral("QFrame { background: white }"));
        scheme::drawScheme(&frame, scheme::schemeLayout(sampleSource(0x187, names), type));
        const QString file = dir.filePath(QStringLiteral("scheme-column-%1.png").arg(type));
        if (!save(&frame, file, err))
            return 1;
    }
    // The table wizard's column: its vertical headers name the rows T1 …, P1 ….
    scheme::TWizardTables tables;
    for (int i = 0; i < kChannelsPerTable; ++i) {
        tables.tempHeaders << QStringLiteral("T%1").arg(i + 1);
        tables.pressHeaders << QStringLiteral("P%1").arg(i + 1);
    }
    const QList<QPair<QStringList, QString>> sets{
        {{"H1", "G8", "P"}, QString()},
        {{"H9", "HA", "HB"}, QStringLiteral("-three-flows")},
    };
    for (int type : {int(typeDev741), int(typeDev742New)}) {
        for (const auto &set : sets) {
            const QStringList captions = set.first.first() == QLatin1String("H1")
                                             ? QStringList{"Heating1", "HWS1", "Power1"}
                                             : QStringList{"Heating1", "Heating2", "Heating3"};
            QWidget column;
            column.setStyleSheet(QStringLiteral("background: white"));
            auto *layout = new QVBoxLayout(&column);
            scheme::appendSchemeButtons(layout, scheme::wizardSchemeFromCodes(set.first, captions, tables, type));
            const QString file =
                dir.filePath(QStringLiteral("wizard-scheme-table-%1%2.png").arg(type).arg(set.second));
            if (!save(&column, file, err))
                return 1;
        }
    }
    return 0;
}
