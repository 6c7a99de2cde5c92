/*
 * Parses VELOR_TEST_SHARE once and deals rows out through a process-wide counter. Each call to
 * runsNextRow takes the next row number, and the row runs when that number modulo n is k - 1.
 */
#include "testshare.h"

#include <QByteArray>
#include <QList>

namespace testshare {

namespace {

/// The share of this process: {k - 1, n}; {0, 1} runs every row.
QPair<int, int> share()
{
    static const QPair<int, int> s = [] {
        const QList<QByteArray> parts = qgetenv("VELOR_TEST_SHARE").split('/');
        bool okK = false;
        bool okN = false;
        const int k = parts.value(0).toInt(&okK);
        const int n = parts.value(1).toInt(&okN);
        // A malformed value such as "3/2" or "0/4" falls back to running every row.
        if (parts.size() != 2 || !okK || !okN || n < 1 || k < 1 || k > n)
            return qMakePair(0, 1);
        return qMakePair(k - 1, n);
    }();
    return s;
}

} // namespace

bool runsNextRow()
{
    static int s_iRow = 0;
    const QPair<int, int> s = share();
    // With "2/3", rows 1, 4, 7 and so on (counted from 0) run. The counter moves on for skipped
    // rows too.
    return s_iRow++ % s.second == s.first;
}

} // namespace testshare
