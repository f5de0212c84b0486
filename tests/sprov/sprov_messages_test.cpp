// Releasing the provisioning messages: only their provisioning members and a
// response header's text are freed; every other byte stays as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SProvTestSupport.h"

using namespace sprovtest;

namespace {

// The bytes of a structure outside the given (offset, size) ranges.
template <class M>
std::vector<unsigned char> bytesOutside(const M& m, std::vector<std::pair<size_t, size_t>> members) {
    // Keeps, in order, each byte of the object that no half-open range [offset, offset + size)
    // covers. With ranges {(16, 8)}, a 32-byte message yields bytes 0-15 and 24-31. Comparing the
    // result before and after a release shows whether the release wrote anywhere outside the
    // listed members.
    std::vector<unsigned char> out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&m);
    for (size_t i = 0; i < sizeof m; ++i) {
        bool inside = false;
        // A byte counts as inside when any range covers it, so ranges may overlap or come in any
        // order.
        for (const auto& r : members) inside = inside || (i >= r.first && i < r.first + r.second);
        if (!inside) out.push_back(p[i]);
    }
    return out;
}

template <class M>
void fillPattern(M& m) {
    // Every byte, padding included, becomes 0x5A, so any byte a release clears outside the freed
    // members differs from the copy taken before it.
    std::memset(static_cast<void*>(&m), 0x5A, sizeof m);
}

// Fills the request body and reserve block of a get-info style message and
// checks that its release frees them and nothing else.
template <class M>
void checkInfoMessage(size_t infoAt, size_t reserveAt, bool hasHeader) {
    M m;
    fillPattern(m);
    // The pattern bytes in these two members would not form valid pointers or counts, so both are
    // zeroed before the fill writes real contents into them.
    std::memset(static_cast<void*>(&m.Info), 0, sizeof m.Info);
    std::memset(static_cast<void*>(&m.Reserve), 0, sizeof m.Reserve);
    ASSERT_EQ(0, makeRequest().fillXDRStruct(m.Info));
    ASSERT_EQ(0, makeReserve(1).fillXDRStruct(m.Reserve));
    // Excluded from the comparison are the body and reserve at the caller's offsets and, for a
    // response, the 8 bytes at offset 16 that hold the header text pointer.
    std::vector<std::pair<size_t, size_t>> members = {{infoAt, sizeof(MM_SProvInfo)},
                                                      {reserveAt, sizeof(MM_SProvReserve)}};
    if (hasHeader) members.push_back({16, 8});
    char* headerText = nullptr;
    if (hasHeader) {
        // The header text is stored by a raw copy at byte 16 rather than through a named member,
        // so one template serves every message kind. The release is expected to free it and leave
        // a null there.
        headerText = snapmodel::wire::newString("header text");
        std::memcpy(reinterpret_cast<unsigned char*>(&m) + 16, &headerText, sizeof headerText);
    }
    const auto before = bytesOutside(m, members);

    MMMsgSProvWrapper::freeXDRStruct(m);
    EXPECT_EQ(before, bytesOutside(m, members));
    if (hasHeader) {
        // Starts non-null, so the check fails unless the copy really reads a null from the
        // message.
        char* after = reinterpret_cast<char*>(1);
        std::memcpy(&after, reinterpret_cast<unsigned char*>(&m) + 16, sizeof after);
        EXPECT_EQ(nullptr, after);
    }
    // Each freed member must be left null or zero, so that the second release below finds nothing
    // to free again.
    EXPECT_EQ(nullptr, m.Reserve.ReserveFieldStr);
    EXPECT_EQ(nullptr, m.Info.ErrorString);
    EXPECT_EQ(nullptr, m.Info.LUNList);
    EXPECT_EQ(0u, m.Info.ArrayFamilyListCount);
    EXPECT_EQ(nullptr, m.Info.Param.Common.Text);
    // Twice is harmless.
    MMMsgSProvWrapper::freeXDRStruct(m);
}

template <class M>
void checkZeroStaysZero() {
    M m;
    // An all-zero message has no texts or elements to release, and the release must leave every
    // byte zero rather than write anything into it.
    std::memset(static_cast<void*>(&m), 0, sizeof m);
    MMMsgSProvWrapper::freeXDRStruct(m);
    EXPECT_TRUE(allZero(m));
}

}  // namespace

TEST(SProvMessages, AllZeroMessagesStayZero) {
    checkZeroStaysZero<MMSResponseHdr>();
    checkZeroStaysZero<MM_SProvManageHostReq>();
    checkZeroStaysZero<MM_SProvManageHostResp>();
    checkZeroStaysZero<MM_SProvGetInfoReq>();
    checkZeroStaysZero<MM_SProvGetInfoResp>();
    checkZeroStaysZero<MM_SProvUpdateInfoReq>();
    checkZeroStaysZero<MM_SProvUpdateInfoResp>();
    checkZeroStaysZero<MM_SProvManageLUNReq>();
    checkZeroStaysZero<MM_SProvManageLUNResp>();
    checkZeroStaysZero<QDFNSProvManageLunReq>();
    checkZeroStaysZero<MM_SProvManageLUNQDFNResp>();
}

TEST(SProvMessages, InfoMessagesReleaseBodyReserveAndHeaderText) {
    // Requests pass false because only responses carry the header text. In every message the
    // reserve block starts 312 bytes after the body: 32 and 344 here, or 104 and 416 for the
    // data-mover request.
    checkInfoMessage<MM_SProvGetInfoReq>(32, 344, false);
    checkInfoMessage<MM_SProvGetInfoResp>(32, 344, true);
    checkInfoMessage<MM_SProvUpdateInfoReq>(32, 344, false);
    checkInfoMessage<MM_SProvUpdateInfoResp>(32, 344, true);
    checkInfoMessage<MM_SProvManageLUNReq>(32, 344, false);
    checkInfoMessage<MM_SProvManageLUNResp>(32, 344, true);
    checkInfoMessage<QDFNSProvManageLunReq>(104, 416, false);
    // The data-mover response carries no usual header: its first 272 bytes stay.
    checkInfoMessage<MM_SProvManageLUNQDFNResp>(272, 584, false);
}

TEST(SProvMessages, HostMessagesReleaseCommonHostAndReserve) {
    // The ranges are the header text (16, 8), Common (32, 56), Host (96, 64) and Reserve (160,
    // 24). All other bytes, for example 0-15, 24-31 and 88-95, must keep the pattern.
    MM_SProvManageHostResp m;
    fillPattern(m);
    std::memset(static_cast<void*>(&m.Common), 0, sizeof m.Common);
    std::memset(static_cast<void*>(&m.Host), 0, sizeof m.Host);
    std::memset(static_cast<void*>(&m.Reserve), 0, sizeof m.Reserve);
    m.Hdr.ErrorString = snapmodel::wire::newString("header");
    ASSERT_EQ(0, makeParam().Common.fillXDRStruct(m.Common));
    ASSERT_EQ(0, makeHost(1, 2).fillXDRStruct(m.Host));
    ASSERT_EQ(0, makeReserve(3).fillXDRStruct(m.Reserve));
    const std::vector<std::pair<size_t, size_t>> members = {{16, 8}, {32, 56}, {96, 64}, {160, 24}};
    const auto before = bytesOutside(m, members);
    MMMsgSProvWrapper::freeXDRStruct(m);
    EXPECT_EQ(before, bytesOutside(m, members));
    EXPECT_EQ(nullptr, m.Hdr.ErrorString);
    EXPECT_EQ(nullptr, m.Common.Text);
    EXPECT_EQ(nullptr, m.Common.Reserve.ReserveFieldStr);
    EXPECT_EQ(nullptr, m.Host.ErrorString);
    EXPECT_EQ(nullptr, m.Host.Reserve.ReserveFieldStr);
    EXPECT_EQ(nullptr, m.Reserve.ReserveFieldStr);

    // The request has no header text of its own, so range (16, 8) is left out of reqMembers and
    // bytes 16-23 must keep the pattern too.
    MM_SProvManageHostReq req;
    fillPattern(req);
    std::memset(static_cast<void*>(&req.Common), 0, sizeof req.Common);
    std::memset(static_cast<void*>(&req.Host), 0, sizeof req.Host);
    std::memset(static_cast<void*>(&req.Reserve), 0, sizeof req.Reserve);
    ASSERT_EQ(0, makeParam().Common.fillXDRStruct(req.Common));
    ASSERT_EQ(0, makeHost(1, 2).fillXDRStruct(req.Host));
    ASSERT_EQ(0, makeReserve(3).fillXDRStruct(req.Reserve));
    const std::vector<std::pair<size_t, size_t>> reqMembers = {{32, 56}, {96, 64}, {160, 24}};
    const auto reqBefore = bytesOutside(req, reqMembers);
    MMMsgSProvWrapper::freeXDRStruct(req);
    EXPECT_EQ(reqBefore, bytesOutside(req, reqMembers));  // bytes 0-31 and 88-95 included
    EXPECT_EQ(nullptr, req.Common.Text);
    EXPECT_EQ(nullptr, req.Host.ErrorString);
    EXPECT_EQ(nullptr, req.Reserve.ReserveFieldStr);
}

TEST(SProvMessages, FreeStringNullsThePointer) {
    char* text = snapmodel::wire::newString("abc");
    // The pointer is passed by reference, so the call frees the text and also nulls the caller's
    // variable; a second call on the null pointer must do nothing.
    MMMsgSProvWrapper::freeString(text);
    EXPECT_EQ(nullptr, text);
    MMMsgSProvWrapper::freeString(text);
    EXPECT_EQ(nullptr, text);
}
