#ifndef SNAPMODEL_XDR_SNAPMSGXFORMER_H
#define SNAPMODEL_XDR_SNAPMSGXFORMER_H

// Conversion of the core records and entities to and from their plain wire
// structures, and the release and reset of those structures.
//
// For every wire structure X there are four operations:
//   release  frees every string, element array and embedded owned member of
//            X, nulls the freed pointers and zeroes the emptied counts;
//            numbers stay.  Releasing twice frees nothing the second time.
//   reset    release, then zero-fill the whole structure.
//   wrapper2xdr (record -> X)  resets X first, then writes every carried
//            member; X must be zero-filled or hold an earlier fill.
//   xdr2wrapper (X -> record)  resets the record first, then reads every
//            carried member.  X is treated as peer input: a count without an
//            array reads as an empty list, a null text as the empty text.
// All return 0, except that a writer returns -1 when memory runs out for a
// text, an element array or an embedded status or extended-field block (so a
// lost field never passes as success), leaving a structure that its release
// still frees; the configuration writer also reports -2 and -3 (below).

#include <cstdint>
#include <string>

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/KPEntitiesXdr.h"
#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"

class KPStatusDS;
class KPExtendedFieldsDS;
class KPConfigsDS;
class KPVolSnapBasicDS;
class KPVolSnapExtdDS;
class KPVolumeInfo;
class KPSnapInfo;
class KPMetaDataInfo;
class KPMapInfo;
class KPArrayInfo;
class KPEngineInfo;
class KPVolSnapInfo;
class KPTestCloneInfo;
class KPVolMountRsrvInfo;
class SMArrayControllerInfo;
class SMControlHostInfo;

class SNAPMODEL_API SnapMsgXformer {
public:
    SnapMsgXformer() = delete;

    // ---- primitives ----
    // Releases the slot's string, then stores a fresh copy of text (an empty
    // text leaves the slot null).  0, or -1 when no memory (slot null).
    static int copyString(char*& slot, const std::string& text);
    // Frees a string and nulls the slot; a null slot stays null.
    static void freeString(char*& slot);
    // Frees an element array of a wire list and nulls the slot; a null slot
    // stays null.  The slot is untyped: the library obtains every element
    // array with array new of plain structures that have no destructor, so
    // the block goes back through the array deallocation whatever the
    // element type was.
    static void freeStruct(void*& slot);

    // ---- status ----
    static int releaseKPStatusXdr(KPStatusXdr& x);
    static int resetKPStatusXdr(KPStatusXdr& x);
    static int wrapper2xdr(const KPStatusDS& r, KPStatusXdr& x);
    static int xdr2wrapper(const KPStatusXdr& x, KPStatusDS& r);

    // ---- extended fields ----
    static int releaseKPExtendedFieldsXdr(KPExtendedFieldsXdr& x);
    static int resetKPExtendedFieldsXdr(KPExtendedFieldsXdr& x);
    static int wrapper2xdr(const KPExtendedFieldsDS& r, KPExtendedFieldsXdr& x);
    static int xdr2wrapper(const KPExtendedFieldsXdr& x, KPExtendedFieldsDS& r);

    // ---- configuration store ----
    // Writer: 0; -1 when a scalar entry holds two or more values or memory
    // runs out; -2 / -3 when the walk finds another number of scalar / list
    // entries than were counted.
    static int releaseKPConfigsXdr(KPConfigsXdr& x);
    static int resetKPConfigsXdr(KPConfigsXdr& x);
    static int wrapper2xdr(const KPConfigsDS& r, KPConfigsXdr& x);
    static int xdr2wrapper(const KPConfigsXdr& x, KPConfigsDS& r);

    // ---- request header ----
    static int releaseKPVolSnapBasicXdr(KPVolSnapBasicXdr& x);
    static int resetKPVolSnapBasicXdr(KPVolSnapBasicXdr& x);
    static int wrapper2xdr(const KPVolSnapBasicDS& r, KPVolSnapBasicXdr& x);
    static int xdr2wrapper(const KPVolSnapBasicXdr& x, KPVolSnapBasicDS& r);

    static int releaseKPVolSnapExtdXdr(KPVolSnapExtdXdr& x);
    static int resetKPVolSnapExtdXdr(KPVolSnapExtdXdr& x);
    static int wrapper2xdr(const KPVolSnapExtdDS& r, KPVolSnapExtdXdr& x);
    static int xdr2wrapper(const KPVolSnapExtdXdr& x, KPVolSnapExtdDS& r);

    // ---- volume, snapshot, metadata, map ----
    static int releaseKPVolumeXdr(KPVolumeXdr& x);
    static int resetKPVolumeXdr(KPVolumeXdr& x);
    static int wrapper2xdr(const KPVolumeInfo& e, KPVolumeXdr& x);
    static int xdr2wrapper(const KPVolumeXdr& x, KPVolumeInfo& e);

    static int releaseKPSnapXdr(KPSnapXdr& x);
    static int resetKPSnapXdr(KPSnapXdr& x);
    static int wrapper2xdr(const KPSnapInfo& e, KPSnapXdr& x);
    static int xdr2wrapper(const KPSnapXdr& x, KPSnapInfo& e);

    static int releaseKPMetaDataXdr(KPMetaDataXdr& x);
    static int resetKPMetaDataXdr(KPMetaDataXdr& x);
    static int wrapper2xdr(const KPMetaDataInfo& e, KPMetaDataXdr& x);
    static int xdr2wrapper(const KPMetaDataXdr& x, KPMetaDataInfo& e);

    static int releaseKPMapXdr(KPMapXdr& x);
    static int resetKPMapXdr(KPMapXdr& x);
    static int wrapper2xdr(const KPMapInfo& e, KPMapXdr& x);
    static int xdr2wrapper(const KPMapXdr& x, KPMapInfo& e);

    // ---- array (own form and the older control-host form), engine, container ----
    static int releaseKPArrayXdr(KPArrayXdr& x);
    static int resetKPArrayXdr(KPArrayXdr& x);
    static int wrapper2xdr(const KPArrayInfo& e, KPArrayXdr& x);
    static int xdr2wrapper(const KPArrayXdr& x, KPArrayInfo& e);

    static int releaseKPArrayXdr(MM_SMControlHostInfo& x);
    static int resetKPArrayXdr(MM_SMControlHostInfo& x);
    static int wrapper2xdr(const KPArrayInfo& e, MM_SMControlHostInfo& x);
    static int xdr2wrapper(const MM_SMControlHostInfo& x, KPArrayInfo& e);

    static int releaseKPEngineXdr(KPEngineXdr& x);
    static int resetKPEngineXdr(KPEngineXdr& x);
    static int wrapper2xdr(const KPEngineInfo& e, KPEngineXdr& x);
    static int xdr2wrapper(const KPEngineXdr& x, KPEngineInfo& e);

    // Nothing of the core container travels: the writer only zero-fills the
    // structure, the reader only resets the container.
    static int releaseKPVolSnapXdr(KPVolSnapXdr& x);
    static int resetKPVolSnapXdr(KPVolSnapXdr& x);
    static int wrapper2xdr(const KPVolSnapInfo& e, KPVolSnapXdr& x);
    static int xdr2wrapper(const KPVolSnapXdr& x, KPVolSnapInfo& e);

    // Copies between a core array and the core array an SM control host owns.
    static int arrayKP2SM(const KPArrayInfo& from, SMControlHostInfo& to);
    static int arraySM2KP(const SMControlHostInfo& from, KPArrayInfo& to);

    // ---- test clone, mount reservation, array controller ----
    static int releaseKPTestCloneDetailsXdr(KPTestCloneDetailsXdr& x);
    static int resetKPTestCloneDetailsXdr(KPTestCloneDetailsXdr& x);
    static int wrapper2xdr(const KPTestCloneInfo& e, KPTestCloneDetailsXdr& x);
    static int xdr2wrapper(const KPTestCloneDetailsXdr& x, KPTestCloneInfo& e);

    static int releaseKPVolMountRsrvXdr(KPVolMountRsrvXdr& x);
    static int resetKPVolMountRsrvXdr(KPVolMountRsrvXdr& x);
    static int wrapper2xdr(const KPVolMountRsrvInfo& e, KPVolMountRsrvXdr& x);
    static int xdr2wrapper(const KPVolMountRsrvXdr& x, KPVolMountRsrvInfo& e);
    // The mount job id and expiry interval do not travel; the caller gives them.
    static int xdr2wrapper(const KPVolMountRsrvXdr& x, KPVolMountRsrvInfo& e, long mountJobId,
                           unsigned int expiryIntervalTime);

    static int releaseArrayControllerXdr(MM_KPArrayControllerXdr& x);
    static int resetArrayControllerXdr(MM_KPArrayControllerXdr& x);
    // Does not reset the whole structure first: each owned member is
    // released as it is rewritten.
    static int wrapper2xdr(const SMArrayControllerInfo& e, MM_KPArrayControllerXdr& x);
    static int xdr2wrapper(MM_KPArrayControllerXdr& x, SMArrayControllerInfo& e);
};

#endif
