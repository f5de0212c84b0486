// Request container: packed metadata.  The stored entries of one referenced
// object travel folded into one carrier entry (PruneFlags bit 4) whose text
// is "count#" followed by one item per entry:
//
//   mask "#" type "|::|" text "|::|" [ReserveField1 "|::|"] [ReserveField2 "|::|"]
//   [ReserveFieldStr "|::|"] "|..|"
//
// mask is 3 plus 4, 8 and 16 for the optional fields that are present.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "sm/SMText.h"
#include "sm/container/SMListOps.h"
#include "sm/container/SMPackedMetaData.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::smlist::addEntity;
using snapmodel::smlist::eraseMatching;
using snapmodel::smpack::kCarrierFlag;

namespace {

const char* const kFieldEnd = "|::|";
const char* const kItemEnd = "|..|";
constexpr int kMaskBase = 3;  // type and text, which every item holds
constexpr int kMaskReserve1 = 4;
constexpr int kMaskReserve2 = 8;
constexpr int kMaskReserveStr = 16;

// The format cannot escape its delimiters, so a value that holds one, or
// that merges with the delimiters written around it into one, would be read
// back as something else.  Every folded value stands between a '|' (the end
// of the delimiter before it) and "|::|".
bool foldable(const std::string& value) {
    if (value.find(kFieldEnd) != std::string::npos) return false;
    if (value.size() >= 3 && value.compare(value.size() - 3, 3, "|::") == 0) return false;
    const std::string framed = "|" + value + "|";
    return framed.find(kItemEnd) == std::string::npos;
}

struct Group {
    int refId = 0;
    int refType = 0;
    int count = 0;
    std::string key;
    std::string items;
};

// Calls visit(item, terminated) for every item of a carrier text, in order:
// the pieces after the first '#' (of the whole text when there is none, as
// unfolding reads it) that a "|..|" ends, then the unterminated rest, also
// when it is empty.
template <class Visit>
void forEachItem(const std::string& text, Visit visit) {
    const std::string end(kItemEnd);
    const std::size_t hash = text.find('#');
    std::size_t pos = hash == std::string::npos ? 0 : hash + 1;
    for (;;) {
        const std::size_t at = text.find(end, pos);
        if (at == std::string::npos) {
            visit(text.substr(pos), false);
            return;
        }
        visit(text.substr(pos, at - pos), true);
        pos = at + end.size();
    }
}

bool isSecretType(int type) { return type == 4 || type == 158 || type == 159; }

}  // namespace

namespace snapmodel {
namespace smpack {

std::size_t itemsPresent(const std::string& text) {
    std::size_t items = 0;
    forEachItem(text, [&items](const std::string& item, bool terminated) {
        if (terminated || !item.empty()) ++items;
    });
    return items;
}

std::string maskSecretItems(const std::string& text) {
    const std::string fieldEnd(kFieldEnd);
    const std::size_t hash = text.find('#');
    std::string out(text, 0, hash == std::string::npos ? 0 : hash + 1);
    out.reserve(text.size());
    forEachItem(text, [&](const std::string& item, bool terminated) {
        const std::size_t itemHash = item.find('#');
        const std::size_t typeStart = itemHash == std::string::npos ? 0 : itemHash + 1;
        const std::size_t typeEnd = item.find(fieldEnd, typeStart);
        if (typeEnd != std::string::npos &&
            isSecretType(smtext::readInt(item.substr(typeStart, typeEnd - typeStart)))) {
            out.append(item, 0, typeEnd + fieldEnd.size());
            out += "**";
        } else {
            out += item;
        }
        if (terminated) out += kItemEnd;
    });
    return out;
}

}  // namespace smpack
}  // namespace snapmodel

int SMVolSnapInfo::packMetaData(std::set<int>& ids, std::vector<SMMetaDataInfo>& carriers) const {
    using snapmodel::text::appendf;
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;

    std::vector<Group> groups;
    std::unordered_map<std::string, std::size_t> groupOfKey;
    std::string key;
    for (const SMMetaDataInfo& m : ds.MetaDataList) {
        const int refId = m.getRefId();
        const int refType = m.getRefType();
        const int mode = m.getDbOpMode();
        if (refId < 1 || refType < 1 || (mode != 0 && mode != 1)) continue;
        const std::string text = m.getMetaData();
        const std::string reserveStr = m.getReserveFieldStr();
        if (!foldable(text) || !foldable(reserveStr)) continue;

        key.clear();
        appendf(key, "%d_%d", refId, refType);
        auto found = groupOfKey.find(key);
        if (found == groupOfKey.end()) {
            found = groupOfKey.emplace(key, groups.size()).first;
            groups.emplace_back();
            groups.back().refId = refId;
            groups.back().refType = refType;
            groups.back().key = key;
        }
        Group& g = groups[found->second];

        const int reserve1 = m.getReserveField1();
        const int reserve2 = m.getReserveField2();
        int mask = kMaskBase;
        if (reserve1 > 0) mask |= kMaskReserve1;
        if (reserve2 > 0) mask |= kMaskReserve2;
        if (!reserveStr.empty()) mask |= kMaskReserveStr;

        appendf(g.items, "%d#%d", mask, m.getMetaDataType());
        g.items += kFieldEnd;
        g.items += text;
        g.items += kFieldEnd;
        if ((mask & kMaskReserve1) != 0) {
            appendf(g.items, "%d", reserve1);
            g.items += kFieldEnd;
        }
        if ((mask & kMaskReserve2) != 0) {
            appendf(g.items, "%d", reserve2);
            g.items += kFieldEnd;
        }
        if ((mask & kMaskReserveStr) != 0) {
            g.items += reserveStr;
            g.items += kFieldEnd;
        }
        g.items += kItemEnd;
        ++g.count;
        ids.insert(m.getMetaDataId());
    }

    // Carriers in the character order of their keys ("10_1" before "9_1").
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.key < b.key; });
    carriers.reserve(carriers.size() + groups.size());
    for (Group& g : groups) {
        std::string text;
        text.reserve(g.items.size() + 12);
        appendf(text, "%d#", g.count);
        text += g.items;
        SMMetaDataInfo carrier;
        carrier.setMetaDataType(0);
        carrier.setRefId(g.refId);
        carrier.setRefType(g.refType);
        carrier.setMetaData(std::move(text));
        carrier.setPruneFlags(kCarrierFlag);
        carriers.push_back(std::move(carrier));
    }
    return 0;
}

int SMVolSnapInfo::unpackMetaData() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;

    std::vector<SMMetaDataInfo> unfolded;
    std::vector<SMMetaDataInfo> items;
    bool anyCarrier = false;
    for (SMMetaDataInfo& m : ds.MetaDataList) {
        if ((m.getPruneFlags() & kCarrierFlag) == 0) continue;
        anyCarrier = true;
        items.clear();
        m.unpack(items);
        // A count larger than the items in the text yields no invented items.
        const std::size_t present = snapmodel::smpack::itemsPresent(m.getMetaData());
        if (items.size() > present) items.resize(present);
        for (SMMetaDataInfo& entry : items) unfolded.push_back(std::move(entry));
    }
    if (!anyCarrier) return 0;

    const snapmodel::smlist::HeldIds held(ds);
    for (SMMetaDataInfo& entry : unfolded)
        addEntity(ds.MetaDataList, std::move(entry), true, ds.metaDataCounter, ds.MetaDataIds);

    // Exactly the carriers go (the unfolded entries carry no PruneFlags), not
    // other entries that happen to share a carrier's id.
    eraseMatching(ds.MetaDataList,
                  [](const SMMetaDataInfo& m) { return (m.getPruneFlags() & kCarrierFlag) != 0; });
    ds.MetaDataIds.forget();
    return 0;
}
