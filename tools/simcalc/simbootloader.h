#pragma once

#include "simregistermap.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QVector>

/// One thing the boot loader saw on the line, in order.
struct SimBootEvent {
    enum Kind {
        EntryFrameA,      ///< 741: the long boot-entry frame
        EntryFrameB,      ///< 741: the boot-entry register write
        Command,          ///< the boot command, answered with the greeting
        Record,           ///< a record, acknowledged with 00 00
        RecordRefused,    ///< a record answered 00 01 (an injected refusal)
        RecordUnanswered, ///< a record left without an answer (an injected silence)
        End,              ///< the end sequence; the device restarts
        Garbage,          ///< bytes that made no record before the line went quiet
        Restarted,        ///< the restart is over; the device answers Modbus again
    };
    Kind kind;
    QByteArray bytes;
};

/**
 * \brief The boot loader of a simulated calculator.
 *
 * A device enters its boot loader when the operator puts it into its test
 * mode and shorts the reset contacts (arm()), or, on a 741, when it receives
 * the boot-entry register write. The boot command "S" is then answered with
 * the greeting; records follow, each a type byte, a little-endian data length
 * and the data, each acknowledged with 00 00. The end sequence 00 07 02,
 * followed by a quiet line, ends the transfer: the device restarts, stays
 * silent for the restart time and then answers Modbus again with the firmware
 * it received, as the model set by setInstalledModel().
 *
 * The calculator hands it the line's bytes while it holds the line and lets
 * it look at the Modbus receive buffer for the boot-entry frames and the boot
 * command. Every public member is safe to call from any thread.
 */
class SimBootLoader
{
public:
    explicit SimBootLoader(SimModel model);

    /// The operator's reset into the boot loader: the next boot command is answered.
    void arm();
    bool isArmed() const;
    /// Greeting sent on the boot command ("Velor741 v1.1 " on a 741, else
    /// "Velor742 v1.1 ") unless set.
    void setBootString(const QByteArray &text);
    QByteArray bootString() const;
    /// How long the device stays silent after the end sequence.
    void setRestartMs(int ms);
    /// The model the device answers as once it has restarted with new
    /// firmware; its own model unless set.
    void setInstalledModel(SimModel model);
    SimModel installedModel() const;
    /// The first `times` sends of record `record` (counted from 1) are refused
    /// with 00 01, or left unanswered when `silent`.
    void refuseRecord(int record, int times, bool silent = false);

    /// The records acknowledged, in order: the firmware as the device took it.
    QVector<QByteArray> records() const;
    /// The acknowledged records laid end to end.
    QByteArray image() const;
    QVector<SimBootEvent> events() const;
    /// True from the boot command until the restart is over.
    bool holdsLine() const;
    void clearRecords();

    // ---- used by the calculator, under its own lock --------------------------------
    /// Line bytes while the boot loader holds the line; the answer, if any.
    QByteArray feed(const QByteArray &bytes, double nowMs);
    enum class Take { NotMine, Wait, Taken };
    /// Looks at the start of the Modbus receive buffer for a boot-entry frame
    /// (741) or the boot command (once armed) and removes what it takes;
    /// `Wait` while a boot-entry frame is still arriving. `*pAnswer` gets the
    /// greeting when the boot command was taken.
    Take takeFromModbus(QByteArray &rx, bool bAtSilence, QByteArray *pAnswer);
    /// When poll() has work, or -1.
    double nextPollMs() const;
    /// True while bytes of a record wait for the quiet line that ends it.
    bool receiving() const;
    /// True once, when the restart after a transfer is over.
    bool poll(double nowMs);
    void setModel(SimModel model);

    /// The line is taken as quiet after this long without a byte.
    static constexpr int kQuietMs = 50;

private:
    enum class State { Modbus, Loading, Restarting };

    mutable QMutex m_mutex;
    SimModel m_model;
    SimModel m_installed;
    State m_state = State::Modbus;
    bool m_armed = false;
    QByteArray m_bootString;
    int m_restartMs = 2000;
    double m_restartUntil = 0;
    QByteArray m_rx;
    double m_rxLastMs = 0;
    struct Refusal {
        int times;
        bool silent;
    };
    QHash<int, Refusal> m_refusals;
    QHash<int, int> m_attempts;
    QVector<QByteArray> m_records;
    QVector<SimBootEvent> m_events;
};
