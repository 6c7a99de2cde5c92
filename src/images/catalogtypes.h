#pragma once
/// \file catalogtypes.h
/// Records of the primary-device catalogues (flowmeters, thermometers,
/// pressure meters) that the editors and table wizards offer.

#include <QList>
#include <QString>
#include <QStringList>

struct TNomFlow {
    QStringList listPulseWeight; ///< pulse weights as written in the catalogue
    double dMin = 0;
    double dMax = 0;
    double dFlow = 0;
};

struct TFlowmeterDU {
    quint16 iDU = 0;
    QList<TNomFlow> listNomFlow;
};

struct TFlowmeter {
    QString sName;
    QList<TFlowmeterDU> listDU;
};

struct TTermometer {
    QString sName;
    quint8 iNSCInd = 0;          ///< index of its nominal static characteristic
    double dMin = 0;
    double dMax = 0;
    QStringList listClassPrecc;
    QList<qint16> listLenghtDip;
};

struct TPressMeter {
    QString sName;
    quint8 iLimitsInd = 0;       ///< index of its current range
};
