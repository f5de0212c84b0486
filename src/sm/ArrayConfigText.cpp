#include "sm/ArrayConfigText.h"

#include <climits>

namespace snapmodel {
namespace arrayconfig {

const char* const kRecordEnd = "|::|";
const char* const kListItemSeparator = "|:|";

namespace {

bool isBlank(char c) {
    // The "C" locale's white space, whatever locale the process runs in.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a signed decimal number, saturating at [lo, hi].
long long readClamped(const std::string& text, long long lo, long long hi) {
    std::string::size_type i = 0;
    const std::string::size_type n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (!negative) {
            if (value > (hi - digit) / 10) return hi;
            value = value * 10 + digit;
        } else {
            if (value < (lo + digit) / 10) return lo;
            value = value * 10 - digit;
        }
    }
    return value;
}

Record splitRecord(const std::string& record) {
    Record r;
    const std::string::size_type first = record.find('|');
    if (first == std::string::npos) {
        r.name = record;
        r.type = readInt(record);
        r.value = record;
        return r;
    }
    r.name = record.substr(0, first);
    const std::string::size_type second = record.find('|', first + 1);
    if (second == std::string::npos) {
        r.type = readInt(record.substr(first + 1));
        r.value = record;
        return r;
    }
    r.type = readInt(record.substr(first + 1, second - first - 1));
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
        byName[key] = std::move(r);
    });
    return byName;
}

bool findRecord(const std::string& text, const std::string& name, Record& out) {
    bool found = false;
    forEachRecord(text, [&](Record&& r) {
        if (r.name == name) {
            out = std::move(r);
            found = true;
        }
    });
    return found;
}

int readInt(const std::string& text) {
    return static_cast<int>(readClamped(text, INT_MIN, INT_MAX));
}

long readLong(const std::string& text) {
    return static_cast<long>(readClamped(text, LONG_MIN, LONG_MAX));
}

}  // namespace arrayconfig
}  // namespace snapmodel
