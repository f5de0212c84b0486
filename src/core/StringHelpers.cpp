#include "snapmodel/core/StringHelpers.h"

#include <cctype>
#include <iterator>

#include "snapmodel/core/WireMemory.h"

bool compareChar(char& a, char& b) {
    if (a == b) return true;
    // toupper takes an unsigned byte value; a plain char may be negative.
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

bool caseInSensStringCompare(std::string& a, std::string& b) {
    return caseInSensStringCompare(static_cast<const std::string&>(a), static_cast<const std::string&>(b));
}

bool caseInSensStringCompare(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::string::size_type i = 0; i < a.size(); ++i) {
        char ca = a[i];
        char cb = b[i];
        if (!compareChar(ca, cb)) return false;
    }
    return true;
}

int cpStr(char*& dst, const std::string& src) {
    snapmodel::wire::deleteString(dst);
    if (src.empty()) return 0;
    // newString zero-fills len + 1 bytes and copies up to the first NUL.
    dst = snapmodel::wire::newString(src);
    return dst != nullptr ? 0 : -1;
}

void splitByDelim(const std::string& text, const std::string& delim, std::vector<std::string>& parts) {
    // The pieces are gathered first and appended at the end: text or delim may
    // be an element of parts, which growing the list would move away.
    std::vector<std::string> pieces;
    // An empty delimiter occurs nowhere: the text stays whole.
    if (delim.empty()) {
        pieces.push_back(text);
    } else {
        std::string::size_type start = 0;
        std::string::size_type pos = text.find(delim);
        while (pos != std::string::npos) {
            pieces.push_back(text.substr(start, pos - start));
            start = pos + delim.size();
            pos = text.find(delim, start);
        }
        pieces.push_back(text.substr(start));
    }
    parts.insert(parts.end(), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
}

std::string SnapGenUtils::addEscSeqToJSONString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            case '"':
            case '/':
            case '\\':
                out += '\\';
                out += c;
                break;
            default: out += c; break;
        }
    }
    return out;
}

std::string SnapGenUtils::RemoveEscSeqFromJSONString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 >= text.size()) break;  // a trailing backslash is dropped
        char n = text[++i];
        switch (n) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: out += n; break;
        }
    }
    return out;
}
