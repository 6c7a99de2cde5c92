#pragma once
/// A temporary directory that is both the program directory and the current
/// directory while the object lives, as a main window under test needs. Its
/// connection settings name a port no other process can hold
/// (fixtures::absentPortName), which the window's start-up probes.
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
