#ifndef SNAPMODEL_SRC_SM_CONTAINER_SMPROPSMETA_H
#define SNAPMODEL_SRC_SM_CONTAINER_SMPROPSMETA_H

// What the request properties, the HPX readers and the virtual-machine clone
// preparation share: their metadata types, the search for the first entry of
// a kind, building a new entry, and the number readers of the property texts.

#include <cstdint>
#include <string>
#include <vector>

#include "sm/SMText.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/wire/PlatformEnums.h"

namespace snapmodel {
namespace smprops {

// Metadata types of the properties.
inline constexpr int kTypeMountJobId = 39;           // request: ReserveField1 holds the mount job id
inline constexpr int kTypeHypervisorType = 92;       // volume: hypervisor type
inline constexpr int kTypeAppAwarePeekview = 99;     // volume: application-aware HPX mount marker
inline constexpr int kTypeReservationPeriod = 100;   // volume: mount reservation period
inline constexpr int kTypeHPXDatastoreType = 101;    // volume: HPX datastore type
inline constexpr int kTypeSCSIServerMountHost = 116; // volume: SCSI server mount host
inline constexpr int kTypePRDMSettings = 132;        // request: PRDM proxy setting
inline constexpr int kTypeDatastoreRecord = 136;     // snapshot: HPX datastore record
inline constexpr int kTypeMountCloneArrayInfo = 144; // snapshot: mount clone array information
inline constexpr int kTypeCloudSnapTags = 154;       // snapshot: cloud tags
inline constexpr int kTypeCloudOpProperties = 158;   // volume: cloud operation properties
inline constexpr int kTypeCloudCloneOptions = 159;   // snapshot: cloud clone options (JSON)
inline constexpr int kTypeRunningJobId = 165;        // request: running job id
inline constexpr int kTypeGuestFlush = 166;          // volume: guest-flush settings

// Separates the fields of a datastore record.
inline constexpr const char* kDatastoreFieldDelim = "|##|";

// Index of the first entry with this RefId, RefType and type, or -1.
inline long findFirst(const std::vector<SMMetaDataInfo>& list, int refId, int refType, int metaDataType) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SMMetaDataInfo& md = list[i];
        if (md.getRefId() == refId && md.getRefType() == refType && md.getMetaDataType() == metaDataType)
            return static_cast<long>(i);
    }
    return -1;
}

// Index of the first entry of this type, whatever it refers to, or -1.
inline long findFirstOfType(const std::vector<SMMetaDataInfo>& list, int metaDataType) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].getMetaDataType() == metaDataType) return static_cast<long>(i);
    return -1;
}

// A new entry (MetaDataId 0) ready for addMetaData.
inline SMMetaDataInfo newEntry(int metaDataType, int refType, int refId, MMSMDbOpMode mode, const std::string& text) {
    SMMetaDataInfo md;
    md.setMetaDataId(0);
    md.setMetaDataType(metaDataType);
    md.setRefType(refType);
    md.setRefId(refId);
    md.setDbOpMode(mode);
    md.setMetaData(text);
    return md;
}

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads the leading signed decimal number of text as scanf "%lld" would
// (leading white space, optional sign), saturating at the 64-bit limits.
// false when the text does not begin with a number.
inline bool readLeadingNumber(const std::string& text, long& value) {
    std::string::size_type i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    value = smtext::readLong(text);
    return true;
}

}  // namespace smprops
}  // namespace snapmodel

#endif
