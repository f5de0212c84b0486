/*
 * Releases the dynamically held parts of a decoded snapshot-operation status message: its extended
 * fields and then, element by element, its volume list.
 */
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/wire/KPSnapOpStatXdr.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

void MMMsgSnapWrapper::freeXDRStruct(KPSnapOpStatXdr& s) {
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
    // releaseList also frees an array that arrived with a count of 0.
    snapmodel::wire::releaseList(s.VolList.VolList_len, s.VolList.VolList_val,
                                 [](KPSnapOpStatVolXdr& element) { freeXDRStruct(element); });
}

// Each volume element holds only extended fields that need releasing.
void MMMsgSnapWrapper::freeXDRStruct(KPSnapOpStatVolXdr& s) {
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}
