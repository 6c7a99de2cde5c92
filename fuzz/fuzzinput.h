#pragma once
/// \file fuzzinput.h
/// What the fuzz drivers share: reading a model and its image out of the
/// fuzzer's bytes, and a check that stops the run with a message when an
/// invariant of a parser does not hold (a finding as plain as a crash).

#include "images/cfgimages.h"
#include "images/imagecommon.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzinput {

/// The bytes still to be read of one input.
class TInput
{
public:
    TInput(const uint8_t *data, size_t size) : m_p(data), m_n(size) {}

    /// The next byte; 0 when none is left.
    quint8 byte()
    {
        if (m_n == 0)
            return 0;
        --m_n;
        return *m_p++;
    }
    /// Everything not read yet.
    QByteArray rest() const
    {
        return m_n > 0 ? QByteArray(reinterpret_cast<const char *>(m_p), int(m_n)) : QByteArray();
    }
    /// Fills `img` from the bytes not read yet: a shorter input leaves the
    /// end of the image zero, a longer one gives its first bytes.
    template <typename Image> void image(Image &img) const
    {
        std::memset(static_cast<void *>(&img), 0, sizeof(img));
        if (m_n > 0)
            std::memcpy(static_cast<void *>(&img), m_p, m_n < sizeof(img) ? m_n : sizeof(img));
    }

private:
    const uint8_t *m_p;
    size_t m_n;
};

/// The model a selector byte names: 741, 742 (Old rules), 7421 (New Rules), 743.
inline int modelOf(quint8 iSelector)
{
    static const int kModels[] = {typeDev741, typeDev742Old, typeDev742New, typeDev743};
    return kModels[iSelector % 4];
}

/// Calls `f` with a record of `iModel` (no comment) whose image is filled
/// from `in`.
template <typename F> void withRecord(int iModel, const TInput &in, F f)
{
    switch (iModel) {
    case typeDev741: {
        TCfg741 rec;
        in.image(rec.image());
        f(rec);
        break;
    }
    case typeDev742Old: {
        TCfg742Old rec;
        in.image(rec.image());
        f(rec);
        break;
    }
    case typeDev742New: {
        TCfg742New rec;
        in.image(rec.image());
        f(rec);
        break;
    }
    default: {
        TCfg743 rec;
        in.image(rec.image());
        f(rec);
        break;
    }
    }
}

/// Stops the run (a finding) when `bHolds` is false.
inline void require(bool bHolds, const char *sWhat)
{
    if (bHolds)
        return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", sWhat);
    std::abort();
}

} // namespace fuzzinput
