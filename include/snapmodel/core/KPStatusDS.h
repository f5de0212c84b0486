#ifndef SNAPMODEL_CORE_KPSTATUSDS_H
#define SNAPMODEL_CORE_KPSTATUSDS_H

#include <cstdint>
#include <string>

#include "snapmodel/platform/export.h"

// Outcome of an operation on an entity or a whole request.
class SNAPMODEL_API KPStatusDS {
public:
    KPStatusDS();
    KPStatusDS(const KPStatusDS& other);
    KPStatusDS& operator=(const KPStatusDS& other);
    ~KPStatusDS();

    // The argument is not read; callers pass 0.
    void init(int unused = 0);
    void copy(const KPStatusDS& other);
    void reset();
    // Replaces the content of text with "Status >>> ..."; nested texts end with
    // one line break, top-level texts with two.
    void dump(std::string& text, bool nested) const;

    std::uint32_t StatusCode;
    std::int32_t ErrorCode;
    std::string ErrorString;
};

#endif
