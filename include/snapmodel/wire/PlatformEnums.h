#ifndef SNAPMODEL_WIRE_PLATFORMENUMS_H
#define SNAPMODEL_WIRE_PLATFORMENUMS_H

// Enumerations of the platform's message definitions that the records store.
//
// Every one has a fixed 32-bit underlying type, so any 32-bit value a peer
// sends (including ones without an enumerator here) is a valid value of the
// type; the records store and print them as plain numbers.

// Where an operation works: hardware, database, both, or the shadow-copy
// service.
enum SMOpMode : int {
    SM_OPMODE_NONE = 0,
    SM_OPMODE_HW = 1,
    SM_OPMODE_DB = 2,
    SM_OPMODE_HWDB = 3,  // the initial value of a request header
    SM_OPMODE_VSS = 4
};

// How the copy parameter of a request header is read.
enum SMCopyParamType : int {
    SM_COPYPARAM_TYPE_NONE = 0,
    SM_COPYPARAM_TYPE_DEFAULT = 2  // the initial value of a request header
};

// Remote operation of a volume; -1 stands for "no volume to ask".
enum MMSMRemoteOpType : int {
    MMSM_REMOTE_OP_INVALID = -1,
    MMSM_REMOTE_OP_NONE = 0
};

// Status of the remote operation of a volume; -1 stands for "no volume".
enum MMSMRemoteOpStatus : int {
    MMSM_REMOTE_OP_STATUS_INVALID = -1,
    MMSM_REMOTE_OP_STATUS_NONE = 0
};

// What a metadata entry belongs to (its RefType) where the platform names the
// value.  RefType is held as an unsigned 32-bit number; the other kinds (1
// volume, 2 snapshot, 3 map entries, 4 whole request, 5 control host) travel
// as plain numbers.
enum MMSMMetaDataRefType : unsigned int {
    SM_MRT_MOUNT_VOLUME = 10,  // RefId is the VolumeId of the mount volume
    SM_MRT_MOUNT_SNAP = 12     // RefId is the mount snapshot id
};

// What the database writer does with an entry.  The core records hold it in
// an unsigned 32-bit field, so the transient mode reads there as 4294967295.
enum MMSMDbOpMode : int {
    MMSM_DBOP_TRANSIENT = -1,  // travels in the message only
    MMSM_DBOP_EXISTING = 0,    // the value after initialisation
    MMSM_DBOP_NEW = 1
};

#endif
