/*
 * Provides the shared helpers for the provisioning tests: zero-filled wire structures, a text
 * rendering of each record, seeded record builders and an allocation-failure sweep. The describe
 * overloads turn a record and all its nested blocks and lists into one string, so two records are
 * equal exactly when their strings match; the overloads are declared ahead of describeList so the
 * template can reach every nested list type. The builders call each other down the tree (family,
 * array, pool, volume, LUN, mount) and derive each child's seed from the parent's. The sweep ties
 * these together: it fills a wire structure under an allocation limit, rebuilds a record from it
 * through the record's wire constructor, compares the two renderings and releases the structure
 * with MMMsgSProvWrapper::freeXDRStruct.
 */
#ifndef SNAPMODEL_TESTS_SPROV_SPROVTESTSUPPORT_H
#define SNAPMODEL_TESTS_SPROV_SPROVTESTSUPPORT_H

// Builders, a field-by-field text form for comparing records, a debug-log
// capture and the allocation-failure sweep shared by the provisioning tests.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "snapmodel/core/WireMemory.h"
#include "common/LogCapture.h"
#include "snapmodel/sprov/MMMsgSProvWrapper.h"
#include "snapmodel/sprov/SProvInfo.h"

namespace sprovtest {

// A wire structure with every byte zero, as a fill expects it.
template <class W>
W zeroed() {
    // Zeroing the raw bytes, rather than value-initialising, also clears padding bytes, which
    // allZero and the memcmp comparisons in the member tests depend on.
    W w;
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    return w;
}

// ---------------------------------------------------------------------------
// Text form of every field (cursors excluded: they never travel).

inline std::string describe(const SProvReserve& r) {
    std::ostringstream o;
    // Texts are written as they are, with no quoting, so a rendering is only meant for equality
    // checks between records built the same way.
    o << "R{" << r.ReserveField1 << "," << r.ReserveField2 << "," << r.ReserveFieldStr << "}";
    return o.str();
}
inline std::string describe(const SProvCommonInfo& c) {
    std::ostringstream o;
    o << "C{" << c.Text << "," << c.Number64 << "," << c.Number1 << "," << c.Number2 << "," << c.Number3
      << "," << c.Flags << "," << describe(c.Reserve) << "}";
    return o.str();
}
// Nested blocks are rendered by calling describe again, so a difference anywhere inside Common or
// Reserve changes the parameter string as a whole.
inline std::string describe(const SProvParamInfo& p) {
    std::ostringstream o;
    o << "P{" << p.ClientId << "," << p.Number1 << "," << p.Number2 << "," << p.Number3 << "," << p.Number64
      << "," << p.Number4 << "," << p.Operation << "," << p.Number5 << "," << p.Number6 << "," << p.Number7
      << "," << p.Number8 << "," << p.Number9 << "," << p.Number10 << "," << p.Number11 << ","
      << describe(p.Common) << "," << describe(p.Reserve) << "}";
    return o.str();
}
// Declared up front so that describeList sees every overload.
std::string describe(const SProvHostInfo& h);
std::string describe(const SProvUserInfo& u);
std::string describe(const SProvClientInfo& u);
std::string describe(const SProvGroupInfo& g);
std::string describe(const SProvCriteriaInfo& c);
std::string describe(const SProvProtocolInfo& c);
std::string describe(const SProvEndPointInfo& e);
std::string describe(const SProvMountLUNInfo& m);
std::string describe(const SProvLUNInfo& l);
std::string describe(const SProvArrayVolumeInfo& v);
std::string describe(const SProvStoragePoolInfo& p);
std::string describe(const SProvArrayInfo& a);
std::string describe(const SProvArrayFamilyInfo& f);

// Renders a list as "[" then each element followed by ";" then "]". An empty list gives "[]".
// Order is kept, so a list whose elements were reordered in transit no longer compares equal.
template <class T>
std::string describeList(const std::list<T>& list) {
    std::string out = "[";
    for (const T& e : list) out += describe(e) + ";";
    return out + "]";
}
inline std::string describe(const SProvHostInfo& h) {
    std::ostringstream o;
    o << "H{" << h.Number1 << "," << h.Number2 << "," << h.Number3 << "," << h.Number4 << "," << h.Number5
      << "," << h.Number6 << "," << h.Status << "," << h.ErrorCode << "," << h.ErrorString << ","
      << describe(h.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvUserInfo& u) {
    std::ostringstream o;
    o << "U{" << u.Number1 << "," << u.Text << "," << u.Number2 << "," << describe(u.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvClientInfo& u) {
    std::ostringstream o;
    o << "Cl{" << u.Number1 << "," << u.Text << "," << u.Number2 << "," << describe(u.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvGroupInfo& g) {
    std::ostringstream o;
    // Both user lists are included, so a user that moves from one list to the other changes the
    // string even though the total number of users stays the same.
    o << "G{" << g.Number1 << "," << g.Text << "," << g.Number2 << "," << describe(g.Reserve) << ","
      << describeList(g.FirstUserList) << "," << describeList(g.SecondUserList) << "}";
    return o.str();
}
inline std::string describe(const SProvCriteriaInfo& c) {
    std::ostringstream o;
    o << "Cr{" << c.Number1 << "," << c.Text << "," << c.Number2 << "," << c.Number3 << ","
      << describe(c.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvProtocolInfo& c) {
    std::ostringstream o;
    o << "Pr{" << c.Number1 << "," << c.Text << "," << c.Number2 << "," << c.Number3 << ","
      << describe(c.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvEndPointInfo& e) {
    std::ostringstream o;
    o << "E{" << e.Number1 << "," << e.Number2 << "," << e.Number3 << "," << e.Text << "," << e.Number4
      << "," << e.Number5 << "," << e.Number6 << "," << describe(e.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvMountLUNInfo& m) {
    std::ostringstream o;
    o << "M{" << m.Number1 << "," << m.Number2 << "," << m.Number3 << "," << m.Text << "," << m.Number4
      << "," << m.Number5 << "," << m.Number6 << "," << m.Number7 << "," << m.Status << "," << m.ErrorCode
      << "," << m.ErrorString << "," << describe(m.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvLUNInfo& l) {
    std::ostringstream o;
    // The mount block is rendered inline. A LUN therefore compares equal only if its mount block
    // also travelled intact.
    o << "L{" << l.LUNId << "," << l.Number1 << "," << l.Number2 << "," << l.Number3 << "," << l.Number4
      << "," << l.Number5 << "," << l.Number6 << "," << l.Number7 << "," << l.Number8 << ","
      << describe(l.MountLUN) << "," << l.Status << "," << l.ErrorCode << "," << l.ErrorString << ","
      << describe(l.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvArrayVolumeInfo& v) {
    std::ostringstream o;
    o << "V{" << describeList(v.LUNList) << "," << v.Number1 << "," << v.Number2 << "," << v.Number3 << ","
      << v.Number4 << "," << v.Number5 << "," << v.Status << "," << v.ErrorCode << "," << v.ErrorString
      << "," << describe(v.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvStoragePoolInfo& p) {
    std::ostringstream o;
    o << "SP{" << describeList(p.ArrayVolumeList) << "," << p.Number1 << "," << p.Number2 << ","
      << p.Number3 << "," << p.Number4 << "," << p.Status << "," << p.ErrorCode << "," << p.ErrorString
      << "," << describe(p.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvArrayInfo& a) {
    std::ostringstream o;
    o << "A{" << describeList(a.StoragePoolList) << "," << a.Number1 << "," << a.Number2 << ","
      << a.Number3 << "," << a.Status << "," << a.ErrorCode << "," << a.ErrorString << ","
      << describe(a.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvArrayFamilyInfo& f) {
    std::ostringstream o;
    o << "F{" << describeList(f.ArrayList) << "," << f.Number1 << "," << f.Text1 << "," << f.Text2 << ","
      << f.Number2 << "," << f.Number3 << "," << f.Number4 << "," << f.Status << "," << f.ErrorCode << ","
      << f.ErrorString << "," << describe(f.Reserve) << "}";
    return o.str();
}
inline std::string describe(const SProvInfo& s) {
    std::ostringstream o;
    // The flat LUNList and the LUNs nested under ArrayFamilyList are rendered separately, so each
    // is checked on its own.
    o << "I{" << s.Status << "," << s.ErrorCode << "," << s.ErrorString << "," << describe(s.Param) << ","
      << describe(s.Reserve) << "," << describeList(s.GroupList) << "," << describeList(s.ClientList) << ","
      << describeList(s.HostList) << "," << describeList(s.CriteriaList) << ","
      << describeList(s.ProtocolList) << "," << describeList(s.EndPointList) << ","
      << describeList(s.ArrayFamilyList) << "," << describeList(s.LUNList) << "}";
    return o.str();
}

// ---------------------------------------------------------------------------
// Builders: every number and text distinct, so a field that travels to the
// wrong place shows up in a comparison.

inline SProvReserve makeReserve(int seed) {
    SProvReserve r;
    r.ReserveField1 = seed;
    // Adding 10000000000 puts the value beyond 32 bits, so a 32-bit truncation shows. For seed 5
    // the field is 10000000005, the value checked in the reserve round-trip test.
    r.ReserveField2 = 10000000000LL + seed;
    r.ReserveFieldStr = "reserve-" + std::to_string(seed);
    return r;
}

inline SProvMountLUNInfo makeMount(int seed) {
    SProvMountLUNInfo m;
    m.Number1 = seed + 1;
    m.Number2 = seed + 2;
    m.Number3 = seed + 3;
    m.Text = "mount-" + std::to_string(seed);
    m.Number4 = seed + 4;
    m.Number5 = seed + 5;
    m.Number6 = seed + 6;
    m.Number7 = seed + 7;
    m.Status = seed + 8;
    m.ErrorCode = seed + 9;
    m.ErrorString = "mount-error-" + std::to_string(seed);
    // The reserve seed is offset by 10 so it differs from the mount's own numbers, which use
    // offsets 1 to 9.
    m.Reserve = makeReserve(seed + 10);
    return m;
}

inline SProvLUNInfo makeLUN(int id) {
    SProvLUNInfo l;
    l.LUNId = id;
    l.Number1 = id * 10 + 1;
    l.Number2 = id * 10 + 2;
    l.Number3 = id * 10 + 3;
    l.Number4 = id * 10 + 4;
    l.Number5 = id * 10 + 5;
    l.Number6 = id * 10 + 6;
    l.Number7 = id * 10 + 7;
    l.Number8 = id * 10 + 8;
    // For LUN id 2 the numbers run from 21 to 28, the mount is built from seed 200 (so its Number1
    // is 201) and the reserve from seed 2000.
    l.MountLUN = makeMount(id * 100);
    l.Status = 1;
    // Odd ids get error code 1 and even ids get 0, so in the request's flat list of ids 1 to 3
    // exactly two LUNs count as having an error.
    l.ErrorCode = id % 2;
    l.ErrorString = "lun-error-" + std::to_string(id);
    l.Reserve = makeReserve(id * 1000);
    return l;
}

inline SProvArrayVolumeInfo makeVolume(int seed, int luns) {
    SProvArrayVolumeInfo v;
    // LUN ids are seed*10+i. For volume seed 1111 with two LUNs that gives ids 11110 and 11111.
    for (int i = 0; i < luns; ++i) v.LUNList.push_back(makeLUN(seed * 10 + i));
    v.Number1 = seed + 1;
    v.Number2 = seed + 2;
    v.Number3 = seed + 3;
    v.Number4 = seed + 4;
    v.Number5 = seed + 5;
    v.Status = 2;
    v.ErrorCode = seed;
    v.ErrorString = "volume-error-" + std::to_string(seed);
    v.Reserve = makeReserve(seed + 7);
    return v;
}

inline SProvStoragePoolInfo makePool(int seed) {
    SProvStoragePoolInfo p;
    // Each pool holds two volumes with two and one LUNs, so every array contributes three LUNs in
    // total.
    p.ArrayVolumeList.push_back(makeVolume(seed * 10 + 1, 2));
    p.ArrayVolumeList.push_back(makeVolume(seed * 10 + 2, 1));
    p.Number1 = seed + 1;
    p.Number2 = seed + 2;
    p.Number3 = seed + 3;
    p.Number4 = seed + 4;
    p.Status = 3;
    // The error code is negated so that negative codes are also carried through the wire
    // structure.
    p.ErrorCode = -seed;
    p.ErrorString = "pool-error-" + std::to_string(seed);
    p.Reserve = makeReserve(seed + 8);
    return p;
}

inline SProvArrayInfo makeArray(int seed) {
    SProvArrayInfo a;
    // makeArray(11) builds pool 111, which in turn builds volumes 1111 and 1112. A family built
    // from seed 1 has arrays 11 and 12 and therefore six LUNs nested below it.
    a.StoragePoolList.push_back(makePool(seed * 10 + 1));
    a.Number1 = seed + 1;
    a.Number2 = seed + 2;
    a.Number3 = seed + 3;
    a.Status = 4;
    a.ErrorCode = seed;
    a.ErrorString = "array-error-" + std::to_string(seed);
    a.Reserve = makeReserve(seed + 9);
    return a;
}

inline SProvArrayFamilyInfo makeFamily(int seed) {
    SProvArrayFamilyInfo f;
    f.ArrayList.push_back(makeArray(seed * 10 + 1));
    f.ArrayList.push_back(makeArray(seed * 10 + 2));
    f.Number1 = seed + 1;
    f.Text1 = "family-text1-" + std::to_string(seed);
    f.Text2 = "family-text2-" + std::to_string(seed);
    f.Number2 = seed + 2;
    f.Number3 = seed + 3;
    f.Number4 = seed + 4;
    f.Status = 5;
    f.ErrorCode = seed;
    f.ErrorString = "family-error-" + std::to_string(seed);
    f.Reserve = makeReserve(seed + 11);
    return f;
}

inline SProvUserInfo makeUser(int seed) {
    SProvUserInfo u;
    u.Number1 = seed + 1;
    u.Text = "user-" + std::to_string(seed);
    u.Number2 = seed + 2;
    u.Reserve = makeReserve(seed + 3);
    return u;
}

inline SProvGroupInfo makeGroup(int seed, int first, int second) {
    SProvGroupInfo g;
    g.Number1 = seed + 1;
    g.Text = "group-" + std::to_string(seed);
    g.Number2 = seed + 2;
    g.Reserve = makeReserve(seed + 3);
    // First-list users get seeds seed*10+i and second-list users get seed*10+5+i. makeGroup(4,2,0)
    // therefore gives "user-40" and "user-41", and the two lists stay disjoint while neither holds
    // more than five users.
    for (int i = 0; i < first; ++i) g.FirstUserList.push_back(makeUser(seed * 10 + i));
    for (int i = 0; i < second; ++i) g.SecondUserList.push_back(makeUser(seed * 10 + 5 + i));
    return g;
}

inline SProvHostInfo makeHost(int seed, int errorCode) {
    SProvHostInfo h;
    h.Number1 = seed + 1;
    h.Number2 = seed + 2;
    h.Number3 = seed + 3;
    h.Number4 = seed + 4;
    h.Number5 = seed + 5;
    h.Number6 = seed + 6;
    h.Status = seed + 7;
    // The error code is passed in separately so a caller can choose zero, negative or positive
    // codes. The request uses 0, -5 and 12, which gives two hosts counted as having an error.
    h.ErrorCode = errorCode;
    h.ErrorString = "host-error-" + std::to_string(seed);
    h.Reserve = makeReserve(seed + 8);
    return h;
}

inline SProvParamInfo makeParam() {
    SProvParamInfo p;
    p.ClientId = 42;
    p.Number1 = 1;
    p.Number2 = 2;
    p.Number3 = 3;
    // 1<<40 only fits in a 64-bit field. Common.Number64 below is negative for the same kind of
    // check.
    p.Number64 = 1LL << 40;
    p.Number4 = 4;
    // Operation 3 is printed as "3: Map" in the summary line, and Common.Flags 0x41 shows up there
    // as Flags[65].
    p.Operation = 3;
    p.Number5 = 5;
    p.Number6 = 6;
    p.Number7 = 7;
    p.Number8 = 8;
    p.Number9 = 9;
    p.Number10 = 10;
    p.Number11 = 11;
    p.Common.Text = "common-text";
    p.Common.Number64 = -(1LL << 35);
    p.Common.Number1 = 21;
    p.Common.Number2 = 22;
    p.Common.Number3 = 23;
    p.Common.Flags = 0x41;
    p.Common.Reserve = makeReserve(24);
    p.Reserve = makeReserve(25);
    return p;
}

// A request with every list populated.
inline SProvInfo makeRequest() {
    SProvInfo s;
    s.Status = 7;
    s.ErrorCode = 60218;
    s.ErrorString = "request-error";
    s.Param = makeParam();
    s.Reserve = makeReserve(26);
    // The second group has an empty first list and two second-list users, so the request also
    // carries an empty list next to filled ones.
    s.GroupList.push_back(makeGroup(1, 2, 1));
    s.GroupList.push_back(makeGroup(2, 0, 2));
    SProvClientInfo client;
    client.Number1 = 31;
    client.Text = "client";
    client.Number2 = 32;
    client.Reserve = makeReserve(33);
    s.ClientList.push_back(client);
    s.HostList.push_back(makeHost(40, 0));
    s.HostList.push_back(makeHost(50, -5));
    s.HostList.push_back(makeHost(60, 12));
    SProvCriteriaInfo criteria;
    criteria.Number1 = 71;
    criteria.Text = "criteria";
    criteria.Number2 = 72;
    criteria.Number3 = 73;
    s.CriteriaList.push_back(criteria);
    SProvProtocolInfo protocol;
    protocol.Number1 = 81;
    protocol.Text = "protocol";
    protocol.Number2 = 82;
    protocol.Number3 = 83;
    s.ProtocolList.push_back(protocol);
    SProvEndPointInfo endPoint;
    endPoint.Number1 = 91;
    endPoint.Number2 = 92;
    endPoint.Number3 = 93;
    endPoint.Text = "endpoint";
    endPoint.Number4 = 94;
    endPoint.Number5 = 95;
    endPoint.Number6 = 96;
    s.EndPointList.push_back(endPoint);
    s.ArrayFamilyList.push_back(makeFamily(1));
    // The flat list holds LUN ids 1, 2 and 3, separate from the six LUNs nested inside the family.
    for (int id = 1; id <= 3; ++id) s.LUNList.push_back(makeLUN(id));
    return s;
}

// Debug-log capture, shared by every test area.
using snapmodel_test::LogCapture;
using snapmodel_test::LogLine;

// ---------------------------------------------------------------------------
// Fills a zeroed wire structure while allowing only n allocations, for every n
// from 0 up to the first n that succeeds.  Every failed fill must say -1 and
// leave a structure that its release empties (the sanitizer run shows any
// leak); the successful fill must match the unrestricted one.  Returns the
// number of allocations the fill needs.
template <class Rec, class W>
long sweepAllocationFailures(const Rec& rec) {
    // The upper bound ends the loop, with a reported failure, if no limit ever lets the fill
    // succeed.
    for (long n = 0; n < 100000; ++n) {
        W wire;
        // A fresh zeroed structure is used for each attempt because the fill expects zeroed input
        // and the previous attempt has already been released.
        std::memset(static_cast<void*>(&wire), 0, sizeof wire);
        int rc;
        {
            // The limit applies only inside this scope. The rebuild, the comparison and the
            // release below therefore allocate without restriction.
            snapmodel::wire::faults::FailAllocationsAfter guard(n);
            rc = rec.fillXDRStruct(wire);
        }
        if (rc == 0) {
            Rec back(wire);
            EXPECT_EQ(describe(rec), describe(back));
            MMMsgSProvWrapper::freeXDRStruct(wire);
            // Because n counts up from 0, the first limit that succeeds is the number of
            // allocations the fill needs.
            return n;
        }
        // The limit is streamed with the message so a failure report shows which allocation broke
        // the error path.
        EXPECT_EQ(-1, rc) << "after " << n << " allocations";
        MMMsgSProvWrapper::freeXDRStruct(wire);
        // A release leaves every pointer null: a second one is harmless.
        MMMsgSProvWrapper::freeXDRStruct(wire);
    }
    // Reached only after 100000 limits have all failed.
    ADD_FAILURE() << "fill never succeeded";
    return -1;
}

template <class W>
bool allZero(const W& w) {
    // Checks every byte, padding included, as raw unsigned chars, so it matches only a structure
    // that is entirely zero, as zeroed produces.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&w);
    for (std::size_t i = 0; i < sizeof w; ++i) {
        if (p[i] != 0) return false;
    }
    return true;
}

}  // namespace sprovtest

#endif
