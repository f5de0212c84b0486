/*
 * Converts a DFM report between SMDFMReportInfo and MM_SMDFMReportInfo and writes a short XML form
 * of it. Reading goes through applyWire, which takes the data-set details list with readList and
 * two string lists through the local helpers over MMString arrays. fillXDRStruct does the reverse
 * with fillList and fillStrings and returns -1 at the first failure. init resets the object by
 * assigning a default-constructed one, so the defaults are whatever the default constructor gives
 * the members.
 */
#include "snapmodel/sm/aux/SMDFMReport.h"

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "platform/Format.h"
#include "sm/SMText.h"
#include "sm/aux/AuxWire.h"

namespace {

using snapmodel::wire::readString;

// Appends the text of every element that carries one; a null element is
// skipped, so the list may come out shorter than the count.
void readStrings(std::vector<std::string>& list, uint32_t count, const MMString* array) {
    // A null array leaves the list untouched whatever the count says, and earlier entries are not
    // cleared here.
    if (array == nullptr) return;
    list.reserve(count);
    snapmodel::wire::forEach(count, array, [&list](const MMString& element) {
        if (element.Value != nullptr) list.emplace_back(element.Value);
    });
}

// An empty entry leaves its element null.
int fillStrings(const std::vector<std::string>& list, uint32_t& count, MMString*& array) {
    // An empty list leaves the wire count and array as releaseAndZero left them.
    if (list.empty()) return 0;
    MMString* elements = snapmodel::wire::newArray<MMString>(list.size());
    if (elements == nullptr) return -1;
    // The array and its count are attached before any string is copied, so on a failed copy the
    // partly filled array is still reachable through w.
    array = elements;
    count = static_cast<uint32_t>(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (cpStr(elements[i].Value, list[i]) != 0) return -1;
    }
    return 0;
}

}  // namespace

SMDFMReportInfo::SMDFMReportInfo() = default;
SMDFMReportInfo::SMDFMReportInfo(const SMDFMReportInfo& other) = default;
SMDFMReportInfo::~SMDFMReportInfo() = default;

// The members are already default-constructed here, which meets applyWire's need without calling
// init.
SMDFMReportInfo::SMDFMReportInfo(const MM_SMDFMReportInfo& wire) { applyWire(wire); }

SMDFMReportInfo& SMDFMReportInfo::operator=(const SMDFMReportInfo& other) = default;

SMDFMReportInfo& SMDFMReportInfo::operator=(const MM_SMDFMReportInfo& wire) {
    init();
    applyWire(wire);
    return *this;
}

// Assigning a fresh default object resets every member, including both lists.
void SMDFMReportInfo::init() { *this = SMDFMReportInfo(); }

void SMDFMReportInfo::reset() { init(); }

int SMDFMReportInfo::addDataSetDetails(const SMDataSetDetailsInfo& details) {
    // The details are appended as a copy, and the result is 1 every time, so callers cannot tell
    // one call from another by it.
    m_DataSetDetailsList.push_back(details);
    return 1;
}

// Expects the values after init.
void SMDFMReportInfo::applyWire(const MM_SMDFMReportInfo& w) {
    // Null entries are dropped by readStrings and empty entries go out null, so a list {"a", "",
    // "b"} that is filled and read back comes back as {"a", "b"}.
    snapmodel::auxwire::readList(m_DataSetDetailsList, w.DataSetDetailsList.DataSetDetailsList_len,
                                     w.DataSetDetailsList.DataSetDetailsList_val);
    m_StoragePolicyId = w.StoragePolicyId;
    m_DFMServerName = readString(w.DFMServerName);
    m_ReportString1 = readString(w.ReportString1);
    m_ReportString2 = readString(w.ReportString2);
    m_ReportValue1 = w.ReportValue1;
    readStrings(m_ReportStringList1, w.ReportStringList1.ReportStringList1_len,
                w.ReportStringList1.ReportStringList1_val);
    readStrings(m_ReportStringList2, w.ReportStringList2.ReportStringList2_len,
                w.ReportStringList2.ReportStringList2_val);
    m_ReportValue2 = w.ReportValue2;
    m_ReportValue3 = w.ReportValue3;
    m_ReportValue4 = w.ReportValue4;
    m_ReportValue5 = w.ReportValue5;
    m_ReportString3 = readString(w.ReportString3);
    m_ReserveField1 = w.ReserveField1;
    m_ReserveField2 = w.ReserveField2;
    m_ReserveFieldStr = readString(w.ReserveFieldStr);
}

int SMDFMReportInfo::fillXDRStruct(MM_SMDFMReportInfo& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    if (snapmodel::auxwire::fillList(m_DataSetDetailsList, w.DataSetDetailsList.DataSetDetailsList_len,
                                         w.DataSetDetailsList.DataSetDetailsList_val) != 0)
        return -1;
    w.StoragePolicyId = m_StoragePolicyId;
    if (cpStr(w.DFMServerName, m_DFMServerName) != 0) return -1;
    if (cpStr(w.ReportString1, m_ReportString1) != 0) return -1;
    if (cpStr(w.ReportString2, m_ReportString2) != 0) return -1;
    w.ReportValue1 = m_ReportValue1;
    // Each string list is attached to w before its entries are copied, so a failure in either one
    // returns -1 with the other fields before it already written.
    if (fillStrings(m_ReportStringList1, w.ReportStringList1.ReportStringList1_len,
                    w.ReportStringList1.ReportStringList1_val) != 0)
        return -1;
    if (fillStrings(m_ReportStringList2, w.ReportStringList2.ReportStringList2_len,
                    w.ReportStringList2.ReportStringList2_val) != 0)
        return -1;
    w.ReportValue2 = m_ReportValue2;
    w.ReportValue3 = m_ReportValue3;
    w.ReportValue4 = m_ReportValue4;
    w.ReportValue5 = m_ReportValue5;
    if (cpStr(w.ReportString3, m_ReportString3) != 0) return -1;
    w.ReserveField1 = m_ReserveField1;
    w.ReserveField2 = m_ReserveField2;
    if (cpStr(w.ReserveFieldStr, m_ReserveFieldStr) != 0) return -1;
    return 0;
}

// Only StoragePolicyId, the server name, the two reserve numbers, ReserveFieldStr and the details
// are written; the report strings, values and string lists are left out.
void SMDFMReportInfo::xize(std::string& out) const {
    using snapmodel::text::appendf;
    out = "<SMDFMReportInfo>";
    appendf(out, "<StoragePolicyId>%d</StoragePolicyId>", m_StoragePolicyId);
    // The member m_DFMServerName is written under the element name DFMHostName.
    snapmodel::smtext::appendElement(out, "DFMHostName", m_DFMServerName);
    appendf(out, "<ReserveField1>%d</ReserveField1><ReserveField2>%d</ReserveField2>", m_ReserveField1,
            m_ReserveField2);
    snapmodel::smtext::appendElement(out, "ReserveFieldStr", m_ReserveFieldStr);
    // Each details record gets out passed to its own xize, after the report's own elements and
    // before the closing tag.
    for (const SMDataSetDetailsInfo& details : m_DataSetDetailsList) details.xize(out);
    out += "</SMDFMReportInfo>";
}
