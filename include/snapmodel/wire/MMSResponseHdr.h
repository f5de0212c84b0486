#ifndef SNAPMODEL_WIRE_MMSRESPONSEHDR_H
#define SNAPMODEL_WIRE_MMSRESPONSEHDR_H

#include <cstddef>
#include <cstdint>

// The platform's response header: 32 bytes at the start of a response.  The
// library touches only the text at byte 16, which the header's release frees;
// the other members are the messaging layer's and pass through unchanged.
struct MMSResponseHdr {
    uint32_t MsgType;
    uint32_t MsgVersion;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    uint64_t Reserved;
};
static_assert(sizeof(MMSResponseHdr) == 32, "response header is 32 bytes");
static_assert(offsetof(MMSResponseHdr, ErrorString) == 16, "header text at byte 16");

#endif
