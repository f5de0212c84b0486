#ifndef SNAPMODEL_TESTS_SM_CONTAINER_PROPSFIXTURES_H
#define SNAPMODEL_TESTS_SM_CONTAINER_PROPSFIXTURES_H

// Small builders for the property, HPX, cloud and VM-clone tests: entities
// with just the values a test looks at, and read-backs of the metadata list.

#include <cstdint>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace props_test {

inline SMVolumeInfo volume(int id, int jobId = 0, int archFileId = 0) {
    SMVolumeInfo v;
    v.setSMVolumeId(id);
    v.setJobId(jobId);
    v.setArchFileId(archFileId);
    return v;
}

inline SMSnapInfo snap(int id, int engine = 0, int64_t flagsEx = 0) {
    SMSnapInfo s;
    s.setSMSnapId(id);
    s.setSnapShotEngineId(engine);
    s.setSnapFlagsEx(flagsEx);
    return s;
}

using smtest::map;

inline SMMetaDataInfo meta(int id, int type, int refType, int refId, const std::string& text,
                           MMSMDbOpMode mode = MMSM_DBOP_EXISTING) {
    SMMetaDataInfo m;
    m.setMetaDataId(id);
    m.setMetaDataType(type);
    m.setRefType(refType);
    m.setRefId(refId);
    m.setMetaData(text);
    m.setDbOpMode(mode);
    return m;
}

inline SMSnapShotEngineInfo engine(int id, int64_t capabilities) {
    SMSnapShotEngineInfo e;
    e.setSnapShotEngineId(id);
    e.setCapabilitiesEx(capabilities);
    return e;
}

using smtest::host;

inline std::vector<SMMetaDataInfo> metaData(SMVolSnapInfo& r) {
    std::vector<SMMetaDataInfo> list;
    r.getMetaDataList(list);
    return list;
}

// The entries of one type, in list order.
inline std::vector<SMMetaDataInfo> metaOfType(SMVolSnapInfo& r, int type) {
    std::vector<SMMetaDataInfo> out;
    for (const SMMetaDataInfo& m : metaData(r))
        if (m.getMetaDataType() == type) out.push_back(m);
    return out;
}

}  // namespace props_test

#endif
