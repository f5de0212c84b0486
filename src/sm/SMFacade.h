#ifndef SNAPMODEL_SRC_SM_SMFACADE_H
#define SNAPMODEL_SRC_SM_SMFACADE_H

// What the six SM entity facades share: the life cycle of a holder (which
// owns the core entity) and of a facade (which owns the holder), the dump
// into the debug log, and the 64-bit flag words that travel in two 32-bit
// wire slots.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "core/DumpWriter.h"

namespace snapmodel {
namespace smfacade {

template <class T>
void destroy(T*& owned) {
    delete owned;
    owned = nullptr;
}

// ------------------------------------------------------------- holder
//
// Every core value back to its default: an existing core object is
// re-initialised in place, a missing one is created.
template <class Core>
void initCore(Core*& core) {
    if (core != nullptr)
        core->init(false, 0);
    else
        core = new Core();
}

// initCore, then a deep copy of source's values (a holder without a core
// entity reads as a new one).
template <class Core>
void copyCore(Core*& core, const Core* source) {
    initCore(core);
    if (source != nullptr) core->copy(*source, 0);
}

// ------------------------------------------------------------- facade
//
// A new holder (initialised by its constructor) when there is none,
// otherwise the holder re-initialised.
template <class Holder>
void initHolder(Holder*& holder) {
    if (holder == nullptr)
        holder = new Holder();
    else
        holder->init();
}

// The holder takes source's values, a released source reading as a new
// object; a released facade gets a new holder first.  Callers skip copying
// an object onto itself, so that a released object stays released.
template <class Holder>
void copyHolder(Holder*& holder, const Holder* source) {
    if (source == nullptr) {
        initHolder(holder);
        return;
    }
    if (holder == nullptr) holder = new Holder();
    holder->copy(*source);
}

// With true, the object's dump as one debug-log line under module.
template <class Facade>
void logDump(const Facade& object, bool enabled, const char* module) {
    if (!enabled) return;
    std::string text;
    object.dump(text);
    snapmodel::dump::logText(module, text);
}

// ------------------------------------------------------------- wire slots
//
// A signed 32-bit wire slot that feeds a 64-bit core word: sign-extended.
inline uint64_t signExtend(int32_t slot) { return static_cast<uint64_t>(static_cast<int64_t>(slot)); }

// The low 32 bits of a 64-bit core value, as a signed 32-bit wire slot (or
// an int accessor) carries them.
inline int32_t low32(uint64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
inline int32_t low32(int64_t value) { return low32(static_cast<uint64_t>(value)); }

// ------------------------------------------------------------- reserve slots
//
// The reserve slots of a wire element, read into a core entity that was just
// initialised.  A slot of 0 or a missing or empty text is left unset: the
// facade's getters read an absent reserve field as 0 or "", and no facade
// hands its core entity out, so that reads the same and saves an extended-
// field entry (a map node and a key) per slot.  ReserveField4 is the
// caller's, as some elements lend its slot to other bits.
template <class Core, class Wire>
void readReserveSlots(Core& core, const Wire& w) {
    if (w.ReserveField1 != 0) core.setReserveField1(w.ReserveField1);
    if (w.ReserveField2 != 0) core.setReserveField2(w.ReserveField2);
    if (w.ReserveField3 != 0) core.setReserveField3(w.ReserveField3);
    if (w.ReserveFieldStr != nullptr && w.ReserveFieldStr[0] != '\0') core.setReserveFieldStr(w.ReserveFieldStr);
}

// The reserve slots written whatever they hold, for an element read over a
// core entity that keeps its earlier values.
template <class Core, class Wire>
void writeReserveSlots(Core& core, const Wire& w) {
    core.setReserveField1(w.ReserveField1);
    core.setReserveField2(w.ReserveField2);
    core.setReserveField3(w.ReserveField3);
    core.setReserveField4(w.ReserveField4);
    if (w.ReserveFieldStr != nullptr) core.setReserveFieldStr(w.ReserveFieldStr);
}

// ReserveField4 of an element whose slot carries it, as readReserveSlots.
template <class Core, class Wire>
void readReserveField4(Core& core, const Wire& w) {
    if (w.ReserveField4 != 0) core.setReserveField4(w.ReserveField4);
}

// ------------------------------------------------------------- flag words
//
// An unsigned 64-bit flag word sent in two signed 32-bit slots: its own slot
// carries bits 0 to 30 (so its bit 31 is 0), a borrowed slot bits 31 to 62;
// bit 63 is not sent.  On receipt both slots are sign-extended, so bit 63
// comes back equal to bit 62.

constexpr uint64_t kOwnSlotBits = 0x7FFFFFFFull;

inline uint64_t joinFlagWord(int32_t ownSlot, int32_t borrowedSlot) {
    return signExtend(ownSlot) | (signExtend(borrowedSlot) << 31);
}

inline int32_t ownFlagSlot(uint64_t word) { return static_cast<int32_t>(word & kOwnSlotBits); }

inline int32_t borrowedFlagSlot(uint64_t word) { return low32(word >> 31); }

// The int accessors of a flag word: bits 0 to 30 as a non-negative int; the
// setter replaces those bits and keeps the others, and ignores a negative
// value.
inline int lowFlagBits(uint64_t word) { return static_cast<int>(word & kOwnSlotBits); }

inline uint64_t withLowFlagBits(uint64_t word, int value) {
    if (value < 0) return word;
    return (word & ~kOwnSlotBits) | static_cast<uint64_t>(value);
}

}  // namespace smfacade
}  // namespace snapmodel

// ------------------------------------------------------ shared members
//
// Definitions of the members that the facades have in the same form, for
// the facade's source file.

// A holder whose only member is the owned core entity Core.
#define SNAPMODEL_SM_HOLDER(Holder, Core)                                                           \
    Holder::Holder() : Core(nullptr) { init(); }                                                    \
    Holder::Holder(const Holder& other) : Core(nullptr) { copy(other); }                            \
    Holder& Holder::operator=(const Holder& other) {                                                \
        copy(other);                                                                                \
        return *this;                                                                               \
    }                                                                                               \
    Holder::~Holder() { snapmodel::smfacade::destroy(Core); }                                       \
    void Holder::init() { snapmodel::smfacade::initCore(Core); }                                    \
    void Holder::copy(const Holder& other) {                                                        \
        /* Copying onto itself must keep the values, so it is not re-initialised. */                \
        if (this != &other) snapmodel::smfacade::copyCore(Core, other.Core);                        \
    }

// The life cycle of a facade Info over its holder pointer HolderPtr, and its
// dump into the debug log under the class name.
#define SNAPMODEL_SM_FACADE_LIFE_CYCLE(Info, HolderPtr)                                             \
    Info::Info() : HolderPtr(nullptr) { init(); }                                                   \
    Info::Info(const Info& other) : HolderPtr(nullptr) {                                            \
        snapmodel::smfacade::copyHolder(HolderPtr, other.HolderPtr);                                \
    }                                                                                               \
    Info::~Info() { deinit(); }                                                                     \
    Info& Info::operator=(const Info& other) {                                                      \
        if (this != &other) snapmodel::smfacade::copyHolder(HolderPtr, other.HolderPtr);            \
        return *this;                                                                               \
    }                                                                                               \
    void Info::init() { snapmodel::smfacade::initHolder(HolderPtr); }                               \
    void Info::deinit() { snapmodel::smfacade::destroy(HolderPtr); }                                \
    void Info::reset() { init(); }                                                                  \
    void Info::dump(bool enabled) const { snapmodel::smfacade::logDump(*this, enabled, #Info); }

// The moves of a facade Info over its holder pointer HolderPtr.  The move
// constructor takes the source's holder and leaves the source a new one: the
// accessors follow the holder without checks, so a moved-from facade must
// stay a live object with a new one's values.  A source without a holder
// (after deinit) stays without one.  The move assignment exchanges the two
// facades' holders.
#define SNAPMODEL_SM_FACADE_MOVES(Info, HolderPtr)                                                  \
    Info::Info(Info&& other) noexcept : HolderPtr(other.HolderPtr) {                                \
        typedef std::remove_pointer_t<decltype(other.HolderPtr)> Holder;                            \
        other.HolderPtr = HolderPtr != nullptr ? new Holder() : nullptr;                            \
    }                                                                                               \
    Info& Info::operator=(Info&& other) noexcept {                                                  \
        std::swap(HolderPtr, other.HolderPtr);                                                      \
        return *this;                                                                               \
    }

#endif
