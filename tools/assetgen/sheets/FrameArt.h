#pragma once
// A named picture to be drawn: the unit the art modules hand to the sheet builder.

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

struct FrameArt {
    std::string name;
    std::function<Canvas()> paint;
};
using FrameArtList = std::vector<FrameArt>;

}  // namespace assetgen
