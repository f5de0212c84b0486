// The life cycle that the six SM entity facades and their holders share.

#include <gtest/gtest.h>

#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"

namespace {

// Per facade: its holder, the holder's core pointer, and one id to tell
// objects apart, read through the facade and through the core.
struct VolumeKind {
    using Facade = SMVolumeInfo;
    using Holder = SMVolumeInfoDS;
    // core exposes the holder's raw pointer so tests can compare object identity, not just values.
    // setCoreId and coreId reach the core directly, while setId and id go through the facade.
    static KPVolumeInfo* core(const Holder& h) { return h.Volume; }
    static void setCoreId(Holder& h, int v) { h.Volume->setVolumeId(v); }
    static int coreId(const Holder& h) { return h.Volume->getVolumeId(); }
    static void setId(Facade& f, int v) { f.setSMVolumeId(v); }
    static int id(const Facade& f) { return f.getSMVolumeId(); }
};

struct SnapKind {
    using Facade = SMSnapInfo;
    using Holder = SMSnapInfoDS;
    // SnapKind follows the same pattern as VolumeKind, with the snap id standing in on both sides.
    static KPSnapInfo* core(const Holder& h) { return h.Snap; }
    static void setCoreId(Holder& h, int v) { h.Snap->setSnapId(v); }
    static int coreId(const Holder& h) { return h.Snap->getSnapId(); }
    static void setId(Facade& f, int v) { f.setSMSnapId(v); }
    static int id(const Facade& f) { return f.getSMSnapId(); }
};

struct MetaDataKind {
    using Facade = SMMetaDataInfo;
    using Holder = SMMetaDataInfoDS;
    static KPMetaDataInfo* core(const Holder& h) { return h.MetaData; }
    static void setCoreId(Holder& h, int v) { h.MetaData->setMetaDataId(v); }
    static int coreId(const Holder& h) { return h.MetaData->getMetaDataId(); }
    static void setId(Facade& f, int v) { f.setMetaDataId(v); }
    static int id(const Facade& f) { return f.getMetaDataId(); }
};

struct MapKind {
    using Facade = SMVolSnapMapInfo;
    using Holder = SMVolSnapMapInfoDS;
    static KPMapInfo* core(const Holder& h) { return h.Map; }
    static void setCoreId(Holder& h, int v) { h.Map->setMapId(v); }
    static int coreId(const Holder& h) { return h.Map->getMapId(); }
    static void setId(Facade& f, int v) { f.setSMVolSnapMapId(v); }
    static int id(const Facade& f) { return f.getSMVolSnapMapId(); }
};

struct ControlHostKind {
    using Facade = SMControlHostInfo;
    using Holder = SMControlHostInfoDS;
    // For control hosts, the core id is the array number of the KPArrayInfo.
    static KPArrayInfo* core(const Holder& h) { return h.m_pKPArrayInfo; }
    static void setCoreId(Holder& h, int v) { h.m_pKPArrayInfo->setArrayNum(v); }
    static int coreId(const Holder& h) { return h.m_pKPArrayInfo->getArrayNum(); }
    static void setId(Facade& f, int v) { f.setControlHostId(v); }
    static int id(const Facade& f) { return f.getControlHostId(); }
};

struct EngineKind {
    using Facade = SMSnapShotEngineInfo;
    using Holder = SMSnapShotEngineInfoDS;
    static KPEngineInfo* core(const Holder& h) { return h.m_pKPEngineInfo; }
    // The engine id is unsigned in the core, so it is cast both ways. The test values 0, 7 and 8
    // fit either type.
    static void setCoreId(Holder& h, int v) { h.m_pKPEngineInfo->setEngineId(static_cast<unsigned int>(v)); }
    static int coreId(const Holder& h) { return static_cast<int>(h.m_pKPEngineInfo->getEngineId()); }
    static void setId(Facade& f, int v) { f.setSnapShotEngineId(v); }
    static int id(const Facade& f) { return f.getSnapShotEngineId(); }
};

// The empty fixture exists only to carry the Kind type parameter.
template <class Kind>
class SMFacadeLifeCycle : public ::testing::Test {};

using Kinds = ::testing::Types<VolumeKind, SnapKind, MetaDataKind, MapKind, ControlHostKind, EngineKind>;
// Each typed test runs once for each of the six Kinds.
TYPED_TEST_SUITE(SMFacadeLifeCycle, Kinds);

TYPED_TEST(SMFacadeLifeCycle, HolderOwnsOneCoreAndCopiesItDeeply) {
    using K = TypeParam;
    typename K::Holder h;
    const auto* core = K::core(h);
    // A freshly built holder must already own a core.
    ASSERT_NE(nullptr, core);
    K::setCoreId(h, 7);

    typename K::Holder copy(h);
    // A copied holder gets its own core object, not the source's pointer.
    EXPECT_NE(core, K::core(copy));
    EXPECT_EQ(7, K::coreId(copy));
    K::setCoreId(copy, 8);
    // Changing the copy's core leaves the original at 7, so the copy is deep.
    EXPECT_EQ(7, K::coreId(h));

    typename K::Holder assigned;
    assigned = copy;
    EXPECT_EQ(8, K::coreId(assigned));
    // Assignment also allocates a separate core rather than sharing the source's.
    EXPECT_NE(K::core(copy), K::core(assigned));

    // Onto itself: the values and the core object stay.
    typename K::Holder& alias = h;
    h = alias;
    h.copy(alias);
    // Both self-assignment and self-copy keep the same core pointer as well as its values.
    EXPECT_EQ(core, K::core(h));
    EXPECT_EQ(7, K::coreId(h));

    // init() re-initialises the core in place.
    h.init();
    // The pointer is unchanged, and the id returns to 0.
    EXPECT_EQ(core, K::core(h));
    EXPECT_EQ(0, K::coreId(h));
}

TYPED_TEST(SMFacadeLifeCycle, FacadeCopiesAreDeepAndAReleasedObjectReadsAsNew) {
    using K = TypeParam;
    typename K::Facade f;
    K::setId(f, 5);

    typename K::Facade copy(f);
    K::setId(copy, 6);
    // The facade copy is deep, so changing it leaves the original's id at 5.
    EXPECT_EQ(5, K::id(f));

    typename K::Facade& alias = f;
    f = alias;
    EXPECT_EQ(5, K::id(f));

    typename K::Facade released;
    K::setId(released, 9);
    released.deinit();
    // Releasing twice must be harmless.
    released.deinit();  // a second release does nothing

    typename K::Facade fromReleased(released);
    // Copying from a released facade, by constructor or by assignment, gives an object that reads
    // as new, with id 0.
    EXPECT_EQ(0, K::id(fromReleased));
    copy = released;
    EXPECT_EQ(0, K::id(copy));

    // Assigning to a released object gives it a holder again.
    released = f;
    EXPECT_EQ(5, K::id(released));
    K::setId(released, 4);
    // The reassigned object holds its own copy, so setting it to 4 leaves f at 5.
    EXPECT_EQ(5, K::id(f));

    released.deinit();
    // init after deinit gives back an object with default values.
    released.init();
    EXPECT_EQ(0, K::id(released));

    f.reset();
    // reset returns a live facade to defaults without a release.
    EXPECT_EQ(0, K::id(f));
}

}  // namespace
