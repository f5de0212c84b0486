/*
 * Wraps a KPSnapInfo-like metadata core entity, KPMetaDataInfo, owned through the SMMetaDataInfoDS
 * holder, as the SM metadata facade. The shared macros give it its life cycle and moves. applyWire
 * and fillXDRStruct carry its fields between the core and the MM_SMMetaDataInfo wire element, and
 * the accessors convert between int and the core's unsigned fields. unpack turns an entry whose
 * PruneFlags hold kPackedGroupBit into separate entries parsed from its text, each taking the
 * packed entry's RefId and RefType. Every member reads through m_pDS without a check, so the
 * facade must hold a holder, which the constructors and init provide.
 */
#include "snapmodel/sm/SMMetaDataInfo.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/DumpWriter.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "platform/Format.h"
#include "core/CoreRecords.h"
#include "sm/SMFacade.h"
#include "sm/SMText.h"

namespace {

// Metadata types whose whole text is a secret in dumps: the ESX server
// credentials of a volume, the snapshot-operation properties (they hold a
// destination password) and the cloud clone options (an encryption key).
bool isSecretType(unsigned int type) { return type == 4 || type == 158 || type == 159; }

// Bit of PruneFlags that marks an entry whose text packs several items; unpack does nothing for an
// entry without it.
constexpr unsigned int kPackedGroupBit = 4;
// Bits of an item's leading mask number. Each bit that is set adds one field after the value, in
// this order: ReserveField1, ReserveField2, then the reserve text. A mask of 12 means fields 2 and
// 3 hold the two numbers.
constexpr int kItemHasReserve1 = 4;
constexpr int kItemHasReserve2 = 8;
constexpr int kItemHasReserveStr = 16;

// The text before the first '#', and the text after it (the whole text for
// both when there is no '#': the head is read as a number, the tail split).
void splitAtHash(const std::string& text, std::string& head, std::string& tail) {
    // Only the first '#' splits, so "2#a#b" gives head "2" and tail "a#b".
    const std::size_t hash = text.find('#');
    if (hash == std::string::npos) {
        head = text;
        tail = text;
    } else {
        head = text.substr(0, hash);
        tail = text.substr(hash + 1);
    }
}

}  // namespace

// ---------------------------------------------------------------- life cycle

SNAPMODEL_SM_HOLDER(SMMetaDataInfoDS, MetaData)
SNAPMODEL_SM_FACADE_LIFE_CYCLE(SMMetaDataInfo, m_pDS)
SNAPMODEL_SM_FACADE_MOVES(SMMetaDataInfo, m_pDS)

SMMetaDataInfo::SMMetaDataInfo(const MM_SMMetaDataInfo& wire) : m_pDS(nullptr) {
    // init comes first because readReserveSlots leaves zero slots unset and relies on a freshly
    // initialised core entity.
    init();
    applyWire(wire);
}

// Unlike the constructor, this does not re-initialise, so core values that applyWire does not
// write keep what they held; a released facade gets a new holder first.
SMMetaDataInfo& SMMetaDataInfo::operator=(const MM_SMMetaDataInfo& wire) {
    if (m_pDS == nullptr) init();
    applyWire(wire);
    // The earlier values stay unless overwritten, so every slot is written.
    snapmodel::smfacade::writeReserveSlots(*m_pDS->MetaData, wire);
    return *this;
}

// ---------------------------------------------------------------- wire form

void SMMetaDataInfo::applyWire(const MM_SMMetaDataInfo& w) {
    KPMetaDataInfo& m = *m_pDS->MetaData;
    m.setMetaDataId(w.MetaDataId);
    // The wire's signed slots are stored bit for bit in the core's unsigned fields: -1 becomes
    // 0xFFFFFFFF, and the int getters give -1 back.
    m.setMetaDataType(static_cast<unsigned int>(w.MetaDataType));
    m.setRefType(static_cast<unsigned int>(w.RefType));
    m.setRefId(w.RefId);
    m.setPruneFlags(static_cast<unsigned int>(w.PruneFlags));
    // The texts go straight into the record: one copy each.
    if (KPMetaDataDS* const r = snapmodel::CoreRecords::record(m)) {
        // Only reached when the entity has a record; otherwise MetaData keeps its earlier text.
        snapmodel::assignText(r->MetaData, w.MetaData);
    }
    m.setDbOpMode(static_cast<unsigned int>(w.DbOpMode));
    // Zero slots are skipped here; the wire assignment then writes every slot itself.
    snapmodel::smfacade::readReserveSlots(m, w);
    snapmodel::smfacade::readReserveField4(m, w);
}

int SMMetaDataInfo::fillXDRStruct(MM_SMMetaDataInfo& w) const {
    // w is zeroed after freeXDRStruct, so every slot not set below reads 0 and no earlier pointer
    // stays in it.
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPMetaDataInfo& m = *m_pDS->MetaData;
    w.MetaDataId = m.getMetaDataId();
    w.MetaDataType = static_cast<int32_t>(m.getMetaDataType());
    w.RefType = static_cast<int32_t>(m.getRefType());
    w.RefId = m.getRefId();
    w.PruneFlags = static_cast<int32_t>(m.getPruneFlags());
    // A failed text copy returns -1 at once, leaving w with only the slots set before it.
    if (cpStr(w.MetaData, m.getMetaData()) != 0) return -1;
    w.DbOpMode = static_cast<int32_t>(m.getDbOpMode());
    w.ReserveField1 = m.getReserveField1();
    w.ReserveField2 = m.getReserveField2();
    w.ReserveField3 = m.getReserveField3();
    w.ReserveField4 = m.getReserveField4();
    if (cpStr(w.ReserveFieldStr, m.getReserveFieldStr()) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------- keys, unpack

std::string SMMetaDataInfo::getMetaDataKey() {
    // RefId 12 with RefType 3 gives "12_3", the same key for every MetaDataType of that reference.
    std::string key;
    snapmodel::text::appendf(key, "%d_%d", getRefId(), getRefType());
    return key;
}

// Adds the type: RefId 12, RefType 3 and MetaDataType 5 give "12_3_5".
std::string SMMetaDataInfo::getMetaDataTypeKey() {
    std::string key;
    snapmodel::text::appendf(key, "%d_%d_%d", getRefId(), getRefType(), getMetaDataType());
    return key;
}

void SMMetaDataInfo::unpack(std::vector<SMMetaDataInfo>& out) {
    const KPMetaDataInfo& m = *m_pDS->MetaData;
    // Without the packed bit, out is left untouched; with it, out is always replaced, by an empty
    // list when the count is 0 or less.
    if ((m.getPruneFlags() & kPackedGroupBit) == 0) return;

    // Everything needed is read before out is touched: this entry may itself
    // be an element of out.
    const std::string text = m.getMetaData();
    const int refId = m.getRefId();
    const int refType = static_cast<int>(m.getRefType());

    std::string countText;
    std::string rest;
    splitAtHash(text, countText, rest);
    // The text starts with the item count, then the items separated by "|..|"; for example
    // "2#4#7|::|abc|::|9|..|0#8|::|x" has count 2 and two items.
    const int count = snapmodel::smtext::readInt(countText);

    std::vector<SMMetaDataInfo> entries;
    if (count > 0) {
        std::vector<std::string> items;
        splitByDelim(rest, "|..|", items);
        // A count beyond the items present stops at the last item.
        const std::size_t n =
            std::min(items.size(), static_cast<std::size_t>(static_cast<unsigned int>(count)));
        entries.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::string maskText;
            std::string body;
            // Each item is its mask, then '#', then fields separated by "|::|": type, value and
            // the optional reserve fields the mask selects.
            splitAtHash(items[i], maskText, body);
            const int mask = snapmodel::smtext::readInt(maskText);

            std::vector<std::string> fields;
            splitByDelim(body, "|::|", fields);
            // A field the item does not hold reads as 0 or the empty text.
            auto field = [&fields](std::size_t index) -> std::string {
                return index < fields.size() ? fields[index] : std::string();
            };
            const int type = snapmodel::smtext::readInt(field(0));
            const std::string value = field(1);
            std::size_t next = 2;
            int reserve1 = 0;
            int reserve2 = 0;
            std::string reserveStr;
            // Mask-selected fields are taken in order from index 2. In "4#7|::|abc|::|9", mask 4
            // gives type 7, value "abc" and ReserveField1 9; mask 16 alone would take field 2 as
            // the reserve text.
            if ((mask & kItemHasReserve1) != 0) reserve1 = snapmodel::smtext::readInt(field(next++));
            if ((mask & kItemHasReserve2) != 0) reserve2 = snapmodel::smtext::readInt(field(next++));
            if ((mask & kItemHasReserveStr) != 0) reserveStr = field(next++);

            // A new entry, so MetaDataId, PruneFlags, DbOpMode and ReserveField3 and 4 stay at a
            // new object's values.
            SMMetaDataInfo entry;
            entry.setMetaDataType(type);
            entry.setRefId(refId);
            entry.setRefType(refType);
            entry.setMetaData(value);
            entry.setReserveField1(reserve1);
            entry.setReserveField2(reserve2);
            entry.setReserveFieldStr(reserveStr);
            entries.push_back(entry);
        }
    }
    // Moved in only after the loop, which is why the packed entry's values were copied out first.
    out = std::move(entries);
}

// ---------------------------------------------------------------- dumps

void SMMetaDataInfo::dump(std::string& text) const {
    using snapmodel::text::appendf;
    const KPMetaDataInfo& m = *m_pDS->MetaData;
    // text is replaced, not appended to.
    text = "Dump of SMMetaDataInfo\n";
    appendf(text, "MetaDataId-[%d] MetaDataType-[%d] RefType-[%d] RefId-[%d] PruneFlags-[%d] MetaData-[",
            m.getMetaDataId(), static_cast<int>(m.getMetaDataType()),
            static_cast<int>(m.getRefType()), m.getRefId(), static_cast<int>(m.getPruneFlags()));
    if (isSecretType(m.getMetaDataType()))
        text += snapmodel::dump::maskPassword(m.getMetaData());
    else
        text += snapmodel::dump::maskSecrets(m.getMetaData());
    appendf(text,
            "] DbOpMode-[%d] ReserveField1-[%d] ReserveField2-[%d] ReserveField3-[%d] "
            "ReserveField4-[%d] ",
            static_cast<int>(m.getDbOpMode()), m.getReserveField1(), m.getReserveField2(),
            m.getReserveField3(), m.getReserveField4());
    // The reserve text may carry a secret as well (an unpacked item's third
    // field lands there).
    text += "ReserveFieldStr-[";
    text += snapmodel::dump::maskSecrets(m.getReserveFieldStr());
    text += "]\n\n";
}

// ---------------------------------------------------------------- accessors

#define SM_MD (*m_pDS->MetaData)

// Setters cast int to the core's unsigned fields and getters cast back, so a value round-trips;
// setDbOpMode takes the MMSMDbOpMode enumeration.
int SMMetaDataInfo::getMetaDataId() const { return SM_MD.getMetaDataId(); }
void SMMetaDataInfo::setMetaDataId(int value) { SM_MD.setMetaDataId(value); }
int SMMetaDataInfo::getMetaDataType() const { return static_cast<int>(SM_MD.getMetaDataType()); }
void SMMetaDataInfo::setMetaDataType(int value) {
    SM_MD.setMetaDataType(static_cast<unsigned int>(value));
}
int SMMetaDataInfo::getRefType() const { return static_cast<int>(SM_MD.getRefType()); }
void SMMetaDataInfo::setRefType(int value) { SM_MD.setRefType(static_cast<unsigned int>(value)); }
int SMMetaDataInfo::getRefId() const { return SM_MD.getRefId(); }
void SMMetaDataInfo::setRefId(int value) { SM_MD.setRefId(value); }
int SMMetaDataInfo::getPruneFlags() const { return static_cast<int>(SM_MD.getPruneFlags()); }
void SMMetaDataInfo::setPruneFlags(int value) {
    SM_MD.setPruneFlags(static_cast<unsigned int>(value));
}
std::string SMMetaDataInfo::getMetaData() const { return SM_MD.getMetaData(); }
void SMMetaDataInfo::setMetaData(std::string value) { SM_MD.setMetaData(value); }
int SMMetaDataInfo::getDbOpMode() const { return static_cast<int>(SM_MD.getDbOpMode()); }
void SMMetaDataInfo::setDbOpMode(MMSMDbOpMode value) {
    SM_MD.setDbOpMode(static_cast<unsigned int>(value));
}
int SMMetaDataInfo::getReserveField1() const { return SM_MD.getReserveField1(); }
void SMMetaDataInfo::setReserveField1(int value) { SM_MD.setReserveField1(value); }
int SMMetaDataInfo::getReserveField2() const { return SM_MD.getReserveField2(); }
void SMMetaDataInfo::setReserveField2(int value) { SM_MD.setReserveField2(value); }
int SMMetaDataInfo::getReserveField3() const { return SM_MD.getReserveField3(); }
void SMMetaDataInfo::setReserveField3(int value) { SM_MD.setReserveField3(value); }
int SMMetaDataInfo::getReserveField4() const { return SM_MD.getReserveField4(); }
void SMMetaDataInfo::setReserveField4(int value) { SM_MD.setReserveField4(value); }
std::string SMMetaDataInfo::getReserveFieldStr() const { return SM_MD.getReserveFieldStr(); }
void SMMetaDataInfo::setReserveFieldStr(std::string value) { SM_MD.setReserveFieldStr(value); }
// getExtRelationID and setExRelationID read and write the same core ReserveFieldStr as the
// reserve-text accessors, so setting one changes the other.
std::string SMMetaDataInfo::getExtRelationID() const { return SM_MD.getReserveFieldStr(); }
void SMMetaDataInfo::setExRelationID(std::string value) { SM_MD.setReserveFieldStr(value); }

#undef SM_MD
