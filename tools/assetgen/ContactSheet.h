#pragma once
// One overview picture of every sprite-sheet page, for looking the art over.

#include <string>
#include <vector>

#include "tools/assetgen/sheets/SpriteSheetBuilder.h"

namespace assetgen {

// The pages at the given scale on a checkerboard (so transparency shows), each under its name.
Canvas contactSheet(const std::vector<BuiltSheet>& sheets, float scale);

}  // namespace assetgen
