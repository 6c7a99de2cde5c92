/*
 * Points the program-directory override and the current directory at a temporary directory, and on
 * destruction puts both back in reverse order.
 */
#include "tempprogramdir.h"

#include "absentport.h"

#include "store/programdir.h"

#include <QDir>

TTempProgramDir::TTempProgramDir() : m_sOldCwd(QDir::currentPath())
{
    programdir::setOverride(m_dir.path());
    QDir::setCurrent(m_dir.path());
    fixtures::useAbsentPort(m_dir.path());
}

TTempProgramDir::~TTempProgramDir()
{
    // The current directory leaves the temporary directory before m_dir's destructor removes it.
    QDir::setCurrent(m_sOldCwd);
    programdir::setOverride(QString());
}
