/*
 * Keeps an inventory of storage arrays, storage pools, array volumes, LUNs and mount-path maps in
 * five vectors, beside status, error and reserve fields. SMVolSnapArrayInfoIn holds the data. Its
 * add operations append a record only when none with the same key is held, number new records from
 * per-list id counters, and report positions to key indexes. Assignment, reset and the mutable
 * cursors report to those counters and indexes that the lists were replaced or handed out. It also
 * converts to and from the MM_SMVolSnapArrayInfo wire struct, writes XML into a pre-reserved
 * buffer and gives an id summary; SMVolSnapArrayInfo owns one through m_pIn and forwards to it.
 */
#include "snapmodel/sm/aux/SMVolSnapArrayInfo.h"

#include "platform/Format.h"
#include "sm/aux/AuxWire.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"

using snapmodel::auxwire::fillList;
using snapmodel::auxwire::readList;
using snapmodel::auxwire::releaseAndZero;
using snapmodel::inventory::FirstByKey;
using snapmodel::inventory::TemporaryIdCounter;
using snapmodel::inventory::TextAndId;

namespace {

// Upper bound on the bytes setErrorString keeps; longer text is cut to this length.
constexpr std::size_t kMaxErrorStringLength = 65535;

// Keys of the add operations.
bool arrayKey(const SMArrayInfo& a, std::string& key) {
    key = a.getArrayName();
    return true;
}
// Pools with the same name under different client ids are distinct records.
bool poolKey(const SMStoragePoolInfo& p, TextAndId& key) {
    key = TextAndId(p.getName(), p.getClientId());
    return true;
}
// All volumes without a path share the key (empty path, client id) here, so addArrayVolume matches
// a path-less volume to a path-less one already entered for that client; addArrayVolumeByName keys
// those by name instead.
bool volumePathKey(const SMArrayVolumeInfo& v, TextAndId& key) {
    key = TextAndId(v.getPath(), v.getClientId());
    return true;
}
bool volumeNameKey(const SMArrayVolumeInfo& v, TextAndId& key) {
    // Refusing volumes with a path keeps them out of the by-name index, because indexing() only
    // reports a record when its key function returns true.
    if (!v.getPath().empty()) return false;
    key = TextAndId(v.getName(), v.getClientId());
    return true;
}
// Keyed by the owning volume's id rather than the LUN's name: two LUNs with the same path on one
// volume map to one record.
bool lunKey(const SMLUNInfo& l, TextAndId& key) {
    key = TextAndId(l.getPath(), l.getArrayVolumeId());
    return true;
}
bool mountPathKey(const SMArrayMountPathMapInfo& m, std::string& key) {
    key = m.getMountPath();
    return true;
}

// A mutable cursor into list goes to the caller: what the add operations
// keep of the list can no longer be relied on while the cursor may reach it.
template <class List, class... Kept>
void handOut(const List& list, Kept&... kept) noexcept {
    (kept.handedOut(list), ...);
}

// The lists were replaced.
template <class... Kept>
void replacedKept(Kept&... kept) noexcept {
    (kept.replaced(), ...);
}

// Reads a record's id as a plain function, so it can be handed to the id counters and to the
// summary writer.
template <class Rec>
int idOf(const Rec& record) {
    return record.getId();
}

// The add operation of the arrays, pools, volumes and LUNs: one record per
// key, new records numbered from counter when id is 0.  alsoIndexed(record,
// position) reports an appended record to the list's other index.
template <class Rec, class Key, class Hash, class KeyOf, class AlsoIndexed>
int addKeyed(std::vector<Rec>& list, FirstByKey<Key, Hash>& index, KeyOf keyOf, TemporaryIdCounter& counter,
             const Rec& record, int& id, AlsoIndexed alsoIndexed) {
    // key stays default-constructed if keyOf refuses; only volumeNameKey can refuse, and
    // addArrayVolumeByName passes it as the primary key only after checking that the path is
    // empty.
    Key key;
    keyOf(record, key);
    const std::size_t pos = index.find(list, keyOf, key);
    // A duplicate is not appended: the caller's id is overwritten with the held record's id and
    // the result is still 1, so callers cannot tell a match from an append by the return value.
    if (pos != snapmodel::inventory::kNotFound) {
        id = list[pos].getId();
        return 1;
    }
    // An id of 0 asks the counter for a number; a nonzero id is stored as given and reported to
    // the counter with added().
    const bool temporary = id == 0;
    if (temporary) id = counter.take(list, idOf<Rec>);
    list.push_back(record);
    list.back().setId(id);
    // Reported once appended: an append that fails leaves the kept ids exact.
    if (!temporary) counter.added(id);
    // Both indexes learn of the new record only after push_back, at the position size() - 1 it now
    // has; the secondary index is told last.
    index.added(list, keyOf, key, list.size() - 1);
    alsoIndexed(list, list.size() - 1);
    return 1;
}

// Overload for lists with a single key index: the extra reporter does nothing.
template <class Rec, class Key, class Hash, class KeyOf>
int addKeyed(std::vector<Rec>& list, FirstByKey<Key, Hash>& index, KeyOf keyOf, TemporaryIdCounter& counter,
             const Rec& record, int& id) {
    return addKeyed(list, index, keyOf, counter, record, id, [](const std::vector<Rec>&, std::size_t) {});
}

// Reports the record appended at pos to an index under the key keyOf gives it.
template <class Key, class Hash, bool Last, class KeyOf>
auto indexing(snapmodel::inventory::PositionByKey<Key, Hash, Last>& index, KeyOf keyOf) {
    // Captures index by reference, so the returned function must run while the index lives, as
    // addKeyed does at once. Records whose keyOf refuses, such as volumes with a path under
    // volumeNameKey, are left out of this index.
    return [&index, keyOf](const auto& list, std::size_t pos) {
        Key key;
        if (keyOf(list[pos], key)) index.added(list, keyOf, key, pos);
    };
}

// A list's share of the XML: its first record's fragment for every record,
// with a margin for longer texts further down.  The whole text is written
// into one buffer reserved from these, instead of a buffer doubled again and
// again (at 100,000 records the text runs to hundreds of megabytes).
template <class Rec>
std::size_t estimatedListXml(const std::vector<Rec>& list, std::string& fragment) {
    // An empty list still gets 32 bytes for its self-closing tag.
    if (list.empty()) return 32;
    list.front().xize(fragment);
    // Example: a first fragment of 200 bytes in a list of 1,000 records gives (200 + 25) * 1000 +
    // 64 = 225,064 bytes. Only the first record is rendered; the others are assumed to be about as
    // long.
    return (fragment.size() + fragment.size() / 8) * list.size() + 64;
}

template <class Rec>
void appendListXml(std::string& out, const std::vector<Rec>& list, const char* tag) {
    // An empty list is written as a self-closing tag, such as <SMLUNArray/>.
    if (list.empty()) {
        snapmodel::text::appendf(out, "<%s/>", tag);
        return;
    }
    snapmodel::text::appendf(out, "<%s>", tag);
    std::string fragment;
    for (const Rec& record : list) {
        record.xize(fragment);
        out += fragment;
    }
    snapmodel::text::appendf(out, "</%s>", tag);
}

// " [prefix<size>: id id ...]" with the first five ids.
template <class Rec, class IdOf>
void appendSummaryGroup(std::string& out, const std::vector<Rec>& list, const char* prefix, IdOf id) {
    snapmodel::text::appendf(out, " [%s%u:", prefix, static_cast<unsigned int>(list.size()));
    // Example: seven arrays with ids 1 to 7 and prefix "A-" give " [A-7: 1 2 3 4 5]"; an empty
    // list gives " [A-0:]".
    const std::size_t shown = list.size() < 5 ? list.size() : 5;
    for (std::size_t i = 0; i < shown; ++i) snapmodel::text::appendf(out, " %d", id(list[i]));
    out += ']';
}

}  // namespace

// ---------------------------------------------------------------------------
// Storage object

SMVolSnapArrayInfoIn::SMVolSnapArrayInfoIn() { init(); }

// Copying runs init() and then the copy assignment; the id counters and key indexes of other are
// never copied, only its lists and scalar fields.
SMVolSnapArrayInfoIn::SMVolSnapArrayInfoIn(const SMVolSnapArrayInfoIn& other) {
    init();
    *this = other;
}

// The wire assignment begins with init(), so no separate init is needed here.
SMVolSnapArrayInfoIn::SMVolSnapArrayInfoIn(const MM_SMVolSnapArrayInfo& wire) { *this = wire; }

SMVolSnapArrayInfoIn::~SMVolSnapArrayInfoIn() = default;

SMVolSnapArrayInfoIn& SMVolSnapArrayInfoIn::operator=(const SMVolSnapArrayInfoIn& other) {
    if (this == &other) return *this;
    // init() clears the lists and reports them replaced before they are overwritten, so no counter
    // or index state built for the previous lists survives the copy.
    init();
    ArrayListData = other.ArrayListData;
    StoragePoolListData = other.StoragePoolListData;
    ArrayVolumeListData = other.ArrayVolumeListData;
    LUNListData = other.LUNListData;
    MountPathListData = other.MountPathListData;
    Status = other.Status;
    ErrorCode = other.ErrorCode;
    ErrorString = other.ErrorString;
    ReserveField1 = other.ReserveField1;
    ReserveField2 = other.ReserveField2;
    ReserveField3 = other.ReserveField3;
    ReserveField4 = other.ReserveField4;
    ReserveFieldStr = other.ReserveFieldStr;
    return *this;
}

// Each list is read from its length and pointer pair; the two strings go through readString.
SMVolSnapArrayInfoIn& SMVolSnapArrayInfoIn::operator=(const MM_SMVolSnapArrayInfo& wire) {
    init();
    readList(ArrayListData, wire.ArrayList.ArrayList_len, wire.ArrayList.ArrayList_val);
    readList(StoragePoolListData, wire.StoragePoolList.StoragePoolList_len, wire.StoragePoolList.StoragePoolList_val);
    readList(ArrayVolumeListData, wire.ArrayVolumeList.ArrayVolumeList_len, wire.ArrayVolumeList.ArrayVolumeList_val);
    readList(LUNListData, wire.LUNList.LUNList_len, wire.LUNList.LUNList_val);
    readList(MountPathListData, wire.MountPathList.MountPathList_len, wire.MountPathList.MountPathList_val);
    Status = wire.Status;
    ErrorCode = wire.ErrorCode;
    ErrorString = snapmodel::wire::readString(wire.ErrorString);
    ReserveField1 = wire.ReserveField1;
    ReserveField2 = wire.ReserveField2;
    ReserveField3 = wire.ReserveField3;
    ReserveField4 = wire.ReserveField4;
    ReserveFieldStr = snapmodel::wire::readString(wire.ReserveFieldStr);
    return *this;
}

void SMVolSnapArrayInfoIn::init() {
    ArrayListData.clear();
    StoragePoolListData.clear();
    ArrayVolumeListData.clear();
    LUNListData.clear();
    MountPathListData.clear();
    Status = 0;
    ErrorCode = 0;
    ErrorString.clear();
    ReserveField1 = 0;
    ReserveField2 = 0;
    ReserveField3 = 0;
    ReserveField4 = 0;
    ReserveFieldStr.clear();
    // Every path that replaces the lists wholesale goes through init(), so this one call resets
    // the id counters and reports the replacement to all seven key indexes.
    listsReplaced();
}

void SMVolSnapArrayInfoIn::reset() { init(); }

// Four counters are reset; mount paths have none, since addMountPath stores records with the id
// they arrive with.
void SMVolSnapArrayInfoIn::listsReplaced() noexcept {
    NextArrayId.reset();
    NextStoragePoolId.reset();
    NextArrayVolumeId.reset();
    NextLUNId.reset();
    replacedKept(ArrayByName, LastArrayByName, StoragePoolByNameAndClient, ArrayVolumeByPathAndClient,
                 ArrayVolumeByNameAndClient, LUNByPathAndVolume, MountPathByPath);
}

int SMVolSnapArrayInfoIn::fillXDRStruct(MM_SMVolSnapArrayInfo& wire) const {
    // wire is released and zeroed first; each failure below returns -1 at once, leaving wire with
    // only the parts filled before it.
    releaseAndZero(wire);
    if (fillList(ArrayListData, wire.ArrayList.ArrayList_len, wire.ArrayList.ArrayList_val) != 0) return -1;
    if (fillList(StoragePoolListData, wire.StoragePoolList.StoragePoolList_len,
                 wire.StoragePoolList.StoragePoolList_val) != 0)
        return -1;
    if (fillList(ArrayVolumeListData, wire.ArrayVolumeList.ArrayVolumeList_len,
                 wire.ArrayVolumeList.ArrayVolumeList_val) != 0)
        return -1;
    if (fillList(LUNListData, wire.LUNList.LUNList_len, wire.LUNList.LUNList_val) != 0) return -1;
    if (fillList(MountPathListData, wire.MountPathList.MountPathList_len, wire.MountPathList.MountPathList_val) != 0)
        return -1;
    wire.Status = Status;
    wire.ErrorCode = ErrorCode;
    if (cpStr(wire.ErrorString, ErrorString) != 0) return -1;
    wire.ReserveField1 = ReserveField1;
    wire.ReserveField2 = ReserveField2;
    wire.ReserveField3 = ReserveField3;
    wire.ReserveField4 = ReserveField4;
    if (cpStr(wire.ReserveFieldStr, ReserveFieldStr) != 0) return -1;
    return 0;
}

// Replaces out's content; appendXml is the form that adds after text already in out.
void SMVolSnapArrayInfoIn::xize(std::string& out) const {
    out.clear();
    appendXml(out);
}

void SMVolSnapArrayInfoIn::appendXml(std::string& out) const {
    std::string fragment;
    // Sums the five list estimates plus 64 for the outer tags; fragment is scratch space for the
    // first-record samples.
    const std::size_t estimate = 64 + estimatedListXml(LUNListData, fragment) +
                                 estimatedListXml(ArrayVolumeListData, fragment) +
                                 estimatedListXml(StoragePoolListData, fragment) +
                                 estimatedListXml(ArrayListData, fragment) +
                                 estimatedListXml(MountPathListData, fragment);
    // Reserves beyond what out already holds, since appendXml may be writing after earlier text.
    out.reserve(out.size() + estimate);
    out += "<SMVolSnapArrayInfo>";
    // The XML order is LUNs, volumes, pools, arrays, mount paths, unlike the wire order in
    // fillXDRStruct.
    appendListXml(out, LUNListData, "SMLUNArray");
    appendListXml(out, ArrayVolumeListData, "SMArrayVolumeArray");
    appendListXml(out, StoragePoolListData, "SMStoragePoolArray");
    appendListXml(out, ArrayListData, "SMArrayArray");
    appendListXml(out, MountPathListData, "SMArrayMountPathMapArray");
    out += "</SMVolSnapArrayInfo>";
}

// Duplicates are checked in ArrayByName; a new array is also reported to LastArrayByName, the
// index clientIdOfArray reads.
int SMVolSnapArrayInfoIn::addArray(const SMArrayInfo& array, int& id) {
    return addKeyed(ArrayListData, ArrayByName, arrayKey, NextArrayId, array, id,
                    indexing(LastArrayByName, arrayKey));
}

// Returns 0 when no array of that name is held.
int SMVolSnapArrayInfoIn::clientIdOfArray(const std::string& arrayName) {
    const std::size_t pos = LastArrayByName.find(ArrayListData, arrayKey, arrayName);
    return pos == snapmodel::inventory::kNotFound ? 0 : ArrayListData[pos].getClientId();
}

int SMVolSnapArrayInfoIn::addStoragePool(const SMStoragePoolInfo& pool, int& id) {
    return addKeyed(StoragePoolListData, StoragePoolByNameAndClient, poolKey, NextStoragePoolId, pool, id);
}

// A volume is found by path and client id; one without a path is also
// reported to the index of path-less volumes by name.
int SMVolSnapArrayInfoIn::addArrayVolume(const SMArrayVolumeInfo& volume, int& id) {
    return addKeyed(ArrayVolumeListData, ArrayVolumeByPathAndClient, volumePathKey, NextArrayVolumeId, volume, id,
                    indexing(ArrayVolumeByNameAndClient, volumeNameKey));
}

int SMVolSnapArrayInfoIn::addArrayVolumeByName(const SMArrayVolumeInfo& volume, int& id) {
    // A volume with a path is handled exactly as in addArrayVolume. A path-less one is matched by
    // name and client, and once appended is also reported to the path index, where all path-less
    // volumes of a client share one key.
    if (!volume.getPath().empty()) return addArrayVolume(volume, id);
    return addKeyed(ArrayVolumeListData, ArrayVolumeByNameAndClient, volumeNameKey, NextArrayVolumeId, volume, id,
                    indexing(ArrayVolumeByPathAndClient, volumePathKey));
}

int SMVolSnapArrayInfoIn::addLUN(const SMLUNInfo& lun, int& id) {
    return addKeyed(LUNListData, LUNByPathAndVolume, lunKey, NextLUNId, lun, id);
}

// Mount paths are matched on path text alone and are not numbered: a new record keeps whatever id
// it carries, and id is written only when a held record matches.
int SMVolSnapArrayInfoIn::addMountPath(const SMArrayMountPathMapInfo& mountPath, int& id) {
    std::string key;
    mountPathKey(mountPath, key);
    const std::size_t pos = MountPathByPath.find(MountPathListData, mountPathKey, key);
    if (pos != snapmodel::inventory::kNotFound) {
        id = MountPathListData[pos].getId();
        return 1;
    }
    MountPathListData.push_back(mountPath);
    MountPathByPath.added(MountPathListData, mountPathKey, key, MountPathListData.size() - 1);
    return 1;
}

// Writes the five groups into out and returns a copy of the same text; mount paths are listed by
// getMountPathId rather than getId.
std::string SMVolSnapArrayInfoIn::getVolSnapInfoStr(std::string& out) const {
    out.clear();
    appendSummaryGroup(out, ArrayListData, "A-", idOf<SMArrayInfo>);
    appendSummaryGroup(out, StoragePoolListData, "SP-", idOf<SMStoragePoolInfo>);
    appendSummaryGroup(out, ArrayVolumeListData, "AV-", idOf<SMArrayVolumeInfo>);
    appendSummaryGroup(out, LUNListData, "L-", idOf<SMLUNInfo>);
    appendSummaryGroup(out, MountPathListData, "MP-",
                       [](const SMArrayMountPathMapInfo& m) { return m.getMountPathId(); });
    return out;
}

void SMVolSnapArrayInfoIn::setErrorString(std::string text) {
    // Example: a 70,000-byte text keeps its first 65,535 bytes; the cut counts bytes.
    if (text.size() > kMaxErrorStringLength) text.resize(kMaxErrorStringLength);
    ErrorString = std::move(text);
}

// A cursor that may change records: what the add operations keep of the
// list (its id counter, its key indexes) is not relied on while the cursor
// may still reach the records.
#define INVENTORY_CURSORS(ListType, Cursor, Data, ...)                                  \
    SMVolSnapArrayInfoIn::ListType::iterator SMVolSnapArrayInfoIn::Cursor##Begin() {    \
        handOut(Data, __VA_ARGS__);                                                     \
        return Data.begin();                                                            \
    }                                                                                   \
    SMVolSnapArrayInfoIn::ListType::iterator SMVolSnapArrayInfoIn::Cursor##End() {      \
        handOut(Data, __VA_ARGS__);                                                     \
        return Data.end();                                                              \
    }

// Each Begin and End call reports the list as handed out to that list's id counter and key
// indexes; the mount-path list has only its index to tell.
INVENTORY_CURSORS(ArrayList, ArrayList, ArrayListData, NextArrayId, ArrayByName, LastArrayByName)
INVENTORY_CURSORS(StoragePoolList, StoragePoolList, StoragePoolListData, NextStoragePoolId,
                  StoragePoolByNameAndClient)
INVENTORY_CURSORS(ArrayVolumeList, ArrayVolumeList, ArrayVolumeListData, NextArrayVolumeId,
                  ArrayVolumeByPathAndClient, ArrayVolumeByNameAndClient)
INVENTORY_CURSORS(LUNList, LUNList, LUNListData, NextLUNId, LUNByPathAndVolume)
INVENTORY_CURSORS(MountPathList, MagPathList, MountPathListData, MountPathByPath)

// ---------------------------------------------------------------------------
// Facade

SMVolSnapArrayInfo::SMVolSnapArrayInfo() : m_pIn(new SMVolSnapArrayInfoIn()) {}
SMVolSnapArrayInfo::SMVolSnapArrayInfo(const SMVolSnapArrayInfo& other)
    : m_pIn(new SMVolSnapArrayInfoIn(*other.m_pIn)) {}
// Takes the other's implementation and gives it a new empty one, so a moved-from facade still has
// a usable m_pIn.
SMVolSnapArrayInfo::SMVolSnapArrayInfo(SMVolSnapArrayInfo&& other) noexcept : m_pIn(other.m_pIn) {
    other.m_pIn = new SMVolSnapArrayInfoIn();
}
SMVolSnapArrayInfo::SMVolSnapArrayInfo(const SMVolSnapArrayInfoIn& in) : m_pIn(new SMVolSnapArrayInfoIn(in)) {}
SMVolSnapArrayInfo::SMVolSnapArrayInfo(const MM_SMVolSnapArrayInfo& wire)
    : m_pIn(new SMVolSnapArrayInfoIn(wire)) {}

SMVolSnapArrayInfo::~SMVolSnapArrayInfo() {
    if (m_pIn != nullptr) m_pIn->reset();
    delete m_pIn;
    m_pIn = nullptr;
}

// Copies contents into the implementation already owned, with no new allocation; self-assignment
// is caught by SMVolSnapArrayInfoIn's own check.
SMVolSnapArrayInfo& SMVolSnapArrayInfo::operator=(const SMVolSnapArrayInfo& other) {
    *m_pIn = *other.m_pIn;
    return *this;
}
// Swaps pointers, so other ends up with this object's previous contents rather than an empty
// inventory.
SMVolSnapArrayInfo& SMVolSnapArrayInfo::operator=(SMVolSnapArrayInfo&& other) noexcept {
    std::swap(m_pIn, other.m_pIn);
    return *this;
}
SMVolSnapArrayInfo& SMVolSnapArrayInfo::operator=(const SMVolSnapArrayInfoIn& in) {
    *m_pIn = in;
    return *this;
}
SMVolSnapArrayInfo& SMVolSnapArrayInfo::operator=(const MM_SMVolSnapArrayInfo& wire) {
    *m_pIn = wire;
    return *this;
}

int SMVolSnapArrayInfo::fillXDRStruct(MM_SMVolSnapArrayInfo& wire) const { return m_pIn->fillXDRStruct(wire); }
int SMVolSnapArrayInfo::addArray(const SMArrayInfo& array, int& id) { return m_pIn->addArray(array, id); }
int SMVolSnapArrayInfo::addStoragePool(const SMStoragePoolInfo& pool, int& id) {
    return m_pIn->addStoragePool(pool, id);
}
int SMVolSnapArrayInfo::addArrayVolume(const SMArrayVolumeInfo& volume, int& id) {
    return m_pIn->addArrayVolume(volume, id);
}
int SMVolSnapArrayInfo::addLUN(const SMLUNInfo& lun, int& id) { return m_pIn->addLUN(lun, id); }
int SMVolSnapArrayInfo::addMountPath(const SMArrayMountPathMapInfo& mountPath, int& id) {
    return m_pIn->addMountPath(mountPath, id);
}
void SMVolSnapArrayInfo::xize(std::string& out) const { m_pIn->xize(out); }
std::string SMVolSnapArrayInfo::getVolSnapInfoStr(std::string& out) const { return m_pIn->getVolSnapInfoStr(out); }
void SMVolSnapArrayInfo::reset() { m_pIn->reset(); }

SMVolSnapArrayInfoIn::ArrayList::iterator SMVolSnapArrayInfo::ArrayListBegin() { return m_pIn->ArrayListBegin(); }
SMVolSnapArrayInfoIn::ArrayList::iterator SMVolSnapArrayInfo::ArrayListEnd() { return m_pIn->ArrayListEnd(); }
// The cast selects SMVolSnapArrayInfoIn's const overload instead of the mutable cursor the macro
// defines, which reports the list as handed out.
SMVolSnapArrayInfoIn::ArrayList::const_iterator SMVolSnapArrayInfo::ArrayListBegin() const {
    return static_cast<const SMVolSnapArrayInfoIn*>(m_pIn)->ArrayListBegin();
}
SMVolSnapArrayInfoIn::ArrayList::const_iterator SMVolSnapArrayInfo::ArrayListEnd() const {
    return static_cast<const SMVolSnapArrayInfoIn*>(m_pIn)->ArrayListEnd();
}
