#pragma once
// Settings that belong to the device rather than to the player's progress, mirrored in
// "hardwareInfo.json" (see FileManager).

#include <cstdint>

struct HardwareInfo {
    bool agree_kr = false;  // the Korean terms agreement was given
    int32_t guideline = 0;  // 0: aim trace to the first wall only; otherwise to the first bounce
    bool sound_bgm = true;  // music on
    bool sound_eff = true;  // sound effects on
    bool push = true;       // notification flag, stored and written back unchanged

    bool operator==(const HardwareInfo&) const = default;
};
