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
#include <unordered_map>
#include <utility>
#include <vector>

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
// table sorted from -1 downwards, which the counter walks down; ids that
// take() hands out lie above the counter and never enter it.  The table is
// rebuilt only after forget(): every write access to the list other than
// the add operations must call forget().
class TemporaryIdCounter {
public:
    // Back to -1; nothing is known of the list.
    void reset() noexcept {
        next_ = -1;
        exhausted_ = false;
        forget();
    }

    void forget() noexcept { usedKnown_ = false; }

    // Hands out the counter's id, skipping ids the list holds, and moves the
    // counter down past it.  0 once every negative id has been handed out.
    template <class List, class IdOf>
    int take(const List& list, IdOf idOf) {
        if (!usedKnown_) gatherUsed(list, idOf);
        for (; walked_ < used_.size() && used_[walked_] >= next_ && !exhausted_; ++walked_)
            if (used_[walked_] == next_) step();
        if (exhausted_) return 0;
        const int id = next_;
        step();
        return id;
    }

    // A record with this id was appended (not through take()).
    void added(int id) {
        if (!usedKnown_ || id >= 0 || id > next_) return;
        const auto from = used_.begin() + static_cast<std::ptrdiff_t>(walked_);
        used_.insert(std::lower_bound(from, used_.end(), id, std::greater<int>()), id);
    }

private:
    template <class List, class IdOf>
    void gatherUsed(const List& list, IdOf idOf) {
        used_.clear();
        for (const auto& e : list) {
            const int id = idOf(e);
            if (id < 0 && id <= next_) used_.push_back(id);
        }
        std::sort(used_.begin(), used_.end(), std::greater<int>());
        walked_ = 0;
        usedKnown_ = true;
    }

    void step() noexcept {
        if (next_ == INT_MIN)
            exhausted_ = true;
        else
            --next_;
    }

    int next_ = -1;
    bool exhausted_ = false;
    bool usedKnown_ = false;
    std::vector<int> used_;    // negative ids of the list at or below the counter, from -1 downwards
    std::size_t walked_ = 0;   // entries of used_ that the counter has passed
};

// The position of the first record of a list with a given key, so that the
// add operations find a present record without walking the list.  Built
// with one pass on first use and after forget(); the add operations report
// every record they append.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

template <class Key, class Hash = std::hash<Key>>
class FirstByKey {
public:

    void forget() noexcept { known_ = false; }

    // The position of the first record whose key is key, or kNotFound.
    // keyOf(record, key) stores a record's key and says whether the record
    // is looked up at all.
    template <class List, class KeyOf>
    std::size_t find(const List& list, KeyOf keyOf, const Key& key) {
        if (!known_) {
            map_.clear();
            map_.reserve(list.size());
            Key k;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (keyOf(list[i], k)) map_.emplace(k, i);
            known_ = true;
        }
        const auto it = map_.find(key);
        return it == map_.end() ? kNotFound : it->second;
    }

    // The record at pos, with this key, was appended.
    void added(Key key, std::size_t pos) {
        if (known_) map_.emplace(std::move(key), pos);
    }

private:
    bool known_ = false;
    std::unordered_map<Key, std::size_t, Hash> map_;
};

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

    // List cursors.  Changing records through a cursor is allowed; the add
    // operations then look the list over again.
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
    // Every kept id table and key index out of date.
    void forgetAll() noexcept;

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
    SMVolSnapArrayInfo(const SMVolSnapArrayInfoIn& in);
    SMVolSnapArrayInfo(const MM_SMVolSnapArrayInfo& wire);
    ~SMVolSnapArrayInfo();
    SMVolSnapArrayInfo& operator=(const SMVolSnapArrayInfo& other);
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
