#ifndef SNAPMODEL_SRC_CORE_DUMPWRITER_H
#define SNAPMODEL_SRC_CORE_DUMPWRITER_H

// The one writer of the library's text dumps: a heading, then fields in the
// form label-[value] and the closing line breaks, plus the masking of secrets.

#include <charconv>
#include <sstream>
#include <string>
#include <type_traits>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"

namespace snapmodel {
namespace dump {

// The text with every "<sSMISPwd>...</sSMISPwd>" span shown as the two tags
// around "**"; an opening tag without a closing one masks to the end.
std::string maskSecrets(const std::string& text);

// Appends the dump of an extended-field store: "ExtendedFields >>>\n", one
// line per non-empty map and, unless nested, a closing line break.  With
// maskTexts every text value is shown through maskSecrets.
void appendExtendedFields(std::string& out, const KPExtendedFieldsDS& fields, bool nested,
                          bool maskTexts);

// Appends the nested dump of a status record:
// "Status >>> StatusCode-[n] ErrorCode-[n] ErrorString-[text] \n".
void appendStatus(std::string& out, const KPStatusDS& status);

// Writes a finished dump as one debug-log line at level 0 under module.  A
// value may hold NUL bytes (SCSI identity fields are fixed-width and padded
// with them); they are shown as "\0" so the line is not cut short there.
void logText(const char* module, const std::string& text);

// "******" for a set password, "****" for an empty one.
inline const char* maskPassword(const std::string& password) {
    return password.empty() ? "****" : "******";
}

// Builds a dump in one string buffer.
class Writer {
public:
    Writer() { buf_.reserve(256); }

    Writer& text(const std::string& s) {
        buf_ += s;
        return *this;
    }
    Writer& text(const char* s) {
        if (s != nullptr) buf_ += s;
        return *this;
    }
    // label-[value] followed by the separator (a blank by default).  Values
    // print as a standard stream prints them.
    template <class T>
    Writer& field(const char* label, const T& value, const char* separator = " ") {
        buf_ += label;
        buf_ += "-[";
        put(value);
        buf_ += "]";
        buf_ += separator;
        return *this;
    }
    // Same, for an 8-bit value printed as its number.
    Writer& number8(const char* label, unsigned char value, const char* separator = " ") {
        return field(label, static_cast<unsigned>(value), separator);
    }
    std::string str() const { return buf_; }
    // Hands the text over (the writer is empty afterwards).
    void moveTo(std::string& text) {
        text.swap(buf_);
        buf_.clear();
    }
    std::string& buffer() { return buf_; }

private:
    template <class T>
    void put(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            buf_ += value;
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            const char* s = value;
            if (s != nullptr) buf_ += s;
        } else if constexpr (std::is_same_v<T, bool>) {
            buf_ += value ? '1' : '0';
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                             std::is_same_v<T, unsigned char>) {
            buf_ += static_cast<char>(value);
        } else if constexpr (std::is_integral_v<T>) {
            char digits[24];
            const std::to_chars_result r = std::to_chars(digits, digits + sizeof(digits), value);
            buf_.append(digits, r.ptr);
        } else {
            std::ostringstream os;
            os << value;
            buf_ += os.str();
        }
    }

    std::string buf_;
};

}  // namespace dump
}  // namespace snapmodel

#endif
