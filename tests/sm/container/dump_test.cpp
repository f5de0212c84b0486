// Text dump of the SM request container, the titled dump into the debug log
// and the cutting of long dumps into log pieces.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "derive_fixture.h"
#include "sm/container/SMVolSnapInfoDumpPieces.h"

using namespace derivetest;

namespace {

// Reaches the record, for the values that have no setter of their own.
const std::string kEmptyHeader =
    "JobId-[0] SnapJobId-[0] VornelId-[0] ArchFileId-[0] SMVolumeId-[0] SourceClientId-[0] MountHostId-[0] "
    "MountProxyId-[0] SnapShotEngineId-[0] BackupSetId-[0] RecoveryPointId-[0] CopyParam-[0] "
    "CopyParamType-[2] OpSource-[1] OpMode-[3] SnapOpType-[0] SnapActionFlags-[0x0] RetrieveValidFlags-[0] "
    "HopCount-[0] OpFlags-[0] OpExecModule-[0] RequestId-[0] AppTypeId-[0] Status-[0] ErrorCode-[0] "
    "CopyType[0] ErrorString-[] MountHostName-[] ReserveField1-[0] ReserveField2-[0] ReserveField3-[0] "
    "ReserveField4-[0] ReserveFieldStr-[]\n";

// Starts from an empty string, so the result is only the entity's own text whether its dump
// appends or replaces; expected container texts are assembled from these instead of restating each
// entity's format.
template <class Entity>
std::string entityDump(const Entity& e) {
    std::string t;
    e.dump(t);
    return t;
}

// The target starts as "old content" and the expected text lacks it, so the container's dump
// replaces the string rather than appending. A new container shows CopyParamType 2, OpSource 1 and
// OpMode 3, prints every counter as 0-0 and the host and engine counts as 0, and ends with a blank
// line.
TEST(SMVolSnapInfoDump, NewContainer) {
    SMVolSnapInfo c;
    std::string text = "old content";
    c.dump(text);
    EXPECT_EQ("Dump of SMVolSnapInfo\n" + kEmptyHeader +
                  "volCounter-[0-0] snapCounter-[0-0] metaDataCounter-[0-0] volSnapMapCounter-[0-0] "
                  "ControlHost-[0] SnapShotEngine-[0]\n\n",
              text);
}

// Every header field gets a distinct value, so each printed number can be matched to its field.
// The volumes carry their own source client, mount host and error code, and the header still
// prints the stored zeros.
TEST(SMVolSnapInfoDump, StoredHeaderCountersAndListsInOrder) {
    Probe c;
    SMVolSnapInfoDS& ds = c.ds();
    ds.JobId = 1;
    ds.SnapJobId = 2;
    ds.VornelId = 3;
    ds.ArchFileId = 4;
    ds.SMVolumeId = 5;
    ds.SourceClientId = 0;  // the stored value, not the first volume's
    ds.MountHostId = 0;
    ds.MountProxyId = 8;
    ds.SnapShotEngineId = 9;
    ds.BackupSetId = 10;
    ds.RecoveryPointId = -11;
    ds.CopyParam = 12;
    ds.CopyParamType = static_cast<SMCopyParamType>(0);
    ds.OpSource = 3;
    ds.OpMode = SM_OPMODE_VSS;
    ds.SnapOpType = 16;
    ds.SnapActionFlags = 0x10000000000LL;
    ds.RetrieveValidFlags = 17;
    ds.HopCount = 18;
    ds.OpFlags = 19;
    ds.OpExecModule = 20;
    ds.RequestId = 21;
    ds.AppTypeId = 22;
    ds.Status = 23;
    ds.ErrorCode = 0;
    ds.ErrorString = "bad";
    ds.MountHostName = "mh";
    ds.ReserveField1 = 31;
    ds.ReserveField2 = 32;
    ds.ReserveField3 = 33;
    ds.ReserveField4 = -34;
    ds.ReserveFieldStr = "rs";
    // CopyType has no header member; the dump reads it from this extended field and prints
    // CopyType[7], without the dash the other fields have.
    ds.ExtendedFields.setExtendedFieldInt32("VOLSNAP_COPY_TYPE", 7);

    SMVolumeInfo v = vol(-1);
    v.setSourceClientId(77);
    v.setMountHostId(78);
    v.setErrorCode(5);
    c.addVolume(v, false);
    c.addVolume(vol(4), true);
    c.addSnap(snap(6), false);
    c.addMetaData(md(9, 1, 4, 45, "x"), false);
    c.addVolSnapMap(vsmap(3, 4, 6), false);
    c.addControlHost(host(2));
    c.addSnapShotEngine(engine(53));
    c.addSnapShotEngine(engine(54));

    // Entity lines come from each entity's own dump, so this checks only the container's frame.
    // That frame is the header, the counter line, then volumes, snapshots, metadata, maps, control
    // hosts and engines in insertion order, and a closing newline.
    const std::string expected =
        "Dump of SMVolSnapInfo\n"
        "JobId-[1] SnapJobId-[2] VornelId-[3] ArchFileId-[4] SMVolumeId-[5] SourceClientId-[0] "
        "MountHostId-[0] "
        "MountProxyId-[8] SnapShotEngineId-[9] BackupSetId-[10] RecoveryPointId-[-11] CopyParam-[12] "
        "CopyParamType-[0] OpSource-[3] OpMode-[4] SnapOpType-[16] SnapActionFlags-[0x10000000000] "
        "RetrieveValidFlags-[17] HopCount-[18] OpFlags-[19] OpExecModule-[20] RequestId-[21] AppTypeId-[22] "
        "Status-[23] ErrorCode-[0] CopyType[7] ErrorString-[bad] MountHostName-[mh] ReserveField1-[31] "
        "ReserveField2-[32] ReserveField3-[33] ReserveField4-[-34] ReserveFieldStr-[rs]\n"
        "volCounter-[1-2] snapCounter-[0-1] metaDataCounter-[0-1] volSnapMapCounter-[0-1] ControlHost-[1] "
        "SnapShotEngine-[2]\n" +
        entityDump(volumes(c)[0]) + entityDump(volumes(c)[1]) + entityDump(snaps(c)[0]) +
        entityDump(metas(c)[0]) + entityDump(maps(c)[0]) + entityDump(host(2)) + entityDump(engine(53)) +
        entityDump(engine(54)) + "\n";
    EXPECT_EQ(expected, dumpOf(c));
}

// Flags print as 0x followed by uppercase hex digits with no zero padding. -1 prints sixteen F
// digits, so the value is shown as its full 64-bit pattern.
TEST(SMVolSnapInfoDump, SnapActionFlagsInHex) {
    struct Case {
        std::int64_t flags;
        const char* shown;
    } cases[] = {{0, "SnapActionFlags-[0x0]"},
                 {0x10000000000LL, "SnapActionFlags-[0x10000000000]"},
                 {0xABCLL, "SnapActionFlags-[0xABC]"},
                 {-1, "SnapActionFlags-[0xFFFFFFFFFFFFFFFF]"}};
    for (const Case& k : cases) {
        Probe c;
        c.ds().SnapActionFlags = k.flags;
        EXPECT_NE(std::string::npos, dumpOf(c).find(k.shown)) << k.shown;
    }
}

// No password or key reaches the dump, whichever list or field carries it,
// and the entries keep their texts.
TEST(SMVolSnapInfoDump, SecretsNeverPrinted) {
    // Secrets sit in metadata of several type values, in the error and reserve strings and in a
    // volume's source path, so masking is checked in each place the dump prints text.
    Probe c;
    c.addVolume(vol(1), false);
    c.addSnap(snap(2), false);
    c.addMetaData(md(1, 1, 1, 4, "root:esxSecret1"), false);
    c.addMetaData(md(2, 1, 1, 158, "a|b|c|d|destSecret2|f|"), false);
    c.addMetaData(md(3, 2, 2, 159, "{\"key\":\"cloudSecret3\"}"), false);
    c.addMetaData(md(4, 2, 2, 91, "user<sSMISPwd>smisSecret4</sSMISPwd>tail"), false);
    c.addMetaData(md(5, 2, 2, 7, "x<sSMISPwd>anyTypeSecret5</sSMISPwd>"), false);
    c.ds().ErrorString = "failed <sSMISPwd>errSecret6</sSMISPwd>";
    // The opening tag has no closing tag here, and the text after it still never reaches the dump.
    c.ds().ReserveFieldStr = "<sSMISPwd>reserveSecret7";
    SMVolumeInfo v = vol(3);
    v.setSourcePath("/p<sSMISPwd>volSecret8</sSMISPwd>");
    c.addVolume(v, false);

    const std::string text = dumpOf(c);
    for (const char* secret : {"esxSecret1", "destSecret2", "cloudSecret3", "smisSecret4", "anyTypeSecret5",
                               "errSecret6", "reserveSecret7", "volSecret8"})
        EXPECT_EQ(std::string::npos, text.find(secret)) << secret;
    // A masked tag keeps both tags and the text after them; only the content becomes **.
    EXPECT_NE(std::string::npos, text.find("<sSMISPwd>**</sSMISPwd>tail"));

    // Masking touches only the dump text: the stored entries keep their original texts.
    const std::vector<SMMetaDataInfo> kept = metas(c);
    EXPECT_EQ("root:esxSecret1", kept[0].getMetaData());
    EXPECT_EQ("a|b|c|d|destSecret2|f|", kept[1].getMetaData());
    EXPECT_EQ("user<sSMISPwd>smisSecret4</sSMISPwd>tail", kept[3].getMetaData());
}

// Credentials folded into a packed carrier stay hidden; the other items of
// the carrier are printed as they are, and the carrier keeps its text.
TEST(SMVolSnapInfoDump, SecretsInsideCarriersNeverPrinted) {
    // The sender's entries are packed into a carrier, which is then dumped beside two broken ones,
    // so masking must also work inside packed text.
    SMVolSnapInfo sender;
    sender.addMetaData(md(1, 1, 1, 4, "root:esxSecret1"), false);
    sender.addMetaData(md(2, 1, 1, 7, "visible"), false);
    SMMetaDataInfo dest = md(3, 1, 1, 158, "a|b|c|d|destSecret2|f|");
    dest.setReserveField1(5);
    sender.addMetaData(dest, false);
    sender.addMetaData(md(4, 1, 1, 159, "{\"key\":\"cloudSecret3\"}"), false);
    std::set<int> ids;
    std::vector<SMMetaDataInfo> carriers;
    sender.packMetaData(ids, carriers);
    ASSERT_EQ(1u, carriers.size());

    SMVolSnapInfo c;
    c.addMetaData(carriers[0], false);
    // Malformed carriers: no count separator, an unterminated secret item.
    SMMetaDataInfo loose = md(0, 2, 2, 0, "3#4|::|looseSecret4");
    loose.setPruneFlags(4);
    c.addMetaData(loose, false);
    SMMetaDataInfo noCount = md(0, 2, 3, 0, "159|::|bareSecret5|..|");
    noCount.setPruneFlags(4);
    c.addMetaData(noCount, false);

    const std::string text = dumpOf(c);
    for (const char* secret : {"esxSecret1", "destSecret2", "cloudSecret3", "looseSecret4", "bareSecret5"})
        EXPECT_EQ(std::string::npos, text.find(secret)) << secret;
    // In the printed carrier each secret item reads ** while the visible item keeps its text, and
    // the item framing stays as packed.
    EXPECT_NE(std::string::npos,
              text.find("MetaData-[4#3#4|::|**|..|3#7|::|visible|::||..|7#158|::|**|..|3#159|::|**|..|]"));
    EXPECT_EQ(carriers[0].getMetaData(), metas(c)[0].getMetaData());
}

// ---------------------------------------------------------------- cutting

std::vector<std::string> cut(const std::string& text) {
    std::vector<std::string> pieces;
    snapmodel::smdump::forEachPiece(text, [&pieces](const std::string& p) { pieces.push_back(p); });
    return pieces;
}

// Pieces hold at most 4000 characters. A piece ends at the last newline among the first 4001
// characters, so a newline at index 4000 counts and one at 4001 does not. Failing that it ends at
// the last blank there, and failing both it is a hard cut after 4000 characters. The chosen
// newline or blank is dropped, which is why a text ending in a newline loses it and no piece
// carries its separator.
TEST(SMVolSnapInfoDumpPieces, CuttingRule) {
    const std::string a4000(4000, 'a');
    // No empty piece appears. An empty text gives none, and a leading newline is dropped without a
    // piece, while "\n\nx" cuts at index 1 and yields "\n". A blank at index 0 is never the cut,
    // so a text of " " plus 4500 letters is hard-cut with the blank kept in front. When no newline
    // is in reach, the last blank cuts even if the rest would fit, as "cd ef" shows.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"empty", "", {}},
        {"short text loses its final break", "Dump\nx y\n", {"Dump\nx y"}},
        {"4000 without break", a4000, {a4000}},
        {"8001 without break", std::string(8001, 'b'), {std::string(4000, 'b'), std::string(4000, 'b'), "b"}},
        {"break at index 4000", a4000 + "\n" + "rest", {a4000, "rest"}},
        {"break at index 4001 is out of reach", a4000 + "c\nz", {a4000, "c", "z"}},
        {"last break within reach cuts, earlier ones stay",
         "l1\nl2\n" + std::string(4100, 'd'),
         {"l1\nl2", std::string(4000, 'd'), std::string(100, 'd')}},
        {"blank when no break",
         std::string(3000, 'e') + " " + std::string(2000, 'f'),
         {std::string(3000, 'e'), std::string(2000, 'f')}},
        {"leading break dropped",
         "\n" + std::string(4500, 'g'),
         {std::string(4000, 'g'), std::string(500, 'g')}},
        {"a leading break with a later one in reach is a piece", "\n\nx", {"\n", "x"}},
        {"leading blank kept",
         " " + std::string(4500, 'h'),
         {" " + std::string(3999, 'h'), std::string(501, 'h')}},
        {"blanks cut once no break is in reach", "ab\ncd ef", {"ab", "cd", "ef"}},
        {"break beats blank within reach",
         std::string(10, 'i') + "\n" + std::string(10, 'j') + " " + std::string(4000, 'k'),
         {std::string(10, 'i'), std::string(10, 'j'), std::string(4000, 'k')}},
    };
    for (const Case& k : cases) EXPECT_EQ(k.pieces, cut(k.text)) << k.name;
}

// A newline follows word 0 and every 37th word after it, and 3000 words run far past one piece.
// Every piece must fit 4000 characters, and once blanks and newlines are removed from both sides,
// the joined pieces must equal the text: cutting drops only separators.
TEST(SMVolSnapInfoDumpPieces, NoPieceLongerThanTheLimitAndNothingElseLost) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "word" + std::to_string(i) + (i % 37 == 0 ? "\n" : " ");
    std::string joined;
    for (const std::string& p : cut(text)) {
        EXPECT_LE(p.size(), 4000u);
        joined += p;
    }
    std::string squeezed;
    for (char ch : text)
        if (ch != ' ' && ch != '\n') squeezed += ch;
    std::string joinedSqueezed;
    for (char ch : joined)
        if (ch != ' ' && ch != '\n') joinedSqueezed += ch;
    EXPECT_EQ(squeezed, joinedSqueezed);
}

// ---------------------------------------------------------------- titled dump

TEST(SMVolSnapInfoTitledDump, OffBelowLevelOne) {
    // At level 0 for SnapDebug a titled dump logs nothing, and the record notes both that the
    // level was read and that dumping is off.
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
    snapmodel_test::LogCapture log;
    Probe c;
    c.dump("title");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(c.ds().DebugLevelKnown);
    EXPECT_FALSE(c.ds().DumpEnabled);
}

TEST(SMVolSnapInfoTitledDump, LogsTitleAndPieces) {
    // Thirty volumes push the dump past 8000 characters, so 4000-character pieces need at least
    // three log lines after the title.
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 1);
    snapmodel_test::LogCapture log;
    Probe c;
    for (int i = 1; i <= 30; ++i) c.addVolume(vol(i), false);
    const std::string text = dumpOf(c);
    ASSERT_GT(text.size(), 8000u);

    c.dump("my title");
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);

    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ("SMVolSnapInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    EXPECT_EQ("##########  my title", log.lines[0].text);
    std::vector<std::string> expected;
    // Each logged piece is a cut of the plain dump with a newline put in front, so the titled dump
    // cuts the same text dumpOf returns.
    for (const std::string& p : cut(text)) expected.push_back("\n" + p);
    std::vector<std::string> logged;
    for (std::size_t i = 1; i < log.lines.size(); ++i) {
        EXPECT_EQ("SMVolSnapInfo", log.lines[i].module);
        logged.push_back(log.lines[i].text);
    }
    EXPECT_EQ(expected, logged);
}

// The switch is read on the first titled dump and kept; init reads it again
// and a copy starts with its source's decision.
TEST(SMVolSnapInfoTitledDump, LevelReadOncePerObject) {
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
    Probe c;
    {
        snapmodel_test::LogCapture log;
        // The first titled dump reads level 0 and keeps that decision, so raising the level to 2
        // afterwards does not make c log.
        c.dump("first");
        snapmodel::debuglog::setAppDebugLevel("SnapDebug", 2);
        c.dump("second");
        EXPECT_TRUE(log.lines.empty());

        Probe copy;
        // Assigning through the base class carries the kept decision along, so the copy stays
        // silent even though the level is now 2.
        static_cast<SMVolSnapInfo&>(copy) = c;
        copy.dump("copy");
        EXPECT_TRUE(log.lines.empty());

        // init makes the next titled dump read the level again, now 2, so logging starts.
        c.init();
        c.dump("after init");
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ("##########  after init", log.lines[0].text);
        // An empty container's dump ends in two newlines. The last one is the cut, so the single
        // piece is the whole text minus its final character, behind the added leading newline.
        EXPECT_EQ("\n" + dumpOf(c).substr(0, dumpOf(c).size() - 1), log.lines[1].text);
    }
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
}

}  // namespace
