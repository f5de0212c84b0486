#ifndef SNAPMODEL_WIRE_MM_SMREQUESTS_H
#define SNAPMODEL_WIRE_MM_SMREQUESTS_H

// Request and response structures of the SM message set, as far as the
// library touches them: the reserved string that each one owns (and, for the
// DFM-job update request, its list of jobs).  Their other members belong to
// the messaging layer and are not used here.

#include <cstdint>

#include "snapmodel/wire/MM_SMDFMJobInfo.h"

struct MM_SMVolSnapOpReq {
    char* ReservedStr;
};

struct MM_SMVolSnapOpResp {
    char* ReservedStr;
};

struct MM_SMVolSnapOpQDFNResp {
    char* ReservedStr;
};

struct QDFNVolSnapOperationParams {
    char* ReservedStr;
};

struct MM_SMGetVolSnapListReq {
    char* ReservedStr;
};

struct MM_SMGetVolSnapListResp {
    char* ReservedStr;
};

struct MM_SMUpdateVolSnapReq {
    char* ReservedStr;
};

struct MM_SMUpdateVolSnapResp {
    char* ReservedStr;
};

struct MM_SMUpdateDFMJobInfoReq {
    struct {
        uint32_t DFMJobList_len;
        MM_SMDFMJobInfo* DFMJobList_val;
    } DFMJobList;
    char* ReservedStr;
};

struct MM_SMUpdateDFMJobInfoResp {
    char* ReservedStr;
};

struct MM_SMGetControlHostInfoReq {
    char* ReservedStr;
};

struct MM_SMGetControlHostInfoResp {
    char* ReservedStr;
};

struct MM_SMGetSnapToSnapReq {
    char* ReservedStr;
};

struct MM_SMGetSnapToSnapResp {
    char* ReservedStr;
};

struct MM_SMVolSnapOpReq2 {
    char* ReservedStr;
};

struct MM_SMVolSnapOpResp2 {
    char* ReservedStr;
};

#endif
