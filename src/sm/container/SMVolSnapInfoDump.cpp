// Request container: the text dump and the titled dump into the debug log.

#include <string>

#include "core/DumpWriter.h"
#include "platform/Format.h"
#include "sm/container/SMPackedMetaData.h"
#include "sm/container/SMVolSnapInfoDumpPieces.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace {

const char* const kModule = "SMVolSnapInfo";

// Appends one entity's own dump.  The metadata dump already hides the
// credential types and the SMI-S password spans; any such span that another
// entity's text carries is hidden here as well, so no password reaches the
// log whatever list it travels in.
template <class Entity>
void appendEntity(std::string& out, std::string& scratch, const Entity& entity) {
    entity.dump(scratch);
    if (scratch.find("<sSMISPwd>") == std::string::npos)
        out += scratch;
    else
        out += snapmodel::dump::maskSecrets(scratch);
}

// A packed carrier holds whole entries in its text, so the credentials that
// the entity dump hides by type would travel in the clear inside it.
void appendEntity(std::string& out, std::string& scratch, const SMMetaDataInfo& entry) {
    if ((entry.getPruneFlags() & snapmodel::smpack::kCarrierFlag) == 0) {
        appendEntity<SMMetaDataInfo>(out, scratch, entry);
        return;
    }
    SMMetaDataInfo masked(entry);
    masked.setMetaData(snapmodel::smpack::maskSecretItems(entry.getMetaData()));
    appendEntity<SMMetaDataInfo>(out, scratch, masked);
}

template <class List>
void appendList(std::string& out, std::string& scratch, const List& list) {
    for (const auto& entity : list) appendEntity(out, scratch, entity);
}

}  // namespace

void SMVolSnapInfo::dump(std::string& text) const {
    using snapmodel::text::appendf;
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;

    int copyType = 0;
    ds.ExtendedFields.getExtendedFieldInt32("VOLSNAP_COPY_TYPE", copyType);

    std::string out;
    // Roughly what the entity dumps need, so the buffer grows only a few times.
    out.reserve(1024 +
                512 * (ds.VolumeList.size() + ds.SnapList.size() + ds.MetaDataList.size() +
                       ds.VolSnapMapList.size() + ds.ControlHostList.size() + ds.SnapShotEngineList.size()));
    out = "Dump of SMVolSnapInfo\n";
    appendf(out,
            "JobId-[%d] SnapJobId-[%d] VornelId-[%d] ArchFileId-[%d] SMVolumeId-[%d] "
            "SourceClientId-[%d] MountHostId-[%d] MountProxyId-[%d] SnapShotEngineId-[%d] "
            "BackupSetId-[%d] RecoveryPointId-[%d] CopyParam-[%d] ",
            ds.JobId, ds.SnapJobId, ds.VornelId, ds.ArchFileId, ds.SMVolumeId, ds.SourceClientId,
            ds.MountHostId, ds.MountProxyId, ds.SnapShotEngineId, ds.BackupSetId, ds.RecoveryPointId,
            ds.CopyParam);
    appendf(out,
            "CopyParamType-[%d] OpSource-[%d] OpMode-[%d] SnapOpType-[%d] SnapActionFlags-[0x%llX] "
            "RetrieveValidFlags-[%d] HopCount-[%d] OpFlags-[%d] OpExecModule-[%d] RequestId-[%d] "
            "AppTypeId-[%d] Status-[%d] ErrorCode-[%d] CopyType[%d]",
            static_cast<int>(ds.CopyParamType), ds.OpSource, static_cast<int>(ds.OpMode), ds.SnapOpType,
            static_cast<unsigned long long>(ds.SnapActionFlags), ds.RetrieveValidFlags, ds.HopCount,
            ds.OpFlags, ds.OpExecModule, ds.RequestId, ds.AppTypeId, ds.Status, ds.ErrorCode, copyType);
    out += " ErrorString-[";
    out += snapmodel::dump::maskSecrets(ds.ErrorString);
    out += "] MountHostName-[";
    out += ds.MountHostName;
    out += "]";
    appendf(out, " ReserveField1-[%d] ReserveField2-[%d] ReserveField3-[%d] ReserveField4-[%d]",
            ds.ReserveField1, ds.ReserveField2, ds.ReserveField3, ds.ReserveField4);
    out += " ReserveFieldStr-[";
    out += snapmodel::dump::maskSecrets(ds.ReserveFieldStr);
    out += "]\n";
    appendf(out,
            "volCounter-[%d-%u] snapCounter-[%d-%u] metaDataCounter-[%d-%u] volSnapMapCounter-[%d-%u] "
            "ControlHost-[%u] SnapShotEngine-[%u]\n",
            ds.volCounter, static_cast<unsigned>(ds.VolumeList.size()), ds.snapCounter,
            static_cast<unsigned>(ds.SnapList.size()), ds.metaDataCounter,
            static_cast<unsigned>(ds.MetaDataList.size()), ds.volSnapMapCounter,
            static_cast<unsigned>(ds.VolSnapMapList.size()), static_cast<unsigned>(ds.ControlHostList.size()),
            static_cast<unsigned>(ds.SnapShotEngineList.size()));

    std::string scratch;
    appendList(out, scratch, ds.VolumeList);
    appendList(out, scratch, ds.SnapList);
    appendList(out, scratch, ds.MetaDataList);
    appendList(out, scratch, ds.VolSnapMapList);
    appendList(out, scratch, ds.ControlHostList);
    appendList(out, scratch, ds.SnapShotEngineList);
    out += "\n";
    text.swap(out);
}

void SMVolSnapInfo::dump(const char* title) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    if (!ds.DebugLevelKnown) {
        ds.DebugLevelKnown = true;
        EvDebug probe;
        ds.DumpEnabled = probe.getAppDebugLevel("SnapDebug") >= 1;
    }
    if (!ds.DumpEnabled) return;

    std::string text;
    dump(text);
    EvDebug log;
    log.DebugLvl(kModule, 0, "##########  %s", title != nullptr ? title : "");
    snapmodel::smdump::forEachPiece(
        text, [&log](const std::string& piece) { log.DebugLvl(kModule, 0, "\n%s", piece.c_str()); });
}
