#ifndef SNAPMODEL_SRC_CORE_DUMPWRITER_H
#define SNAPMODEL_SRC_CORE_DUMPWRITER_H

// The one writer of the library's text dumps: a heading, then fields in the
// form label-[value] and the closing line breaks, plus the masking of secrets.

#include <sstream>
#include <string>

namespace snapmodel {
namespace dump {

// The text with every "<sSMISPwd>...</sSMISPwd>" span shown as the two tags
// around "**"; an opening tag without a closing one masks to the end.
std::string maskSecrets(const std::string& text);

// Writes a finished dump as one debug-log line at level 0 under module.  A
// value may hold NUL bytes (SCSI identity fields are fixed-width and padded
// with them); they are shown as "\0" so the line is not cut short there.
void logText(const char* module, const std::string& text);

// "******" for a set password, "****" for an empty one.
inline const char* maskPassword(const std::string& password) {
    return password.empty() ? "****" : "******";
}

class Writer {
public:
    Writer& text(const std::string& s) {
        os_ << s;
        return *this;
    }
    Writer& text(const char* s) {
        os_ << (s != nullptr ? s : "");
        return *this;
    }
    // label-[value] followed by the separator (a blank by default).
    template <class T>
    Writer& field(const char* label, const T& value, const char* separator = " ") {
        os_ << label << "-[" << value << "]" << separator;
        return *this;
    }
    // Same, for an 8-bit value printed as its number.
    Writer& number8(const char* label, unsigned char value, const char* separator = " ") {
        os_ << label << "-[" << static_cast<unsigned>(value) << "]" << separator;
        return *this;
    }
    std::ostringstream& stream() { return os_; }
    std::string str() const { return os_.str(); }

private:
    std::ostringstream os_;
};

}  // namespace dump
}  // namespace snapmodel

#endif
