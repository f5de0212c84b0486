/*
 * Wraps a KPMapInfo record, held in the holder's Map member, which links a volume, a snapshot,
 * metadata and a group through MM_SMVolSnapMapInfo. applyWire does the field copy shared by the
 * constructor and the assignment operator; fillXDRStruct reverses it, and dump renders the record
 * as text. The group id is stored as a long but carried and exposed as an int. getMountMapId reads
 * ReserveField3 as a mount map id.
 */
#include "snapmodel/sm/SMVolSnapMapInfo.h"

#include <cstdint>
#include <cstring>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "platform/Format.h"
#include "sm/SMFacade.h"

// ---------------------------------------------------------------- life cycle

SNAPMODEL_SM_HOLDER(SMVolSnapMapInfoDS, Map)
SNAPMODEL_SM_FACADE_LIFE_CYCLE(SMVolSnapMapInfo, m_pDS)
SNAPMODEL_SM_FACADE_MOVES(SMVolSnapMapInfo, m_pDS)

SMVolSnapMapInfo::SMVolSnapMapInfo(const MM_SMVolSnapMapInfo& wire) : m_pDS(nullptr) {
    // A new holder from init() has no earlier reserve values, so unlike assignment only applyWire
    // runs here.
    init();
    applyWire(wire);
}

SMVolSnapMapInfo& SMVolSnapMapInfo::operator=(const MM_SMVolSnapMapInfo& wire) {
    // Creates the holder only when it is missing; on reassignment the existing KPMapInfo is
    // reused, which is why the next step must overwrite the reserve slots.
    if (m_pDS == nullptr) init();
    applyWire(wire);
    // The earlier values stay unless overwritten, so every slot is written.
    snapmodel::smfacade::writeReserveSlots(*m_pDS->Map, wire);
    return *this;
}

// ---------------------------------------------------------------- wire form

void SMVolSnapMapInfo::applyWire(const MM_SMVolSnapMapInfo& w) {
    // Requires m_pDS to be set; both callers make sure init() has run first.
    KPMapInfo& m = *m_pDS->Map;
    m.setMapId(w.SMVolSnapMapId);
    m.setVolumeId(w.SMVolumeId);
    m.setSnapId(w.SMSnapId);
    m.setMetaDataId(w.MetaDataId);
    // For example, a wire GroupId of -3 is stored as -3L, and getGroupId returns -3 again.
    const long groupId = w.GroupId;  // sign-extended
    m.setGroupId(groupId);
    // Negative wire values wrap to large unsigned values, and the getters cast them back to the
    // same int.
    m.setPruneFlags(static_cast<unsigned int>(w.PruneFlags));
    m.setDbOpMode(static_cast<unsigned int>(w.DbOpMode));
    snapmodel::smfacade::readReserveSlots(m, w);
    snapmodel::smfacade::readReserveField4(m, w);
}

int SMVolSnapMapInfo::fillXDRStruct(MM_SMVolSnapMapInfo& w) const {
    // Frees strings w already owns before zeroing, so no pointer is lost; the string copy at the
    // end is the only step that can fail.
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPMapInfo& m = *m_pDS->Map;
    w.SMVolSnapMapId = m.getMapId();
    w.SMVolumeId = m.getVolumeId();
    w.SMSnapId = m.getSnapId();
    w.MetaDataId = m.getMetaDataId();
    // Goes through getGroupId, so a stored group id wider than 32 bits is cut to its low 32 bits
    // on the wire.
    w.GroupId = getGroupId();
    w.PruneFlags = static_cast<int32_t>(m.getPruneFlags());
    w.DbOpMode = static_cast<int32_t>(m.getDbOpMode());
    w.ReserveField1 = m.getReserveField1();
    w.ReserveField2 = m.getReserveField2();
    w.ReserveField3 = m.getReserveField3();
    w.ReserveField4 = m.getReserveField4();
    if (cpStr(w.ReserveFieldStr, m.getReserveFieldStr()) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------- dumps

void SMVolSnapMapInfo::dump(std::string& text) const {
    using snapmodel::text::appendf;
    const KPMapInfo& m = *m_pDS->Map;
    // Replaces the contents of text; the group id is printed at full long long width, unlike the
    // truncated wire value.
    text = "Dump of SMVolSnapMapInfo\n";
    appendf(text,
            "SMVolSnapMapId-[%d] SMVolumeId-[%d] SMSnapId-[%d] MetaDataId-[%d] GroupId-[%lld] "
            "PruneFlags-[%d] DbOpMode-[%d] ",
            m.getMapId(), m.getVolumeId(), m.getSnapId(), m.getMetaDataId(),
            static_cast<long long>(m.getGroupId()), static_cast<int>(m.getPruneFlags()),
            static_cast<int>(m.getDbOpMode()));
    appendf(text, "ReserveField1-[%d] ReserveField2-[%d] ReserveField3-[%d] ReserveField4-[%d] ",
            m.getReserveField1(), m.getReserveField2(), m.getReserveField3(),
            m.getReserveField4());
    text += "ReserveFieldStr-[";
    text += m.getReserveFieldStr();
    text += "]\n\n";
}

// ---------------------------------------------------------------- accessors

#define SM_MAP (*m_pDS->Map)

int SMVolSnapMapInfo::getSMVolSnapMapId() const { return SM_MAP.getMapId(); }
void SMVolSnapMapInfo::setSMVolSnapMapId(int value) { SM_MAP.setMapId(value); }
int SMVolSnapMapInfo::getSMVolumeId() const { return SM_MAP.getVolumeId(); }
void SMVolSnapMapInfo::setSMVolumeId(int value) { SM_MAP.setVolumeId(value); }
int SMVolSnapMapInfo::getSMSnapId() const { return SM_MAP.getSnapId(); }
void SMVolSnapMapInfo::setSMSnapId(int value) { SM_MAP.setSnapId(value); }
int SMVolSnapMapInfo::getMetaDataId() const { return SM_MAP.getMetaDataId(); }
void SMVolSnapMapInfo::setMetaDataId(int value) { SM_MAP.setMetaDataId(value); }

// Keeps only the low 32 bits of the stored long; setGroupId sign-extends, so any int round-trips
// unchanged.
int SMVolSnapMapInfo::getGroupId() const { return snapmodel::smfacade::low32(SM_MAP.getGroupId()); }

void SMVolSnapMapInfo::setGroupId(int value) {
    const long groupId = value;  // sign-extended
    SM_MAP.setGroupId(groupId);
}

int SMVolSnapMapInfo::getPruneFlags() const { return static_cast<int>(SM_MAP.getPruneFlags()); }
void SMVolSnapMapInfo::setPruneFlags(int value) {
    SM_MAP.setPruneFlags(static_cast<unsigned int>(value));
}
int SMVolSnapMapInfo::getDbOpMode() const { return static_cast<int>(SM_MAP.getDbOpMode()); }
// Takes the enum, but the getter returns the stored value as a plain int.
void SMVolSnapMapInfo::setDbOpMode(MMSMDbOpMode value) {
    SM_MAP.setDbOpMode(static_cast<unsigned int>(value));
}
int SMVolSnapMapInfo::getReserveField1() const { return SM_MAP.getReserveField1(); }
void SMVolSnapMapInfo::setReserveField1(int value) { SM_MAP.setReserveField1(value); }
int SMVolSnapMapInfo::getReserveField2() const { return SM_MAP.getReserveField2(); }
void SMVolSnapMapInfo::setReserveField2(int value) { SM_MAP.setReserveField2(value); }
int SMVolSnapMapInfo::getReserveField3() const { return SM_MAP.getReserveField3(); }
void SMVolSnapMapInfo::setReserveField3(int value) { SM_MAP.setReserveField3(value); }
int SMVolSnapMapInfo::getReserveField4() const { return SM_MAP.getReserveField4(); }
void SMVolSnapMapInfo::setReserveField4(int value) { SM_MAP.setReserveField4(value); }
std::string SMVolSnapMapInfo::getReserveFieldStr() const { return SM_MAP.getReserveFieldStr(); }
void SMVolSnapMapInfo::setReserveFieldStr(std::string value) { SM_MAP.setReserveFieldStr(value); }

// Negative or zero values in ReserveField3 give 0, so -7 returns 0 and 12 returns 12.
int SMVolSnapMapInfo::getMountMapId() const {
    const int id = SM_MAP.getReserveField3();
    return id > 0 ? id : 0;
}

#undef SM_MAP
