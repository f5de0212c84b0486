#ifndef SNAPMODEL_CORE_STRINGHELPERS_H
#define SNAPMODEL_CORE_STRINGHELPERS_H

#include <string>
#include <vector>

#include "snapmodel/platform/export.h"

// True when the two characters are equal, or equal after toupper() of their
// unsigned byte values in the current locale.
SNAPMODEL_API bool compareChar(char& a, char& b);

// True when both strings have the same length and compareChar holds at every
// position.
SNAPMODEL_API bool caseInSensStringCompare(std::string& a, std::string& b);
// The same for callers that hold constant texts.
SNAPMODEL_API bool caseInSensStringCompare(const std::string& a, const std::string& b);

// Copies src into a new zero-filled C string for a wire structure, after
// releasing what dst held (array delete).  An empty src leaves dst null.
// Returns 0, or -1 with dst null when no memory could be obtained.  A src
// holding a NUL is cut there.
SNAPMODEL_API int cpStr(char*& dst, const std::string& src);

// Appends to parts (never cleared) the pieces of text between occurrences of
// delim, empty pieces included; a text without delim is appended whole.
SNAPMODEL_API void splitByDelim(const std::string& text, const std::string& delim,
                                std::vector<std::string>& parts);

// Escaping of the special characters of a JSON string value, for callers that
// build or read JSON text by hand.
class SNAPMODEL_API SnapGenUtils {
public:
    static std::string addEscSeqToJSONString(const std::string& text);
    static std::string RemoveEscSeqFromJSONString(const std::string& text);
};

#endif
