#include "snapmodel/sm/SMVolSnapMapInfo.h"

#include <cstdint>
#include <cstring>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "core/DumpWriter.h"
#include "platform/Format.h"
#include "sm/SMText.h"

// ---------------------------------------------------------------- holder

SMVolSnapMapInfoDS::SMVolSnapMapInfoDS() : Map(nullptr) { init(); }

SMVolSnapMapInfoDS::SMVolSnapMapInfoDS(const SMVolSnapMapInfoDS& other) : Map(nullptr) {
    init();
    copy(other);
}

SMVolSnapMapInfoDS& SMVolSnapMapInfoDS::operator=(const SMVolSnapMapInfoDS& other) {
    if (this != &other) {
        init();
        copy(other);
    }
    return *this;
}

SMVolSnapMapInfoDS::~SMVolSnapMapInfoDS() {
    delete Map;
    Map = nullptr;
}

void SMVolSnapMapInfoDS::init() {
    if (Map != nullptr)
        Map->init(false, 0);
    else
        Map = new KPMapInfo();
}

void SMVolSnapMapInfoDS::copy(const SMVolSnapMapInfoDS& other) {
    // Copying onto itself must keep the values, so it is not re-initialised.
    if (this == &other) return;
    init();
    if (other.Map != nullptr) Map->copy(*other.Map, 0);
}

// ---------------------------------------------------------------- life cycle

SMVolSnapMapInfo::SMVolSnapMapInfo() : m_pDS(nullptr) { init(); }

SMVolSnapMapInfo::SMVolSnapMapInfo(const SMVolSnapMapInfo& other) : m_pDS(nullptr) {
    init();
    if (other.m_pDS != nullptr) m_pDS->copy(*other.m_pDS);
}

SMVolSnapMapInfo::SMVolSnapMapInfo(const MM_SMVolSnapMapInfo& wire) : m_pDS(nullptr) {
    init();
    applyWire(wire);
}

SMVolSnapMapInfo::~SMVolSnapMapInfo() { deinit(); }

SMVolSnapMapInfo& SMVolSnapMapInfo::operator=(const SMVolSnapMapInfo& other) {
    if (this == &other) return *this;
    if (m_pDS == nullptr) init();
    if (other.m_pDS != nullptr)
        m_pDS->copy(*other.m_pDS);
    else
        m_pDS->init();
    return *this;
}

SMVolSnapMapInfo& SMVolSnapMapInfo::operator=(const MM_SMVolSnapMapInfo& wire) {
    if (m_pDS == nullptr) init();
    applyWire(wire);
    return *this;
}

void SMVolSnapMapInfo::init() {
    if (m_pDS == nullptr) {
        m_pDS = new SMVolSnapMapInfoDS();
        return;
    }
    m_pDS->init();
}

void SMVolSnapMapInfo::deinit() {
    delete m_pDS;
    m_pDS = nullptr;
}

void SMVolSnapMapInfo::reset() { init(); }

// ---------------------------------------------------------------- wire form

void SMVolSnapMapInfo::applyWire(const MM_SMVolSnapMapInfo& w) {
    KPMapInfo& m = *m_pDS->Map;
    m.setMapId(w.SMVolSnapMapId);
    m.setVolumeId(w.SMVolumeId);
    m.setSnapId(w.SMSnapId);
    m.setMetaDataId(w.MetaDataId);
    const long groupId = w.GroupId;  // sign-extended
    m.setGroupId(groupId);
    m.setPruneFlags(static_cast<unsigned int>(w.PruneFlags));
    m.setDbOpMode(static_cast<unsigned int>(w.DbOpMode));
    m.setReserveField1(w.ReserveField1);
    m.setReserveField2(w.ReserveField2);
    m.setReserveField3(w.ReserveField3);
    m.setReserveField4(w.ReserveField4);
    if (w.ReserveFieldStr != nullptr) m.setReserveFieldStr(w.ReserveFieldStr);
}

int SMVolSnapMapInfo::fillXDRStruct(MM_SMVolSnapMapInfo& w) const {
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPMapInfo& m = *m_pDS->Map;
    w.SMVolSnapMapId = m.getMapId();
    w.SMVolumeId = m.getVolumeId();
    w.SMSnapId = m.getSnapId();
    w.MetaDataId = m.getMetaDataId();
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

void SMVolSnapMapInfo::dump(bool enabled) const {
    if (!enabled) return;
    std::string text;
    dump(text);
    snapmodel::dump::logText("SMVolSnapMapInfo", text);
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

int SMVolSnapMapInfo::getGroupId() const {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(SM_MAP.getGroupId())));
}

void SMVolSnapMapInfo::setGroupId(int value) {
    const long groupId = value;  // sign-extended
    SM_MAP.setGroupId(groupId);
}

int SMVolSnapMapInfo::getPruneFlags() const { return static_cast<int>(SM_MAP.getPruneFlags()); }
void SMVolSnapMapInfo::setPruneFlags(int value) {
    SM_MAP.setPruneFlags(static_cast<unsigned int>(value));
}
int SMVolSnapMapInfo::getDbOpMode() const { return static_cast<int>(SM_MAP.getDbOpMode()); }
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

int SMVolSnapMapInfo::getMountMapId() const {
    const int id = SM_MAP.getReserveField3();
    return id > 0 ? id : 0;
}

#undef SM_MAP
