/*
 * Declares the SM interface's volume as a facade over a holder. The facade keeps one pointer to an
 * SMVolumeInfoDS, and the holder points to the core KPVolumeInfo whose values the holder's init()
 * resets. Values enter from the MM_SMVolumeInfo wire structure through the wire constructor or
 * wire assignment. They leave through fillXDRStruct, and getters and setters sit in between.
 */
#ifndef SNAPMODEL_SM_SMVOLUMEINFO_H
#define SNAPMODEL_SM_SMVOLUMEINFO_H

#include <cstdint>
#include <string>

#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"

// Holder of the core volume behind an SM volume object.
class SNAPMODEL_API SMVolumeInfoDS {
public:
    SMVolumeInfoDS();
    SMVolumeInfoDS(const SMVolumeInfoDS& other);
    SMVolumeInfoDS& operator=(const SMVolumeInfoDS& other);
    ~SMVolumeInfoDS();

    // Every core value back to its default (the core object is kept).
    void init();
    // init(), then a deep copy of the other holder's core volume.
    void copy(const SMVolumeInfoDS& other);

    // Each holder has its own core volume, since copy() copies deeply instead of sharing the
    // pointer. Two holders never alias one core through copy().
    KPVolumeInfo* Volume;
};

// The SM interface's volume of a snapshot request.
class SNAPMODEL_API SMVolumeInfo {
public:
    SMVolumeInfo();
    SMVolumeInfo(const SMVolumeInfo& other);
    SMVolumeInfo(const MM_SMVolumeInfo& wire);
    ~SMVolumeInfo();

    SMVolumeInfo& operator=(const SMVolumeInfo& other);
    // Moves take the other's values; a moved-from object is a live one with a
    // new object's values.
    SMVolumeInfo(SMVolumeInfo&& other) noexcept;
    SMVolumeInfo& operator=(SMVolumeInfo&& other) noexcept;
    // Applies a wire structure to an existing object, the counterpart of the wire constructor
    // above.
    SMVolumeInfo& operator=(const MM_SMVolumeInfo& wire);

    void init();
    void deinit();
    void reset();

    // The int is a status result, which callers should check before they send the structure.
    int fillXDRStruct(MM_SMVolumeInfo& wire) const;

    void dump(std::string& text) const;
    void dump(bool enabled) const;

    void resetStatusAndError();

    int getSMVolumeId() const;
    void setSMVolumeId(int value);
    int getSourceClientId() const;
    void setSourceClientId(int value);
    int getMountHostId() const;
    void setMountHostId(int value);
    int getVornelId() const;
    void setVornelId(int value);
    int getJobId() const;
    void setJobId(int value);
    int getArchFileId() const;
    void setArchFileId(int value);
    int getCopyId() const;
    void setCopyId(int value);
    int getAppId() const;
    void setAppId(int value);
    int getAppTypeId() const;
    void setAppTypeId(int value);
    int getPruneFlags() const;
    void setPruneFlags(int value);
    int getVolumeFlags() const;
    void setVolumeFlags(int value);
    // The only 64-bit value of the volume, wider than any int slot of the wire. ReserveField4's
    // slot is the one said below to carry high flag bits.
    int64_t getVolumeFlagsEx() const;
    void setVolumeFlagsEx(int64_t value);
    int getVolumeStatus() const;
    void setVolumeStatus(int value);
    int getVolumeStatusUpdateTime() const;
    void setVolumeStatusUpdateTime(int value);
    int getMountStatus() const;
    void setMountStatus(int value);
    int getMountStatusUpdateTime() const;
    void setMountStatusUpdateTime(int value);
    int getLogicalUnmountTime() const;
    void setLogicalUnmountTime(int value);
    int getTestEnvReservationTime() const;
    void setTestEnvReservationTime(int value);
    int getCreationTime() const;
    void setCreationTime(int value);
    int getRetryCount() const;
    void setRetryCount(int value);
    int getDevMode() const;
    void setDevMode(int value);
    int getUserId() const;
    void setUserId(int value);
    int getGroupId() const;
    void setGroupId(int value);
    int getSnapSource() const;
    void setSnapSource(int value);
    int getMountProxyId() const;
    void setMountProxyId(int value);
    // The remote operation and its status are typed as enums, not ints like the other numeric
    // fields. A caller passing a plain int must cast it.
    MMSMRemoteOpType getRemoteOp() const;
    void setRemoteOp(MMSMRemoteOpType value);
    MMSMRemoteOpStatus getRemoteOpStatus() const;
    void setRemoteOpStatus(MMSMRemoteOpStatus value);
    int getVmHostId() const;
    void setVmHostId(int value);
    int getRecoveryPointId() const;
    void setRecoveryPointId(int value);
    int getOriginClientId() const;
    void setOriginClientId(int value);
    // The getter returns bool, and either overload below sets the flag.
    bool getMountPathFlag() const;
    void setMountPathFlag(bool value);
    // With both overloads, a bool or an int argument picks its exact match, and char or short
    // promote to this int overload. A long or double argument is ambiguous and does not compile.
    void setMountPathFlag(int value);

    std::string getSourcePath() const;
    void setSourcePath(std::string value);
    std::string getMountPath() const;
    void setMountPath(std::string value);
    std::string getSourceGUID() const;
    void setSourceGUID(std::string value);
    std::string getMountGUID() const;
    void setMountGUID(std::string value);
    std::string getSourceDevice() const;
    void setSourceDevice(std::string value);
    std::string getMountDevice() const;
    void setMountDevice(std::string value);
    std::string getMountOptions() const;
    void setMountOptions(std::string value);
    std::string getHPXMountMode() const;
    std::string getMNMMountOptionsStr() const;
    void setMNMMountOptionsStr(const std::string& value);
    std::string getShadowSetId() const;
    void setShadowSetId(std::string value);
    std::string getShadowCopyId() const;
    void setShadowCopyId(std::string value);
    std::string getRepBasePath() const;
    void setRepBasePath(std::string value);
    std::string getRepRelativePath() const;
    void setRepRelativePath(std::string value);
    std::string getOriginalSourcePath() const;
    void setOriginalSourcePath(std::string value);
    std::string getOriginSourcePath() const;
    void setOriginSourcePath(std::string value);

    int getIsValidArchFile() const;
    void setIsValidArchFile(int value);
    int getIsReserved() const;
    void setIsReserved(int value);
    int getOpCompleted() const;
    void setOpCompleted(int value);
    int getUnmountMode() const;
    void setUnmountMode(int value);
    int getMountMode() const;
    void setMountMode(int value);
    // No setter is declared, so outside code cannot change this value directly.
    int getDeleteMode() const;
    int getDbOpMode() const;
    // Takes the MMSMDbOpMode enum, while getDbOpMode hands it back as an int. A comparison after
    // reading it works on the enum's numeric values.
    void setDbOpMode(MMSMDbOpMode value);
    std::string getRPMountPath() const;
    void setRPMountPath(const std::string& value);
    std::string getUnmountedPath() const;
    void setUnmountedPath(const std::string& value);
    int getOldSnapShotId() const;
    void setOldSnapShotId(int value);

    int getStatus() const;
    void setStatus(int value);
    int getErrorCode() const;
    void setErrorCode(int value);
    std::string getErrorString() const;
    // Keeps at most 65,535 characters.
    void setErrorString(std::string value);

    int getReserveField1() const;
    void setReserveField1(int value);
    int getReserveField2() const;
    void setReserveField2(int value);
    int getReserveField3() const;
    void setReserveField3(int value);
    // Its wire slot carries the high flag bits, so the value is never set.
    int getReserveField4() const;
    void setReserveField4(int value);
    std::string getReserveFieldStr() const;
    void setReserveFieldStr(std::string value);

    // Read-only, like getDeleteMode: no setter is declared.
    int getMountVolumeId() const;
    int getMasterJobId() const;
    // The int is taken by const reference, but it is only a value to store, so any int expression
    // works.
    void setMasterJobId(const int& value);
    // Unlike the other setters it returns an int, the status of applying the text.
    int setTestEnvUniqueId(const std::string& value);
    // Not const, unlike the getters, so it cannot be called through a const SMVolumeInfo or a
    // const reference to one.
    std::string getFormattedMountPath();

private:
    // Private, so only this class's own members can apply a wire structure this way. Outside code
    // goes through the wire constructor or wire assignment.
    void applyWire(const MM_SMVolumeInfo& wire);

    // Two steps of indirection separate this object from its values: this holder, then the
    // holder's core volume.
    SMVolumeInfoDS* m_pDS;
};

#endif
