/*
 * Records the identity and timing of one snap operation: job, request, type and source ids, queue,
 * start and end times, worker process and thread, integer pairs and extended fields. Values come
 * from a request object or wire struct, from the mark setters as the operation proceeds, from a
 * pipe-separated text or from KPSnapOpStatXdr. They go back out through the same text and wire
 * forms or dump(). The text form carries only some of the fields, while the wire form carries them
 * all. Two free tokenizers split text at a literal delimiter or at regex matches.
 */
#include "snapmodel/sm/container/KPSnapOpStat.h"

#include <cstdint>
#include <iterator>

#include "platform/Format.h"
#include "sm/SMText.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "snapmodel/wire/KPSnapOpStatXdr.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

namespace {

// The numbers of the text form are read as signed 64-bit values (strtoll
// semantics, saturating); 32-bit members keep the low 32 bits.
long readNumber(const std::string& text) { return snapmodel::smtext::readLong(text); }

// Example: 4294967297 (2^32 + 1) keeps only its low bits and becomes 1, while -1 passes through as
// all ones and stays -1.
int low32(long value) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long>(value))); }

// The tokens of simpleRegexTokenizer for a literal separator, without the
// cost of a regular expression: every segment before a separator, and the rest
// after the last one when it is not empty.
std::size_t splitTokens(const std::string& text, const char* separator, std::vector<std::string>& tokens) {
    // A trailing empty token, as after a final separator, is dropped only when other tokens exist,
    // so a lone empty token is kept.
    tokens.clear();
    splitByDelim(text, separator, tokens);
    if (tokens.size() > 1 && tokens.back().empty()) tokens.pop_back();
    return tokens.size();
}

// Missing keys read as one static empty string, so the returned reference stays valid whether or
// not the key exists.
const std::string& valueOf(const std::map<std::string, std::string>& fields, const char* key) {
    static const std::string empty;
    auto it = fields.find(key);
    return it == fields.end() ? empty : it->second;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

KPSnapOpStat::KPSnapOpStat() { init(); }

// m_extendedFields is copied in the initializer list because copy() does not touch it; copy() sets
// every other member.
KPSnapOpStat::KPSnapOpStat(const KPSnapOpStat& other) : m_extendedFields(other.m_extendedFields) {
    copy(other);
}

// Takes only job, operation type, request id and source; times, worker ids and pairs keep init()'s
// zeros and empty list.
KPSnapOpStat::KPSnapOpStat(const SMVolSnapInfo& request) {
    init();
    m_jobId = request.getJobId();
    m_opType = request.getSnapOpType();
    m_reqId = request.getRequestId();
    m_opSrc = request.getOpSource();
}

KPSnapOpStat::KPSnapOpStat(MM_SMVolSnapInfo* request) {
    init();
    // A null request leaves the zeroed state from init().
    if (request == nullptr) return;
    m_jobId = request->JobId;
    m_opType = request->SnapOpType;
    m_reqId = request->RequestId;
    m_opSrc = request->OpSource;
}

KPSnapOpStat::KPSnapOpStat(const KPSnapOpStatXdr& x) {
    init();
    copyFromXDR(x);
}

void KPSnapOpStat::init() {
    m_jobId = 0;
    m_opType = 0;
    m_opSrc = 0;
    m_queueTime = 0;
    m_startTime = 0;
    m_endTime = 0;
    m_flag = 0;
    m_reqId = 0;
    m_workerThreadId = 0;
    m_workerProcessId = 0;
    m_volList.clear();
}

// Copies every member except m_extendedFields.
void KPSnapOpStat::copy(const KPSnapOpStat& other) {
    if (this == &other) return;
    m_jobId = other.m_jobId;
    m_opType = other.m_opType;
    m_opSrc = other.m_opSrc;
    m_queueTime = other.m_queueTime;
    m_startTime = other.m_startTime;
    m_endTime = other.m_endTime;
    m_flag = other.m_flag;
    m_reqId = other.m_reqId;
    m_workerThreadId = other.m_workerThreadId;
    m_workerProcessId = other.m_workerProcessId;
    m_volList = other.m_volList;
}

void KPSnapOpStat::markOpQueued(long time) { m_queueTime = time; }
void KPSnapOpStat::markOpStarted(long time) { m_startTime = time; }
void KPSnapOpStat::markOpCompleted(long time) { m_endTime = time; }
void KPSnapOpStat::setWorkerThreadId(unsigned long id) { m_workerThreadId = id; }
void KPSnapOpStat::setWorkerProcessId(unsigned long id) { m_workerProcessId = id; }

// ----------------------------------------------------------------- text form

std::string KPSnapOpStat::serialize(int /*unused*/) {
    // VER:1 is the only version deserialize accepts; opSrc, queueTime, flag and the extended
    // fields are not written. Example: pairs (3,4) and (5,6) end the text with VOL:3,4#5,6.
    std::string out = snapmodel::text::format("VER:1|PID:%lu|TID:%lu|RID:%d|JID:%ld|OPT:%d|STT:%ld|ENT:%ld|VOL:",
                                              m_workerProcessId, m_workerThreadId, m_reqId, m_jobId, m_opType,
                                              m_startTime, m_endTime);
    out.reserve(out.size() + m_volList.size() * 8);
    for (std::size_t i = 0; i < m_volList.size(); ++i) {
        if (i != 0) out += '#';
        snapmodel::text::appendf(out, "%d,%d", m_volList[i].first, m_volList[i].second);
    }
    return out;
}

bool KPSnapOpStat::parseToMap(std::string text, std::map<std::string, std::string>& out) {
    // Empty text is the only failure. A text with no "|" gives fewer than two fields and returns
    // true with out unchanged, so deserialize then fails its VER check.
    if (text.empty()) return false;
    std::vector<std::string> fields;
    if (splitTokens(text, "|", fields) < 2) return true;
    std::vector<std::string> parts;
    for (const std::string& field : fields) {
        // Only fields with exactly one ":" are kept, so "JID:5:6" is skipped; a repeated key keeps
        // its last value.
        if (splitTokens(field, ":", parts) == 2) out[parts[0]] = parts[1];
    }
    return true;
}

bool KPSnapOpStat::deserialize(std::string text) {
    std::map<std::string, std::string> fields;
    if (!parseToMap(std::move(text), fields)) return false;
    // Checked before any member is written, so a rejected text leaves the object as it was.
    if (valueOf(fields, "VER") != "1") return false;

    // Absent keys read as an empty string, so their members are still overwritten rather than left
    // as they were.
    m_workerProcessId = static_cast<unsigned long>(readNumber(valueOf(fields, "PID")));
    m_workerThreadId = static_cast<unsigned long>(readNumber(valueOf(fields, "TID")));
    m_reqId = low32(readNumber(valueOf(fields, "RID")));
    m_jobId = readNumber(valueOf(fields, "JID"));
    m_opType = low32(readNumber(valueOf(fields, "OPT")));
    m_startTime = readNumber(valueOf(fields, "STT"));
    m_endTime = readNumber(valueOf(fields, "ENT"));

    std::vector<std::string> pairs;
    std::vector<std::string> numbers;
    // Pairs are added after those already held; a pair without exactly one comma, such as "7" or
    // "1,2,3", is skipped.
    splitTokens(valueOf(fields, "VOL"), "#", pairs);
    for (const std::string& pair : pairs) {
        if (splitTokens(pair, ",", numbers) != 2) continue;
        m_volList.emplace_back(low32(readNumber(numbers[0])), low32(readNumber(numbers[1])));
    }
    return true;
}

// ----------------------------------------------------------------- wire form

bool KPSnapOpStat::fillXDRStruct(KPSnapOpStatXdr& x) {
    MMMsgSnapWrapper::freeXDRStruct(x);
    x.ReqId = m_reqId;
    x.WorkerThreadId = m_workerThreadId;
    x.WorkerProcessId = m_workerProcessId;
    x.JobId = m_jobId;
    x.OpType = m_opType;
    x.OpSrc = m_opSrc;
    x.QueueTime = m_queueTime;
    x.StartTime = m_startTime;
    x.EndTime = m_endTime;
    x.Flag = m_flag;
    if (!m_volList.empty()) {
        KPSnapOpStatVolXdr* array = snapmodel::wire::newArray<KPSnapOpStatVolXdr>(m_volList.size());
        // On allocation failure the scalar fields of x are already set but no pair array is
        // attached.
        if (array == nullptr) return false;
        x.VolList.VolList_val = array;
        x.VolList.VolList_len = static_cast<uint32_t>(m_volList.size());
        for (std::size_t i = 0; i < m_volList.size(); ++i) {
            array[i].First = m_volList[i].first;
            array[i].Second = m_volList[i].second;
        }
    }
    // Extended fields that could not be written are a failed fill, not a
    // silently shorter record.
    return SnapMsgXformer::wrapper2xdr(m_extendedFields, x.ExtendedFields) == 0;
}

bool KPSnapOpStat::copyFromXDR(const KPSnapOpStatXdr& x) {
    m_reqId = x.ReqId;
    m_workerThreadId = x.WorkerThreadId;
    m_workerProcessId = x.WorkerProcessId;
    m_jobId = x.JobId;
    m_opType = x.OpType;
    m_opSrc = x.OpSrc;
    m_queueTime = x.QueueTime;
    m_startTime = x.StartTime;
    m_endTime = x.EndTime;
    m_flag = x.Flag;
    // Pairs are appended to those already held, and the reserve covers both.
    if (x.VolList.VolList_val != nullptr) m_volList.reserve(m_volList.size() + x.VolList.VolList_len);
    snapmodel::wire::forEach(x.VolList.VolList_len, x.VolList.VolList_val,
                             [this](const KPSnapOpStatVolXdr& v) { m_volList.emplace_back(v.First, v.Second); });
    SnapMsgXformer::xdr2wrapper(x.ExtendedFields, m_extendedFields);
    return true;
}

// ---------------------------------------------------------------------- dump

std::string KPSnapOpStat::dump() const {
    // Lists every member except m_extendedFields, with each pair as {first,second}.
    std::string out = snapmodel::text::format(
        "KPSnapOpStat { m_jobId:[%ld] m_opType:[%d] m_opSrc:[%d] m_queueTime:[%ld] m_startTime:[%ld]"
        " m_endTime:[%ld] m_flag:[%ld] m_reqId:[%d] m_workerThreadId:[%lu] m_workerProcessId:[%lu] m_volList: [",
        m_jobId, m_opType, m_opSrc, m_queueTime, m_startTime, m_endTime, m_flag, m_reqId, m_workerThreadId,
        m_workerProcessId);
    for (const auto& pair : m_volList) snapmodel::text::appendf(out, "{%d,%d} ", pair.first, pair.second);
    out += "] }";
    return out;
}

// ---------------------------------------------------------------- tokenizers

bool simpleTokenizer(const std::string& text, std::string& head, std::string& tail, std::string delimiter) {
    // Splits at the first occurrence only: "a=b=c" with "=" gives head "a" and tail "b=c". Without
    // the delimiter it returns false and leaves head and tail untouched.
    const std::string::size_type at = text.find(delimiter);
    if (at == std::string::npos) return false;
    head = text.substr(0, at);
    tail = text.substr(at + delimiter.size());
    return true;
}

// Tokens are the pieces between matches. With pattern ",", "a,,b" gives "a", "" and "b", and
// "a,b," gives "a" and "b" because an empty remainder is not added. Text with no match is returned
// whole as one token, so an empty text gives one empty token.
std::size_t simpleRegexTokenizer(const std::string& text, std::vector<std::string>& tokens, std::regex pattern) {
    tokens.clear();
    auto rest = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), pattern), end; it != end; ++it) {
        tokens.emplace_back(rest, (*it)[0].first);
        rest = (*it)[0].second;
    }
    if (tokens.empty()) {
        tokens.push_back(text);
    } else if (rest != text.cend()) {
        tokens.emplace_back(rest, text.cend());
    }
    return tokens.size();
}
