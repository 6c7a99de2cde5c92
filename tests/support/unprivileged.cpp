#include "unprivileged.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace {
constexpr unsigned kNobody = 65534;
} // namespace

TUnprivilegedFiles::TUnprivilegedFiles()
{
    if (::geteuid() != 0) {
        m_bBound = true;
        return;
    }
    // Each call answers with the id held before it; an id of -1 changes
    // nothing, so it asks what the id is now.
    m_iOldGroup = unsigned(::setfsgid(kNobody));
    m_iOldUser = unsigned(::setfsuid(kNobody));
    m_bSwitched = true;
    m_bBound = unsigned(::setfsuid(uid_t(-1))) == kNobody && unsigned(::setfsgid(gid_t(-1))) == kNobody;
}

TUnprivilegedFiles::~TUnprivilegedFiles()
{
    if (!m_bSwitched)
        return;
    ::setfsuid(uid_t(m_iOldUser));
    ::setfsgid(gid_t(m_iOldGroup));
}
