#ifndef SNAPMODEL_CORE_KPEXTENDEDFIELDSDS_H
#define SNAPMODEL_CORE_KPEXTENDEDFIELDSDS_H

#include <functional>
#include <map>
#include <string>

#include "snapmodel/platform/export.h"

// One cell of the 64-bit map of the extended-field store: the stored bits and
// how they were stored (Kind).
class SNAPMODEL_API KPInt64ExtField {
public:
    // Kind values.
    static constexpr unsigned short KindUnset = 0;   // never set through the store
    static constexpr unsigned short KindUInt32 = 1;  // zero-extended unsigned 32-bit
    static constexpr unsigned short KindInt64 = 2;
    static constexpr unsigned short KindUInt64 = 3;  // bit pattern in Value

    KPInt64ExtField();
    KPInt64ExtField(long value, unsigned short kind);
    KPInt64ExtField(const KPInt64ExtField& other);
    KPInt64ExtField& operator=(const KPInt64ExtField& other);
    ~KPInt64ExtField();

    void init(int unused = 0);  // value 0, kind 0
    void init(long value, unsigned short kind);
    void copy(const KPInt64ExtField& other);
    void reset();

    long Value;
    unsigned short Kind;
};

// Extended-field store: three independent maps keyed by name (byte-wise
// ordering), for signed 32-bit numbers, 64-bit numbers with their kind, and
// texts.  Gets set the receiver to 0 / "" first and return 0 (found), -1 (key
// absent) or -2 (64-bit value stored with another kind).
class SNAPMODEL_API KPExtendedFieldsDS {
public:
    KPExtendedFieldsDS();
    KPExtendedFieldsDS(const KPExtendedFieldsDS& other);
    KPExtendedFieldsDS& operator=(const KPExtendedFieldsDS& other);
    KPExtendedFieldsDS(KPExtendedFieldsDS&& other) noexcept;             // other is left empty
    KPExtendedFieldsDS& operator=(KPExtendedFieldsDS&& other) noexcept;  // exchanges the maps
    ~KPExtendedFieldsDS();

    void init(int unused = 0);  // empties all three maps
    void copy(const KPExtendedFieldsDS& other);
    void reset();
    // "ExtendedFields >>>\n", then one line per non-empty map.
    void dump(std::string& text, bool nested) const;

    bool checkExtendedFieldInt32(const std::string& key) const;
    bool checkExtendedFieldInt64(const std::string& key);
    bool checkExtendedFieldString(const std::string& key) const;

    int setExtendedFieldInt32(const std::string& key, const int& value);
    int setExtendedFieldUInt32(const std::string& key, const unsigned int& value);
    int setExtendedFieldInt64(const std::string& key, const long& value);
    int setExtendedFieldUInt64(const std::string& key, const unsigned long& value);
    int setExtendedFieldString(const std::string& key, const std::string& value);

    int getExtendedFieldInt32(const std::string& key, int& value) const;
    int getExtendedFieldUInt32(const std::string& key, unsigned int& value);
    int getExtendedFieldInt64(const std::string& key, long& value);
    int getExtendedFieldUInt64(const std::string& key, unsigned long& value);
    int getExtendedFieldString(const std::string& key, std::string& value) const;

    // The same with a key given as a C string (the library's own keys): no
    // key string is built for a look-up.
    bool checkExtendedFieldInt32(const char* key) const;
    bool checkExtendedFieldInt64(const char* key);
    bool checkExtendedFieldString(const char* key) const;
    int setExtendedFieldInt32(const char* key, const int& value);
    int setExtendedFieldUInt32(const char* key, const unsigned int& value);
    int setExtendedFieldInt64(const char* key, const long& value);
    int setExtendedFieldUInt64(const char* key, const unsigned long& value);
    int setExtendedFieldString(const char* key, const std::string& value);
    int getExtendedFieldInt32(const char* key, int& value) const;
    int getExtendedFieldUInt32(const char* key, unsigned int& value);
    int getExtendedFieldInt64(const char* key, long& value);
    int getExtendedFieldUInt64(const char* key, unsigned long& value);
    int getExtendedFieldString(const char* key, std::string& value) const;

    // Ordered byte-wise by name; looked up by any string-like key.
    std::map<std::string, int, std::less<>> Int32Fields;
    std::map<std::string, KPInt64ExtField, std::less<>> Int64Fields;
    std::map<std::string, std::string, std::less<>> StringFields;
};

namespace snapmodel {
namespace extfields {
// Keys of the reserve fields every entity and the container offer
// (getReserveField1..4 in the 32-bit map, getReserveFieldStr in the text map).
inline constexpr const char* kReserveField1 = "CMMN_RESERVE_FIELD1";
inline constexpr const char* kReserveField2 = "CMMN_RESERVE_FIELD2";
inline constexpr const char* kReserveField3 = "CMMN_RESERVE_FIELD3";
inline constexpr const char* kReserveField4 = "CMMN_RESERVE_FIELD4";
inline constexpr const char* kReserveFieldStr = "CMMN_RESERVE_FIELDSTR";
}  // namespace extfields
}  // namespace snapmodel

#endif
