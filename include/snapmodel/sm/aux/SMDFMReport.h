#ifndef SNAPMODEL_SM_AUX_SMDFMREPORT_H
#define SNAPMODEL_SM_AUX_SMDFMREPORT_H

// A DFM server's report: the server, a storage policy, the datasets it
// reports (each with its nodes and members) and a group of values
// (ReportString1..3, ReportValue1..5, ReportStringList1..2) that the report
// carries for its peers without reading them.
//
// On the wire an empty entry of a string list travels as a null element, and
// a null element is skipped when a report is read, so empty entries do not
// survive a round trip.

#include <string>
#include <vector>

#include "snapmodel/platform/export.h"
#include "snapmodel/sm/aux/SMDataSet.h"
#include "snapmodel/wire/MM_SMDataset.h"

class SNAPMODEL_API SMDFMReportInfo {
public:
    SMDFMReportInfo();
    SMDFMReportInfo(const SMDFMReportInfo& other);
    SMDFMReportInfo(SMDFMReportInfo&& other) noexcept = default;
    SMDFMReportInfo(const MM_SMDFMReportInfo& wire);
    ~SMDFMReportInfo();

    SMDFMReportInfo& operator=(const SMDFMReportInfo& other);
    SMDFMReportInfo& operator=(SMDFMReportInfo&& other) noexcept = default;
    // The report becomes exactly what the wire carries.
    SMDFMReportInfo& operator=(const MM_SMDFMReportInfo& wire);

    void init();
    void reset();

    // Appends a copy; returns 1.
    int addDataSetDetails(const SMDataSetDetailsInfo& details);

    // 0, or -1 when an allocation fails anywhere in the report or its tree
    // (the structure then holds what was written, for its release).
    int fillXDRStruct(MM_SMDFMReportInfo& wire) const;
    // Replaces the text with the report's XML fragment.
    void xize(std::string& out) const;

    int getStoragePolicyId() const { return m_StoragePolicyId; }
    std::string getDFMServerName() const { return m_DFMServerName; }
    int getReserveField1() const { return m_ReserveField1; }
    int getReserveField2() const { return m_ReserveField2; }
    std::string getReserveFieldStr() const { return m_ReserveFieldStr; }
    const std::vector<SMDataSetDetailsInfo>& getDataSetDetailsList() const { return m_DataSetDetailsList; }

    void setStoragePolicyId(int v) { m_StoragePolicyId = v; }
    void setDFMServerName(const std::string& v) { m_DFMServerName = v; }
    void setReserveField1(int v) { m_ReserveField1 = v; }
    void setReserveField2(int v) { m_ReserveField2 = v; }
    void setReserveFieldStr(const std::string& v) { m_ReserveFieldStr = v; }

    // The carried values.
    std::string getReportString1() const { return m_ReportString1; }
    std::string getReportString2() const { return m_ReportString2; }
    std::string getReportString3() const { return m_ReportString3; }
    int getReportValue1() const { return m_ReportValue1; }
    int getReportValue2() const { return m_ReportValue2; }
    int getReportValue3() const { return m_ReportValue3; }
    int getReportValue4() const { return m_ReportValue4; }
    int getReportValue5() const { return m_ReportValue5; }
    const std::vector<std::string>& getReportStringList1() const { return m_ReportStringList1; }
    const std::vector<std::string>& getReportStringList2() const { return m_ReportStringList2; }

    void setReportString1(const std::string& v) { m_ReportString1 = v; }
    void setReportString2(const std::string& v) { m_ReportString2 = v; }
    void setReportString3(const std::string& v) { m_ReportString3 = v; }
    void setReportValue1(int v) { m_ReportValue1 = v; }
    void setReportValue2(int v) { m_ReportValue2 = v; }
    void setReportValue3(int v) { m_ReportValue3 = v; }
    void setReportValue4(int v) { m_ReportValue4 = v; }
    void setReportValue5(int v) { m_ReportValue5 = v; }
    void setReportStringList1(const std::vector<std::string>& v) { m_ReportStringList1 = v; }
    void setReportStringList2(const std::vector<std::string>& v) { m_ReportStringList2 = v; }

private:
    void applyWire(const MM_SMDFMReportInfo& wire);

    int m_StoragePolicyId = 0;
    std::string m_DFMServerName;
    std::string m_ReportString1;
    std::string m_ReportString2;
    int m_ReportValue1 = 0;
    std::vector<std::string> m_ReportStringList1;
    std::vector<std::string> m_ReportStringList2;
    int m_ReportValue2 = 0;
    int m_ReportValue3 = 0;
    int m_ReportValue4 = 0;
    int m_ReportValue5 = 0;
    std::string m_ReportString3;
    int m_ReserveField1 = 0;
    int m_ReserveField2 = 0;
    std::string m_ReserveFieldStr;
    std::vector<SMDataSetDetailsInfo> m_DataSetDetailsList;
};

#endif
