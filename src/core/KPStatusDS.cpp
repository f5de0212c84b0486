/*
 * Holds a status code, an error code and an error string. init and reset zero both codes and clear
 * the string, copy construction and assignment take all three from another instance, and dump
 * renders the record through the shared status writer.
 */
#include "snapmodel/core/KPStatusDS.h"

#include "core/DumpWriter.h"

KPStatusDS::KPStatusDS() : StatusCode(0), ErrorCode(0) { init(0); }

KPStatusDS::KPStatusDS(const KPStatusDS& other) : StatusCode(0), ErrorCode(0) { copy(other); }

KPStatusDS& KPStatusDS::operator=(const KPStatusDS& other) {
    copy(other);
    return *this;
}

KPStatusDS::~KPStatusDS() = default;

void KPStatusDS::init(int) {
    StatusCode = 0;
    ErrorCode = 0;
    ErrorString.clear();
}

void KPStatusDS::copy(const KPStatusDS& other) {
    // Self-assignment returns here, so a record assigned to itself is left as it was.
    if (&other == this) return;
    StatusCode = other.StatusCode;
    ErrorCode = other.ErrorCode;
    ErrorString = other.ErrorString;
}

void KPStatusDS::reset() { init(0); }

void KPStatusDS::dump(std::string& text, bool nested) const {
    std::string out;
    snapmodel::dump::appendStatus(out, *this);
    if (!nested) out += "\n";
    // The text is built in a local string and swapped in, so whatever text held before is replaced
    // rather than appended to.
    text.swap(out);
}
