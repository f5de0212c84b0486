#include "snapmodel/core/KPExtendedFieldsDS.h"

#include <sstream>

// ---- KPInt64ExtField ------------------------------------------------------

KPInt64ExtField::KPInt64ExtField() : Value(0), Kind(KindUnset) {}

KPInt64ExtField::KPInt64ExtField(long value, unsigned short kind) : Value(value), Kind(kind) {}

KPInt64ExtField::KPInt64ExtField(const KPInt64ExtField& other) : Value(other.Value), Kind(other.Kind) {}

KPInt64ExtField& KPInt64ExtField::operator=(const KPInt64ExtField& other) {
    copy(other);
    return *this;
}

KPInt64ExtField::~KPInt64ExtField() = default;

void KPInt64ExtField::init(int) {
    Value = 0;
    Kind = KindUnset;
}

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

KPExtendedFieldsDS::~KPExtendedFieldsDS() = default;

void KPExtendedFieldsDS::init(int) {
    Int32Fields.clear();
    Int64Fields.clear();
    StringFields.clear();
}

void KPExtendedFieldsDS::copy(const KPExtendedFieldsDS& other) {
    if (&other == this) return;
    Int32Fields = other.Int32Fields;
    Int64Fields = other.Int64Fields;
    StringFields = other.StringFields;
}

void KPExtendedFieldsDS::reset() { init(0); }

void KPExtendedFieldsDS::dump(std::string& text, bool nested) const {
    std::ostringstream os;
    os << "ExtendedFields >>>\n";
    if (!Int32Fields.empty()) {
        os << "    ExtdFields-I32 >>> ";
        for (const auto& e : Int32Fields) os << e.first << "-[" << e.second << "] ";
        os << "\n";
    }
    if (!Int64Fields.empty()) {
        // The value prints signed whatever its kind.
        os << "    ExtdFields-I64 >>> ";
        for (const auto& e : Int64Fields)
            os << e.first << "-[" << e.second.Kind << "-" << e.second.Value << "] ";
        os << "\n";
    }
    if (!StringFields.empty()) {
        os << "    ExtdFields-Str >>> ";
        for (const auto& e : StringFields) os << e.first << "-[" << e.second << "] ";
        os << "\n";
    }
    if (!nested) os << "\n";
    text = os.str();
}

bool KPExtendedFieldsDS::checkExtendedFieldInt32(const std::string& key) const {
    return Int32Fields.find(key) != Int32Fields.end();
}

bool KPExtendedFieldsDS::checkExtendedFieldInt64(const std::string& key) {
    return Int64Fields.find(key) != Int64Fields.end();
}

bool KPExtendedFieldsDS::checkExtendedFieldString(const std::string& key) const {
    return StringFields.find(key) != StringFields.end();
}

int KPExtendedFieldsDS::setExtendedFieldInt32(const std::string& key, const int& value) {
    Int32Fields[key] = value;
    return 0;
}

int KPExtendedFieldsDS::setExtendedFieldUInt32(const std::string& key, const unsigned int& value) {
    // Zero-extended: the cast goes through the unsigned 64-bit value.
    Int64Fields[key].init(static_cast<long>(static_cast<unsigned long>(value)),
                          KPInt64ExtField::KindUInt32);
    return 0;
}

int KPExtendedFieldsDS::setExtendedFieldInt64(const std::string& key, const long& value) {
    Int64Fields[key].init(value, KPInt64ExtField::KindInt64);
    return 0;
}

int KPExtendedFieldsDS::setExtendedFieldUInt64(const std::string& key, const unsigned long& value) {
    Int64Fields[key].init(static_cast<long>(value), KPInt64ExtField::KindUInt64);
    return 0;
}

int KPExtendedFieldsDS::setExtendedFieldString(const std::string& key, const std::string& value) {
    StringFields[key] = value;
    return 0;
}

int KPExtendedFieldsDS::getExtendedFieldInt32(const std::string& key, int& value) const {
    value = 0;
    auto it = Int32Fields.find(key);
    if (it == Int32Fields.end()) return -1;
    value = it->second;
    return 0;
}

namespace {
// Looks up a 64-bit cell of the wanted kind: -1 absent, -2 other kind.
int findInt64(const std::map<std::string, KPInt64ExtField>& fields, const std::string& key,
              unsigned short kind, long& bits) {
    bits = 0;
    auto it = fields.find(key);
    if (it == fields.end()) return -1;
    if (it->second.Kind != kind) return -2;
    bits = it->second.Value;
    return 0;
}
}  // namespace

int KPExtendedFieldsDS::getExtendedFieldUInt32(const std::string& key, unsigned int& value) {
    value = 0;
    long bits = 0;
    int rc = findInt64(Int64Fields, key, KPInt64ExtField::KindUInt32, bits);
    if (rc == 0) value = static_cast<unsigned int>(static_cast<unsigned long>(bits) & 0xFFFFFFFFUL);
    return rc;
}

int KPExtendedFieldsDS::getExtendedFieldInt64(const std::string& key, long& value) {
    value = 0;
    long bits = 0;
    int rc = findInt64(Int64Fields, key, KPInt64ExtField::KindInt64, bits);
    if (rc == 0) value = bits;
    return rc;
}

int KPExtendedFieldsDS::getExtendedFieldUInt64(const std::string& key, unsigned long& value) {
    value = 0;
    long bits = 0;
    int rc = findInt64(Int64Fields, key, KPInt64ExtField::KindUInt64, bits);
    if (rc == 0) value = static_cast<unsigned long>(bits);
    return rc;
}

int KPExtendedFieldsDS::getExtendedFieldString(const std::string& key, std::string& value) const {
    // Look up before touching the receiver: it may be the key itself.
    auto it = StringFields.find(key);
    if (it == StringFields.end()) {
        value.clear();
        return -1;
    }
    value = it->second;
    return 0;
}
