/*
 * Defines five storage objects and their facades over inventory wire structs (array, storage pool,
 * array volume, LUN and mount path map), each from one field list. A list is used as FIELDS(step),
 * which applies the step macro once per field with its kind, name and XML tag, so init, wire read,
 * wire fill and XML output all follow the same list and a field added to it reaches all four. The
 * storage object holds the members, named m_ plus the wire field's name. The facade owns one
 * storage object on the heap through m_pIn and hands copies, wire reads, fills and XML output to
 * it.
 */
#include "snapmodel/sm/aux/SMArrayInventory.h"

#include <string>

#include "sm/SMText.h"
#include "sm/aux/AuxWire.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"

// Per-field steps of the storage objects, by kind.
#define INVENTORY_INIT_I32(m) m = 0;
#define INVENTORY_INIT_I64(m) m = 0;
#define INVENTORY_INIT_STR(m) m.clear();
#define INVENTORY_INIT_PWD(m) m.clear();
// The dispatchers paste the kind onto the step name; a hypothetical entry (I32, Count, Num)
// expands to m_Count = 0 in init, m_Count = wire.Count in a read, wire.Count = m_Count in a fill
// and an element named Num in xize.
#define INVENTORY_INIT(kind, F, xml) INVENTORY_INIT_##kind(m_##F)

#define INVENTORY_READ_I32(m, w) m = w;
#define INVENTORY_READ_I64(m, w) m = w;
// Strings and passwords are both read through readString, so a password arrives in the member as
// plain text.
#define INVENTORY_READ_STR(m, w) m = snapmodel::wire::readString(w);
#define INVENTORY_READ_PWD(m, w) m = snapmodel::wire::readString(w);
#define INVENTORY_READ(kind, F, xml) INVENTORY_READ_##kind(m_##F, wire.F)

#define INVENTORY_FILL_I32(m, w) w = m;
#define INVENTORY_FILL_I64(m, w) w = m;
// The return inside the macro leaves the enclosing fillXDRStruct with -1, so the step can only
// expand inside a function that returns int; fields filled before the failing string stay in the
// wire struct.
#define INVENTORY_FILL_STR(m, w) \
    if (cpStr(w, m) != 0) return -1;
#define INVENTORY_FILL_PWD(m, w) INVENTORY_FILL_STR(m, w)
#define INVENTORY_FILL(kind, F, xml) INVENTORY_FILL_##kind(m_##F, wire.F)

// 32-bit values are cast to int and 64-bit ones to long long before being written, and the tag is
// turned into a string literal with the # operator.
#define INVENTORY_XML_I32(m, tag) snapmodel::smtext::appendElement(out, #tag, static_cast<int>(m));
#define INVENTORY_XML_I64(m, tag) snapmodel::smtext::appendNumberElement(out, #tag, static_cast<long long>(m));
#define INVENTORY_XML_STR(m, tag) snapmodel::smtext::appendElement(out, #tag, m);
// A password is never printed, only whether there is one.
#define INVENTORY_XML_PWD(m, tag) \
    snapmodel::smtext::appendElement(out, #tag, std::string(m.empty() ? "****" : "******"));
// The tag argument must be a bare name, because it is stringized rather than evaluated.
#define INVENTORY_XML(kind, F, xml) INVENTORY_XML_##kind(m_##F, xml)

// Storage object In over Wire with the field list FIELDS, XML element Tag.
#define INVENTORY_STORAGE_DEFINITIONS(In, Wire, FIELDS, Tag)   \
    In::In() { init(); }                                       \
    In::In(const In& other) = default;                         \
    In::In(In&& other) noexcept = default;                     \
    In::In(const Wire& wire) { *this = wire; }                 \
    In::~In() = default;                                       \
    In& In::operator=(const In& other) = default;              \
    In& In::operator=(In&& other) noexcept = default;          \
    In& In::operator=(const Wire& wire) {                      \
        init();                                                \
        FIELDS(INVENTORY_READ)                                 \
        return *this;                                          \
    }                                                          \
    void In::init() { FIELDS(INVENTORY_INIT) }                 \
    void In::reset() { init(); }                               \
    int In::fillXDRStruct(Wire& wire) const {                  \
        snapmodel::auxwire::releaseAndZero(wire);                                       \
        FIELDS(INVENTORY_FILL)                                 \
        return 0;                                              \
    }                                                          \
    void In::xize(std::string& out) const {                    \
        out = "<" Tag ">";                                     \
        FIELDS(INVENTORY_XML)                                  \
        out += "</" Tag ">";                                   \
    }

// Facade Info over its storage object In.  The move constructor takes the
// source's storage object and leaves the source a new one, so that every
// facade holds one from construction to destruction; the move assignment
// exchanges the two.
#define INVENTORY_FACADE_DEFINITIONS(Info, In, Wire)                                              \
    Info::Info() : m_pIn(new In()) {}                                                             \
    Info::Info(const Info& other) : m_pIn(new In(*other.m_pIn)) {}                               \
    Info::Info(Info&& other) noexcept : m_pIn(other.m_pIn) { other.m_pIn = new In(); }          \
    Info::Info(const In& in) : m_pIn(new In(in)) {}                                               \
    Info::Info(const Wire& wire) : m_pIn(new In(wire)) {}                                         \
    Info::~Info() {                                                                               \
        delete m_pIn;                                                                             \
        m_pIn = nullptr;                                                                          \
    }                                                                                             \
    Info& Info::operator=(const Info& other) {                                                    \
        *m_pIn = *other.m_pIn;                                                                    \
        return *this;                                                                             \
    }                                                                                             \
    Info& Info::operator=(Info&& other) noexcept {                                                \
        std::swap(m_pIn, other.m_pIn);                                                            \
        return *this;                                                                             \
    }                                                                                             \
    Info& Info::operator=(const In& in) {                                                         \
        *m_pIn = in;                                                                              \
        return *this;                                                                             \
    }                                                                                             \
    Info& Info::operator=(const Wire& wire) {                                                     \
        *m_pIn = wire;                                                                            \
        return *this;                                                                             \
    }                                                                                             \
    int Info::fillXDRStruct(Wire& wire) const { return m_pIn != nullptr ? m_pIn->fillXDRStruct(wire) : -1; } \
    void Info::xize(std::string& out) const { m_pIn->xize(out); }

// The Tag argument has to be a string literal, since xize joins it with "<" and ">" by literal
// concatenation; SMArrayMountPathMapInfoInt is the mount path map's storage object, despite its
// different suffix.
INVENTORY_STORAGE_DEFINITIONS(SMArrayInfoIn, MM_SMArrayInfo, SNAPMODEL_SMARRAYINFO_FIELDS, "SMArrayInfo")
INVENTORY_FACADE_DEFINITIONS(SMArrayInfo, SMArrayInfoIn, MM_SMArrayInfo)

INVENTORY_STORAGE_DEFINITIONS(SMStoragePoolInfoIn, MM_SMStoragePoolInfo, SNAPMODEL_SMSTORAGEPOOLINFO_FIELDS,
                              "SMStoragePoolInfo")
INVENTORY_FACADE_DEFINITIONS(SMStoragePoolInfo, SMStoragePoolInfoIn, MM_SMStoragePoolInfo)

INVENTORY_STORAGE_DEFINITIONS(SMArrayVolumeInfoIn, MM_SMArrayVolumeInfo, SNAPMODEL_SMARRAYVOLUMEINFO_FIELDS,
                              "SMArrayVolumeInfo")
INVENTORY_FACADE_DEFINITIONS(SMArrayVolumeInfo, SMArrayVolumeInfoIn, MM_SMArrayVolumeInfo)

INVENTORY_STORAGE_DEFINITIONS(SMLUNInfoIn, MM_SMLUNInfo, SNAPMODEL_SMLUNINFO_FIELDS, "SMLUNInfo")
INVENTORY_FACADE_DEFINITIONS(SMLUNInfo, SMLUNInfoIn, MM_SMLUNInfo)

INVENTORY_STORAGE_DEFINITIONS(SMArrayMountPathMapInfoInt, MM_SMArrayMountPathMap,
                              SNAPMODEL_SMARRAYMOUNTPATHMAPINFO_FIELDS, "SMArrayMountPathMapInfo")
INVENTORY_FACADE_DEFINITIONS(SMArrayMountPathMapInfo, SMArrayMountPathMapInfoInt, MM_SMArrayMountPathMap)
