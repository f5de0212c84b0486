// A snapshot request on its road through the library: assembled, validated
// before a database write, turned into a follow-up replication request,
// dumped into the debug log, and round-tripped entity by entity through the
// wire structures it travels in.
//
// Run with SNAPMODEL_DEBUG=SnapDebug=1 to see the request dumps.

#include <cstdio>
#include <string>
#include <vector>

#include "snapmodel/snapmodel.h"

namespace {

const char* kModule = "Example";

KPVolumeInfo makeVolume() {
    KPVolumeInfo v;
    v.setSourceClientId(12);
    v.setVornelId(2);
    v.setJobId(4711);
    v.setArchFileId(901);
    v.setAppTypeId(33);
    v.setSourcePath("/data/db01");
    v.setSourceGUID("6f1c2a4e-3b7d-4c55-9a61-0e2f7d9b8a10");
    v.setSourceDevice("/dev/mapper/vg01-db01");
    return v;
}

KPSnapInfo makeSnapshot() {
    KPSnapInfo s;
    s.setEngineId(7);
    s.setArrayNum(3);
    s.setSnapSourceDevice("/dev/mapper/vg01-db01");
    s.setSnapDevice("LUN-0042");
    return s;
}

KPArrayInfo makeArray() {
    KPArrayInfo a;
    a.setArrayNum(3);
    a.setEngineId(7);
    a.setArrayId("ARRAY-7F3");
    a.setHostName("ctrl-host-01");
    a.setHostIP("192.0.2.10");
    a.setUserName("svc-snap");
    a.setPassword("example-secret");  // never shown in any dump
    return a;
}

KPEngineInfo makeEngine() {
    KPEngineInfo e;
    e.setEngineId(7);
    e.setVendorName("Example Vendor");
    e.setEngineName("Example Engine");
    return e;
}

void reportValidation(EvDebug& log, KPVolSnapInfo& request, const char* when) {
    if (request.isDataValidForDB()) {
        log.DebugLvl(kModule, 0, "validation %s: request is consistent", when);
    } else {
        log.DebugLvl(kModule, 0, "validation %s: error %d: %s", when, request.getErrorCode(),
                     request.getErrorString().c_str());
    }
}

// One entity through its wire structure and back; true when nothing changed.
template <class Entity, class Xdr>
bool roundTrip(EvDebug& log, const char* name, const Entity& in, int (*release)(Xdr&)) {
    Xdr wire{};
    Entity out;
    int written = SnapMsgXformer::wrapper2xdr(in, wire);
    int read = SnapMsgXformer::xdr2wrapper(wire, out);
    release(wire);
    release(wire);  // a second release finds nothing left to free

    std::string before, after;
    in.dump(before, true);
    out.dump(after, true);
    bool same = written == 0 && read == 0 && before == after;
    log.DebugLvl(kModule, 0, "%s round trip through its wire structure: %s", name,
                 same ? "unchanged" : "CHANGED");
    return same;
}

}  // namespace

int main() {
    EvDebug log;
    log.DebugLvl(kModule, 0, "%s", "assembling a snapshot request");

    KPVolSnapInfo request;
    request.setJobId(4711);
    request.setSnapJobId(4712);
    request.setVornelId(2);
    request.setSnapOpType(6);  // Create
    request.setOpSource(1);

    const int volumeId = request.addVolume(makeVolume(), true);
    KPSnapInfo snapshot = makeSnapshot();
    const int snapId = request.addSnap(snapshot, true);
    request.addArray(makeArray());
    request.addEngine(makeEngine());

    KPMetaDataInfo note;
    note.setMetaDataType(2);
    note.setMetaData("requested by the example");
    request.addMetaData(note, true);

    // Without a volume-snapshot map entry the request is not consistent.
    reportValidation(log, request, "before the map entry");

    KPMapInfo map;
    map.setVolumeId(volumeId);
    map.setSnapId(snapId);
    request.addMap(map, true);
    reportValidation(log, request, "with the map entry");

    std::string summary;
    request.getVolSnapInfoStr(summary);
    log.DebugLvl(kModule, 0, "summary: %s", summary.c_str());

    KPVolSnapInfo replication;
    int rc = request.cloneForReplication(replication, 2);
    log.DebugLvl(kModule, 0, "replication request derived (result %d): %u volume(s), %u snapshot(s)",
                 rc, replication.numOfVolumes(), replication.numOfSnaps());

    // Dumps go to the log when the SnapDebug switch is at least 1.
    request.dump("snapshot request");
    replication.dump("replication request");

    bool ok = true;
    for (auto it = request.volumeListBegin(); it != request.volumeListEnd(); ++it)
        ok &= roundTrip(log, "volume", *it, &SnapMsgXformer::releaseKPVolumeXdr);
    for (auto it = request.snapListBegin(); it != request.snapListEnd(); ++it)
        ok &= roundTrip(log, "snapshot", *it, &SnapMsgXformer::releaseKPSnapXdr);
    for (auto it = request.metaDataListBegin(); it != request.metaDataListEnd(); ++it)
        ok &= roundTrip(log, "metadata entry", *it, &SnapMsgXformer::releaseKPMetaDataXdr);
    for (auto it = request.mapListBegin(); it != request.mapListEnd(); ++it)
        ok &= roundTrip(log, "map entry", *it, &SnapMsgXformer::releaseKPMapXdr);
    for (auto it = request.arrayListBegin(); it != request.arrayListEnd(); ++it)
        ok &= roundTrip<KPArrayInfo, KPArrayXdr>(log, "array", *it, &SnapMsgXformer::releaseKPArrayXdr);

    // The SM side: a snapshot with a SCSI inquiry page goes out in its SM wire
    // structure, its pages as a JSON text (the form they travel in inside the
    // request's metadata).
    SMSnapInfo smSnap;
    smSnap.setSMSnapId(snapId);
    smSnap.setSnapShotEngineId(7);
    smSnap.setSnapDevice("LUN-0042");
    const unsigned char page83[] = {0x00, 0x83, 0x00, 0x0c, 0x01, 0x03, 0x00, 0x08};
    smSnap.setInquiry(0x83, page83, sizeof page83);
    std::string pages;
    buildQDSCSIInquiryJSONString(smSnap, pages);
    log.DebugLvl(kModule, 0, "inquiry pages as JSON: %.80s...", pages.c_str());

    MM_SMSnapInfo smWire{};
    int filled = smSnap.fillXDRStruct(smWire);
    SMSnapInfo smBack(smWire);
    MMMsgSnapWrapper::freeXDRStruct(smWire);
    std::string before, after;
    smSnap.dump(before);
    smBack.dump(after);
    // The inquiry pages travel apart from the SM snapshot structure, so the
    // copy that comes back has none; everything else must match.
    smBack.setInquiryList(std::vector<QDSCSIInquiry>(smSnap.inquiryListBegin(), smSnap.inquiryListEnd()));
    smBack.dump(after);
    bool smSame = filled == 0 && before == after;
    log.DebugLvl(kModule, 0, "SM snapshot round trip through its wire structure: %s",
                 smSame ? "unchanged" : "CHANGED");
    ok &= smSame;

    log.DebugLvl(kModule, 0, "%s", ok ? "done" : "a round trip changed an entity");
    return ok ? 0 : 1;
}
