#include "app/Screenshots.h"

#include "app/OutputFiles.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace tandrelle {
namespace {

constexpr int kScreenshotWidth = 720;
constexpr int kScreenshotHeight = 1280;

}  // namespace

bool ScreenshotTaker::take(const std::string& path) {
    if (!canvas_) canvas_ = std::make_unique<engine::SdlSurfaceCanvas>(kScreenshotWidth, kScreenshotHeight);
    if (!canvas_->isReady()) return false;
    makeParentFolder(path);
    engine::Director::getInstance()->drawScene(*canvas_->getRenderer());
    if (!canvas_->savePng(path)) return false;
    engine::Log::debug("app", "screenshot %s", path.c_str());
    return true;
}

}  // namespace tandrelle
