#ifndef SNAPMODEL_SRC_CORE_ENTITYTRIPLE_H
#define SNAPMODEL_SRC_CORE_ENTITYTRIPLE_H

// Shared pieces of the entity triples (record, logic class, facade): the
// owning pointer pair, the life cycle of what a logic class or facade owns,
// safe reads of an object that owns nothing, extended-field reads and writes,
// the debug-log dump, and the member definitions every triple repeats.

#include <new>
#include <string>
#include <utility>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "core/DumpWriter.h"
#include "snapmodel/platform/EvDebug.h"

namespace snapmodel {
namespace triple {

// Frees what the pointer pair owns; both pointers become null.
template <class T>
void releaseOwned(T*& owned, T*& alias) {
    delete owned;
    owned = nullptr;
    alias = nullptr;
}

// Replaces what the pair owns by a new default object.  When the allocation
// fails the pair stays null and the failure reaches the caller.
template <class T>
void createOwned(T*& owned, T*& alias) {
    releaseOwned(owned, alias);
    owned = new T();
    alias = owned;
}

// Replaces what the pair owns by a copy of source.
template <class T>
void createOwnedCopy(T*& owned, T*& alias, const T& source) {
    releaseOwned(owned, alias);
    owned = new T(source);
    alias = owned;
}

// The object the pointer owns, or a default one when it owns nothing, so
// that reads of a released object give the values of a new one instead of
// following a null pointer.
template <class T>
const T& readable(const T* owned) {
    static const T empty;
    return owned != nullptr ? *owned : empty;
}

// Sets a member to its initial value (0 or empty).
template <class T>
void clear(T& value) {
    value = T();
}

// Values kept in an extended-field store; absent reads 0 or "".
inline int readInt32(const KPExtendedFieldsDS& fields, const char* key) {
    int value = 0;
    fields.getExtendedFieldInt32(key, value);
    return value;
}

inline std::string readString(const KPExtendedFieldsDS& fields, const char* key) {
    std::string value;
    fields.getExtendedFieldString(key, value);
    return value;
}

// The same reads from the store of a record that may be absent (a released
// logic object): an absent record reads as a new one.
template <class Record>
int readInt32(const Record* record, const char* key) {
    return readInt32(readable(record).ExtendedFields, key);
}

template <class Record>
std::string readString(const Record* record, const char* key) {
    return readString(readable(record).ExtendedFields, key);
}

// Stores into the store of a record that may be absent (a released logic
// object): then nothing happens.
template <class Record>
void writeInt32(Record* record, const char* key, int value) {
    if (record != nullptr) record->ExtendedFields.setExtendedFieldInt32(key, value);
}

template <class Record>
void writeString(Record* record, const char* key, const std::string& value) {
    if (record != nullptr) record->ExtendedFields.setExtendedFieldString(key, value);
}

// With true, the top-level dump text of object as one debug-log line under
// module; with false nothing.
template <class T>
void logDump(T& object, bool on, const char* module) {
    if (!on) return;
    std::string text;
    object.dump(text, false);
    snapmodel::dump::logText(module, text);
}

// ------------------------------------------------------------- life cycle
//
// A logic class owns one record, a facade one logic object.  Both layers run
// the same life cycle on what they own; they differ only in how the owned
// object is re-initialised in place:
//   init(allocate)         true: a new default object; false: the owned
//                          object is re-initialised in place.
//   init(source, allocate) true: a new copy of source's object; false:
//                          re-initialised in place from source (a record
//                          takes nothing of the source's).  A released
//                          source reads as a new object.
//   copy(source)           the owned object takes source's values (a
//                          released source: a new object's values); nothing
//                          happens when nothing is owned.
// Callers skip init(source) on themselves: a released object initialised
// from itself stays released.

namespace detail {

struct RecordLayer {
    template <class R>
    static void reinit(R& owned, int unused) {
        owned.init(unused);
    }
    template <class R>
    static void reinitFrom(R& owned, const R&, int unused) {
        owned.init(unused);
    }
};

struct LogicLayer {
    template <class L>
    static void reinit(L& owned, int unused) {
        owned.init(false, unused);
    }
    template <class L>
    static void reinitFrom(L& owned, const L& source, int unused) {
        owned.init(source, false, unused);
    }
};

template <class Layer, class T>
void initOwned(T*& owned, T*& alias, bool allocate, int unused) {
    if (allocate) {
        createOwned(owned, alias);
    } else if (owned != nullptr) {
        Layer::reinit(*owned, unused);
    }
}

template <class Layer, class T>
void initOwnedFrom(T*& owned, T*& alias, const T* source, bool allocate, int unused) {
    // Two holders never share what they own; should they, freeing the
    // shared object before copying it would read freed memory.
    if (owned != nullptr && owned == source) return;
    if (source == nullptr) {
        initOwned<Layer>(owned, alias, allocate, unused);
    } else if (allocate) {
        createOwnedCopy(owned, alias, *source);
    } else if (owned != nullptr) {
        Layer::reinitFrom(*owned, *source, unused);
    }
}

template <class Layer, class T>
void copyOwned(T* owned, const T* source, int unused) {
    if (owned == nullptr || owned == source) return;
    if (source == nullptr) {
        Layer::reinit(*owned, unused);
    } else {
        owned->copy(*source, unused);
    }
}

}  // namespace detail

// The life cycle of a logic class's record.
template <class Record>
void initRecord(Record*& owned, Record*& alias, bool allocate, int unused) {
    detail::initOwned<detail::RecordLayer>(owned, alias, allocate, unused);
}

template <class Record>
void initRecordFrom(Record*& owned, Record*& alias, const Record* source, bool allocate, int unused) {
    detail::initOwnedFrom<detail::RecordLayer>(owned, alias, source, allocate, unused);
}

template <class Record>
void copyRecord(Record* owned, const Record* source, int unused) {
    detail::copyOwned<detail::RecordLayer>(owned, source, unused);
}

// The life cycle of a facade's logic object.
template <class Logic>
void initLogic(Logic*& owned, Logic*& alias, bool allocate, int unused) {
    detail::initOwned<detail::LogicLayer>(owned, alias, allocate, unused);
}

template <class Logic>
void initLogicFrom(Logic*& owned, Logic*& alias, const Logic* source, bool allocate, int unused) {
    detail::initOwnedFrom<detail::LogicLayer>(owned, alias, source, allocate, unused);
}

template <class Logic>
void copyLogic(Logic* owned, const Logic* source, int unused) {
    detail::copyOwned<detail::LogicLayer>(owned, source, unused);
}

}  // namespace triple
}  // namespace snapmodel

// ------------------------------------------------------ shared members
//
// Definitions of the members that every logic class (record pointer m_pDS)
// and every facade (logic pointer m_pImpl) has in the same form, for the
// entity's source file.  On an object that owns nothing, setters do nothing
// and getters read the values of a new object.

// A record member under the accessor name Name: the setter stores a copy,
// the getter returns a reference into the record.
#define SNAPMODEL_LOGIC_MEMBER(Impl, T, Name, Member)                                               \
    void Impl::set##Name(const T& value) {                                                          \
        if (m_pDS != nullptr) m_pDS->Member = value;                                                \
    }                                                                                               \
    const T& Impl::get##Name() const { return snapmodel::triple::readable(m_pDS).Member; }

#define SNAPMODEL_LOGIC_FIELD(Impl, T, Name) SNAPMODEL_LOGIC_MEMBER(Impl, T, Name, Name)

// A value kept in the record's extended fields; absent reads 0 or "".
#define SNAPMODEL_LOGIC_EXT_INT32(Impl, Name, Arg, Key)                                             \
    void Impl::set##Name(Arg value) { snapmodel::triple::writeInt32(m_pDS, Key, value); }           \
    int Impl::get##Name() const { return snapmodel::triple::readInt32(m_pDS, Key); }

#define SNAPMODEL_LOGIC_EXT_STRING(Impl, Name, Key)                                                 \
    void Impl::set##Name(const std::string& value) {                                                \
        snapmodel::triple::writeString(m_pDS, Key, value);                                          \
    }                                                                                               \
    std::string Impl::get##Name() const { return snapmodel::triple::readString(m_pDS, Key); }

#define SNAPMODEL_LOGIC_RESERVE_FIELDS(Impl)                                                        \
    SNAPMODEL_LOGIC_EXT_INT32(Impl, ReserveField1, int, snapmodel::extfields::kReserveField1)       \
    SNAPMODEL_LOGIC_EXT_INT32(Impl, ReserveField2, int, snapmodel::extfields::kReserveField2)       \
    SNAPMODEL_LOGIC_EXT_INT32(Impl, ReserveField3, int, snapmodel::extfields::kReserveField3)       \
    SNAPMODEL_LOGIC_EXT_INT32(Impl, ReserveField4, int, snapmodel::extfields::kReserveField4)       \
    SNAPMODEL_LOGIC_EXT_STRING(Impl, ReserveFieldStr, snapmodel::extfields::kReserveFieldStr)

// The status accessors over the record's embedded status record Status.
#define SNAPMODEL_LOGIC_STATUS(Impl)                                                                \
    SNAPMODEL_LOGIC_MEMBER(Impl, unsigned int, StatusCode, Status.StatusCode)                       \
    SNAPMODEL_LOGIC_MEMBER(Impl, int, ErrorCode, Status.ErrorCode)                                  \
    SNAPMODEL_LOGIC_MEMBER(Impl, std::string, ErrorString, Status.ErrorString)                      \
    void Impl::resetStatusAndError() {                                                              \
        if (m_pDS != nullptr) m_pDS->Status.reset();                                                \
    }

#define SNAPMODEL_LOGIC_STATUS_OBJ(Impl)                                                            \
    const KPStatusDS& Impl::getStatusObj() const { return snapmodel::triple::readable(m_pDS).Status; } \
    void Impl::setStatusObj(const KPStatusDS& status) {                                             \
        if (m_pDS != nullptr) m_pDS->Status = status;                                               \
    }

#define SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(Impl)                                                       \
    const KPExtendedFieldsDS& Impl::getExtdFieldsObj() const {                                      \
        return snapmodel::triple::readable(m_pDS).ExtendedFields;                                   \
    }                                                                                               \
    void Impl::setExtdFieldsObj(const KPExtendedFieldsDS& fields) {                                 \
        if (m_pDS != nullptr) m_pDS->ExtendedFields = fields;                                       \
    }

// The moves of a facade Info over its logic class Logic.  The move
// constructor takes the source's logic object and leaves the source a new
// one, so a moved-from entity is a live entity with a new one's values:
// assigning to it or writing to it works as on any other (containers assign
// to moved-from elements).  A released source stays released and the new
// object is released too.  The move assignment exchanges the two objects'
// logic objects.
#define SNAPMODEL_FACADE_MOVES(Info, Logic)                                                         \
    Info::Info(Info&& other) noexcept : m_pImpl(other.m_pImpl), m_pImplAlias(other.m_pImplAlias) {  \
        other.m_pImpl = nullptr;                                                                    \
        other.m_pImplAlias = nullptr;                                                               \
        if (m_pImpl != nullptr) {                                                                   \
            other.m_pImpl = new (std::nothrow) Logic();                                             \
            other.m_pImplAlias = other.m_pImpl;                                                     \
        }                                                                                           \
    }                                                                                               \
    Info& Info::operator=(Info&& other) noexcept {                                                  \
        std::swap(m_pImpl, other.m_pImpl);                                                          \
        std::swap(m_pImplAlias, other.m_pImplAlias);                                                \
        return *this;                                                                               \
    }

// A facade member pair forwarded unchanged to the logic object: the getter
// returns what the logic getter returns (type Result), the setter takes Arg.
#define SNAPMODEL_FACADE_FORWARD(Info, Result, Name, Arg)                                           \
    void Info::set##Name(Arg value) {                                                               \
        if (m_pImpl != nullptr) m_pImpl->set##Name(value);                                          \
    }                                                                                               \
    Result Info::get##Name() const { return snapmodel::triple::readable(m_pImpl).get##Name(); }

// A record field through the facade: const reference in and out.
#define SNAPMODEL_FACADE_FIELD(Info, T, Name) SNAPMODEL_FACADE_FORWARD(Info, const T&, Name, const T&)

#define SNAPMODEL_FACADE_RESERVE_FIELDS(Info)                                                       \
    SNAPMODEL_FACADE_FORWARD(Info, int, ReserveField1, int)                                         \
    SNAPMODEL_FACADE_FORWARD(Info, int, ReserveField2, int)                                         \
    SNAPMODEL_FACADE_FORWARD(Info, int, ReserveField3, int)                                         \
    SNAPMODEL_FACADE_FORWARD(Info, int, ReserveField4, int)                                         \
    SNAPMODEL_FACADE_FORWARD(Info, std::string, ReserveFieldStr, const std::string&)

#define SNAPMODEL_FACADE_STATUS(Info)                                                               \
    SNAPMODEL_FACADE_FIELD(Info, unsigned int, StatusCode)                                          \
    SNAPMODEL_FACADE_FIELD(Info, int, ErrorCode)                                                    \
    SNAPMODEL_FACADE_FIELD(Info, std::string, ErrorString)                                          \
    void Info::resetStatusAndError() {                                                              \
        if (m_pImpl != nullptr) m_pImpl->resetStatusAndError();                                     \
    }

#endif
