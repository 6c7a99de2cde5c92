#pragma once
/// \file qrequestwaits.h
/// The waits and frame sizes the parts of the exchange thread share
/// (qrequest.cpp, qrequestexchange.cpp, qrequestfirmware.cpp).

#include <QtGlobal>

namespace linkwaits {

constexpr int kPollStepMs = 20;  ///< longest single wait inside an exchange
constexpr int kFrameOutMs = 100; ///< time a frame may take to leave the port
constexpr int kRawQuietMs = 85;  ///< raw collection ends this long after the last byte
/// What a USB or RS-485 adapter may add before an echo comes back.
constexpr int kEchoLatencyMs = 20;
constexpr int kEchoProbeLen = 8;
/// Longest Modbus RTU frame: a frame still arriving at the deadline is done
/// within its wire time.
constexpr int kMaxFrameLen = 256;
/// Whole waits a resync's attempts may spend together, each attempt charged
/// the share of its wait it took (transact), sharing the time a request's
/// attempts all may take (resynchronise); answers that come quickly, damaged
/// or busy, cost little and are asked for again up to a request's attempts.
constexpr int kResyncAttempts = 2;
/// A resync attempt that waited this share of its wait or more is charged a
/// whole wait.
constexpr double kResyncWholeWaitShare = 0.5;

/// What a resync attempt is charged, in whole waits, for having waited
/// `dShare` of its wait (from its frame leaving to where the line let the
/// wait end): a whole wait from half of it on, so that whether its last
/// bytes came just before the deadline or just after changes nothing, and
/// for an attempt with nothing to show (`bAnswered` false: it could not
/// wait at all, having no port); else its share. The resync gives up once
/// its attempts' charges come to kResyncAttempts.
inline double resyncCharge(double dShare, bool bAnswered)
{
    return dShare >= kResyncWholeWaitShare || !bAnswered ? 1.0 : dShare;
}
/// True when a resync attempt that waited `dShare` of its wait is charged a
/// whole one for the wait itself (`QRequest::resyncFullWaits` counts them).
inline bool waitedWhole(double dShare)
{
    return resyncCharge(dShare, true) >= 1.0;
}
constexpr qint64 kNsPerMs = 1000000;
/// The end of the silence before a frame that is waited for by looking at
/// the clock rather than sleeping (waitLineQuiet).
constexpr qint64 kGapSpinNs = 200 * 1000;

/// Nanoseconds `iBytes` take on an 8N1 line (ten bits a byte).
inline qint64 wireNs(int iBytes, qint32 iBaud)
{
    return qint64(iBytes) * 10 * 1000000000LL / qMax<qint32>(iBaud, 1);
}

inline int ceilMs(qint64 iNs)
{
    return int((iNs + kNsPerMs - 1) / kNsPerMs);
}

/// Directions of a frame-log line.
constexpr const char *kDirRequest = "request: ";
constexpr const char *kDirAnswer = "answear: ";

} // namespace linkwaits
