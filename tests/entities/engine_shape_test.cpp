// The engine triple's copy has the shape of every other triple's copy: it
// takes the other object and the unused int and returns nothing, so a caller
// can hold it in a member pointer of that type.

#include <type_traits>

#include "snapmodel/entities/KPEngineInfo.h"

static_assert(std::is_same<decltype(&KPEngineInfo::copy),
                           void (KPEngineInfo::*)(const KPEngineInfo&, int)>::value,
              "KPEngineInfo::copy(const KPEngineInfo&, int) returns nothing");
static_assert(std::is_same<decltype(&KPEngineImpl::copy),
                           void (KPEngineImpl::*)(const KPEngineImpl&, int)>::value,
              "KPEngineImpl::copy(const KPEngineImpl&, int) returns nothing");
