#include "snapmodel/core/QDSCSIInquiry.h"

#include <cstring>
#include <utility>

#include "core/DumpWriter.h"
#include "snapmodel/core/WireMemory.h"

namespace {

// Zero-filled; null when no memory could be obtained (never throws).
unsigned char* newResponseBuffer() { return snapmodel::wire::newArray<unsigned char>(snapmodel::kInquiryResponseSize); }

}  // namespace

QDSCSIInquiry::QDSCSIInquiry() : pageCode(0), response(nullptr), completed(0) { init(0); }

QDSCSIInquiry::QDSCSIInquiry(const QDSCSIInquiry& other) : QDSCSIInquiry() { copy(other); }

QDSCSIInquiry& QDSCSIInquiry::operator=(const QDSCSIInquiry& other) {
    copy(other);
    return *this;
}

QDSCSIInquiry::QDSCSIInquiry(QDSCSIInquiry&& other) noexcept
    : pageCode(other.pageCode),
      response(other.response),
      completed(other.completed),
      ExtendedFields(std::move(other.ExtendedFields)) {
    other.response = newResponseBuffer();
    other.completed = 0;
}

QDSCSIInquiry& QDSCSIInquiry::operator=(QDSCSIInquiry&& other) noexcept {
    std::swap(pageCode, other.pageCode);
    std::swap(response, other.response);
    std::swap(completed, other.completed);
    std::swap(ExtendedFields, other.ExtendedFields);
    return *this;
}

QDSCSIInquiry::~QDSCSIInquiry() { snapmodel::wire::deleteArray(response); }

void QDSCSIInquiry::init(int) {
    // A fresh buffer each time, so that a pointer handed out before no longer
    // sees the new content.  Without memory the old buffer is kept, zeroed.
    unsigned char* fresh = newResponseBuffer();
    if (fresh != nullptr) {
        snapmodel::wire::deleteArray(response);
        response = fresh;
    } else if (response != nullptr) {
        std::memset(response, 0, snapmodel::kInquiryResponseSize);
    }
    completed = 0;
    ExtendedFields.init(0);
}

void QDSCSIInquiry::copy(const QDSCSIInquiry& other) {
    if (&other == this) return;
    init(0);
    if (response != nullptr && other.response != nullptr) {
        std::memcpy(response, other.response, snapmodel::kInquiryResponseSize);
    }
    pageCode = other.pageCode;
    ExtendedFields = other.ExtendedFields;
    completed = other.completed;
}

void QDSCSIInquiry::dump(std::string& text, bool nested) const {
    snapmodel::dump::Writer w;
    // The page code prints as a number: the raw byte could be a NUL, which
    // would cut the log line short.  The response prints up to its first zero
    // byte, never past the buffer.
    w.text("SCSIInquiry >>> ")
        .number8("PageCode", pageCode)
        .field("Response",
               snapmodel::wire::readFixed(reinterpret_cast<const char*>(response), snapmodel::kInquiryResponseSize))
        .text("\n");
    snapmodel::dump::appendExtendedFields(w.buffer(), ExtendedFields, true, false);
    if (!nested) w.text("\n");
    w.moveTo(text);
}

SCSIInfo::SCSIInfo() {}

SCSIInfo::~SCSIInfo() {}
