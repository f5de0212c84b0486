#ifndef SNAPMODEL_SM_SNAPSCSIJSON_H
#define SNAPMODEL_SM_SNAPSCSIJSON_H

// The SCSI data of a snapshot device as JSON texts (inquiry pages and SCSI
// identity), with the Base64 coding that carries raw bytes inside them.

#include <string>
#include <vector>

#include "snapmodel/core/QDSCSIInquiry.h"
#include "snapmodel/platform/export.h"

class SMSnapInfo;

// Standard Base64 (RFC 4648) with "=" fill and no line breaks.
SNAPMODEL_API std::string base64_encode(const unsigned char* bytes, unsigned int length);
// Decodes up to the end, the first "=" or the first character outside the
// alphabet; a final single character yields nothing.  Never fails.
SNAPMODEL_API std::string base64_decode_msg(const std::string& text);

// A JSON array with one object per inquiry page ("pageCode", "completed" and,
// for a completed page, "response" as Base64 of its 256 bytes); empty when the
// snapshot has no page.
SNAPMODEL_API void buildQDSCSIInquiryJSONString(SMSnapInfo& snap, std::string& out);
// A JSON object with the non-empty identity strings; Vendor, Product and DevId
// as Base64 of exactly 8, 16 and 8 bytes.  Empty when all six are empty.
SNAPMODEL_API void buildSCSIInfoJSONString(SMSnapInfo& snap, std::string& out);
// Appends one page per array element to pages (not cleared first).
SNAPMODEL_API void parseQDSCSIInquiryJSON(std::string text, std::vector<QDSCSIInquiry>& pages);
// Sets the members of info that the text holds as strings.
SNAPMODEL_API void parseSCSIInfoJSON(std::string text, SCSIInfo& info);

#endif
