#ifndef SNAPMODEL_SM_CONTAINER_SMCLOUDPROPS_H
#define SNAPMODEL_SM_CONTAINER_SMCLOUDPROPS_H

// Keys of the cloud snapshot properties that SMVolSnapInfo keeps in metadata
// entries, and the two merges of new values into a stored property text.
//
// Positional texts (tags, operation properties, guest-flush settings) hold
// one field per key of their group, in the group's order, each ended by
// QD_SNAP_METADATA_DELIM; values are stored as given, not escaped.  The clone
// options are a JSON object whose members are the keys.

#include <map>
#include <string>
#include <vector>

#include "snapmodel/platform/export.h"

// Snapshot tags (metadata type 154), in field order.
inline constexpr char QD_CLOUDTAG_GCP_DISK_ZONE[] = "zone";
inline constexpr char QD_CLOUDTAG_GCP_DISK_REGION[] = "region";

// Operation properties (metadata type 158), in field order.
inline constexpr char QD_CLOUDTAG_GCP_DEST_PROJECT_ID[] = "destination-project-id";
inline constexpr char QD_CLOUDTAG_GCP_DEST_DISK_ZONE[] = "destination-zone";
inline constexpr char QD_CLOUDTAG_GCP_DEST_DISK_REGION[] = "destination-region";
inline constexpr char QD_CLOUDTAG_GCP_DEST_USER_NAME[] = "destination-user";
inline constexpr char QD_CLOUDTAG_GCP_DEST_USER_PWD[] = "destination-pwd";
inline constexpr char QD_CLOUDTAG_GCP_DEST_USER_P12FILE[] = "destination-p12file";
inline constexpr char QD_CLOUDTAG_GCP_IN_PLACE_RESTORE[] = "in-place-restore";

// Guest-flush settings (metadata type 166), in field order.
inline constexpr char QD_CLOUDTAG_GCP_ENABLE_GUEST_FLUSH[] = "EnableGuestFlush";
inline constexpr char QD_CLOUDTAG_GCP_GUEST_FLUSH_STATUS[] = "GuestFlushStatus";
inline constexpr char QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR[] = "GuestFlushError";

// Clone options (metadata type 159, JSON members).
inline constexpr char QD_CLOUDTAG_GCP_DEST_DISK_REPLICA_ZONES[] = "destination-replica-zones";
inline constexpr char QD_CLOUDTAG_GCP_DEST_DISK_ENCRYPTION_KEY[] = "destination-encryption-key";
inline constexpr char QD_CLOUDTAG_GCP_CUSTOM_LABELS[] = "labels";

// Ends every field of a positional property text.
inline constexpr char QD_SNAP_METADATA_DELIM[] = "|";

// Merges values into the positional text oldText, field n belonging to
// keys[n]: a field whose key has a value is replaced, the others stay; fields
// beyond the end of oldText are appended (empty without a value).  Always
// true.
SNAPMODEL_API bool getNewMetadataString(const std::string& oldText, const std::map<std::string, std::string>& values,
                                        const std::vector<std::string>& keys, std::string& newText);

// Sets the members named by keys that values holds, as JSON strings, in the
// object oldText (an empty text is an empty object); other members stay.
// false, newText untouched, when oldText is not a JSON object.
SNAPMODEL_API bool getNewMetadataJSONString(const std::string& oldText,
                                            const std::map<std::string, std::string>& values,
                                            const std::vector<std::string>& keys, std::string& newText);

#endif
