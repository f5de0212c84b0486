/*
 * Exercises the MMMsgSnapWrapper release functions on snapshot-model wire structures. Each test
 * allocates strings through newString and arrays through newArray, calls a release function, then
 * checks that every owned pointer is null, every list length is zero and numbers or fixed arrays
 * are untouched. Most tests then call the release a second time to show that an already-emptied
 * structure is accepted. The populate overloads fill every string member of one element type,
 * populated and the populateLists and populateInventory helpers build whole containers, and the
 * expect helpers check the result. Structures start from zeroed so that members no helper fills
 * are null and release nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/wire/KPEntitiesXdr.h"
#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/MMSResponseHdr.h"
#include "snapmodel/wire/MM_SMRequests.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

// Every test builds structures as a peer or an earlier fill would (strings and
// arrays from the wire allocator), releases them and checks that every owned
// pointer is null afterwards; the sanitizer build reports anything left behind.

namespace {

using snapmodel::wire::newArray;
using snapmodel::wire::newString;

// Zero bytes make every pointer member null and every length zero, so a release sees only what a
// test explicitly allocates. The zeroed object is then returned by value.
template <class T>
T zeroed() {
    T t;
    std::memset(static_cast<void*>(&t), 0, sizeof(t));
    return t;
}

// Each slot gets its own newString allocation, so releasing one member cannot touch another. Slots
// should be null beforehand, since the old pointer is overwritten without being released.
void give(std::initializer_list<char**> slots) {
    for (char** slot : slots) *slot = newString(std::string("text"));
}

// The index in the failure message counts from 0 in argument order, which maps a failing entry
// back to the member list at the call site.
void expectNull(std::initializer_list<char*> slots) {
    int i = 0;
    for (char* p : slots) {
        EXPECT_EQ(nullptr, p) << "string #" << i;
        ++i;
    }
}

// Elements are filled in index order; for n = 3 populate runs on array[0], array[1] and array[2].
template <class T, class Populate>
T* newElements(uint32_t n, Populate populate) {
    T* array = newArray<T>(n);
    for (uint32_t i = 0; i < n; ++i) populate(array[i]);
    return array;
}

// Each populate overload lists every char* member that the matching expectNull check in the tests
// expects to be null. The two lists must stay in step, because a member never filled would pass
// the null check trivially.
void populate(MM_SMVolumeInfo& s) {
    give({&s.SourcePath, &s.MountPath, &s.SourceGUID, &s.MountGUID, &s.SourceDevice, &s.MountDevice,
          &s.MountOptions, &s.ShadowSetId, &s.ShadowCopyId, &s.RepBasePath, &s.RepRelativePath,
          &s.OriginSourcePath, &s.RPMountPath, &s.UnmountedPath, &s.ErrorString, &s.ReserveFieldStr});
}
// One template serves both snapshot element forms, since they share these member names.
template <class Snap>
void populateSnap(Snap& s) {
    give({&s.SnapSourceDevice, &s.SnapDevice, &s.ShadowCopyId, &s.UniqueIdentifier, &s.SourceIdentifier,
          &s.TargetIdentifier, &s.ErrorString, &s.ReserveFieldStr});
}
void populate(MM_SMSnapInfo& s) { populateSnap(s); }
void populate(MM_SMSnapInfo2& s) { populateSnap(s); }
void populate(MM_SMMetaDataInfo& s) { give({&s.MetaData, &s.ReserveFieldStr}); }
void populate(MM_SMVolSnapMapInfo& s) { give({&s.ReserveFieldStr}); }
// Shared by both control host forms; the second form adds two more strings on top.
template <class Host>
void populateHost(Host& s) {
    give({&s.SnapVendorName, &s.SMArrayId, &s.SMHostIP, &s.SMHostName, &s.SMHostUserName, &s.SMHostPassword,
          &s.SMHostDescription, &s.SnapShotEngineName, &s.DeviceGroupName, &s.ReserveFieldStr});
}
void populate(MM_SMControlHostInfo& s) { populateHost(s); }
void populate(MM_SMControlHostInfo2& s) {
    populateHost(s);
    give({&s.AdminConsole, &s.Properties});
}
void populate(MM_SMSnapShotEngineInfo& s) {
    give({&s.SnapVendorName, &s.SnapEngineName, &s.SnapEngineDLL, &s.Version, &s.SnapEngineExePath,
          &s.ReserveFieldStr});
}
void populate(MM_SMArrayInfo& s) {
    give({&s.ArrayName, &s.LoginName, &s.LoginPassword, &s.UniqueId, &s.SerialNumber, &s.ProductOSVersion,
          &s.ProductFirmwareVersion, &s.ProductModel, &s.AdminConsole, &s.Properties, &s.GUID,
          &s.ReservedFieldStr});
}
void populate(MM_SMStoragePoolInfo& s) { give({&s.Name, &s.UniqueId, &s.Properties, &s.GUID, &s.ReservedFieldStr}); }
void populate(MM_SMArrayVolumeInfo& s) {
    give({&s.Name, &s.Path, &s.UniqueId, &s.Properties, &s.GUID, &s.ReservedFieldStr});
}
void populate(MM_SMLUNInfo& s) {
    give({&s.Name, &s.Path, &s.Description, &s.UniqueId, &s.Properties, &s.GUID, &s.ReservedFieldStr});
}
void populate(MM_SMArrayMountPathMap& s) { give({&s.MountPath, &s.ReserveFieldStr}); }
void populate(MM_SMDFMJobInfo& s) { give({&s.FailureReason, &s.ReserveFieldStr}); }

// The lambda dispatches on T's static type, so every T used here needs its own populate overload.
template <class T>
T* populated(uint32_t n) {
    return newElements<T>(n, [](T& e) { populate(e); });
}

// The Snap and Host element types come from the list pointer types, which lets one template fill
// both container forms even though they hold different snapshot and control host elements.
template <class Container>
void populateLists(Container& c, uint32_t n) {
    using Snap = typename std::remove_pointer<decltype(c.SnapList.SnapList_val)>::type;
    using Host = typename std::remove_pointer<decltype(c.ControlHostList.ControlHostList_val)>::type;
    // Each length is set next to its pointer so the release walks exactly n elements; with n = 3
    // the volume list alone holds 3 × 16 = 48 strings.
    c.VolumeList.VolumeList_len = n;
    c.VolumeList.VolumeList_val = populated<MM_SMVolumeInfo>(n);
    c.SnapList.SnapList_len = n;
    c.SnapList.SnapList_val = populated<Snap>(n);
    c.MetaDataList.MetaDataList_len = n;
    c.MetaDataList.MetaDataList_val = populated<MM_SMMetaDataInfo>(n);
    c.VolSnapMapList.VolSnapMapList_len = n;
    c.VolSnapMapList.VolSnapMapList_val = populated<MM_SMVolSnapMapInfo>(n);
    c.ControlHostList.ControlHostList_len = n;
    c.ControlHostList.ControlHostList_val = populated<Host>(n);
    c.SnapShotEngineList.SnapShotEngineList_len = n;
    c.SnapShotEngineList.SnapShotEngineList_val = populated<MM_SMSnapShotEngineInfo>(n);
    give({&c.ErrorString, &c.ReserveFieldStr});
    // A plain number the container does not own; tests check that it survives the release
    // unchanged.
    c.JobId = 42;
}

// A release must reset both the count and the pointer. Zero with null is what makes a second
// release walk nothing.
template <class Container>
void expectListsEmpty(const Container& c) {
    EXPECT_EQ(0u, c.VolumeList.VolumeList_len);
    EXPECT_EQ(nullptr, c.VolumeList.VolumeList_val);
    EXPECT_EQ(0u, c.SnapList.SnapList_len);
    EXPECT_EQ(nullptr, c.SnapList.SnapList_val);
    EXPECT_EQ(0u, c.MetaDataList.MetaDataList_len);
    EXPECT_EQ(nullptr, c.MetaDataList.MetaDataList_val);
    EXPECT_EQ(0u, c.VolSnapMapList.VolSnapMapList_len);
    EXPECT_EQ(nullptr, c.VolSnapMapList.VolSnapMapList_val);
    EXPECT_EQ(0u, c.ControlHostList.ControlHostList_len);
    EXPECT_EQ(nullptr, c.ControlHostList.ControlHostList_val);
    EXPECT_EQ(0u, c.SnapShotEngineList.SnapShotEngineList_len);
    EXPECT_EQ(nullptr, c.SnapShotEngineList.SnapShotEngineList_val);
    EXPECT_EQ(nullptr, c.ErrorString);
    EXPECT_EQ(nullptr, c.ReserveFieldStr);
}

// Fills only the five lists and two strings of the array inventory; Status is left alone so a test
// can check it survives.
void populateInventory(MM_SMVolSnapArrayInfo& a, uint32_t n) {
    a.LUNList.LUNList_len = n;
    a.LUNList.LUNList_val = populated<MM_SMLUNInfo>(n);
    a.ArrayVolumeList.ArrayVolumeList_len = n;
    a.ArrayVolumeList.ArrayVolumeList_val = populated<MM_SMArrayVolumeInfo>(n);
    a.StoragePoolList.StoragePoolList_len = n;
    a.StoragePoolList.StoragePoolList_val = populated<MM_SMStoragePoolInfo>(n);
    a.ArrayList.ArrayList_len = n;
    a.ArrayList.ArrayList_val = populated<MM_SMArrayInfo>(n);
    a.MountPathList.MountPathList_len = n;
    a.MountPathList.MountPathList_val = populated<MM_SMArrayMountPathMap>(n);
    give({&a.ErrorString, &a.ReserveFieldStr});
}

void expectInventoryEmpty(const MM_SMVolSnapArrayInfo& a) {
    EXPECT_EQ(0u, a.LUNList.LUNList_len);
    EXPECT_EQ(nullptr, a.LUNList.LUNList_val);
    EXPECT_EQ(0u, a.ArrayVolumeList.ArrayVolumeList_len);
    EXPECT_EQ(nullptr, a.ArrayVolumeList.ArrayVolumeList_val);
    EXPECT_EQ(0u, a.StoragePoolList.StoragePoolList_len);
    EXPECT_EQ(nullptr, a.StoragePoolList.StoragePoolList_val);
    EXPECT_EQ(0u, a.ArrayList.ArrayList_len);
    EXPECT_EQ(nullptr, a.ArrayList.ArrayList_val);
    EXPECT_EQ(0u, a.MountPathList.MountPathList_len);
    EXPECT_EQ(nullptr, a.MountPathList.MountPathList_val);
    EXPECT_EQ(nullptr, a.ErrorString);
    EXPECT_EQ(nullptr, a.ReserveFieldStr);
}

// Releases one element structure filled in every string member and checks it.
template <class T, class Check>
void releaseOne(Check check) {
    // Zeroed first so that any member populate does not fill is null rather than garbage when the
    // release reads it.
    T s = zeroed<T>();
    populate(s);
    MMMsgSnapWrapper::freeXDRStruct(s);
    check(s);
    MMMsgSnapWrapper::freeXDRStruct(s);  // a second release frees nothing
}

}  // namespace

// freeString clears the caller's own variable, so it receives the pointer by reference; the second
// call shows that null input is accepted and stays null.
TEST(SmHostsWrapper, FreeStringNullsAndToleratesNull) {
    char* p = newString(std::string("abc"));
    MMMsgSnapWrapper::freeString(p);
    EXPECT_EQ(nullptr, p);
    MMMsgSnapWrapper::freeString(p);
    EXPECT_EQ(nullptr, p);
}

// Covers the entity element forms one at a time; each check list mirrors the populate overload for
// that type.
TEST(SmHostsWrapper, EntityStructuresReleaseEveryText) {
    releaseOne<MM_SMVolumeInfo>([](const MM_SMVolumeInfo& s) {
        expectNull({s.SourcePath, s.MountPath, s.SourceGUID, s.MountGUID, s.SourceDevice, s.MountDevice,
                    s.MountOptions, s.ShadowSetId, s.ShadowCopyId, s.RepBasePath, s.RepRelativePath,
                    s.OriginSourcePath, s.RPMountPath, s.UnmountedPath, s.ErrorString, s.ReserveFieldStr});
    });
    releaseOne<MM_SMSnapInfo>([](const MM_SMSnapInfo& s) {
        expectNull({s.SnapSourceDevice, s.SnapDevice, s.ShadowCopyId, s.UniqueIdentifier, s.SourceIdentifier,
                    s.TargetIdentifier, s.ErrorString, s.ReserveFieldStr});
    });
    releaseOne<MM_SMSnapInfo2>([](const MM_SMSnapInfo2& s) {
        expectNull({s.SnapSourceDevice, s.SnapDevice, s.ShadowCopyId, s.UniqueIdentifier, s.SourceIdentifier,
                    s.TargetIdentifier, s.ErrorString, s.ReserveFieldStr});
    });
    releaseOne<MM_SMMetaDataInfo>([](const MM_SMMetaDataInfo& s) { expectNull({s.MetaData, s.ReserveFieldStr}); });
    releaseOne<MM_SMVolSnapMapInfo>([](const MM_SMVolSnapMapInfo& s) { expectNull({s.ReserveFieldStr}); });
    releaseOne<MM_SMControlHostInfo>([](const MM_SMControlHostInfo& s) {
        expectNull({s.SnapVendorName, s.SMArrayId, s.SMHostIP, s.SMHostName, s.SMHostUserName, s.SMHostPassword,
                    s.SMHostDescription, s.SnapShotEngineName, s.DeviceGroupName, s.ReserveFieldStr});
    });
    releaseOne<MM_SMControlHostInfo2>([](const MM_SMControlHostInfo2& s) {
        expectNull({s.SnapVendorName, s.SMArrayId, s.SMHostIP, s.SMHostName, s.SMHostUserName, s.SMHostPassword,
                    s.SMHostDescription, s.SnapShotEngineName, s.DeviceGroupName, s.AdminConsole, s.Properties,
                    s.ReserveFieldStr});
    });
    releaseOne<MM_SMSnapShotEngineInfo>([](const MM_SMSnapShotEngineInfo& s) {
        expectNull({s.SnapVendorName, s.SnapEngineName, s.SnapEngineDLL, s.Version, s.SnapEngineExePath,
                    s.ReserveFieldStr});
    });
}

TEST(SmHostsWrapper, InventoryStructuresReleaseEveryText) {
    releaseOne<MM_SMArrayInfo>([](const MM_SMArrayInfo& s) {
        expectNull({s.ArrayName, s.LoginName, s.LoginPassword, s.UniqueId, s.SerialNumber, s.ProductOSVersion,
                    s.ProductFirmwareVersion, s.ProductModel, s.AdminConsole, s.Properties, s.GUID,
                    s.ReservedFieldStr});
    });
    releaseOne<MM_SMStoragePoolInfo>([](const MM_SMStoragePoolInfo& s) {
        expectNull({s.Name, s.UniqueId, s.Properties, s.GUID, s.ReservedFieldStr});
    });
    releaseOne<MM_SMArrayVolumeInfo>([](const MM_SMArrayVolumeInfo& s) {
        expectNull({s.Name, s.Path, s.UniqueId, s.Properties, s.GUID, s.ReservedFieldStr});
    });
    releaseOne<MM_SMLUNInfo>([](const MM_SMLUNInfo& s) {
        expectNull({s.Name, s.Path, s.Description, s.UniqueId, s.Properties, s.GUID, s.ReservedFieldStr});
    });
    releaseOne<MM_SMArrayMountPathMap>(
        [](const MM_SMArrayMountPathMap& s) { expectNull({s.MountPath, s.ReserveFieldStr}); });
    releaseOne<MM_SMDFMJobInfo>([](const MM_SMDFMJobInfo& s) { expectNull({s.FailureReason, s.ReserveFieldStr}); });
}

// In this form SnapVendorName is a fixed char array filled with strcpy, not an allocation, so the
// release must leave its text and the port number as they are and free only ReserveFieldStr.
TEST(SmHostsWrapper, ReleaseEightControlHostKeepsArraysAndNumbers) {
    auto s = zeroed<REL80_MM_SMControlHostInfo>();
    std::strcpy(s.SnapVendorName, "vendor");
    s.SMHostPortNumber = 3260;
    give({&s.ReserveFieldStr});
    MMMsgSnapWrapper::freeXDRStruct(s);
    EXPECT_EQ(nullptr, s.ReserveFieldStr);
    EXPECT_STREQ("vendor", s.SnapVendorName);
    EXPECT_EQ(3260, s.SMHostPortNumber);
    MMMsgSnapWrapper::freeXDRStruct(s);
}

// Three elements per list exercise the per-element walk rather than just a single element.
TEST(SmHostsWrapper, FirstContainerFormReleasesListsAndTexts) {
    auto c = zeroed<MM_SMVolSnapInfo>();
    populateLists(c, 3);
    MMMsgSnapWrapper::freeXDRStruct(c);
    expectListsEmpty(c);
    EXPECT_EQ(42, c.JobId);
    // Releasing an already emptied container must do nothing, since all counts are zero and all
    // pointers null.
    MMMsgSnapWrapper::freeXDRStruct(c);
    expectListsEmpty(c);

    // Filled again after a release: new arrays, nothing freed twice.
    populateLists(c, 1);
    // A single-element refill shows that the release leaves the container reusable with fresh
    // arrays.
    MMMsgSnapWrapper::freeXDRStruct(c);
    expectListsEmpty(c);
}

// The second container form embeds an array inventory in ArrayInfo, and its release must empty
// that as well; Status 7 is a number the release must keep.
TEST(SmHostsWrapper, SecondContainerFormReleasesItsInventoryToo) {
    auto c = zeroed<MM_SMVolSnapInfo2>();
    populateLists(c, 2);
    populateInventory(c.ArrayInfo, 2);
    c.ArrayInfo.Status = 7;
    MMMsgSnapWrapper::freeXDRStruct(c);
    expectListsEmpty(c);
    expectInventoryEmpty(c.ArrayInfo);
    EXPECT_EQ(7, c.ArrayInfo.Status);
    MMMsgSnapWrapper::freeXDRStruct(c);

    // The inventory type is released on its own too, not only as part of a container.
    auto inventory = zeroed<MM_SMVolSnapArrayInfo>();
    populateInventory(inventory, 1);
    MMMsgSnapWrapper::freeXDRStruct(inventory);
    expectInventoryEmpty(inventory);
}

// Counts as a peer might send them, but with no arrays behind them. The release must not walk a
// null array and must still zero each count.
TEST(SmHostsWrapper, PeerCountsWithoutArraysReleaseNothing) {
    auto c = zeroed<MM_SMVolSnapInfo>();
    c.VolumeList.VolumeList_len = 5;
    c.SnapList.SnapList_len = 5;
    c.MetaDataList.MetaDataList_len = 5;
    c.VolSnapMapList.VolSnapMapList_len = 5;
    c.ControlHostList.ControlHostList_len = 5;
    c.SnapShotEngineList.SnapShotEngineList_len = 5;
    MMMsgSnapWrapper::freeXDRStruct(c);
    expectListsEmpty(c);

    auto c2 = zeroed<MM_SMVolSnapInfo2>();
    c2.SnapList.SnapList_len = 3;
    c2.ControlHostList.ControlHostList_len = 3;
    c2.ArrayInfo.ArrayList.ArrayList_len = 3;
    c2.ArrayInfo.LUNList.LUNList_len = 3;
    c2.ArrayInfo.MountPathList.MountPathList_len = 3;
    MMMsgSnapWrapper::freeXDRStruct(c2);
    expectListsEmpty(c2);
    expectInventoryEmpty(c2.ArrayInfo);

    // For this request, freeXDRReservedStr also handles the job list, so its count is reset here
    // as well.
    auto req = zeroed<MM_SMUpdateDFMJobInfoReq>();
    req.DFMJobList.DFMJobList_len = 4;
    MMMsgSnapWrapper::freeXDRReservedStr(req);
    EXPECT_EQ(0u, req.DFMJobList.DFMJobList_len);
}

// The generic lambda takes each request or response by value and checks both the null case and a
// single owned ReservedStr. Every listed type therefore needs a freeXDRReservedStr overload and a
// ReservedStr member.
TEST(SmHostsWrapper, ReservedStringsOfRequestsAndResponses) {
    auto check = [](auto s) {
        MMMsgSnapWrapper::freeXDRReservedStr(s);  // null: nothing to free
        EXPECT_EQ(nullptr, s.ReservedStr);
        s.ReservedStr = newString(std::string("reserved"));
        MMMsgSnapWrapper::freeXDRReservedStr(s);
        EXPECT_EQ(nullptr, s.ReservedStr);
    };
    check(zeroed<MM_SMVolSnapOpReq>());
    check(zeroed<MM_SMVolSnapOpResp>());
    check(zeroed<MM_SMVolSnapOpQDFNResp>());
    check(zeroed<QDFNVolSnapOperationParams>());
    check(zeroed<MM_SMGetVolSnapListReq>());
    check(zeroed<MM_SMGetVolSnapListResp>());
    check(zeroed<MM_SMUpdateVolSnapReq>());
    check(zeroed<MM_SMUpdateVolSnapResp>());
    check(zeroed<MM_SMUpdateDFMJobInfoReq>());
    check(zeroed<MM_SMUpdateDFMJobInfoResp>());
    check(zeroed<MM_SMGetControlHostInfoReq>());
    check(zeroed<MM_SMGetControlHostInfoResp>());
    check(zeroed<MM_SMGetSnapToSnapReq>());
    check(zeroed<MM_SMGetSnapToSnapResp>());
    check(zeroed<MM_SMVolSnapOpReq2>());
    check(zeroed<MM_SMVolSnapOpResp2>());
}

// Three jobs with two strings each plus ReservedStr make seven allocations that this one call must
// release, showing it goes beyond the reserved string.
TEST(SmHostsWrapper, DfmJobUpdateRequestReleasesItsJobs) {
    auto req = zeroed<MM_SMUpdateDFMJobInfoReq>();
    req.DFMJobList.DFMJobList_len = 3;
    req.DFMJobList.DFMJobList_val = populated<MM_SMDFMJobInfo>(3);
    give({&req.ReservedStr});
    MMMsgSnapWrapper::freeXDRReservedStr(req);
    EXPECT_EQ(0u, req.DFMJobList.DFMJobList_len);
    EXPECT_EQ(nullptr, req.DFMJobList.DFMJobList_val);
    EXPECT_EQ(nullptr, req.ReservedStr);
    MMMsgSnapWrapper::freeXDRReservedStr(req);
}

// freeMMSResponseHdr releases only ErrorString; Status 3 must survive both calls.
TEST(SmHostsWrapper, ResponseHeaderAndStringElement) {
    auto hdr = zeroed<MMSResponseHdr>();
    hdr.Status = 3;
    give({&hdr.ErrorString});
    MMMsgSnapWrapper::freeMMSResponseHdr(hdr);
    EXPECT_EQ(nullptr, hdr.ErrorString);
    EXPECT_EQ(3, hdr.Status);
    MMMsgSnapWrapper::freeMMSResponseHdr(hdr);

    // Value is assigned by give before the first release reads it.
    MMString s;
    give({&s.Value});
    MMMsgSnapWrapper::freeXDRStruct(s);
    EXPECT_EQ(nullptr, s.Value);
    MMMsgSnapWrapper::freeXDRStruct(s);
}

// The extended fields are filled through SnapMsgXformer::wrapper2xdr from one string and one int32
// entry, so the release has to clear arrays the converter built as well as strings from newString.
// A return of 0 is asserted before any release.
TEST(SmHostsWrapper, CoreStructuresFilledByTheConverter) {
    KPExtendedFieldsDS fields;
    fields.setExtendedFieldString("key", "value");
    fields.setExtendedFieldInt32("number", 5);

    KPEngineXdr engine{};
    give({&engine.VendorName, &engine.EngineName, &engine.EngineDLL, &engine.Version, &engine.ExePath,
          &engine.SCSIVendorName, &engine.ProductName, &engine.VPDPages});
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(fields, engine.ExtendedFields));
    MMMsgSnapWrapper::freeXDRStruct(engine);
    expectNull({engine.VendorName, engine.EngineName, engine.EngineDLL, engine.Version, engine.ExePath,
                engine.SCSIVendorName, engine.ProductName, engine.VPDPages});
    EXPECT_EQ(0u, engine.ExtendedFields.StringFields.StringFields_len);
    EXPECT_EQ(nullptr, engine.ExtendedFields.StringFields.StringFields_val);
    EXPECT_EQ(nullptr, engine.ExtendedFields.Int32Fields.Int32Fields_val);
    MMMsgSnapWrapper::freeXDRStruct(engine);

    // The controller owns a string nested inside its Status member; Flags 9 is a number the
    // release must keep.
    MM_KPArrayControllerXdr controller{};
    controller.Flags = 9;
    give({&controller.ClientName, &controller.Status.ErrorString});
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(fields, controller.ExtendedFields));
    MMMsgSnapWrapper::freeXDRStruct(controller);
    expectNull({controller.ClientName, controller.Status.ErrorString});
    EXPECT_EQ(nullptr, controller.ExtendedFields.StringFields.StringFields_val);
    EXPECT_EQ(9, controller.Flags);
    MMMsgSnapWrapper::freeXDRStruct(controller);
}
