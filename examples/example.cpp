// A snapshot request on its road through the library: assembled, validated
// before a database write, turned into a follow-up replication request,
// dumped into the debug log, and round-tripped entity by entity through the
// wire structures it travels in; then a whole SM request through its wire
// structure and back, with the values that travel as metadata entries.
//
// Run with SNAPMODEL_DEBUG=SnapDebug=1 to see the request dumps.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "snapmodel/snapmodel.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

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

// A whole SM request through its wire structure.  Values without a slot of
// their own (the volume's mount options and master job id, the snapshot's
// inquiry pages, the control host's identifier, the action flags above bit
// 30) travel as metadata entries and must arrive where they came from.
bool smRequestRoundTrip(EvDebug& log, const SMSnapInfo& templateSnap) {
    SMVolSnapInfo request;
    request.setJobId(4711);
    request.setSnapJobId(4712);
    request.setSnapOpType(6);  // Create
    const std::int64_t actionFlags = (std::int64_t(1) << 32) | 0x5;
    request.setSnapActionFlagsEx(actionFlags);

    SMVolumeInfo volume;
    volume.setSourceClientId(12);
    volume.setMNMMountOptionsStr("ro,noatime");
    volume.setMasterJobId(4700);
    const int volumeId = request.addVolume(volume, true);

    SMSnapInfo snapshot(templateSnap);
    const int snapId = request.addSnap(snapshot, true);

    SMVolSnapMapInfo map;
    map.setSMVolumeId(volumeId);
    map.setSMSnapId(snapId);
    request.addVolSnapMap(map, true);

    SMControlHostInfo host;
    host.setControlHostId(3);
    host.setSMHostName("ctrl-host-01");
    host.setExtendedValues("KPEFA_6>>ARRAY-7F3-UID||");
    request.addControlHost(host);

    SMSnapShotEngineInfo engine;
    engine.setSnapShotEngineId(7);
    request.addSnapShotEngine(engine);

    std::string line;
    request.getReqeustInfoStr(line, 0);
    log.DebugLvl(kModule, 0, "SM request: %s", line.c_str());

    request.dump("SM request");
    MM_SMVolSnapInfo wire{};
    const int filled = request.fillXDRStruct(wire);
    SMVolSnapInfo received(wire);
    received.dump("SM request received");
    MMMsgSnapWrapper::freeXDRStruct(wire);

    received.getVolSnapInfoStr(line);
    log.DebugLvl(kModule, 0, "SM request received:%s", line.c_str());

    bool same = filled == 0 && received.numOfVolume() == 1 && received.numOfSnap() == 1 &&
                received.numOfControlHost() == 1 && received.getSnapActionFlagsEx() == actionFlags;
    if (same) {
        const SMVolumeInfo& v = *received.volumeListBegin();
        const SMSnapInfo& s = *received.snapListBegin();
        const SMControlHostInfo& h = *received.controlHostListBegin();
        std::vector<QDSCSIInquiry> pagesSent, pagesReceived;
        snapshot.getInquiryList(pagesSent);
        s.getInquiryList(pagesReceived);
        same = v.getMNMMountOptionsStr() == "ro,noatime" && v.getMasterJobId() == 4700 &&
               pagesReceived.size() == pagesSent.size() && h.getExtendedValues() == host.getExtendedValues();
        log.DebugLvl(kModule, 0,
                     "carried values received: mount options \"%s\", master job %d, %u inquiry page(s), "
                     "host values \"%s\", action flags 0x%llx",
                     v.getMNMMountOptionsStr().c_str(), v.getMasterJobId(),
                     static_cast<unsigned>(pagesReceived.size()), h.getExtendedValues().c_str(),
                     static_cast<unsigned long long>(received.getSnapActionFlagsEx()));
    }
    log.DebugLvl(kModule, 0, "SM request round trip through its wire structure: %s",
                 same ? "carried values arrived" : "CHANGED");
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

    ok &= smRequestRoundTrip(log, smSnap);

    log.DebugLvl(kModule, 0, "%s", ok ? "done" : "a round trip changed an entity");
    return ok ? 0 : 1;
}
