/*
 * Converts injected-fault descriptions between their comma-separated key=value text and SimFault
 * values, and answers which attempts a fault hits. One name table, kKinds, drives parsing,
 * printing and the list of kind names, so a kind missing from it can be neither parsed nor printed
 * by name. parse starts from a default-built SimFault and overwrites only the keys given, copying
 * the result out only on success. toString writes back the filters plus just the fields the kind
 * uses, in keys parse reads.
 */
#include "simfault.h"

namespace {

struct KindName {
    SimFaultKind kind;
    const char *name;
};

// Table order is the order kindNames lists and the parse error shows; parse and toString search it
// linearly, and parse matches names case-insensitively.
const KindName kKinds[] = {
    {SimFaultKind::Silence, "silence"},
    {SimFaultKind::BadCrc, "crc"},
    {SimFaultKind::Exception, "exception"},
    {SimFaultKind::Delay, "delay"},
    {SimFaultKind::Fragment, "fragment"},
    {SimFaultKind::Echo, "echo"},
    {SimFaultKind::WrongAddress, "address"},
    {SimFaultKind::WrongFunction, "function"},
    {SimFaultKind::WrongByteCount, "bytecount"},
    {SimFaultKind::ModelWord, "model"},
    {SimFaultKind::Truncate, "truncate"},
    {SimFaultKind::ShortData, "short"},
    {SimFaultKind::Hangup, "hangup"},
    {SimFaultKind::Dead, "dead"},
    {SimFaultKind::Noise, "noise"},
    {SimFaultKind::Tail, "tail"},
};

// Base 0 follows the C convention, so "0x201" reads as 513 and a leading zero means octal ("010"
// is 8); *out is left untouched when the text is not a number.
bool toInt(const QString &text, int *out)
{
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    if (ok)
        *out = v;
    return ok;
}

// Returns false so a caller can write "return fail(...)"; with a null error the text is dropped.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QStringList SimFault::kindNames()
{
    QStringList names;
    for (const KindName &k : kKinds)
        names << QLatin1String(k.name);
    return names;
}

bool SimFault::parse(const QString &text, SimFault *fault, QString *error)
{
    // Unspecified keys keep the member defaults, and *fault is written only at the end, so it is
    // unchanged on any error; empty text, or text of only commas, reaches the final kind check and
    // fails.
    SimFault f;
    bool haveKind = false;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &rawPart : parts) {
        const QString part = rawPart.trimmed();
        const int eq = part.indexOf(QLatin1Char('='));
        // eq <= 0 rejects both a part with no '=' and one with an empty key such as "=3".
        if (eq <= 0)
            return fail(error, QStringLiteral("expected key=value: \"%1\"").arg(part));
        const QString key = part.left(eq).trimmed().toLower();
        const QString val = part.mid(eq + 1).trimmed();
        int n = 0;
        if (key == QLatin1String("kind")) {
            // haveKind is cleared at each kind= so a later unknown kind fails even after a valid
            // one; with several valid kind= pairs the last wins.
            haveKind = false;
            for (const KindName &k : kKinds) {
                if (val.toLower() == QLatin1String(k.name)) {
                    f.kind = k.kind;
                    haveKind = true;
                }
            }
            if (!haveKind)
                return fail(error, QStringLiteral("unknown fault kind \"%1\" (one of %2)")
                                       .arg(val, kindNames().join(QLatin1Char('|'))));
        } else if (key == QLatin1String("reg")) {
            // Accepts "any" for -1 or 0..0xFFFF, e.g. "reg=0x201" gives 513.
            if (val.toLower() == QLatin1String("any"))
                f.reg = -1;
            else if (!toInt(val, &n) || n < 0 || n > 0xFFFF)
                return fail(error, QStringLiteral("bad register \"%1\"").arg(val));
            else
                f.reg = n;
        } else if (key == QLatin1String("fc")) {
            // 0 is accepted as well and sets the filter back to any function.
            if (!toInt(val, &n) || (n != 0 && n != 3 && n != 16))
                return fail(error, QStringLiteral("bad function \"%1\" (3 or 16)").arg(val));
            f.function = n;
        } else if (key == QLatin1String("attempts")) {
            // "all" is the default window, attempt 1 with no end; continue skips the range parsing
            // below.
            if (val.toLower() == QLatin1String("all")) {
                f.firstAttempt = 1;
                f.lastAttempt = 0;
                continue;
            }
            const int dash = val.indexOf(QLatin1Char('-'));
            int first = 0;
            int last = 0;
            bool ok = false;
            if (dash < 0) {
                ok = toInt(val, &first);
                last = first;
            } else {
                // A dash as the last character leaves last at 0, so "3-" is open-ended; "-3" fails
                // because the empty left part is not a number. "2-5" gives first 2, last 5; "4"
                // gives 4 and 4.
                ok = toInt(val.left(dash), &first)
                     && (dash == val.size() - 1 || toInt(val.mid(dash + 1), &last));
            }
            // last 0 passes this check, so "3-0" means the same as "3-"; "5-2" and "0" fail.
            if (!ok || first < 1 || (last != 0 && last < first))
                return fail(error, QStringLiteral("bad attempts \"%1\" (N, N-M, N- or all)").arg(val));
            f.firstAttempt = first;
            f.lastAttempt = last;
        } else {
            // The number is checked before the key, so an unknown key with a non-numeric value is
            // reported as a bad number; negative values fail for every key in this branch.
            if (!toInt(val, &n) || n < 0)
                return fail(error, QStringLiteral("bad number for %1: \"%2\"").arg(key, val));
            if (key == QLatin1String("code"))
                f.code = n;
            else if (key == QLatin1String("value"))
                f.value = n;
            else if (key == QLatin1String("ms"))
                f.delayMs = n;
            else if (key == QLatin1String("size") || key == QLatin1String("bytes"))
                f.size = n;
            else if (key == QLatin1String("gap"))
                f.gapMs = n;
            else if (key == QLatin1String("seed")) {
                // The seed passes through int, so only 0..INT_MAX can be given; any seed, even 0,
                // switches random on.
                f.seed = quint32(n);
                f.random = true;
            } else
                return fail(error, QStringLiteral("unknown key \"%1\"").arg(key));
        }
    }
    if (!haveKind)
        return fail(error, QStringLiteral("a fault needs kind=..."));
    *fault = f;
    return true;
}

QString SimFault::toString() const
{
    // kindText stays empty for a kind not in kKinds.
    QString kindText;
    for (const KindName &k : kKinds) {
        if (k.kind == kind)
            kindText = QLatin1String(k.name);
    }
    // kind, reg and attempts are always written, fc only when set. A single attempt N comes back
    // as "attempts=N-N"; "reg=513,kind=silence,attempts=1-2" prints as
    // "kind=silence,reg=513,attempts=1-2".
    QStringList parts{QStringLiteral("kind=") + kindText};
    parts << (reg < 0 ? QStringLiteral("reg=any") : QStringLiteral("reg=%1").arg(reg));
    if (function)
        parts << QStringLiteral("fc=%1").arg(function);
    parts << (lastAttempt == 0 ? QStringLiteral("attempts=%1-").arg(firstAttempt)
                               : QStringLiteral("attempts=%1-%2").arg(firstAttempt).arg(lastAttempt));
    // Only fields the kind uses are written, and value, Echo's ms and seed only when off their
    // unset defaults (value -1, ms 0, random false); Silence and BadCrc carry no extra fields.
    switch (kind) {
    case SimFaultKind::Exception:
        parts << QStringLiteral("code=%1").arg(code);
        break;
    case SimFaultKind::Delay:
        parts << QStringLiteral("ms=%1").arg(delayMs);
        break;
    case SimFaultKind::Echo:
        if (delayMs > 0)
            parts << QStringLiteral("ms=%1").arg(delayMs);
        break;
    case SimFaultKind::Fragment:
        parts << QStringLiteral("size=%1").arg(size) << QStringLiteral("gap=%1").arg(gapMs);
        if (random)
            parts << QStringLiteral("seed=%1").arg(seed);
        break;
    case SimFaultKind::WrongAddress:
    case SimFaultKind::WrongFunction:
    case SimFaultKind::WrongByteCount:
    case SimFaultKind::ModelWord:
        if (value >= 0)
            parts << QStringLiteral("value=%1").arg(value);
        break;
    case SimFaultKind::Truncate:
    case SimFaultKind::ShortData:
    case SimFaultKind::Hangup:
    case SimFaultKind::Dead:
        parts << QStringLiteral("size=%1").arg(size);
        break;
    case SimFaultKind::Noise:
    case SimFaultKind::Tail:
        parts << QStringLiteral("size=%1").arg(size);
        if (random)
            parts << QStringLiteral("seed=%1").arg(seed);
        break;
    default:
        break;
    }
    return parts.join(QLatin1Char(','));
}

bool SimFault::isLineEcho() const
{
    // True only for an Echo with no register or function filter over the whole attempt window, as
    // parsed from "kind=echo" alone or with attempts=all.
    return kind == SimFaultKind::Echo && reg < 0 && function == 0 && firstAttempt == 1 && lastAttempt == 0;
}

bool SimFault::coversAttempt(int attempt) const
{
    // A window 2-3 hits attempts 2 and 3 but not 1 or 4; with lastAttempt 0 every attempt from
    // firstAttempt on is hit.
    return attempt >= firstAttempt && (lastAttempt == 0 || attempt <= lastAttempt);
}
