/*
 * Stores named configuration entries in the Configs container. Each entry is a list of strings
 * with one numeric type tag. Values go in and out as strings, and the typed getters parse each
 * stored string with str2num into the requested type, either at one position or for the whole
 * list. Lookups return -1 for an absent name and -2 for a position at or past the list end, and
 * they clear their receivers on failure. setValue and setValueList take the caller's tag only when
 * they create an entry, and dump renders every entry on one line.
 */
#include "snapmodel/core/KPConfigsDS.h"

#include <sstream>

// ---- KPConfigValues -------------------------------------------------------

KPConfigValues::KPConfigValues() : Type(0) { init(0); }

KPConfigValues::KPConfigValues(const KPConfigValues& other) : Type(0) { copy(other); }

KPConfigValues& KPConfigValues::operator=(const KPConfigValues& other) {
    copy(other);
    return *this;
}

KPConfigValues::~KPConfigValues() = default;

// The int argument is ignored. Clearing the list and zeroing the tag gives the same state as a
// default-constructed value, which reset also reaches.
void KPConfigValues::init(int) {
    Values.clear();
    Type = 0;
}

// Copy construction and assignment both come here. Returning early on self-copy avoids assigning a
// vector to itself.
void KPConfigValues::copy(const KPConfigValues& other) {
    if (&other == this) return;
    Values = other.Values;
    Type = other.Type;
}

void KPConfigValues::reset() { init(0); }

// ---- KPConfigsDS ----------------------------------------------------------

KPConfigsDS::KPConfigsDS() { init(0); }

KPConfigsDS::KPConfigsDS(const KPConfigsDS& other) { copy(other); }

KPConfigsDS& KPConfigsDS::operator=(const KPConfigsDS& other) {
    copy(other);
    return *this;
}

KPConfigsDS::~KPConfigsDS() = default;

// Empties Configs, which removes every name together with its values and tag.
void KPConfigsDS::init(int) { Configs.clear(); }

void KPConfigsDS::copy(const KPConfigsDS& other) {
    if (&other == this) return;
    Configs = other.Configs;
}

void KPConfigsDS::reset() { init(0); }

// For an entry "a" holding "1" and "2", the output is "Configs >>> a-[{[1]}, {[2]}, ] " followed
// by a newline, plus a second newline when nested is false. text is replaced, not appended to.
void KPConfigsDS::dump(std::string& text, bool nested) const {
    std::ostringstream os;
    os << "Configs >>> ";
    for (const auto& e : Configs) {
        os << e.first << "-[";
        for (const auto& v : e.second.Values) os << "{[" << v << "]}, ";
        os << "] ";
    }
    os << "\n";
    if (!nested) os << "\n";
    text = os.str();
}

// Returns 0 both for an absent name and for a name whose list is empty. getValueList tells the two
// apart through its -1.
unsigned int KPConfigsDS::getCount(const std::string& name) const {
    auto it = Configs.find(name);
    if (it == Configs.end()) return 0;
    return static_cast<unsigned int>(it->second.Values.size());
}

int KPConfigsDS::getValue(const std::string& name, std::string& value, unsigned short& type,
                          unsigned long position) const {
    // Look up before touching the receivers: value may be the name itself.
    auto it = Configs.find(name);
    // Example: with list ["x","y"], position 1 yields "y" and the entry's tag with rc 0. Position
    // 2 yields rc -2, an empty value and type 0.
    int rc = 0;
    if (it == Configs.end()) {
        rc = -1;
    } else if (position >= it->second.Values.size()) {
        rc = -2;
    }
    if (rc != 0) {
        value.clear();
        type = 0;
        return rc;
    }
    value = it->second.Values[position];
    type = it->second.Type;
    return 0;
}

// A present name: a position inside the list overwrites that value, any other
// position (ooi or one at or past the end) appends.  This matches what
// getValue means by a position and never writes outside the list.  The tag
// stays as it was, as with setValueList.
int KPConfigsDS::setValue(const std::string& name, const std::string& value, const unsigned short& type,
                          unsigned long position) {
    auto it = Configs.find(name);
    if (it == Configs.end()) {
        // For a new name the position is ignored: the entry starts with the one value and the
        // caller's tag.
        KPConfigValues entry;
        entry.Values.push_back(value);
        entry.Type = type;
        Configs.emplace(name, entry);
        return 0;
    }
    std::vector<std::string>& values = it->second.Values;
    if (position < values.size()) {
        values[position] = value;
    } else {
        values.push_back(value);
    }
    return 0;
}

// The whole list is copied out. A present name with an empty list returns 0 and an empty vector,
// and an absent name returns -1.
int KPConfigsDS::getValueList(const std::string& name, std::vector<std::string>& values,
                              unsigned short& type) const {
    auto it = Configs.find(name);
    if (it == Configs.end()) {
        values.clear();
        type = 0;
        return -1;
    }
    values = it->second.Values;
    type = it->second.Type;
    return 0;
}

int KPConfigsDS::setValueList(const std::string& name, const std::vector<std::string>& values,
                              const unsigned short& type) {
    // An empty values vector for a new name still creates the entry. getCount then reports 0, but
    // getValueList succeeds.
    auto it = Configs.find(name);
    if (it == Configs.end()) {
        KPConfigValues entry;
        entry.Values = values;
        entry.Type = type;
        Configs.emplace(name, entry);
    } else {
        it->second.Values = values;  // the old tag stays
    }
    return 0;
}

template <class T>
int KPConfigsDS::getTyped(const std::string& name, T& out, unsigned long position) const {
    // out is set to T() first, so it holds that value whenever a nonzero code is returned. The
    // stored tag is read but not used in the conversion.
    out = T();
    std::string text;
    unsigned short type = 0;
    int rc = getValue(name, text, type, position);
    if (rc != 0) return rc;
    out = str2num<T>(text);
    return 0;
}

template <class T, class L>
int KPConfigsDS::getTypedList(const std::string& name, L& out) const {
    // out is cleared before the lookup, so an absent name returns -1 with out empty. Otherwise
    // every stored string is converted in list order and appended.
    out.clear();
    auto it = Configs.find(name);
    if (it == Configs.end()) return -1;
    for (const auto& v : it->second.Values) out.push_back(str2num<T>(v));
    return 0;
}

int KPConfigsDS::getBoolValue(const std::string& name, bool& out, unsigned long position) const {
    return getTyped(name, out, position);
}

int KPConfigsDS::getInt32Value(const std::string& name, int& out, unsigned long position) const {
    return getTyped(name, out, position);
}

int KPConfigsDS::getUInt32Value(const std::string& name, unsigned int& out, unsigned long position) const {
    return getTyped(name, out, position);
}

int KPConfigsDS::getInt64Value(const std::string& name, long& out, unsigned long position) const {
    return getTyped(name, out, position);
}

int KPConfigsDS::getUInt64Value(const std::string& name, unsigned long& out, unsigned long position) const {
    return getTyped(name, out, position);
}

int KPConfigsDS::getStringValue(const std::string& name, std::string& out, unsigned long position) const {
    // The tag is fetched into a local and discarded. Passing out to getValue is fine even when it
    // aliases name, because getValue looks up first.
    unsigned short type = 0;
    return getValue(name, out, type, position);
}

int KPConfigsDS::getBoolValueList(const std::string& name, std::vector<bool>& out) const {
    return getTypedList<bool>(name, out);
}

int KPConfigsDS::getInt32ValueList(const std::string& name, std::vector<int>& out) const {
    return getTypedList<int>(name, out);
}

int KPConfigsDS::getUInt32ValueList(const std::string& name, std::vector<unsigned int>& out) const {
    return getTypedList<unsigned int>(name, out);
}

int KPConfigsDS::getInt64ValueList(const std::string& name, std::vector<long>& out) const {
    return getTypedList<long>(name, out);
}

int KPConfigsDS::getUInt64ValueList(const std::string& name, std::vector<unsigned long>& out) const {
    return getTypedList<unsigned long>(name, out);
}

int KPConfigsDS::getStringValueList(const std::string& name, std::vector<std::string>& out) const {
    unsigned short type = 0;
    return getValueList(name, out, type);
}
