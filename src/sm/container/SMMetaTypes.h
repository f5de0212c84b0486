#ifndef SNAPMODEL_SRC_SM_CONTAINER_SMMETATYPES_H
#define SNAPMODEL_SRC_SM_CONTAINER_SMMETATYPES_H

// Metadata types with a fixed meaning in an SM request, the reference kinds
// they use, and the request's extended-field keys whose values travel as
// metadata entries.

namespace snapmodel {
namespace smmeta {

// Reference kinds (RefType).
inline constexpr int kRefNone = 0;
inline constexpr int kRefVolume = 1;
inline constexpr int kRefSnap = 2;
inline constexpr int kRefMap = 3;
inline constexpr int kRefRequest = 4;
inline constexpr int kRefControlHost = 5;
inline constexpr int kRefMountVolume = 10;
inline constexpr int kRefMountSnap = 12;

// Database operation modes of an entity.
inline constexpr int kDbOpTransient = -1;
inline constexpr int kDbOpExisting = 0;
inline constexpr int kDbOpNew = 1;

// Metadata types.
inline constexpr int kTypeEsxCredentials = 4;       // volume: ESX server credentials
inline constexpr int kTypeCloneEnvironment = 50;    // volume, snapshot and map mount-id pairs
inline constexpr int kTypeSnapSourcePairs = 83;     // "new:source||..." snapshot ids
inline constexpr int kTypeCopyType = 103;           // request: VOLSNAP_COPY_TYPE
inline constexpr int kTypeReplGroupInfo = 104;      // request: VOLSNAP_ARRAY_REPL_GROUP_INFO
inline constexpr int kTypeReplPairInfo = 105;       // request: VOLSNAP_ARRAY_REPL_PAIR_INFO
inline constexpr int kTypeScsiInquiry = 110;        // snapshot: inquiry pages JSON
inline constexpr int kTypeScsiIdentity = 111;       // snapshot: SCSI identity JSON
inline constexpr int kTypeMountOptions = 112;       // volume: MNM mount options
inline constexpr int kTypeHighActionFlags = 125;    // request: SnapActionFlags >> 31
inline constexpr int kTypeSubClientName = 129;      // request: VOL_SUBCLIENT_NAME
inline constexpr int kTypeStoragePolicyName = 130;  // request: VOL_STORAGE_POLICY_NAME
inline constexpr int kTypeCopyName = 131;           // request: VOL_COPY_NAME
inline constexpr int kTypeSourceCopyPrimary = 134;  // request: VOLSNAP_IS_SOURCE_COPY_PRIMARY_SNAP
inline constexpr int kTypeSourceCopyType = 135;     // request: VOLSNAP_SOURCE_COPY_TYPE
inline constexpr int kTypeMasterJobId = 138;        // volume: master job id
inline constexpr int kTypeHostExtendedValues = 164; // control host: extended values

// Extended-field keys of the request.
inline constexpr const char* kKeyCopyType = "VOLSNAP_COPY_TYPE";
inline constexpr const char* kKeyReplGroupInfo = "VOLSNAP_ARRAY_REPL_GROUP_INFO";
inline constexpr const char* kKeyReplPairInfo = "VOLSNAP_ARRAY_REPL_PAIR_INFO";
inline constexpr const char* kKeySubClientName = "VOL_SUBCLIENT_NAME";
inline constexpr const char* kKeyStoragePolicyName = "VOL_STORAGE_POLICY_NAME";
inline constexpr const char* kKeyCopyName = "VOL_COPY_NAME";
inline constexpr const char* kKeySourceCopyPrimary = "VOLSNAP_IS_SOURCE_COPY_PRIMARY_SNAP";
inline constexpr const char* kKeySourceCopyType = "VOLSNAP_SOURCE_COPY_TYPE";

}  // namespace smmeta
}  // namespace snapmodel

#endif
