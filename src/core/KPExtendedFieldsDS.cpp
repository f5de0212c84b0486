/*
 * Holds a record's extra fields in three maps keyed by string: 32-bit signed ints, 64-bit cells
 * and strings. The 64-bit map stores every value as a signed long plus a kind tag (UInt32, Int64
 * or UInt64). A key therefore holds one kind at a time, and reading it as another kind returns -2,
 * while an absent key returns -1. Setters create the cell on first use and overwrite it
 * afterwards, always returning 0. Each operation has a std::string and a C string overload sharing
 * templated helpers, and the transparent comparator lets those lookups run on the C string
 * directly.
 */
#include "snapmodel/core/KPExtendedFieldsDS.h"

#include <utility>

#include "core/DumpWriter.h"

// ---- KPInt64ExtField ------------------------------------------------------

KPInt64ExtField::KPInt64ExtField() : Value(0), Kind(KindUnset) {}

KPInt64ExtField::KPInt64ExtField(long value, unsigned short kind) : Value(value), Kind(kind) {}

KPInt64ExtField::KPInt64ExtField(const KPInt64ExtField& other) : Value(other.Value), Kind(other.Kind) {}

KPInt64ExtField& KPInt64ExtField::operator=(const KPInt64ExtField& other) {
    copy(other);
    return *this;
}

KPInt64ExtField::~KPInt64ExtField() = default;

// Value 0 with KindUnset is the same state the default constructor gives, and reset reaches it
// through here.
void KPInt64ExtField::init(int) {
    Value = 0;
    Kind = KindUnset;
}

// Setters use this to overwrite value and kind together, so a cell's kind always follows the
// latest setter that wrote it.
void KPInt64ExtField::init(long value, unsigned short kind) {
    Value = value;
    Kind = kind;
}

void KPInt64ExtField::copy(const KPInt64ExtField& other) {
    Value = other.Value;
    Kind = other.Kind;
}

void KPInt64ExtField::reset() { init(0); }

// ---- KPExtendedFieldsDS ---------------------------------------------------

KPExtendedFieldsDS::KPExtendedFieldsDS() { init(0); }

KPExtendedFieldsDS::KPExtendedFieldsDS(const KPExtendedFieldsDS& other) { copy(other); }

KPExtendedFieldsDS& KPExtendedFieldsDS::operator=(const KPExtendedFieldsDS& other) {
    copy(other);
    return *this;
}

// The maps are moved in and the source is then cleared through init, so a moved-from object is
// empty.
KPExtendedFieldsDS::KPExtendedFieldsDS(KPExtendedFieldsDS&& other) noexcept
    : Int32Fields(std::move(other.Int32Fields)),
      Int64Fields(std::move(other.Int64Fields)),
      StringFields(std::move(other.StringFields)) {
    other.init(0);
}

KPExtendedFieldsDS& KPExtendedFieldsDS::operator=(KPExtendedFieldsDS&& other) noexcept {
    // Swapping leaves other holding this object's former fields rather than empty maps.
    Int32Fields.swap(other.Int32Fields);
    Int64Fields.swap(other.Int64Fields);
    StringFields.swap(other.StringFields);
    return *this;
}

KPExtendedFieldsDS::~KPExtendedFieldsDS() = default;

void KPExtendedFieldsDS::init(int) {
    Int32Fields.clear();
    Int64Fields.clear();
    StringFields.clear();
}

void KPExtendedFieldsDS::copy(const KPExtendedFieldsDS& other) {
    // Self-copy returns early so no map is assigned to itself.
    if (&other == this) return;
    Int32Fields = other.Int32Fields;
    Int64Fields = other.Int64Fields;
    StringFields = other.StringFields;
}

void KPExtendedFieldsDS::reset() { init(0); }

void KPExtendedFieldsDS::dump(std::string& text, bool nested) const {
    // The text is built in a local string and moved into text, replacing its contents. Texts are
    // passed unmasked.
    std::string out;
    snapmodel::dump::appendExtendedFields(out, *this, nested, false);
    text = std::move(out);
}

namespace {

typedef std::map<std::string, int, std::less<>> Int32Map;
typedef std::map<std::string, KPInt64ExtField, std::less<>> Int64Map;
typedef std::map<std::string, std::string, std::less<>> StringMap;

// Finds key without building a string of it.
template <class Map, class Key>
bool has(const Map& map, const Key& key) {
    return map.find(key) != map.end();
}

// The cell of key, made when absent (only then is a key string built).
template <class Map, class Key>
typename Map::mapped_type& cell(Map& map, const Key& key) {
    auto it = map.find(key);
    // A new cell is value-initialised: 0 for the Int32 map, an empty string, or a KPInt64ExtField
    // with Value 0 and KindUnset. The caller then overwrites it.
    if (it == map.end()) it = map.emplace(std::string(key), typename Map::mapped_type()).first;
    return it->second;
}

template <class Key>
int getInt32(const Int32Map& fields, const Key& key, int& value) {
    // Zeroed before the lookup, so an absent key returns -1 with value 0.
    value = 0;
    auto it = fields.find(key);
    if (it == fields.end()) return -1;
    value = it->second;
    return 0;
}

// Looks up a 64-bit cell of the wanted kind: -1 absent, -2 other kind.
template <class Key>
int findInt64(const Int64Map& fields, const Key& key, unsigned short kind, long& bits) {
    bits = 0;
    auto it = fields.find(key);
    if (it == fields.end()) return -1;
    // Example: after setExtendedFieldInt64("k", 5), getExtendedFieldUInt32("k") returns -2 with
    // value 0, because the cell's kind is KindInt64.
    if (it->second.Kind != kind) return -2;
    bits = it->second.Value;
    return 0;
}

template <class Key>
int getUInt32(const Int64Map& fields, const Key& key, unsigned int& value) {
    value = 0;
    long bits = 0;
    int rc = findInt64(fields, key, KPInt64ExtField::KindUInt32, bits);
    // The mask keeps the low 32 bits of the zero-extended value the setter stored. For example,
    // 4294967295 comes back as 4294967295.
    if (rc == 0) value = static_cast<unsigned int>(static_cast<unsigned long>(bits) & 0xFFFFFFFFUL);
    return rc;
}

template <class Key>
int getInt64(const Int64Map& fields, const Key& key, long& value) {
    value = 0;
    long bits = 0;
    int rc = findInt64(fields, key, KPInt64ExtField::KindInt64, bits);
    if (rc == 0) value = bits;
    return rc;
}

template <class Key>
int getUInt64(const Int64Map& fields, const Key& key, unsigned long& value) {
    value = 0;
    long bits = 0;
    int rc = findInt64(fields, key, KPInt64ExtField::KindUInt64, bits);
    // This reverses the setter's cast from unsigned long to long.
    if (rc == 0) value = static_cast<unsigned long>(bits);
    return rc;
}

template <class Key>
int getString(const StringMap& fields, const Key& key, std::string& value) {
    // Look up before touching the receiver: it may be the key itself.
    auto it = fields.find(key);
    if (it == fields.end()) {
        value.clear();
        return -1;
    }
    value = it->second;
    return 0;
}

}  // namespace

// A key given as a string may hold NUL bytes; it is looked up whole.  A C
// string key is looked up up to its NUL.

bool KPExtendedFieldsDS::checkExtendedFieldInt32(const std::string& key) const { return has(Int32Fields, key); }
// Presence only, of any kind: this is true for a key stored as UInt32 or UInt64 as well as Int64.
bool KPExtendedFieldsDS::checkExtendedFieldInt64(const std::string& key) { return has(Int64Fields, key); }
bool KPExtendedFieldsDS::checkExtendedFieldString(const std::string& key) const { return has(StringFields, key); }
bool KPExtendedFieldsDS::checkExtendedFieldInt32(const char* key) const { return has(Int32Fields, key); }
bool KPExtendedFieldsDS::checkExtendedFieldInt64(const char* key) { return has(Int64Fields, key); }
bool KPExtendedFieldsDS::checkExtendedFieldString(const char* key) const { return has(StringFields, key); }

int KPExtendedFieldsDS::setExtendedFieldInt32(const std::string& key, const int& value) {
    // The Int32 map is separate from the 64-bit map, so the same key can exist in both with
    // unrelated values.
    cell(Int32Fields, key) = value;
    return 0;
}
int KPExtendedFieldsDS::setExtendedFieldInt32(const char* key, const int& value) {
    cell(Int32Fields, key) = value;
    return 0;
}

// Zero-extended: the cast goes through the unsigned 64-bit value.
int KPExtendedFieldsDS::setExtendedFieldUInt32(const std::string& key, const unsigned int& value) {
    cell(Int64Fields, key).init(static_cast<long>(static_cast<unsigned long>(value)), KPInt64ExtField::KindUInt32);
    return 0;
}
int KPExtendedFieldsDS::setExtendedFieldUInt32(const char* key, const unsigned int& value) {
    cell(Int64Fields, key).init(static_cast<long>(static_cast<unsigned long>(value)), KPInt64ExtField::KindUInt32);
    return 0;
}

int KPExtendedFieldsDS::setExtendedFieldInt64(const std::string& key, const long& value) {
    // Writing any 64-bit kind to a key replaces whatever kind it held, so a later read of the old
    // kind returns -2.
    cell(Int64Fields, key).init(value, KPInt64ExtField::KindInt64);
    return 0;
}
int KPExtendedFieldsDS::setExtendedFieldInt64(const char* key, const long& value) {
    cell(Int64Fields, key).init(value, KPInt64ExtField::KindInt64);
    return 0;
}

int KPExtendedFieldsDS::setExtendedFieldUInt64(const std::string& key, const unsigned long& value) {
    // The unsigned value is kept in the signed Value field. getUInt64 casts it back to unsigned
    // long on the way out.
    cell(Int64Fields, key).init(static_cast<long>(value), KPInt64ExtField::KindUInt64);
    return 0;
}
int KPExtendedFieldsDS::setExtendedFieldUInt64(const char* key, const unsigned long& value) {
    cell(Int64Fields, key).init(static_cast<long>(value), KPInt64ExtField::KindUInt64);
    return 0;
}

int KPExtendedFieldsDS::setExtendedFieldString(const std::string& key, const std::string& value) {
    // An existing text under key is replaced whole.
    cell(StringFields, key) = value;
    return 0;
}
int KPExtendedFieldsDS::setExtendedFieldString(const char* key, const std::string& value) {
    cell(StringFields, key) = value;
    return 0;
}

int KPExtendedFieldsDS::getExtendedFieldInt32(const std::string& key, int& value) const {
    return getInt32(Int32Fields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldInt32(const char* key, int& value) const {
    return getInt32(Int32Fields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldUInt32(const std::string& key, unsigned int& value) {
    return getUInt32(Int64Fields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldUInt32(const char* key, unsigned int& value) {
    return getUInt32(Int64Fields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldInt64(const std::string& key, long& value) {
    return getInt64(Int64Fields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldInt64(const char* key, long& value) { return getInt64(Int64Fields, key, value); }
int KPExtendedFieldsDS::getExtendedFieldUInt64(const std::string& key, unsigned long& value) {
    return getUInt64(Int64Fields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldUInt64(const char* key, unsigned long& value) {
    return getUInt64(Int64Fields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldString(const std::string& key, std::string& value) const {
    return getString(StringFields, key, value);
}
int KPExtendedFieldsDS::getExtendedFieldString(const char* key, std::string& value) const {
    return getString(StringFields, key, value);
}
