#ifndef SNAPMODEL_CORE_KPCONFIGSDS_H
#define SNAPMODEL_CORE_KPCONFIGSDS_H

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "snapmodel/platform/export.h"

// Position meaning "no particular place in the list" (all bits set).
inline constexpr unsigned long ooi = static_cast<unsigned long>(-1);

// Reads one number of type T from the text by formatted stream extraction:
// leading white space skipped, the rest after the number ignored, bool in
// numeric form.  0 (false) when no number can be read; out-of-range input
// gives what the extraction gives.  Used for bool, int, unsigned int, long and
// unsigned long.
template <class T>
T str2num(const std::string& text) {
    std::istringstream in(text);
    T value = T();
    in >> value;
    return value;
}

// One configuration entry: value texts in stored order and a caller's tag.
class SNAPMODEL_API KPConfigValues {
public:
    KPConfigValues();
    KPConfigValues(const KPConfigValues& other);
    KPConfigValues& operator=(const KPConfigValues& other);
    ~KPConfigValues();

    void init(int unused = 0);
    void copy(const KPConfigValues& other);
    void reset();

    std::vector<std::string> Values;
    unsigned short Type;  // never interpreted by the store (10 marks a list on the wire)
};

// Configuration store: entries by name.  Reads return 0, -1 (name absent) or
// -2 (position outside the entry's list); receivers are reset first.
class SNAPMODEL_API KPConfigsDS {
public:
    KPConfigsDS();
    KPConfigsDS(const KPConfigsDS& other);
    KPConfigsDS& operator=(const KPConfigsDS& other);
    ~KPConfigsDS();

    void init(int unused = 0);
    void copy(const KPConfigsDS& other);
    void reset();
    void dump(std::string& text, bool nested) const;

    unsigned int getCount(const std::string& name) const;
    int getValue(const std::string& name, std::string& value, unsigned short& type,
                 unsigned long position = 0) const;
    int setValue(const std::string& name, const std::string& value, const unsigned short& type,
                 unsigned long position = ooi);
    int getValueList(const std::string& name, std::vector<std::string>& values,
                     unsigned short& type) const;
    int setValueList(const std::string& name, const std::vector<std::string>& values,
                     const unsigned short& type);

    int getBoolValue(const std::string& name, bool& out, unsigned long position = 0) const;
    int getInt32Value(const std::string& name, int& out, unsigned long position = 0) const;
    int getUInt32Value(const std::string& name, unsigned int& out, unsigned long position = 0) const;
    int getInt64Value(const std::string& name, long& out, unsigned long position = 0) const;
    int getUInt64Value(const std::string& name, unsigned long& out, unsigned long position = 0) const;
    int getStringValue(const std::string& name, std::string& out, unsigned long position = 0) const;

    int getBoolValueList(const std::string& name, std::vector<bool>& out) const;
    int getInt32ValueList(const std::string& name, std::vector<int>& out) const;
    int getUInt32ValueList(const std::string& name, std::vector<unsigned int>& out) const;
    int getInt64ValueList(const std::string& name, std::vector<long>& out) const;
    int getUInt64ValueList(const std::string& name, std::vector<unsigned long>& out) const;
    int getStringValueList(const std::string& name, std::vector<std::string>& out) const;

    std::map<std::string, KPConfigValues> Configs;

private:
    template <class T>
    int getTyped(const std::string& name, T& out, unsigned long position) const;
    template <class T, class L>
    int getTypedList(const std::string& name, L& out) const;
};

#endif
