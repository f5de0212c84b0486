#ifndef SNAPMODEL_SM_AUX_SMVOLSNAPARRAYINFO_H
#define SNAPMODEL_SM_AUX_SMVOLSNAPARRAYINFO_H

// The array inventory of one SM request: its storage arrays, storage pools,
// array volumes, LUNs and mount paths.
//
// SMVolSnapArrayInfoIn holds the five lists (records by value), a status
// block and the reserve values; SMVolSnapArrayInfo is the facade that owns
// one.  Records enter through the add operations, which keep one record per
// key and number new arrays, pools, volumes and LUNs with temporary ids
// (-1, -2, ... per kind).  Records that arrive with the wire structure or a
// copy are taken as they are.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "snapmodel/core/TemporaryIds.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/sm/aux/SMArrayInventory.h"
#include "snapmodel/wire/MM_SMInventory.h"

namespace snapmodel {
namespace inventory {

// The temporary ids of one inventory list.  The counter starts at -1 and
// only counts down; an id that the list already holds (a received or copied
// record, or one entered with its own id) is skipped, so a new record never
// shares its id with another one of its list.
//
// The list's negative ids at or below the counter are gathered once into a
// heap whose top is the highest of them, which the counter walks down; ids
// that take() hands out lie above the counter and never enter it, ids that
// the caller enters below it join the heap in logarithmic time.  Every write
// the library makes to the list other than the add operations calls
// forget(), and the heap is gathered again.  While a mutable cursor handed
// out may still reach the elements (see snapmodel::ListWatch), every take()
// gathers the ids the list holds at that moment and keeps nothing.
class TemporaryIdCounter : public KeptOverList {
public:
    // Back to -1, for a list that was replaced or emptied.
    void reset() noexcept {
        next_ = -1;
        exhausted_ = false;
        replaced();
    }

    // Hands out the counter's id, skipping ids the list holds, and moves the
    // counter down past it.  0 once every negative id has been handed out.
    template <class List, class IdOf>
    int take(const List& list, IdOf idOf) {
        if (!watch_.trusted(list)) {
            std::vector<int> held;
            gatherUsed(list, idOf, held);
            return walk(held);
        }
        if (!known_) {
            gatherUsed(list, idOf, used_);
            known_ = true;
        }
        return walk(used_);
    }

    // A record with this id was appended (not through take()).
    void added(int id) {
        if (!known_ || id >= 0 || id > next_) return;
        known_ = false;  // until entered: running out of memory leaves the heap to be gathered again
        used_.push_back(id);
        std::push_heap(used_.begin(), used_.end());
        known_ = true;
    }

private:
    // The list's negative ids at or below the counter, as a max-heap.
    template <class List, class IdOf>
    void gatherUsed(const List& list, IdOf idOf, std::vector<int>& held) const {
        held.clear();
        for (const auto& e : list) {
            const int id = idOf(e);
            if (id < 0 && id <= next_) held.push_back(id);
        }
        std::make_heap(held.begin(), held.end());
    }

    // The counter's id past the held ids, which leave the heap as it passes
    // them.
    int walk(std::vector<int>& held) noexcept {
        // Held ids from the highest down: one above the counter is behind
        // it, one equal to it is skipped.
        while (!exhausted_ && !held.empty() && held.front() >= next_) {
            if (held.front() == next_) step();
            std::pop_heap(held.begin(), held.end());
            held.pop_back();
        }
        if (exhausted_) return 0;
        const int id = next_;
        step();
        return id;
    }

    void step() noexcept {
        if (next_ == INT_MIN)
            exhausted_ = true;
        else
            --next_;
    }

    int next_ = -1;
    bool exhausted_ = false;
    std::vector<int> used_;  // held negative ids not yet passed by the counter, a max-heap
};

// The position of the first record of a list with a given key (of the last
// one with Last), so that the add operations find a present record without
// walking the list.  Built with one pass on first use and after forget();
// the add operations report every record they append.  While a mutable
// cursor handed out may still reach the elements (see snapmodel::ListWatch),
// every find() walks the list and the table is neither used nor rebuilt.
//
// A flat open-addressing table of key hashes and list positions: it holds no
// copy of a key (a hash that matches is confirmed against the record it
// names), so entering a record costs no allocation and the table is one
// block, cheap to walk and to free at 100,000 records.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

template <class Key, class Hash, bool Last>
class PositionByKey : public KeptOverList {
public:
    // The position of the first (last) record whose key is key, or
    // kNotFound.  keyOf(record, key) stores a record's key and says whether
    // the record is looked up at all.
    template <class List, class KeyOf>
    std::size_t find(const List& list, KeyOf keyOf, const Key& key) {
        if (!watch_.trusted(list)) return scan(list, keyOf, key);
        if (!known_) rebuild(list, keyOf);
        const std::size_t hash = Hash()(key);
        Key other;
        for (std::size_t s = hash & mask_; slots_[s].pos != kNotFound; s = (s + 1) & mask_)
            if (slots_[s].hash == hash && keyOf(list[slots_[s].pos], other) && other == key) return slots_[s].pos;
        return kNotFound;
    }

    // The record at pos of list, with this key, was appended.
    template <class List, class KeyOf>
    void added(const List& list, KeyOf keyOf, const Key& key, std::size_t pos) {
        if (!known_) return;
        known_ = false;  // until entered: running out of memory leaves the table to be rebuilt
        keep(list, keyOf, key, pos);
        known_ = true;
    }

private:
    struct Slot {
        std::size_t hash;
        std::size_t pos;  // kNotFound: the slot is free
    };

    // find() by a pass over the list.
    template <class List, class KeyOf>
    static std::size_t scan(const List& list, KeyOf keyOf, const Key& key) {
        Key k;
        for (std::size_t n = 0; n < list.size(); ++n) {
            const std::size_t i = Last ? list.size() - 1 - n : n;
            if (keyOf(list[i], k) && k == key) return i;
        }
        return kNotFound;
    }

    template <class List, class KeyOf>
    void rebuild(const List& list, KeyOf keyOf) {
        slots_.assign(capacityFor(list.size()), Slot{0, kNotFound});
        mask_ = slots_.size() - 1;
        used_ = 0;
        Key k;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (keyOf(list[i], k)) keep(list, keyOf, k, i);
        known_ = true;
    }

    // Enters key at pos unless the table has it; with Last, a present key
    // moves to pos.
    template <class List, class KeyOf>
    void keep(const List& list, KeyOf keyOf, const Key& key, std::size_t pos) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
        const std::size_t hash = Hash()(key);
        Key other;
        std::size_t s = hash & mask_;
        for (; slots_[s].pos != kNotFound; s = (s + 1) & mask_) {
            if (slots_[s].hash == hash && keyOf(list[slots_[s].pos], other) && other == key) {
                if (Last) slots_[s].pos = pos;
                return;
            }
        }
        slots_[s] = Slot{hash, pos};
        ++used_;
    }

    // Twice the slots; the entries are distinct keys, placed by hash alone.
    void grow() {
        std::vector<Slot> old(capacityFor(used_ + 1), Slot{0, kNotFound});
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& e : old) {
            if (e.pos == kNotFound) continue;
            std::size_t s = e.hash & mask_;
            while (slots_[s].pos != kNotFound) s = (s + 1) & mask_;
            slots_[s] = e;
        }
    }

    // A power of two, at least twice the entries.
    static std::size_t capacityFor(std::size_t entries) {
        std::size_t capacity = 16;
        while (capacity < entries * 2) capacity *= 2;
        return capacity;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
};

template <class Key, class Hash = std::hash<Key>>
using FirstByKey = PositionByKey<Key, Hash, false>;
template <class Key, class Hash = std::hash<Key>>
using LastByKey = PositionByKey<Key, Hash, true>;

// A text together with a number (name and client id, path and volume id).
using TextAndId = std::pair<std::string, int>;
struct TextAndIdHash {
    std::size_t operator()(const TextAndId& key) const noexcept {
        const std::size_t h = std::hash<std::string>()(key.first);
        return h ^ (static_cast<std::size_t>(static_cast<unsigned int>(key.second)) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
    }
};

}  // namespace inventory
}  // namespace snapmodel

class SMVolSnapInfo2;

// ---------------------------------------------------------------------------
// Storage object
// ---------------------------------------------------------------------------
class SNAPMODEL_API SMVolSnapArrayInfoIn {
public:
    using ArrayList = std::vector<SMArrayInfo>;
    using StoragePoolList = std::vector<SMStoragePoolInfo>;
    using ArrayVolumeList = std::vector<SMArrayVolumeInfo>;
    using LUNList = std::vector<SMLUNInfo>;
    using MountPathList = std::vector<SMArrayMountPathMapInfo>;

    SMVolSnapArrayInfoIn();
    // Deep copies; the id counters start again at -1.
    SMVolSnapArrayInfoIn(const SMVolSnapArrayInfoIn& other);
    SMVolSnapArrayInfoIn(const MM_SMVolSnapArrayInfo& wire);
    ~SMVolSnapArrayInfoIn();
    SMVolSnapArrayInfoIn& operator=(const SMVolSnapArrayInfoIn& other);
    SMVolSnapArrayInfoIn& operator=(const MM_SMVolSnapArrayInfo& wire);

    // Empty lists, zero numbers, empty texts, id counters at -1.
    void init();
    void reset();

    // Releases the structure's old content, zeroes it and writes the five
    // lists, the status block and the reserve values.  0, or -1 when memory
    // runs out (what was written stays for the caller's release).
    int fillXDRStruct(MM_SMVolSnapArrayInfo& wire) const;

    // Replaces out with the inventory's XML fragment.
    void xize(std::string& out) const;

    // The add operations keep one record per key (arrays by name, pools by
    // name and client id, volumes by path and client id, LUNs by path and
    // volume id, mount paths by path).  When the key is present, id becomes
    // the present record's id and nothing is added.  Otherwise a copy is
    // appended with id as its id, where an id of 0 first takes the list's
    // next temporary id; a mount path is appended as it is and id is not
    // written.  Each returns 1.
    int addArray(const SMArrayInfo& array, int& id);
    int addStoragePool(const SMStoragePoolInfo& pool, int& id);
    int addArrayVolume(const SMArrayVolumeInfo& volume, int& id);
    int addLUN(const SMLUNInfo& lun, int& id);
    int addMountPath(const SMArrayMountPathMapInfo& mountPath, int& id);

    // " [A-n: id ...] [SP-n: ...] [AV-n: ...] [L-n: ...] [MP-n: ...]" with
    // at most five ids per list; written into out and returned.
    std::string getVolSnapInfoStr(std::string& out) const;

    // Keeps at most the first 65,535 characters.
    void setErrorString(std::string text);
    std::string getErrorString() const { return ErrorString; }
    int getStatus() const { return Status; }
    void setStatus(int status) { Status = status; }
    int getErrorCode() const { return ErrorCode; }
    void setErrorCode(int errorCode) { ErrorCode = errorCode; }
    int getReserveField1() const { return ReserveField1; }
    void setReserveField1(int value) { ReserveField1 = value; }
    int getReserveField2() const { return ReserveField2; }
    void setReserveField2(int value) { ReserveField2 = value; }
    int getReserveField3() const { return ReserveField3; }
    void setReserveField3(int value) { ReserveField3 = value; }
    int getReserveField4() const { return ReserveField4; }
    void setReserveField4(int value) { ReserveField4 = value; }
    std::string getReserveFieldStr() const { return ReserveFieldStr; }
    void setReserveFieldStr(std::string text) { ReserveFieldStr = std::move(text); }

    // List cursors.  Changing records through a mutable cursor is allowed:
    // until the list is replaced or its storage moves, the add operations
    // look the whole list over each time.  Reading through the const cursors
    // (a const inventory) keeps the adds from doing so.
    ArrayList::iterator ArrayListBegin();
    ArrayList::iterator ArrayListEnd();
    ArrayList::const_iterator ArrayListBegin() const { return ArrayListData.begin(); }
    ArrayList::const_iterator ArrayListEnd() const { return ArrayListData.end(); }
    StoragePoolList::iterator StoragePoolListBegin();
    StoragePoolList::iterator StoragePoolListEnd();
    StoragePoolList::const_iterator StoragePoolListBegin() const { return StoragePoolListData.begin(); }
    StoragePoolList::const_iterator StoragePoolListEnd() const { return StoragePoolListData.end(); }
    ArrayVolumeList::iterator ArrayVolumeListBegin();
    ArrayVolumeList::iterator ArrayVolumeListEnd();
    ArrayVolumeList::const_iterator ArrayVolumeListBegin() const { return ArrayVolumeListData.begin(); }
    ArrayVolumeList::const_iterator ArrayVolumeListEnd() const { return ArrayVolumeListData.end(); }
    LUNList::iterator LUNListBegin();
    LUNList::iterator LUNListEnd();
    LUNList::const_iterator LUNListBegin() const { return LUNListData.begin(); }
    LUNList::const_iterator LUNListEnd() const { return LUNListData.end(); }
    MountPathList::iterator MagPathListBegin();
    MountPathList::iterator MagPathListEnd();
    MountPathList::const_iterator MagPathListBegin() const { return MountPathListData.begin(); }
    MountPathList::const_iterator MagPathListEnd() const { return MountPathListData.end(); }

private:
    friend class SMVolSnapInfo2;

    // addArrayVolume, except that a volume without a path is also told
    // apart from the other path-less volumes of its client by its name.
    int addArrayVolumeByName(const SMArrayVolumeInfo& volume, int& id);
    // Appends the XML fragment that xize writes to out.
    void appendXml(std::string& out) const;
    // The client id of the last array with this name; 0 when there is none.
    int clientIdOfArray(const std::string& arrayName);
    // The lists were replaced: every kept id table and key index starts again.
    void listsReplaced() noexcept;

    ArrayList ArrayListData;
    StoragePoolList StoragePoolListData;
    ArrayVolumeList ArrayVolumeListData;
    LUNList LUNListData;
    MountPathList MountPathListData;
    int Status;
    int ErrorCode;
    std::string ErrorString;
    int ReserveField1;
    int ReserveField2;
    int ReserveField3;
    int ReserveField4;
    std::string ReserveFieldStr;

    // Neither copied nor sent: a copy numbers from -1 again.
    snapmodel::inventory::TemporaryIdCounter NextArrayId;
    snapmodel::inventory::TemporaryIdCounter NextStoragePoolId;
    snapmodel::inventory::TemporaryIdCounter NextArrayVolumeId;
    snapmodel::inventory::TemporaryIdCounter NextLUNId;

    snapmodel::inventory::FirstByKey<std::string> ArrayByName;
    snapmodel::inventory::LastByKey<std::string> LastArrayByName;
    snapmodel::inventory::FirstByKey<snapmodel::inventory::TextAndId, snapmodel::inventory::TextAndIdHash>
        StoragePoolByNameAndClient;
    snapmodel::inventory::FirstByKey<snapmodel::inventory::TextAndId, snapmodel::inventory::TextAndIdHash>
        ArrayVolumeByPathAndClient;
    // Only volumes without a path.
    snapmodel::inventory::FirstByKey<snapmodel::inventory::TextAndId, snapmodel::inventory::TextAndIdHash>
        ArrayVolumeByNameAndClient;
    snapmodel::inventory::FirstByKey<snapmodel::inventory::TextAndId, snapmodel::inventory::TextAndIdHash>
        LUNByPathAndVolume;
    snapmodel::inventory::FirstByKey<std::string> MountPathByPath;
};

// ---------------------------------------------------------------------------
// Facade
// ---------------------------------------------------------------------------
class SNAPMODEL_API SMVolSnapArrayInfo {
public:
    SMVolSnapArrayInfo();
    SMVolSnapArrayInfo(const SMVolSnapArrayInfo& other);
    // Takes the other's storage object; the other gets a new, empty one, so
    // that it stays usable.  The move assignment exchanges the two.
    SMVolSnapArrayInfo(SMVolSnapArrayInfo&& other) noexcept;
    SMVolSnapArrayInfo(const SMVolSnapArrayInfoIn& in);
    SMVolSnapArrayInfo(const MM_SMVolSnapArrayInfo& wire);
    ~SMVolSnapArrayInfo();
    SMVolSnapArrayInfo& operator=(const SMVolSnapArrayInfo& other);
    SMVolSnapArrayInfo& operator=(SMVolSnapArrayInfo&& other) noexcept;
    SMVolSnapArrayInfo& operator=(const SMVolSnapArrayInfoIn& in);
    SMVolSnapArrayInfo& operator=(const MM_SMVolSnapArrayInfo& wire);

    int fillXDRStruct(MM_SMVolSnapArrayInfo& wire) const;
    int addArray(const SMArrayInfo& array, int& id);
    int addStoragePool(const SMStoragePoolInfo& pool, int& id);
    int addArrayVolume(const SMArrayVolumeInfo& volume, int& id);
    int addLUN(const SMLUNInfo& lun, int& id);
    int addMountPath(const SMArrayMountPathMapInfo& mountPath, int& id);
    void xize(std::string& out) const;
    std::string getVolSnapInfoStr(std::string& out) const;
    void reset();

    SMVolSnapArrayInfoIn::ArrayList::iterator ArrayListBegin();
    SMVolSnapArrayInfoIn::ArrayList::iterator ArrayListEnd();
    SMVolSnapArrayInfoIn::ArrayList::const_iterator ArrayListBegin() const;
    SMVolSnapArrayInfoIn::ArrayList::const_iterator ArrayListEnd() const;

private:
    friend class SMVolSnapInfo2;

    SMVolSnapArrayInfoIn* m_pIn;
};

#endif
