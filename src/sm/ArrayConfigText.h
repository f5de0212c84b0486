#ifndef SNAPMODEL_SRC_SM_ARRAYCONFIGTEXT_H
#define SNAPMODEL_SRC_SM_ARRAYCONFIGTEXT_H

// The array-configuration list: named, typed values of a storage array held
// as one delimited text.  Both the control host (its reserve text) and the
// request container (a metadata entry of the control host) carry lists of
// this grammar; this is the one reader of it.
//
//   text   := record* rest
//   record := name "|" type "|" value "|::|"
//
// The name is the text before the first "|" of a record, the type the text
// between the first and the second "|" read as a decimal number, the value
// everything after the second "|" (it may hold "|", never "|::|").  A record
// with one "|" only has the text after it as its type and the whole record as
// its value; a record without "|" is name and value at once and its type is
// read from the whole record.  What follows the last terminator is no record.

#include <map>
#include <string>
#include <vector>

namespace snapmodel {
namespace arrayconfig {

extern const char* const kRecordEnd;  // "|::|"
extern const char* const kListItemSeparator;  // "|:|", between the items of a list value

struct Record {
    std::string name;
    int type = 0;
    std::string value;
};

// Every record of the text, in text order (names may repeat).
std::vector<Record> parseRecords(const std::string& text);

// The records keyed by name; of records with the same name the last wins.
std::map<std::string, Record> parseMap(const std::string& text);

// The last record named name (compared exactly); false when there is none.
bool findRecord(const std::string& text, const std::string& name, Record& out);

}  // namespace arrayconfig
}  // namespace snapmodel

#endif
