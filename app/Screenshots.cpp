/*
 * Renders the director's scene into an image and stores it as PNG. take() gets the picture from
 * drawFrame(), which uses the window's renderer if drawWith() supplied one and otherwise a
 * software canvas kept for later calls.
 */
#include "app/Screenshots.h"

#include "app/OutputFiles.h"
#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/director/Director.h"

namespace tandrelle {
namespace {

constexpr int kScreenshotWidth = 720;
constexpr int kScreenshotHeight = 1280;

}  // namespace

engine::Image ScreenshotTaker::drawFrame() {
    engine::Director* director = engine::Director::getInstance();
    if (windowRenderer_) {
        return windowRenderer_->drawOffscreen(kScreenshotWidth, kScreenshotHeight,
                                              [&] { director->drawScene(*windowRenderer_); });
    }
    if (!canvas_) canvas_ = std::make_unique<engine::SdlSurfaceCanvas>(kScreenshotWidth, kScreenshotHeight);
    // The empty image makes take() log the failure and return false.
    if (!canvas_->isReady()) return engine::Image{};
    director->drawScene(*canvas_->getRenderer());
    return canvas_->capture();
}

bool ScreenshotTaker::take(const std::string& path) {
    engine::Image picture = drawFrame();
    std::vector<uint8_t> png;
    // Encoding comes before any file work, so a failed picture creates no folder.
    if (picture.empty() || !picture.encodePng(png)) {
        engine::Log::error("app", "cannot make the screenshot %s", path.c_str());
        return false;
    }
    makeParentFolder(path);
    // `png` goes out in one atomic write, so a failure does not leave a half-written picture under
    // `path`.
    if (!engine::writeFileAtomically(path, png.data(), png.size())) return false;
    engine::Log::debug("app", "screenshot %s", path.c_str());
    return true;
}

}  // namespace tandrelle
