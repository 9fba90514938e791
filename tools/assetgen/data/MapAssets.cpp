// "mapData/": the 4000 stage maps, the hundred-ball maps and the shared hard-block list, all
// generated from fixed seeds.

#include <string>

#include "tools/assetgen/Output.h"
#include "tools/assetgen/data/DataAssets.h"
#include "tools/assetgen/data/maps/HardBlockLayouts.h"
#include "tools/assetgen/data/maps/MapJson.h"
#include "tools/assetgen/data/maps/StageBuilder.h"
#include "tools/assetgen/data/maps/StagePlan.h"

namespace assetgen {
namespace {

// Stage maps and hundred-ball maps are both numbered from 1, so separate seeds keep equal numbers
// from sharing one. Changing a seed changes the input of every map in its series.
constexpr uint64_t kStageSeed = 0x4D41505354414745ull;
constexpr uint64_t kHundredBallSeed = 0x4D41504855313030ull;

bool writeMap(const std::string& outDir, const std::string& prefix, int number, const StagePlan& plan, uint64_t seed) {
    // The index is not checked here, so a plan has to name an existing layout.
    const HardLayout& hardBlocks = hardBlockLayouts()[plan.hardBlockIndex];
    // Multiplying by an odd constant modulo 2^64 maps different numbers to different values, so
    // within a series each map gets its own seed, the same on every run.
    const StageMap map =
        buildStageMap(plan, hardBlocks, seed ^ (static_cast<uint64_t>(number) * 0x9E3779B97F4A7C15ull));
    return writeTextFile(joinPath(outDir, prefix + std::to_string(number) + ".txt"), stageMapJson(map));
}

}  // namespace

bool writeMaps(const std::string& outDir) {
    bool written = writeTextFile(joinPath(outDir, "mapData/hardBlockList.txt"), hardBlockListJson(hardBlockLayouts()));
    // The first failed write ends this loop and keeps the next one from starting; files already
    // written stay in place.
    for (int stage = 1; stage <= kStageCount && written; ++stage)
        written = writeMap(outDir, "mapData/mapData_N", stage, planStage(stage), kStageSeed);
    for (int number = 1; number <= kHundredBallMapCount && written; ++number)
        written = writeMap(outDir, "mapData/mapData_H", number, planHundredBallMap(number), kHundredBallSeed);
    return written;
}

}  // namespace assetgen
