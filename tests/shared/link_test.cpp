// Links against the shared object alone, through the umbrella header: what a
// caller of each area uses must be exported and must work from outside.
#include <gtest/gtest.h>

#include <string>

#include "snapmodel/snapmodel.h"

// Both the error-text lookup and the application level must be reachable from outside the shared
// object.
TEST(SharedObject, PlatformNamesResolve) {
    char buffer[64] = {};
    EXPECT_EQ(0, MMS2BaseError::getErrorStringForCode(60234, buffer, sizeof buffer - 1, 0));
    EvDebug log;
    EXPECT_EQ(0, log.getAppDebugLevel("NoSuchSwitchForTests"));
}

TEST(SharedObject, CoreRequestRoad) {
    KPVolSnapInfo request;
    KPVolumeInfo volume;
    volume.setSourcePath("/data");
    int volumeId = request.addVolume(volume, true);
    // Adding the volume with the temporary flag returns -1. It also makes the request invalid for
    // the database with error 60235.
    EXPECT_EQ(-1, volumeId);
    EXPECT_FALSE(request.isDataValidForDB());
    EXPECT_EQ(60235, request.getErrorCode());

    KPVolumeXdr wire{};
    KPVolumeInfo back;
    // The first volume goes out to the wire form and comes back. The wire copy is released before
    // its path is checked.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(*request.volumeListBegin(), wire));
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(wire, back));
    SnapMsgXformer::releaseKPVolumeXdr(wire);
    EXPECT_EQ("/data", back.getSourcePath());

    KPArrayInfo array;
    array.setPassword("secret");
    std::string text;
    array.dump(text, false);
    // The password must not appear in the array's dump.
    EXPECT_EQ(std::string::npos, text.find("secret"));
}

TEST(SharedObject, SmAndProvisioningRoad) {
    SMVolumeInfo volume;
    volume.setSourcePath("/data");
    MM_SMVolumeInfo wire{};
    // The SM volume is filled into its wire structure and rebuilt from it. The wire structure is
    // freed before its path is checked.
    ASSERT_EQ(0, volume.fillXDRStruct(wire));
    SMVolumeInfo back(wire);
    MMMsgSnapWrapper::freeXDRStruct(wire);
    EXPECT_EQ("/data", back.getSourcePath());

    const unsigned char abc[] = {'A', 'B', 'C'};
    // "ABC" encodes to "QUJD" and decodes back to "ABC".
    EXPECT_EQ("QUJD", base64_encode(abc, 3));
    EXPECT_EQ("ABC", base64_decode_msg("QUJD"));

    SProvInfo request;
    MM_SProvInfo provWire{};
    ASSERT_EQ(0, request.fillXDRStruct(provWire));
    MMMsgSProvWrapper::freeXDRStruct(provWire);
}
