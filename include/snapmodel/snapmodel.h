#ifndef SNAPMODEL_SNAPMODEL_H
#define SNAPMODEL_SNAPMODEL_H

// Umbrella header: every public header of the library.

#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/platform/MMS2BaseError.h"
#include "snapmodel/platform/export.h"

#include "snapmodel/core/KPConfigsDS.h"
#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/core/KPVolSnapHeaderDS.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/core/QDSCSIInquiry.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"

#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/entities/KPTestCloneInfo.h"
#include "snapmodel/entities/KPVolMountRsrvInfo.h"
#include "snapmodel/entities/SMArrayControllerInfo.h"

#include "snapmodel/volsnap/FindPredicates.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"

#include "snapmodel/wire/KPEntitiesXdr.h"
#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/KPSnapOpStatXdr.h"
#include "snapmodel/wire/MMSResponseHdr.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMDFMJobInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/wire/MM_SMInventory.h"
#include "snapmodel/wire/MM_SMRequests.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"
#include "snapmodel/wire/MM_SMDataset.h"
#include "snapmodel/wire/MM_SMReplica.h"
#include "snapmodel/wire/MM_SMSnapRecords.h"
#include "snapmodel/wire/MM_SProv.h"
#include "snapmodel/wire/PlatformEnums.h"

#include "snapmodel/xdr/SnapMsgXformer.h"

#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"
#include "snapmodel/sm/SnapScsiJson.h"

#include "snapmodel/sm/container/KPSnapOpStat.h"
#include "snapmodel/sm/container/MMSMKPArrayConfig.h"
#include "snapmodel/sm/container/SMCloudProps.h"
#include "snapmodel/sm/container/SMHPXInfo.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

#include "snapmodel/sm/aux/SMActiveSnap.h"
#include "snapmodel/sm/aux/SMAppAware.h"
#include "snapmodel/sm/aux/SMArrayInventory.h"
#include "snapmodel/sm/aux/SMDFMReport.h"
#include "snapmodel/sm/aux/SMDataSet.h"
#include "snapmodel/sm/aux/SMDatasetOps.h"
#include "snapmodel/sm/aux/SMReplica.h"
#include "snapmodel/sm/aux/SMSnapRecords.h"
#include "snapmodel/sm/aux/SMVolSnapArrayInfo.h"
#include "snapmodel/sm/aux/SMVolSnapInfo2.h"

#include "snapmodel/sprov/MMMsgSProvWrapper.h"
#include "snapmodel/sprov/SProvArrays.h"
#include "snapmodel/sprov/SProvCommon.h"
#include "snapmodel/sprov/SProvHosts.h"
#include "snapmodel/sprov/SProvInfo.h"

#endif
