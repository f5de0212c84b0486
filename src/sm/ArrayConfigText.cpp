/*
 * Splits a delimited text into name/type/value records at each "|::|" terminator and gives three
 * views of them: all in order, keyed by name, or the last with a given name. All three run through
 * forEachRecord, which hands each terminated segment to splitRecord, so a change to the parse
 * rules reaches every view at once.
 */
#include "sm/ArrayConfigText.h"

#include "sm/SMText.h"

namespace snapmodel {
namespace arrayconfig {

const char* const kRecordEnd = "|::|";
const char* const kListItemSeparator = "|:|";

namespace {

Record splitRecord(const std::string& record) {
    Record r;
    const std::string::size_type first = record.find('|');
    // Without any "|" the whole record serves as name and value, and its type is whatever readInt
    // makes of that text.
    if (first == std::string::npos) {
        r.name = record;
        r.type = snapmodel::smtext::readInt(record);
        r.value = record;
        return r;
    }
    r.name = record.substr(0, first);
    const std::string::size_type second = record.find('|', first + 1);
    if (second == std::string::npos) {
        r.type = snapmodel::smtext::readInt(record.substr(first + 1));
        r.value = record;
        return r;
    }
    // For example "Pool|3|a|b" gives name "Pool", type readInt("3") = 3 and value "a|b", because
    // only the first two "|" split the record.
    r.type = snapmodel::smtext::readInt(record.substr(first + 1, second - first - 1));
    r.value = record.substr(second + 1);
    return r;
}

template <class Visit>
void forEachRecord(const std::string& text, Visit visit) {
    const std::string end(kRecordEnd);
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type at = text.find(end, start);
        if (at == std::string::npos) break;
        visit(splitRecord(text.substr(start, at - start)));
        // Scanning resumes just past the terminator. For "A|1|x|::|B|2|y|::|tail" A and B are
        // visited and "tail" is not, and an empty text visits nothing.
        start = at + end.size();
    }
}

}  // namespace

std::vector<Record> parseRecords(const std::string& text) {
    std::vector<Record> records;
    forEachRecord(text, [&records](Record&& r) { records.push_back(std::move(r)); });
    return records;
}

std::map<std::string, Record> parseMap(const std::string& text) {
    std::map<std::string, Record> byName;
    forEachRecord(text, [&byName](Record&& r) {
        std::string key = r.name;
        // The key is copied before the move, since r.name is emptied once r is moved; the
        // assignment overwrites, so a later record with the same name replaces an earlier one.
        byName[key] = std::move(r);
    });
    return byName;
}

bool findRecord(const std::string& text, const std::string& name, Record& out) {
    bool found = false;
    // The scan goes on after a match, so out ends up holding the last matching record, and it is
    // left untouched when none matches.
    forEachRecord(text, [&](Record&& r) {
        if (r.name == name) {
            out = std::move(r);
            found = true;
        }
    });
    return found;
}

}  // namespace arrayconfig
}  // namespace snapmodel
