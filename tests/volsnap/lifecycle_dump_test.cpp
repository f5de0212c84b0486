// Life cycle, resets and text dumps of the request container.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VolSnapFixtures.h"

using namespace volsnaptest;

namespace {

// Renders one part record in its nested form (flag true). The container's dump is expected to
// embed this text verbatim, so the expected strings below are built from the parts themselves.
std::string nested(const KPVolSnapBasicDS& r) {
    std::string t;
    r.dump(t, true);
    return t;
}
std::string nested(const KPVolSnapExtdDS& r) {
    std::string t;
    r.dump(t, true);
    return t;
}
std::string nested(const KPStatusDS& r) {
    std::string t;
    r.dump(t, true);
    return t;
}
std::string nested(const KPExtendedFieldsDS& r) {
    std::string t;
    r.dump(t, true);
    return t;
}

// Header of a default container: every counter is 0 and the host name is empty. Each label-value
// pair is followed by a space, so a space comes before the newline.
const char* kEmptyHead =
    "VolSnap >>> MsgVer-[0] AppTypeId-[0] MountHostName-[] VolCounter-[0] SnapCounter-[0] MetaCounter-[0] "
    "MapCounter-[0] \n";

// The four part records, in the order the dump is expected to append them after the lists. Each is
// default-constructed so that it matches a fresh container.
std::string defaultTail() {
    return nested(KPVolSnapBasicDS()) + nested(KPVolSnapExtdDS()) + nested(KPStatusDS()) +
           nested(KPExtendedFieldsDS());
}

TEST(VolSnapDump, EmptyContainer) {
    KPVolSnapInfo req;
    // The text starts out non-empty to show that dump replaces the string. The expected value
    // begins with the header, not with this text.
    std::string text = "old content";
    // The plain form (flag false) ends with one extra newline after the parts. The nested form at
    // the next dump has none, and that is the only difference between the two expectations.
    req.dump(text, false);
    const std::string lists = "Volumes >>>\nSnaps >>>\nMetaData >>>\nMaps >>>\nArrays >>>\nEngines >>>\n";
    EXPECT_EQ(kEmptyHead + lists + defaultTail() + "\n", text);
    req.dump(text, true);
    EXPECT_EQ(kEmptyHead + lists + defaultTail(), text);
}

TEST(VolSnapDump, ListsEmbedTheEntityTexts) {
    KPVolSnapInfo req;
    req.addVolume(volume(3), true);
    req.addEngine(engine(4));
    req.addEngine(engine(5));
    req.setMountHostName("host");
    req.setMsgVer(2);
    std::string volumeText;
    KPVolumeInfo stored;
    // The stored copy is looked up by its new id -1 rather than rebuilt from volume(3). The new-id
    // add stored it under a different id than the one passed in.
    ASSERT_TRUE(req.GetVolumeInfoByVolumeId(-1, stored));
    stored.dump(volumeText, true);
    std::string e4, e5;
    KPEngineInfo first = engine(4), second = engine(5);
    first.dump(e4, true);
    second.dump(e5, true);

    std::string text;
    // A non-empty list is expected as its entity texts run together (e4 then e5, no separator) and
    // then one newline. An empty list keeps only its header line. VolCounter 1 comes from the
    // single new-id add.
    req.dump(text, true);
    const std::string head =
        "VolSnap >>> MsgVer-[2] AppTypeId-[0] MountHostName-[host] VolCounter-[1] SnapCounter-[0] "
        "MetaCounter-[0] MapCounter-[0] \n";
    EXPECT_EQ(head + "Volumes >>>\n" + volumeText + "\n" + "Snaps >>>\nMetaData >>>\nMaps >>>\nArrays >>>\n" +
                  "Engines >>>\n" + e4 + e5 + "\n" + defaultTail(),
              text);
}

TEST(VolSnapDump, MetaDataSecretsAreMasked) {
    KPVolSnapInfo req;
    KPMetaDataInfo m = metaData(1, 91, 4, 0);
    // The content of the password element is expected to show as ** while its tags stay, so the
    // masked text keeps the same tag shape.
    m.setMetaData("<sSMISPwd>topsecret</sSMISPwd>");
    req.addMetaData(m, false);
    // The array's password must not reach the log through the container either.
    KPArrayInfo a = array(2);
    a.setPassword("arraysecret");
    req.addArray(a);
    std::string text;
    req.dump(text, false);
    EXPECT_EQ(std::string::npos, text.find("topsecret"));
    EXPECT_NE(std::string::npos, text.find("<sSMISPwd>**</sSMISPwd>"));
    EXPECT_EQ(std::string::npos, text.find("arraysecret"));
}

TEST(VolSnapDump, LogDumpWritesOneLineWhenAsked) {
    LogCapture log;
    KPVolSnapInfo req;
    // The percent sign checks that the error string reaches the log as text. The logged line must
    // equal the dump text exactly.
    req.setErrorString("100% done");
    req.dump(false);
    EXPECT_TRUE(log.lines.empty());
    req.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    std::string text;
    req.dump(text, false);
    EXPECT_EQ("VolSnapInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    EXPECT_EQ(text, log.lines[0].text);
}

TEST(VolSnapDump, TitledDumpFollowsSnapDebugReadOncePerInitialisation) {
    LogCapture log;
    // SnapDebug is read only when the container is initialised, so it is set before construction.
    // At 0 the titled dump writes nothing.
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
    KPVolSnapInfo req;
    req.dump("first");
    EXPECT_TRUE(log.lines.empty());

    // The level was read already: a change has no effect until re-initialised.
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 1);
    req.dump("second");
    EXPECT_TRUE(log.lines.empty());

    // A copy takes the read flags with it.
    KPVolSnapInfo copy(req);
    copy.dump("copy");
    EXPECT_TRUE(log.lines.empty());

    // reset(0) counts as a re-initialisation and reads the level again, which is now 1. The next
    // titled dump then writes two lines: the title behind the hash prefix, then the full dump. The
    // %s and %d must come out literally.
    req.reset(0);
    req.setErrorString("50%d");
    req.dump("title %s");
    ASSERT_EQ(2u, log.lines.size());
    std::string text;
    req.dump(text, false);
    EXPECT_EQ("SMVolSnapInfo", log.lines[0].module);
    EXPECT_EQ("##########  title %s", log.lines[0].text);
    EXPECT_EQ("SMVolSnapInfo", log.lines[1].module);
    EXPECT_EQ(text, log.lines[1].text);

    // Once read as on, it stays on for this container.
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
    // The third and fourth logged lines come from this dump. A level read as on is kept until the
    // next full reset reads it again.
    req.dump("again");
    EXPECT_EQ(4u, log.lines.size());
}

// Only a level above 0 switches the titled dump on; the level is read as a
// signed number.
TEST(VolSnapDump, TitledDumpNeedsALevelAboveZero) {
    // Each case pairs a SnapDebug level with the number of lines a titled dump from a freshly
    // built container logs: none when off, title plus body when on. A fresh LogCapture per case
    // keeps the counts apart.
    const struct {
        int level;
        std::size_t lines;
    } cases[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LogCapture log;
        snapmodel::debuglog::setAppDebugLevel("SnapDebug", c.level);
        KPVolSnapInfo req;
        req.dump("title");
        EXPECT_EQ(c.lines, log.lines.size());
    }
}

TEST(VolSnapDump, PartialResetKeepsTheReadLevel) {
    LogCapture log;
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 1);
    KPVolSnapImpl impl;
    impl.dump("on");
    EXPECT_EQ(2u, log.lines.size());
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
    // A partial reset (0x2) leaves the level already read as on, so two more lines appear. Only
    // reset(0) reads SnapDebug again and switches the titled dump off.
    impl.reset(0x2);
    impl.dump("still on");
    EXPECT_EQ(4u, log.lines.size());
    impl.reset(0);
    impl.dump("off now");
    EXPECT_EQ(4u, log.lines.size());
}

// Sets both lists and every header field to values that differ from their defaults, with volume 3
// carrying error code 4. Each reset flag below can then show which parts it clears and which it
// keeps.
KPVolSnapImpl filledImpl() {
    KPVolSnapImpl impl;
    impl.addVolume(volume(1), false);
    impl.addSnap(snap(2), false);
    KPVolumeInfo bad = volume(3);
    bad.setErrorCode(4);
    impl.addVolume(bad, false);
    impl.setJobId(5);
    impl.setSnapJobId(6);
    impl.setOriginClientId(7);
    impl.setPseudoClientId(8);
    impl.setArrayNum(9);
    impl.setOpSource(2);
    impl.setOpMode(static_cast<SMOpMode>(1));
    impl.setCopyParamType(static_cast<SMCopyParamType>(0));
    impl.setSourceClientId(10);
    impl.setHopCount(3);
    impl.setAppTypeId(12);
    impl.setMountHostName("mh");
    impl.setReserveField1(13);
    impl.setMsgVer(14);
    impl.setErrorCode(15);
    impl.setErrorString("err");
    impl.setStatusCode(16);
    return impl;
}

TEST(VolSnapReset, FlagSelectedParts) {
    {
        KPVolSnapImpl impl = filledImpl();
        // Flag 0x4 clears the volume list and the error and status fields, but keeps the snaps and
        // the job id.
        impl.reset(0x4);
        EXPECT_EQ(0u, impl.numOfVolumes());
        EXPECT_EQ(1u, impl.numOfSnaps());
        EXPECT_EQ(5, impl.getJobId());
        EXPECT_EQ(0, impl.getErrorCode());
        EXPECT_EQ("", impl.getErrorString());
        EXPECT_EQ(0u, impl.getStatusCode());
    }
    {
        KPVolSnapImpl impl = filledImpl();
        // Flag 0x1 clears the job id and the volumes' error codes, so numOfVolumesWithError drops
        // from 1 to 0. Both volumes and the snap job id stay.
        impl.reset(0x1);
        EXPECT_EQ(0, impl.getJobId());
        EXPECT_EQ(2u, impl.numOfVolumes());
        EXPECT_EQ(0u, impl.numOfVolumesWithError());
        EXPECT_EQ(6, impl.getSnapJobId());
    }
    {
        KPVolSnapImpl impl = filledImpl();
        // Flag 0x2 resets header fields, but the msg version, client ids and array number stay.
        // Some fields return to non-zero defaults: op source 1, op mode 3, copy param type 2.
        impl.reset(0x2);
        EXPECT_EQ(5, impl.getJobId());
        EXPECT_EQ(0, impl.getSnapJobId());
        EXPECT_EQ(7u, impl.getOriginClientId());
        EXPECT_EQ(8u, impl.getPseudoClientId());
        EXPECT_EQ(9, impl.getArrayNum());
        EXPECT_EQ(1u, impl.getOpSource());
        EXPECT_EQ(3, static_cast<int>(impl.getOpMode()));
        EXPECT_EQ(2, static_cast<int>(impl.getCopyParamType()));
        EXPECT_EQ(0u, impl.getHopCount());
        EXPECT_EQ(0, impl.getReserveField1());
        EXPECT_EQ("", impl.getMountHostName());
        EXPECT_EQ(14u, impl.getMsgVer());
        EXPECT_EQ(2u, impl.numOfVolumes());
        // The header's own source client is cleared; the first volume's shows.
        EXPECT_EQ(0u, impl.getSourceClientId());
    }
    {
        KPVolSnapImpl impl = filledImpl();
        // Flag 0x8 clears the error code on the container and on its volumes. It leaves the job
        // id, the lists and the mount host name.
        impl.reset(0x8);
        EXPECT_EQ(0, impl.getErrorCode());
        EXPECT_EQ(0u, impl.numOfVolumesWithError());
        EXPECT_EQ(5, impl.getJobId());
        EXPECT_EQ(2u, impl.numOfVolumes());
        EXPECT_EQ("mh", impl.getMountHostName());
    }
    {
        KPVolSnapImpl impl = filledImpl();
        // Flag 0 clears everything, the msg version and the reserve field included.
        impl.reset(0);
        EXPECT_EQ(0u, impl.numOfVolumes());
        EXPECT_EQ(0u, impl.numOfSnaps());
        EXPECT_EQ(0, impl.getJobId());
        EXPECT_EQ(0u, impl.getMsgVer());
        EXPECT_EQ(0, impl.getReserveField1());
    }
}

TEST(VolSnapReset, FacadeResetIsAlwaysFull) {
    KPVolSnapInfo req;
    req.addVolume(volume(1), true);
    req.addSnap(snap(1), false);
    req.setJobId(5);
    req.setMountHostName("x");
    int handle = 0;
    req.setQDSession(&handle);
    // The facade resets fully whatever flag it is given. Its dump must match a fresh container's
    // and the QD session pointer is cleared, although flag 4 on KPVolSnapImpl keeps the snaps.
    req.reset(4);
    std::string text;
    req.dump(text, false);
    KPVolSnapInfo fresh;
    std::string freshText;
    fresh.dump(freshText, false);
    EXPECT_EQ(freshText, text);
    EXPECT_EQ(nullptr, req.getQDSession());
}

TEST(VolSnapReset, ResetStatusAndErrorReachesEntitiesWhenAsked) {
    KPVolSnapInfo req;
    KPVolumeInfo v = volume(1);
    v.setErrorCode(3);
    KPSnapInfo s = snap(1);
    s.setErrorCode(3);
    KPMetaDataInfo m = metaData(1, 1, 4, 0);
    m.setErrorCode(3);
    KPArrayInfo a = array(1);
    a.setErrorCode(3);
    req.addVolume(v, false);
    req.addSnap(s, false);
    req.addMetaData(m, false);
    req.addArray(a);
    req.setErrorCode(9);
    // With false, only the container's own error code is cleared, and volume 1 still counts as in
    // error. With true, the error codes of volumes, snaps, metadata entries and arrays are cleared
    // too.
    req.resetStatusAndError(false);
    EXPECT_EQ(0, req.getErrorCode());
    EXPECT_EQ(1u, req.numOfVolumesWithError());
    req.resetStatusAndError(true);
    EXPECT_EQ(0u, req.numOfVolumesWithError());
    EXPECT_EQ(0u, req.numOfSnapsWithError());
    EXPECT_EQ(0, req.metaDataListBegin()->getErrorCode());
    EXPECT_EQ(0, req.arrayListBegin()->getErrorCode());
}

TEST(VolSnapLifecycle, CopiesAreDeepAndKeepTheirOwnSourceTable) {
    KPVolSnapInfo source;
    source.addSnap(snap(40), false);
    KPVolSnapInfo derived;
    source.clone(derived, 0, 1, 0);  // records -1 -> 40
    ASSERT_EQ(40, derived.getSourceSnapId(-1));

    int handle = 0;
    derived.setQDSession(&handle);
    // The copy constructor copies the lists deeply and keeps the same QD session address. It
    // starts with an empty source snap table, so -1 maps to 0 in the copy.
    KPVolSnapInfo copied(derived);
    EXPECT_EQ(0, copied.getSourceSnapId(-1));  // a copy starts with an empty table
    EXPECT_EQ(&handle, copied.getQDSession());
    EXPECT_EQ(snapIds(derived), snapIds(copied));

    copied.addSnap(snap(0), true);
    EXPECT_EQ(1u, derived.numOfSnaps());

    KPVolSnapInfo assigned;
    source.clone(assigned, 0, 1, 0);
    assigned.addSnap(snap(5), false);
    KPVolSnapInfo other;
    other.addSnap(snap(41), false);
    // Assignment copies the lists, so snap 5 is gone and only 41 remains. It does not copy the
    // source table, so -1 still maps to 40.
    assigned = other;  // keeps its own table
    EXPECT_EQ(40, assigned.getSourceSnapId(-1));
    EXPECT_EQ(std::vector<int>({41}), snapIds(assigned));

    // The table outlives every initialisation.
    derived.reset(0);
    EXPECT_EQ(40, derived.getSourceSnapId(-1));
    derived.init(false, 0);
    EXPECT_EQ(40, derived.getSourceSnapId(-1));

    // Self-assignment must leave the list intact rather than empty it.
    assigned = assigned;
    EXPECT_EQ(std::vector<int>({41}), snapIds(assigned));
}

TEST(VolSnapLifecycle, InitFromOtherWithoutAllocationCopiesOnlyOwnValues) {
    KPVolSnapImpl source;
    source.addVolume(volume(1), true);
    source.setMountHostName("m");
    source.setAppTypeId(3);
    KPVolSnapImpl target;
    target.addSnap(snap(2), false);
    // init with false copies only the source's scalar values. The source's volume is not copied,
    // and the target's own snap is cleared.
    target.init(source, false, 0);
    EXPECT_EQ(0u, target.numOfVolumes());
    EXPECT_EQ(0u, target.numOfSnaps());
    EXPECT_EQ("m", target.getMountHostName());
    EXPECT_EQ(3u, target.getAppTypeId());
    std::string text;
    target.dump(text, true);
    EXPECT_EQ(1u, labelled(text, "VolCounter"));
}

TEST(VolSnapLifecycle, ReleasedContainerIsSafe) {
    KPVolSnapInfo req;
    req.addVolume(volume(1), false);
    // A second release is expected to change nothing. Afterwards the lists read as empty, the
    // iterators meet and the container can still be copied.
    req.release();
    req.release();
    EXPECT_EQ(0u, req.numOfVolumes());
    EXPECT_EQ(0, req.getErrorCode());
    EXPECT_EQ(req.volumeListBegin(), req.volumeListEnd());
    KPVolSnapInfo copy(req);
    EXPECT_EQ(0u, copy.numOfVolumes());
    // init(true, 0) makes the container usable again: the first new-id add gives -1, as in an
    // empty list.
    req.init(true, 0);
    EXPECT_EQ(-1, req.addVolume(volume(0), true));
}

}  // namespace
