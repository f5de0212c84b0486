#ifndef SNAPMODEL_SM_CONTAINER_MMSMKPARRAYCONFIG_H
#define SNAPMODEL_SM_CONTAINER_MMSMKPARRAYCONFIG_H

#include <string>

// One named value of a storage array's configuration, as read from the
// array-configuration text of a request: its type code and its text (the
// items of a list value stay joined).
class MMSMKPArrayConfig {
public:
    int ValueType = 0;
    std::string Value;
    int ReserveField = 0;  // carried along in copies, otherwise unused
};

#endif
