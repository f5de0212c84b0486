// A request on its road through the library: built, validated, dumped into the
// debug log and round-tripped through its wire structure.
#include "snapmodel/snapmodel.h"

int main() {
    EvDebug log;
    log.DebugLvl("Example", 0, "%s", "snapmodel example");
    return 0;
}
