#pragma once
/// A temporary directory that is both the program directory and the current
/// directory while the object lives, as a main window under test needs:
///
///     std::unique_ptr<TTempProgramDir> m_dir;   // init(): m_dir.reset(new TTempProgramDir);
///                                               // cleanup(): m_dir.reset();

#include <QString>
#include <QTemporaryDir>

class TTempProgramDir
{
public:
    TTempProgramDir();
    ~TTempProgramDir();
    TTempProgramDir(const TTempProgramDir &) = delete;
    TTempProgramDir &operator=(const TTempProgramDir &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_sOldCwd;
};
