#pragma once
/// \file testshare.h
/// One test executable run as several ctest entries side by side, each with
/// its share of the rows. The rows of the slow link suites are waits on the
/// line, not work, so they are best run side by side; tests/CMakeLists.txt
/// gives such an executable several entries and each entry's environment
/// VELOR_TEST_SHARE="k/n" (the k-th of n). The rows are dealt out one to
/// each share in turn, in the order they run; without the variable every
/// row runs. A row outside the process's share is skipped at once.
/// tests/runner/sharerunner.cpp runs the shares of one entry as processes
/// side by side.

#include <QtTest>

namespace testshare {

/// Counts the row about to run; true when it belongs to this process's share.
bool runsNextRow();

} // namespace testshare

/// The first statement of a test function whose rows are shared out; in
/// init(), every row of every test function of the suite is.
#define VELOR_TEST_SHARE()                                                                                   \
    do {                                                                                                     \
        if (!testshare::runsNextRow())                                                                       \
            QSKIP("another share of this suite runs this row");                                              \
    } while (false)
