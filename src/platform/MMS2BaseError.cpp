/*
 * Maps an error number to its base text by a linear search of a fixed table and copies that text
 * into a caller's buffer, cut to fit.
 */
#include "snapmodel/platform/MMS2BaseError.h"

#include <cstring>

namespace {

struct ErrorText {
    int number;
    const char* text;
};

// Base texts of the consistency checks run before a request is written to
// the database, and of the derivations of follow-up requests.  The detail
// naming the offending id is appended by the caller.
const ErrorText kErrorTexts[] = {
    {60218, "Volume has no source client id"},
    {60219, "Volume has no deployment domain id"},
    {60220, "Volume has no valid job id"},
    {60221, "Volume has no valid archive file id"},
    {60222, "Volume has no application type id"},
    {60225, "Snapshot has no snapshot engine id"},
    {60227, "Metadata entry refers to an invalid id"},
    {60228, "Metadata entry has an invalid reference type"},
    {60229, "Volume has no source path"},
    {60230, "Volume has no source GUID"},
    {60231, "Snapshot has no source device"},
    {60234, "Request holds no volume"},
    {60235, "Request holds no snapshot"},
    {60236, "Request holds no volume-snapshot map entry"},
    {60237, "Volume id is not valid"},
    {60238, "Snapshot id is not valid"},
    {60239, "Metadata id is not valid"},
    {60240, "Map entry id is not valid"},
    {60241, "Volume id occurs more than once"},
    {60242, "Snapshot id occurs more than once"},
    {60243, "Metadata id occurs more than once"},
    {60245, "Metadata entry refers to a volume that is not in the request"},
    {60246, "Metadata entry refers to a snapshot that is not in the request"},
    {60248, "Map entry names a snapshot that is not in the request"},
    {60249, "Map entry names a metadata entry that is not in the request"},
    {60250, "Volume is not named by any map entry"},
    {60251, "Snapshot is not named by any map entry"},
    {60261, "Metadata entry has a wrong reference for its type"},
    {60295, "Metadata entry refers to a control host that is not in the request"},
    {60910, "Could not derive the consistency-group copy of the request"},
    {60911, "Could not derive the block-snapshot copy of the request"},
};

}  // namespace

// Returns 0 when the number is in the table and -1 otherwise; the first matching row wins and the
// last argument is not read.
int MMS2BaseError::getErrorStringForCode(int errorNumber, char* buffer, int bufferSize, int /*flags*/) {
    const char* found = nullptr;
    for (const ErrorText& e : kErrorTexts) {
        if (e.number == errorNumber) {
            found = e.text;
            break;
        }
    }
    // With a null buffer or a size of zero or less nothing is written, yet the return still tells
    // whether the number is known; an unknown number writes an empty string.
    if (buffer != nullptr && bufferSize > 0) {
        const char* text = found != nullptr ? found : "";
        // Leaves room for the terminator, so the copy may cut the text: with bufferSize 10,
        // "Volume has no source client id" becomes the nine characters "Volume ha".
        size_t room = static_cast<size_t>(bufferSize) - 1;
        size_t n = std::strlen(text);
        if (n > room) n = room;
        std::memcpy(buffer, text, n);
        buffer[n] = '\0';
    }
    return found != nullptr ? 0 : -1;
}
