#ifndef SNAPMODEL_SM_AUX_SMARRAYINVENTORY_H
#define SNAPMODEL_SM_AUX_SMARRAYINVENTORY_H

// The records of the array inventory that travels beside an SM request:
// storage arrays, storage pools, array volumes, LUNs and mount paths.
//
// Each record keeps its values in a storage object (SMArrayInfoIn, ...), a
// plain class of value fields, behind a facade (SMArrayInfo, ...) that owns
// exactly one storage object.  A storage object is built from and filled
// into its wire structure and prints itself as a one-line XML fragment.
//
// The fields of each record are listed once, below, in declaration order,
// which is also the order of the wire structure and of the XML fragment.
// Every field F has an inline getter getF() (a number by value, a string as
// a copy) and a setter setF(); the XML element of a field is named after the
// field except where the third column says otherwise.  Kinds: I32 signed
// 32-bit, I64 signed 64-bit (carried whole), STR text, PWD text that the XML
// masks.

#include <cstdint>
#include <string>
#include <utility>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMInventory.h"

// X(kind, Field, XmlElement)
#define SNAPMODEL_SMARRAYINFO_FIELDS(X)                   \
    X(I32, Id, Id)                                        \
    X(I32, ClientId, ClientId)                            \
    X(I32, SoftState, SoftState)                          \
    X(I32, IsEnabled, IsEnabled)                          \
    X(I32, IsActive, IsActive)                            \
    X(I32, BrokenCode, BrokenCode)                        \
    X(I32, ReasonCode, ReasonCode)                        \
    X(I32, Flags, Flags)                                  \
    X(I64, TotalSpaceMB, TotalSpaceMB)                    \
    X(I64, FreeSpaceMB, FreeSpaceMB)                      \
    X(STR, ArrayName, Name)                               \
    X(STR, LoginName, LoginName)                          \
    X(PWD, LoginPassword, LoginPassword)                  \
    X(STR, UniqueId, UniqueId)                            \
    X(STR, SerialNumber, SerialNumber)                    \
    X(STR, ProductOSVersion, ProductOSVersion)            \
    X(STR, ProductFirmwareVersion, ProductFirmwareVersion) \
    X(STR, ProductModel, ProductModel)                    \
    X(STR, AdminConsole, AdminConsole)                    \
    X(STR, Properties, Properties)                        \
    X(I32, OrigVornelId, OrigVornelId)                    \
    X(STR, GUID, GUID)                                    \
    X(I32, ReservedField1, ReservedField1)                \
    X(I32, ReservedField2, ReservedField2)                \
    X(I32, ReservedField3, ReservedField3)                \
    X(I32, ReservedField4, ReservedField4)                \
    X(STR, ReservedFieldStr, ReservedFieldStr)

#define SNAPMODEL_SMSTORAGEPOOLINFO_FIELDS(X)  \
    X(I32, Id, Id)                             \
    X(I32, ClientId, ClientId)                 \
    X(I32, SoftState, SoftState)               \
    X(I32, IsEnabled, IsEnabled)               \
    X(I32, IsActive, IsActive)                 \
    X(I32, BrokenCode, BrokenCode)             \
    X(I32, ReasonCode, ReasonCode)             \
    X(I32, Flags, Flags)                       \
    X(I64, TotalSpaceMB, TotalSpaceMB)         \
    X(I64, UsedSpaceMB, UsedSpaceMB)           \
    X(I64, FreeSpaceMB, FreeSpaceMB)           \
    X(I64, VolumeCount, VolumeCount)           \
    X(I32, Type, Type)                         \
    X(STR, Name, Name)                         \
    X(STR, UniqueId, UniqueId)                 \
    X(STR, Properties, Properties)             \
    X(I32, OrigVornelId, OrigVornelId)         \
    X(STR, GUID, GUID)                         \
    X(I32, ReservedField1, ReservedField1)     \
    X(I32, ReservedField2, ReservedField2)     \
    X(I32, ReservedField3, ReservedField3)     \
    X(I32, ReservedField4, ReservedField4)     \
    X(STR, ReservedFieldStr, ReservedFieldStr)

#define SNAPMODEL_SMARRAYVOLUMEINFO_FIELDS(X)  \
    X(I32, Id, Id)                             \
    X(I32, ClientId, ClientId)                 \
    X(I32, StoragePoolId, StoragePoolId)       \
    X(I32, SoftState, SoftState)               \
    X(I32, IsEnabled, IsEnabled)               \
    X(I32, IsActive, IsActive)                 \
    X(I32, BrokenCode, BrokenCode)             \
    X(I32, ReasonCode, ReasonCode)             \
    X(I32, Flags, Flags)                       \
    X(I64, TotalSpaceMB, TotalSpaceMB)         \
    X(I64, UsedSpaceMB, UsedSpaceMB)           \
    X(I64, FreeSpaceMB, FreeSpaceMB)           \
    X(STR, Name, Name)                         \
    X(STR, Path, Path)                         \
    X(STR, UniqueId, UniqueId)                 \
    X(STR, Properties, Properties)             \
    X(I32, OrigVornelId, OrigVornelId)         \
    X(STR, GUID, GUID)                         \
    X(I32, ReservedField1, ReservedField1)     \
    X(I32, ReservedField2, ReservedField2)     \
    X(I32, ReservedField3, ReservedField3)     \
    X(I32, ReservedField4, ReservedField4)     \
    X(STR, ReservedFieldStr, ReservedFieldStr)

#define SNAPMODEL_SMLUNINFO_FIELDS(X)          \
    X(I32, Id, Id)                             \
    X(I32, ArrayVolumeId, ArrayVolumeId)       \
    X(I32, SoftState, SoftState)               \
    X(I32, IsEnabled, IsEnabled)               \
    X(I32, IsActive, IsActive)                 \
    X(I32, BrokenCode, BrokenCode)             \
    X(I32, ReasonCode, ReasonCode)             \
    X(I32, Flags, Flags)                       \
    X(I64, TotalSpaceBytes, TotalSpaceBytes)   \
    X(I64, UsedSpaceBytes, UsedSpaceBytes)     \
    X(I64, FreeSpaceBytes, FreeSpaceBytes)     \
    X(STR, Name, Name)                         \
    X(I32, Type, Type)                         \
    X(STR, Path, Path)                         \
    X(STR, Description, Description)           \
    X(STR, UniqueId, UniqueId)                 \
    X(STR, Properties, Properties)             \
    X(I32, OrigVornelId, OrigVornelId)         \
    X(STR, GUID, GUID)                         \
    X(I32, ReservedField1, ReservedField1)     \
    X(I32, ReservedField2, ReservedField2)     \
    X(I32, ReservedField3, ReservedField3)     \
    X(I32, ReservedField4, ReservedField4)     \
    X(STR, ReservedFieldStr, ReservedFieldStr)

// The mount path's reserve fields are spelt without the d of the others'.
#define SNAPMODEL_SMARRAYMOUNTPATHMAPINFO_FIELDS(X) \
    X(I32, Id, Id)                                  \
    X(I32, ArrayVolumeId, ArrayVolumeId)            \
    X(I32, LunId, LunId)                            \
    X(I32, MountPathId, MountPathId)                \
    X(STR, MountPath, MountPath)                    \
    X(I32, Flags, Flags)                            \
    X(I32, ReserveField1, ReserveField1)            \
    X(I32, ReserveField2, ReserveField2)            \
    X(I32, ReserveField3, ReserveField3)            \
    X(I32, ReserveField4, ReserveField4)            \
    X(STR, ReserveFieldStr, ReserveFieldStr)

// Member, getter and setter of one field.
#define SNAPMODEL_INVENTORY_TYPE_I32 int32_t
#define SNAPMODEL_INVENTORY_TYPE_I64 int64_t
#define SNAPMODEL_INVENTORY_TYPE_STR std::string
#define SNAPMODEL_INVENTORY_TYPE_PWD std::string
#define SNAPMODEL_INVENTORY_MEMBER(kind, F, xml) SNAPMODEL_INVENTORY_TYPE_##kind m_##F;
#define SNAPMODEL_INVENTORY_ACCESSORS(kind, F, xml)                                  \
    SNAPMODEL_INVENTORY_TYPE_##kind get##F() const { return m_##F; }                 \
    void set##F(SNAPMODEL_INVENTORY_TYPE_##kind value) { m_##F = std::move(value); }

// The storage object In over the wire structure Wire with the field list
// FIELDS: its life cycle, wire conversion, XML and the accessors of every
// field.
#define SNAPMODEL_INVENTORY_STORAGE_CLASS(In, Wire, FIELDS)                     \
    class SNAPMODEL_API In {                                                    \
    public:                                                                     \
        In();                                                                   \
        In(const In& other);                                                    \
        In(In&& other) noexcept;                                                \
        In(const Wire& wire);                                                   \
        ~In();                                                                  \
        In& operator=(const In& other);                                         \
        In& operator=(In&& other) noexcept;                                     \
        In& operator=(const Wire& wire);                                        \
        /* Every number 0, every string empty; reset() is the same. */          \
        void init();                                                            \
        void reset();                                                           \
        /* Releases the structure's old strings, zeroes it and writes every */  \
        /* field; 0, or -1 when a string cannot be allocated (the fields    */  \
        /* before it stay written, those after it zero).                    */  \
        int fillXDRStruct(Wire& wire) const;                                    \
        /* Replaces out with the record's one-line XML fragment. */             \
        void xize(std::string& out) const;                                      \
        FIELDS(SNAPMODEL_INVENTORY_ACCESSORS)                                   \
                                                                                \
    private:                                                                    \
        FIELDS(SNAPMODEL_INVENTORY_MEMBER)                                      \
    };

// The owned storage object and the operations of the facade Info over its
// storage object In and the wire structure Wire; the facade's accessors
// follow it.  A facade always holds a storage object until it is destroyed:
// a moved-from facade holds a new one.
#define SNAPMODEL_INVENTORY_FACADE_BODY(Info, In, Wire)                     \
private:                                                                    \
    In* m_pIn;                                                              \
                                                                            \
public:                                                                     \
    Info();                                                                 \
    Info(const Info& other);                                                \
    Info(Info&& other) noexcept;                                            \
    Info(const In& in);                                                     \
    Info(const Wire& wire);                                                 \
    ~Info();                                                                \
    Info& operator=(const Info& other);                                     \
    Info& operator=(Info&& other) noexcept;                                 \
    Info& operator=(const In& in);                                          \
    Info& operator=(const Wire& wire);                                      \
    /* -1 without a storage object, otherwise the storage object's. */      \
    int fillXDRStruct(Wire& wire) const;                                    \
    void xize(std::string& out) const;

// ---------------------------------------------------------------------------
// Storage array
// ---------------------------------------------------------------------------
SNAPMODEL_INVENTORY_STORAGE_CLASS(SMArrayInfoIn, MM_SMArrayInfo, SNAPMODEL_SMARRAYINFO_FIELDS)

class SNAPMODEL_API SMArrayInfo {
    SNAPMODEL_INVENTORY_FACADE_BODY(SMArrayInfo, SMArrayInfoIn, MM_SMArrayInfo)

    int getId() const { return m_pIn->getId(); }
    int getClientId() const { return m_pIn->getClientId(); }
    std::string getArrayName() const { return m_pIn->getArrayName(); }
    void setId(int id) { m_pIn->setId(id); }
};

// ---------------------------------------------------------------------------
// Storage pool
// ---------------------------------------------------------------------------
SNAPMODEL_INVENTORY_STORAGE_CLASS(SMStoragePoolInfoIn, MM_SMStoragePoolInfo, SNAPMODEL_SMSTORAGEPOOLINFO_FIELDS)

class SNAPMODEL_API SMStoragePoolInfo {
    SNAPMODEL_INVENTORY_FACADE_BODY(SMStoragePoolInfo, SMStoragePoolInfoIn, MM_SMStoragePoolInfo)

    int getId() const { return m_pIn->getId(); }
    int getClientId() const { return m_pIn->getClientId(); }
    std::string getName() const { return m_pIn->getName(); }
    void setId(int id) { m_pIn->setId(id); }
};

// ---------------------------------------------------------------------------
// Array volume
// ---------------------------------------------------------------------------
SNAPMODEL_INVENTORY_STORAGE_CLASS(SMArrayVolumeInfoIn, MM_SMArrayVolumeInfo, SNAPMODEL_SMARRAYVOLUMEINFO_FIELDS)

class SNAPMODEL_API SMArrayVolumeInfo {
    SNAPMODEL_INVENTORY_FACADE_BODY(SMArrayVolumeInfo, SMArrayVolumeInfoIn, MM_SMArrayVolumeInfo)

    int getId() const { return m_pIn->getId(); }
    int getClientId() const { return m_pIn->getClientId(); }
    std::string getName() const { return m_pIn->getName(); }
    std::string getPath() const { return m_pIn->getPath(); }
    void setId(int id) { m_pIn->setId(id); }
    void setClientId(int clientId) { m_pIn->setClientId(clientId); }
    void setName(std::string name) { m_pIn->setName(std::move(name)); }
};

// ---------------------------------------------------------------------------
// LUN
// ---------------------------------------------------------------------------
SNAPMODEL_INVENTORY_STORAGE_CLASS(SMLUNInfoIn, MM_SMLUNInfo, SNAPMODEL_SMLUNINFO_FIELDS)

class SNAPMODEL_API SMLUNInfo {
    SNAPMODEL_INVENTORY_FACADE_BODY(SMLUNInfo, SMLUNInfoIn, MM_SMLUNInfo)

    int getId() const { return m_pIn->getId(); }
    int getArrayVolumeId() const { return m_pIn->getArrayVolumeId(); }
    std::string getPath() const { return m_pIn->getPath(); }
    void setId(int id) { m_pIn->setId(id); }
    void setArrayVolumeId(int arrayVolumeId) { m_pIn->setArrayVolumeId(arrayVolumeId); }
    void setName(std::string name) { m_pIn->setName(std::move(name)); }
    void setPath(std::string path) { m_pIn->setPath(std::move(path)); }
};

// ---------------------------------------------------------------------------
// Mount path
// ---------------------------------------------------------------------------
SNAPMODEL_INVENTORY_STORAGE_CLASS(SMArrayMountPathMapInfoInt, MM_SMArrayMountPathMap,
                                  SNAPMODEL_SMARRAYMOUNTPATHMAPINFO_FIELDS)

class SNAPMODEL_API SMArrayMountPathMapInfo {
    SNAPMODEL_INVENTORY_FACADE_BODY(SMArrayMountPathMapInfo, SMArrayMountPathMapInfoInt, MM_SMArrayMountPathMap)

    int getId() const { return m_pIn->getId(); }
    int getMountPathId() const { return m_pIn->getMountPathId(); }
    std::string getMountPath() const { return m_pIn->getMountPath(); }
};

// The field lists stay defined for the library's own definitions.
#undef SNAPMODEL_INVENTORY_STORAGE_CLASS
#undef SNAPMODEL_INVENTORY_FACADE_BODY
#undef SNAPMODEL_INVENTORY_MEMBER
#undef SNAPMODEL_INVENTORY_ACCESSORS
#undef SNAPMODEL_INVENTORY_TYPE_I32
#undef SNAPMODEL_INVENTORY_TYPE_I64
#undef SNAPMODEL_INVENTORY_TYPE_STR
#undef SNAPMODEL_INVENTORY_TYPE_PWD

#endif
