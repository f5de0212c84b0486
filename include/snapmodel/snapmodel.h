#ifndef SNAPMODEL_SNAPMODEL_H
#define SNAPMODEL_SNAPMODEL_H

// Umbrella header: every public header of the library.

#include "snapmodel/platform/export.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/platform/MMS2BaseError.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/wire/MMSResponseHdr.h"

#endif
