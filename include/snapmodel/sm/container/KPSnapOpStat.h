#ifndef SNAPMODEL_SM_CONTAINER_KPSNAPOPSTAT_H
#define SNAPMODEL_SM_CONTAINER_KPSNAPOPSTAT_H

// Statistics of one snapshot operation: the request and job it belongs to,
// its type and source, the worker that ran it, when it was queued, started
// and completed, a flag word, volume pairs and extended fields.
//
// It travels either in its wire structure KPSnapOpStatXdr (every member) or
// as one line of text beginning "VER:1|" (ids, type, start and end times and
// the volume pairs only).  The record reads no clock: the caller sets the
// times and worker ids.

#include <cstddef>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/platform/export.h"

class SMVolSnapInfo;
struct MM_SMVolSnapInfo;
struct KPSnapOpStatXdr;

class SNAPMODEL_API KPSnapOpStat {
public:
    KPSnapOpStat();
    // Copies every member, the extended fields included, on purpose: a copy
    // that started with empty extended fields would lose them silently.
    KPSnapOpStat(const KPSnapOpStat& other);
    KPSnapOpStat& operator=(const KPSnapOpStat& other) = default;
    ~KPSnapOpStat() = default;

    // Job id, operation type, request id and source of the request.
    explicit KPSnapOpStat(const SMVolSnapInfo& request);
    // The same from the wire form of a request; a null pointer gives the
    // state of init().
    explicit KPSnapOpStat(MM_SMVolSnapInfo* request);
    explicit KPSnapOpStat(const KPSnapOpStatXdr& x);

    // Every number 0 and the volume list empty; the extended fields stay.
    void init();
    // Every number and the volume list from other; the extended fields stay.
    void copy(const KPSnapOpStat& other);

    // "VER:1|PID:..|TID:..|RID:..|JID:..|OPT:..|STT:..|ENT:..|VOL:a,b#c,d".
    // The argument has no effect on the text.
    std::string serialize(int unused = 0);
    // Reads a "VER:1" line: false (nothing changed) for an empty text or
    // another version; otherwise stores the carried numbers and appends the
    // carried volume pairs behind those already held.
    bool deserialize(std::string text);
    // Splits "key:value|key:value..." into the map; false only for an empty
    // text.  A text without "|" stores nothing.
    bool parseToMap(std::string text, std::map<std::string, std::string>& out);

    // Releases the structure's old content, then writes every member.  false
    // when the volume array cannot be allocated (the numbers are written).
    bool fillXDRStruct(KPSnapOpStatXdr& x);
    // Reads the numbers, appends the structure's pairs behind those held and
    // replaces the extended fields; always true.
    bool copyFromXDR(const KPSnapOpStatXdr& x);

    // One line: "KPSnapOpStat { m_jobId:[..] ... m_volList: [{a,b} ] }".
    std::string dump() const;

    // The caller's time values and worker ids, stored as given.
    void markOpQueued(long time);
    void markOpStarted(long time);
    void markOpCompleted(long time);
    void setWorkerThreadId(unsigned long id);
    void setWorkerProcessId(unsigned long id);

    int m_reqId;
    unsigned long m_workerThreadId;
    unsigned long m_workerProcessId;
    long m_jobId;
    int m_opType;
    int m_opSrc;
    long m_queueTime;
    long m_startTime;
    long m_endTime;
    long m_flag;
    std::vector<std::pair<int, int>> m_volList;  // insertion order, repeats kept
    KPExtendedFieldsDS m_extendedFields;
};

// Splits text at the first occurrence of delimiter: head is what comes before
// it, tail what comes after the whole delimiter.  false (head and tail
// untouched) when the delimiter does not occur.
SNAPMODEL_API bool simpleTokenizer(const std::string& text, std::string& head, std::string& tail,
                                   std::string delimiter);

// Replaces tokens with the segments of text between matches of pattern: every
// segment before a match (empty ones included) and the rest after the last
// match when it is not empty; a text without a match is one token, even when
// empty.  Returns the number of tokens.
SNAPMODEL_API std::size_t simpleRegexTokenizer(const std::string& text, std::vector<std::string>& tokens,
                                               std::regex pattern);

#endif
