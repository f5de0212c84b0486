#ifndef SNAPMODEL_SRC_CORE_ENTITYTRIPLE_H
#define SNAPMODEL_SRC_CORE_ENTITYTRIPLE_H

// Shared pieces of the entity triples (record, logic class, facade): the
// owning pointer pair and safe reads of an object that owns nothing.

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

}  // namespace triple
}  // namespace snapmodel

#endif
