#ifndef SNAPMODEL_SM_AUX_SMVOLSNAPINFO2_H
#define SNAPMODEL_SM_AUX_SMVOLSNAPINFO2_H

// An SM request that carries the array inventory it refers to: the SM
// request container with one owned SMVolSnapArrayInfo, and the in-memory
// side of the request's second wire form MM_SMVolSnapInfo2.
//
// Every operation of SMVolSnapInfo applies unchanged; the inventory is not
// part of the base's record, so the base's operations (the first wire form
// included) neither read nor change it.  Copying a request copies its
// inventory deeply.

#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/sm/aux/SMVolSnapArrayInfo.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"

class SNAPMODEL_API SMVolSnapInfo2 : public SMVolSnapInfo {
public:
    // An initial request with an empty inventory.
    SMVolSnapInfo2();
    // The request from the front of the structure (no metadata entry is
    // unpacked), the inventory from the structure embedded at its end.
    SMVolSnapInfo2(const MM_SMVolSnapInfo2& wire);
    SMVolSnapInfo2(const SMVolSnapInfo2& other);
    ~SMVolSnapInfo2();

    SMVolSnapInfo2& operator=(const SMVolSnapInfo2& other);
    // As the constructor, and the control hosts take their extended values
    // from the metadata entries of type 164.
    SMVolSnapInfo2& operator=(const MM_SMVolSnapInfo2& wire);

    // The request and its inventory back to their initial values.
    void init();

    // The first wire form stays available; it leaves the inventory out.
    using SMVolSnapInfo::fillXDRStruct;
    // Releases the structure's old content, zeroes it and writes the six
    // lists, the header (the values of the header getters: derived values
    // included, the action flags in 31 bits), the texts and the inventory.
    // No metadata entry is added.  0, or -1 when memory runs out; the caller
    // releases the structure in either case.
    int fillXDRStruct(MM_SMVolSnapInfo2& wire);

    // Replaces out with the request's XML fragment: the snapshots, the
    // inventory and the header values.
    void xize(std::string& out);

    // The request's summary followed by the inventory's, written into out
    // and returned.
    std::string getVolSnapInfoStr(std::string& out) const;

    // The add operations of the inventory (SMVolSnapArrayInfo); each returns 1.
    int addArray(const SMArrayInfo& array, int& id);
    int addStoragePool(const SMStoragePoolInfo& pool, int& id);
    int addArrayVolume(const SMArrayVolumeInfo& volume, int& id);
    int addLUN(const SMLUNInfo& lun, int& id);
    int addMountPath(const SMArrayMountPathMapInfo& mountPath, int& id);

    // Enters an array volume by name under the client id of the named array
    // (0 when the inventory has no such array; the last one when it has
    // several) and, with a LUN name, a LUN of that volume.  Volumes without
    // a path are told apart by their name.  id becomes the volume's id, or
    // the LUN's when a LUN was entered.  False (id and inventory untouched)
    // when the array or volume name is empty.
    bool addArrayElements(std::string arrayName, std::string volumeName, int& id, std::string lunName,
                          std::string lunPath);

private:
    // Replaces the inventory by a new one (never null).
    void replaceInventory(SMVolSnapArrayInfo* inventory);

    SMVolSnapArrayInfo* m_pArrayInfo;
};

#endif
