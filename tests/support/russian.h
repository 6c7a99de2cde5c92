#pragma once
// The program's Russian translation, installed for the object's life: texts
// are compared as a Russian user reads them.
//
//     TRussian russian;
//     QVERIFY(russian.isInstalled());

#include <QCoreApplication>
#include <QTranslator>

class TRussian
{
public:
    TRussian()
    {
        m_bInstalled = m_translator.load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru")) &&
                       QCoreApplication::installTranslator(&m_translator);
    }
    ~TRussian()
    {
        if (m_bInstalled)
            QCoreApplication::removeTranslator(&m_translator);
    }
    TRussian(const TRussian &) = delete;
    TRussian &operator=(const TRussian &) = delete;

    bool isInstalled() const { return m_bInstalled; }

private:
    QTranslator m_translator;
    bool m_bInstalled = false;
};
