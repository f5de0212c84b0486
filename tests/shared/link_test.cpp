// Links against the shared object alone: what callers see must resolve.
#include <gtest/gtest.h>

#include "snapmodel/snapmodel.h"

TEST(SharedObject, PlatformNamesResolve) {
    char buffer[64] = {};
    EXPECT_EQ(0, MMS2BaseError::getErrorStringForCode(60234, buffer, sizeof buffer - 1, 0));
    EvDebug log;
    EXPECT_EQ(0, log.getAppDebugLevel("NoSuchSwitchForTests"));
}
