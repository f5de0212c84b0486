// Shapes of SM request operations that callers take by address: the id-map
// setters return nothing and take the map by non-const reference, and
// joinByDelim is a static member usable through the class and an instance
// (its results are checked with the other array-configuration overrides).

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace {
using MapSetter = void (SMVolSnapInfo::*)(std::map<int, int>&);
using Join = void (*)(const std::vector<std::string>&, const std::string&, std::string&);
}  // namespace

static_assert(std::is_same<decltype(&SMVolSnapInfo::setVolumeMountMap), MapSetter>::value,
              "setVolumeMountMap");
static_assert(std::is_same<decltype(&SMVolSnapInfo::setSnapMountMap), MapSetter>::value,
              "setSnapMountMap");
static_assert(std::is_same<decltype(&SMVolSnapInfo::setMapMountMap), MapSetter>::value,
              "setMapMountMap");
static_assert(std::is_same<decltype(&SMVolSnapInfo::setSnapSourceIdMap), MapSetter>::value,
              "setSnapSourceIdMap");
static_assert(std::is_same<decltype(&SMVolSnapInfo::joinByDelim), Join>::value,
              "joinByDelim is a static member: items, delimiter, result");
