#pragma once
/// \file peerchecks.h
/// The link driven against the protocol peer (protocolpeer.h) the way the
/// main window drives it, and the checks that every block it read or wrote
/// holds the device's bytes.

#include "protocolpeer.h"

#include "link/qrequest.h"

#include <QList>
#include <QMetaType>
#include <QPair>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(TPeerModel)

class TLinkHarness;

/// One way a device may behave: a name, the line's rate (index of the
/// connection parameters) and the settings of the peer.
struct TBehaviourCase {
    const char *sName;
    int iIndexBaudrate;
    std::function<void(TPeerBehaviour &)> setup;
    int iAddress = 1;
};

/// A QRequest on a running peer, with the program's own waits but for the
/// settle time after opening the port.
class TPeerRun
{
public:
    TPeerRun(TPeerModel model, const TPeerBehaviour &b, int iIndexBaudrate, int iAddress = 1);
    ~TPeerRun();
    QRequest &r();
    /// Sets a request flag and pumps events until the thread clears it.
    bool run(TRequestFlag &flag);
    /// Stops the exchange thread, then the peer's (joined): what the peer
    /// holds and took is then final, whatever the line still held. The
    /// request stays, to read what it left; no exchange runs after this.
    void settle();

    TProtocolPeer peer;
    std::unique_ptr<TLinkHarness> harness;
    bool bStarted = false;
};

/// Every model of the peer with the name its test rows carry.
QList<QPair<const char *, TPeerModel>> namedPeerModels();
/// Adds a row per model and case: columns "model" and "behaviour" (index).
void addEveryModelRows(const QVector<TBehaviourCase> &cases);
/// The configuration transfers a check makes besides the identification and
/// the service exchanges.
enum TConfigTransfers { kNoTransfer = 0, kRead = 1, kWrite = 2, kReadAndWrite = kRead | kWrite };

/// Identification with the calibration block, a full read, a full write and
/// the service exchanges (float byte order both ways, serial number) of
/// `model` under `c`; fails the running test at the first wrong byte.
/// `transfers` names the configuration transfers made: a slow line's read
/// and write are each a row of their own, so that they run side by side.
void checkEveryOperation(TPeerModel model, const TBehaviourCase &c, TConfigTransfers transfers = kReadAndWrite);

/// The record after a read: the device's bytes at every block the model's
/// read takes, zeros in the passport blocks it skips, the rest as before,
/// the derived bytes recomputed. `iCalibBytes`: a calibration answer
/// shorter than the layout (the rest stays as it was), 0 for a whole one.
QByteArray expectedRead(TPeerModel model, QByteArray record, const QByteArray &device, int iCalibBytes = 0);
/// The register and byte of the first difference of two images, or empty.
QString firstDifference(TPeerModel model, const QByteArray &a, const QByteArray &b);
