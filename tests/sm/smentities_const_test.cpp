#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"

// Containers hold the SM entity objects in lists and print, fill and xize
// them through read-only references: every operation that leaves the object
// as it is must be callable on a const object, and must give the same result
// as on the object itself.

namespace {

// Dumps, fills (and xizes, where the class has it) a read-only object twice,
// the object's dump staying what it was.
template <class Entity, class Wire>
void checkReadOnly(const Entity& entity, Wire& wire, const char* module) {
    SCOPED_TRACE(module);
    std::string before;
    entity.dump(before);
    ASSERT_EQ(0, entity.fillXDRStruct(wire));
    ASSERT_EQ(0, entity.fillXDRStruct(wire));
    const Entity back(wire);
    std::string after;
    entity.dump(after);
    EXPECT_EQ(before, after);
    std::string backDump;
    back.dump(backDump);
    EXPECT_FALSE(backDump.empty());

    {
        snapmodel_test::LogCapture log;
        entity.dump(false);
        entity.dump(true);
        ASSERT_EQ(1u, log.lines.size());
        EXPECT_EQ(module, log.lines[0].module);
    }
    MMMsgSnapWrapper::freeXDRStruct(wire);
}

}  // namespace

TEST(SMEntitiesConstTest, ReadOnlyOperationsOfEveryFacade) {
    SMVolumeInfo volume;
    volume.setSMVolumeId(-1);
    volume.setSourcePath("/src");
    MM_SMVolumeInfo volumeWire{};
    checkReadOnly(volume, volumeWire, "SMVolumeInfo");

    SMSnapInfo snap;
    snap.setSMSnapId(-2);
    snap.setSnapDevice("/dev/snap");
    MM_SMSnapInfo snapWire{};
    MM_SMSnapInfo2 snapWire2{};
    checkReadOnly(snap, snapWire, "SMSnapInfo");
    checkReadOnly(snap, snapWire2, "SMSnapInfo");
    const SMSnapInfo& constSnap = snap;
    std::string xml;
    constSnap.xize(xml);
    EXPECT_EQ(0u, xml.find("<SMSnapInfo><SMSnapId>-2</SMSnapId>"));

    SMMetaDataInfo meta;
    meta.setMetaDataType(91);
    meta.setMetaData("a<sSMISPwd>pw</sSMISPwd>");
    MM_SMMetaDataInfo metaWire{};
    checkReadOnly(meta, metaWire, "SMMetaDataInfo");
    EXPECT_EQ("a<sSMISPwd>pw</sSMISPwd>", meta.getMetaData());

    SMVolSnapMapInfo map;
    map.setSMVolSnapMapId(-3);
    map.setReserveFieldStr("r");
    MM_SMVolSnapMapInfo mapWire{};
    checkReadOnly(map, mapWire, "SMVolSnapMapInfo");

    SMControlHostInfo host;
    host.setControlHostId(4);
    host.setSMHostPassword("secret");
    MM_SMControlHostInfo hostWire{};
    checkReadOnly(host, hostWire, "SMControlHostInfo");
    const SMControlHostInfo& constHost = host;
    constHost.xize(xml);
    EXPECT_EQ(std::string::npos, xml.find("secret"));

    SMSnapShotEngineInfo engine;
    engine.setSnapShotEngineId(3);
    engine.setVersion("1.0");
    MM_SMSnapShotEngineInfo engineWire{};
    checkReadOnly(engine, engineWire, "SMSnapShotEngineInfo");
}
