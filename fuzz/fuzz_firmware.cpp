// The firmware image reader: the input is the image. An image it accepts
// is exactly its records, each as long as its header says.
#include "fuzzinput.h"

#include "link/firmware.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using fuzzinput::require;
    const QByteArray image = size > 0 ? QByteArray(reinterpret_cast<const char *>(data), int(size)) : QByteArray();
    QVector<QByteArray> records{QByteArray("stale")};
    const firmware::TImageStatus status = firmware::splitRecords(image, &records);
    if (status != firmware::TImageStatus::Ok) {
        require(status == firmware::TImageStatus::Damaged, "a split image is either whole or damaged");
        require(records.isEmpty(), "a damaged image gives no record");
        return 0;
    }
    QByteArray joined;
    for (const QByteArray &r : records) {
        require(r.size() >= firmware::kRecordHeaderLen, "a record has its header");
        const int iLen = quint8(r.at(1)) | (quint8(r.at(2)) << 8);
        require(r.size() == firmware::kRecordHeaderLen + iLen, "a record is as long as its header says");
        joined += r;
    }
    require(joined == image, "the records are the image");
    return 0;
}
