#ifndef SNAPMODEL_SRC_CORE_ENTITYTRIPLE_H
#define SNAPMODEL_SRC_CORE_ENTITYTRIPLE_H

// Shared pieces of the entity triples (record, logic class, facade): the
// owning pointer pair, the life cycle of what a logic class or facade owns,
// safe reads of an object that owns nothing, extended-field reads and the
// debug-log dump.

#include <string>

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

// Values as the dumps print them: numbers by their own type, the platform
// enumerations as signed 32-bit numbers.
template <class T>
const T& printable(const T& value) {
    return value;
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

#endif
