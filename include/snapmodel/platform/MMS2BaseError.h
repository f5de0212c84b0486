#ifndef SNAPMODEL_PLATFORM_MMS2BASEERROR_H
#define SNAPMODEL_PLATFORM_MMS2BASEERROR_H

#include "snapmodel/platform/export.h"

// Base texts of the library's error numbers.
class SNAPMODEL_API MMS2BaseError {
public:
    // Writes the NUL-terminated base text of errorNumber into buffer, using at
    // most bufferSize bytes (the terminator included).  Returns 0 when the
    // number is known, -1 otherwise (the buffer then holds an empty text).
    // flags is reserved and must be 0.
    static int getErrorStringForCode(int errorNumber, char* buffer, int bufferSize, int flags);
};

#endif
