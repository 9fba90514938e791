// The desktop host's "gameServices.json": whatever the file holds, the account reads as some
// account, answers its lists and writes a file that reads back as the same account.

#include <cstdlib>

#include "FuzzSupport.h"
#include "host/GameServiceRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::ClearDataDir();
    fuzz_support::WriteFile(fuzz_support::DataDir(), GameServiceRecords::kFileName, data, size);
    GameServiceRecords records(fuzz_support::DataDir());
    (void)records.DisplayName();
    records.SetSignedIn(records.IsSignedIn());  // writes the account back
    const GameServiceRecords reread(fuzz_support::DataDir());
    if (reread.Leaderboards() != records.Leaderboards() || reread.Achievements() != records.Achievements())
        std::abort();
    return 0;
}
