/*
 * Three layers describe one array controller. The plain record KPArrayControllerDS holds every
 * value as a public field. KPArrayControllerImpl owns one record through a pointer and offers
 * typed accessors over it, and SMArrayControllerInfo owns one logic object the same way and offers
 * its own accessor set over it. Both owning layers have init, release, copy and reset, so the
 * pointer chain can be dropped and rebuilt at either level. SnapMsgXformer is a friend of both
 * owning classes and so reaches the owned pointers directly when it converts to and from the wire
 * form.
 */
#ifndef SNAPMODEL_ENTITIES_SMARRAYCONTROLLERINFO_H
#define SNAPMODEL_ENTITIES_SMARRAYCONTROLLERINFO_H

// The array-controller entity: record KPArrayControllerDS, logic class
// KPArrayControllerImpl, and the facade SMArrayControllerInfo, which stands
// directly over the logic class.  Ids are held unsigned and passed as int:
// the bits cross unchanged in both directions.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/platform/export.h"

// Declared only so that the two owning classes below can name it as a friend.
class SnapMsgXformer;

// Public fields with no accessors of its own; the logic class reaches them through its owned
// pointer.
class SNAPMODEL_API KPArrayControllerDS {
public:
    KPArrayControllerDS();
    KPArrayControllerDS(const KPArrayControllerDS& other);
    KPArrayControllerDS& operator=(const KPArrayControllerDS& other);
    ~KPArrayControllerDS();

    void init(int unused = 0);
    void copy(const KPArrayControllerDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int ArrayControllerId;
    unsigned int ControlHostId;
    unsigned int ClientId;
    unsigned int AssocId;
    unsigned int AssocType;
    unsigned int Options;
    unsigned int Flags;
    std::string ClientName;
    KPStatusDS Status;
    KPExtendedFieldsDS ExtendedFields;
};

// Holds no value fields of its own: its only data are the two record pointers, so every accessor
// works on the record behind m_pDS.
class SNAPMODEL_API KPArrayControllerImpl {
public:
    KPArrayControllerImpl();
    KPArrayControllerImpl(const KPArrayControllerImpl& other);
    KPArrayControllerImpl& operator=(const KPArrayControllerImpl& other);
    ~KPArrayControllerImpl();

    void init(bool allocate, int unused = 0);
    void init(const KPArrayControllerImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPArrayControllerImpl& other, int unused = 0);
    void reset(int unused = 0);

    // Example: with a 32-bit unsigned int, setArrayControllerId(-1) stores 4294967295 in the
    // field, and getArrayControllerId then returns -1 again.
    void setArrayControllerId(int v);
    int getArrayControllerId() const;
    void setControlHostId(int v);
    int getControlHostId() const;
    void setClientId(int v);
    int getClientId() const;
    void setClientName(const std::string& v);
    // Returns a reference, not a copy: do not release or destroy this object while the reference
    // is held.
    const std::string& getClientName() const;
    void setAssocId(int v);
    int getAssocId() const;
    void setAssocType(int v);
    int getAssocType() const;
    void setOptions(int v);
    int getOptions() const;
    void setFlags(int v);
    int getFlags() const;

    // The facade has no counterpart of this pair, so a controller's extended fields are reached
    // only through the logic class or the friend converter.
    void setExtdFieldsObj(const KPExtendedFieldsDS& v);
    const KPExtendedFieldsDS& getExtdFieldsObj() const;

    // The status and error getters also return references, so the lifetime rule of getClientName
    // holds for them too.
    void setStatusCode(const unsigned int& v);
    const unsigned int& getStatusCode() const;
    void setErrorCode(const int& v);
    const int& getErrorCode() const;
    void setErrorString(const std::string& v);
    const std::string& getErrorString() const;
    void resetStatusAndError();

    void setReserveField1(int v);
    int getReserveField1() const;
    void setReserveField2(int v);
    int getReserveField2() const;
    void setReserveField3(int v);
    int getReserveField3() const;
    void setReserveField4(int v);
    int getReserveField4() const;
    void setReserveFieldStr(const std::string& v);
    std::string getReserveFieldStr() const;

    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;

private:
    friend class SnapMsgXformer;

    // The owned record; null only after release().
    KPArrayControllerDS* m_pDS;
    KPArrayControllerDS* m_pDSAlias;  // always equals m_pDS, never read

    // The owned object, or a default one after release().
    const KPArrayControllerDS& rec() const;
};

// Offers the logic class's accessors except the extended-fields pair, resetStatusAndError and
// dump(bool). Its only data are the two logic-object pointers, so its values sit two pointer hops
// away, in the record that the logic object owns.
class SNAPMODEL_API SMArrayControllerInfo {
public:
    SMArrayControllerInfo();
    SMArrayControllerInfo(const SMArrayControllerInfo& other);
    SMArrayControllerInfo& operator=(const SMArrayControllerInfo& other);
    ~SMArrayControllerInfo();

    void init(bool allocate, int unused = 0);
    void init(const SMArrayControllerInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const SMArrayControllerInfo& other, int unused = 0);
    void reset(int unused = 0);

    void setArrayControllerId(int v);
    int getArrayControllerId() const;
    void setControlHostId(int v);
    int getControlHostId() const;
    void setClientId(int v);
    int getClientId() const;
    void setClientName(const std::string& v);
    const std::string& getClientName() const;
    void setAssocId(int v);
    int getAssocId() const;
    void setAssocType(int v);
    int getAssocType() const;
    void setOptions(int v);
    int getOptions() const;
    void setFlags(int v);
    int getFlags() const;

    void setStatusCode(const unsigned int& v);
    const unsigned int& getStatusCode() const;
    void setErrorCode(const int& v);
    const int& getErrorCode() const;
    void setErrorString(const std::string& v);
    const std::string& getErrorString() const;

    void setReserveField1(int v);
    int getReserveField1() const;
    void setReserveField2(int v);
    int getReserveField2() const;
    void setReserveField3(int v);
    int getReserveField3() const;
    void setReserveField4(int v);
    int getReserveField4() const;
    void setReserveFieldStr(const std::string& v);
    std::string getReserveFieldStr() const;

    void dump(std::string& text, bool nested) const;

private:
    friend class SnapMsgXformer;

    // The owned logic object; null only after release().
    KPArrayControllerImpl* m_pImpl;
    KPArrayControllerImpl* m_pImplAlias;  // always equals m_pImpl, never read

    // The owned object, or a default one after release().
    const KPArrayControllerImpl& impl() const;
};

#endif
