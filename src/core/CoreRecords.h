#ifndef SNAPMODEL_SRC_CORE_CORERECORDS_H
#define SNAPMODEL_SRC_CORE_CORERECORDS_H

// Direct access to the record behind a core entity, for the library's own
// converters that fill or read every field at once: texts are assigned
// straight from the wire's C strings (one copy instead of a temporary and a
// copy) and no accessor pair is called per field.  A released entity has no
// record: then nullptr.

#include <string>

#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPVolumeInfo.h"

namespace snapmodel {

struct CoreRecords {
    static KPVolumeDS* record(KPVolumeInfo& e) { return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr; }
    static KPSnapDS* record(KPSnapInfo& e) { return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr; }
    static KPMetaDataDS* record(KPMetaDataInfo& e) { return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr; }
    static KPMapDS* record(KPMapInfo& e) { return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr; }
    static const KPVolumeDS* record(const KPVolumeInfo& e) {
        return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr;
    }
    static const KPSnapDS* record(const KPSnapInfo& e) { return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr; }
    static const KPMetaDataDS* record(const KPMetaDataInfo& e) {
        return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr;
    }
    static const KPMapDS* record(const KPMapInfo& e) { return e.m_pImpl != nullptr ? e.m_pImpl->m_pDS : nullptr; }
};

// A wire text into a record's text: one copy; a missing text leaves the
// value as it is.
inline void assignText(std::string& field, const char* text) {
    if (text != nullptr) field.assign(text);
}

}  // namespace snapmodel

#endif
