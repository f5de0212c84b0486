#ifndef SNAPMODEL_CORE_QDSCSIINQUIRY_H
#define SNAPMODEL_CORE_QDSCSIINQUIRY_H

// What is known about the SCSI device of a snapshot: the answers to INQUIRY
// commands, one entry per page code, and the device's identity on the array.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/platform/export.h"

namespace snapmodel {
// Size of the response buffer of every inquiry page.
inline constexpr unsigned int kInquiryResponseSize = 256;
}  // namespace snapmodel

// One INQUIRY page of a snapshot device.  Members are read and written
// directly.
//
// The response buffer is always 256 bytes, owned by this entry alone and
// zero-filled whenever it is (re)allocated.  Should the allocation fail, the
// entry keeps its previous buffer zero-filled; an entry whose very first
// allocation failed has a null response, which every operation tolerates.
class SNAPMODEL_API QDSCSIInquiry {
public:
    QDSCSIInquiry();  // page code 0, fresh buffer, completed 0
    QDSCSIInquiry(const QDSCSIInquiry& other);
    QDSCSIInquiry& operator=(const QDSCSIInquiry& other);
    // Moves take the other's buffer; the moved-from entry gets a fresh zeroed
    // one (null only when no memory could be obtained), completed 0 and no
    // extended fields.  The move assignment exchanges the two entries.
    QDSCSIInquiry(QDSCSIInquiry&& other) noexcept;
    QDSCSIInquiry& operator=(QDSCSIInquiry&& other) noexcept;
    ~QDSCSIInquiry();

    // Fresh zeroed buffer, completed 0, extended fields emptied; the page code
    // stays.  The argument is not read.
    void init(int unused = 0);
    // All 256 bytes, the page code, the extended fields and the completed
    // flag of other.  Copying an entry onto itself changes nothing.
    void copy(const QDSCSIInquiry& other);
    // "SCSIInquiry >>> PageCode-[n] Response-[bytes] \n" and the nested
    // extended fields; the page code prints as a decimal number, the response
    // up to its first zero byte.  Replaces text.
    void dump(std::string& text, bool nested) const;

    unsigned char pageCode;
    unsigned char* response;
    unsigned char completed;  // only 1 counts as completed
    KPExtendedFieldsDS ExtendedFields;
};

// The SCSI identity of a snapshot device on its array.
class SNAPMODEL_API SCSIInfo {
public:
    SCSIInfo();
    ~SCSIInfo();

    std::string Array;
    std::string Lun;
    std::string Volume;
    std::string Vendor;
    std::string Product;
    std::string DevId;
};

// True for an inquiry entry with the given page code; searches run from the
// front of a list, so the first such entry is the one found.
class find_pageCode {
public:
    find_pageCode(const unsigned char& pageCode) : m_pageCode(pageCode) {}
    bool operator()(const QDSCSIInquiry& entry) const { return entry.pageCode == m_pageCode; }

private:
    unsigned char m_pageCode;
};

#endif
