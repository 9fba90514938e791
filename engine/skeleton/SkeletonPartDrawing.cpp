/*
 * Turns one posed part into triangles for the renderer. The pose and the skeleton's scale become a
 * single world transform and a single colour, then the part is drawn as an atlas picture, a
 * rectangle or an ellipse. The geometry is built around the origin, so rotation and scaling turn
 * and grow a part about its own centre.
 */
#include "engine/skeleton/SkeletonPartDrawing.h"

#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/sprites/TexturedQuad.h"

namespace engine {
namespace {

constexpr int kEllipseSegments = 32;
constexpr float kPi = 3.14159265358979f;

Color4B multiply(const Color4B& a, const Color4B& b) {
    return {multiplyChannel(a.r, b.r), multiplyChannel(a.g, b.g), multiplyChannel(a.b, b.b), multiplyChannel(a.a, b.a)};
}

Rect centredRect(float width, float height) { return Rect(-width * 0.5f, -height * 0.5f, width, height); }

void drawPicture(Renderer& renderer, const AtlasRegionDef& region, const Texture& page,
                 const AffineTransform& toWorld, const Color4B& color, BlendMode blend) {
    float pageWidth = static_cast<float>(page.getPixelsWide());
    float pageHeight = static_cast<float>(page.getPixelsHigh());
    // Guards the divisions below against a page without pixels.
    if (pageWidth <= 0.f || pageHeight <= 0.f) return;
    TexturedQuad quad;
    quad.rect = centredRect(static_cast<float>(region.width), static_cast<float>(region.height));
    // Page pixels become fractions of the page: a region at x 64, 32 wide, on a page 256 wide runs
    // from 0.25 to 0.375.
    quad.uLeft = region.x / pageWidth;
    quad.uRight = (region.x + region.width) / pageWidth;
    quad.vTop = region.y / pageHeight;
    quad.vBottom = (region.y + region.height) / pageHeight;
    drawQuads(renderer, &page, &quad, 1, toWorld, color, blend);
}

void drawEllipse(Renderer& renderer, float width, float height, const AffineTransform& toWorld, const Color4B& color,
                 BlendMode blend) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Vertex 0 is the hub of a triangle fan; the rim points follow as vertices 1 to 32.
    vertices.push_back({toWorld.apply(Vec2::ZERO), color, Vec2::ZERO});
    for (int i = 0; i < kEllipseSegments; ++i) {
        float angle = 2.f * kPi * static_cast<float>(i) / kEllipseSegments;
        Vec2 rim(std::cos(angle) * width * 0.5f, std::sin(angle) * height * 0.5f);
        vertices.push_back({toWorld.apply(rim), color, Vec2::ZERO});
        // Joins the hub, this rim point and the next one. The modulo closes the ring: for i = 31
        // the indices are 0, 32, 1.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % kEllipseSegments});
    }
    renderer.drawTriangles(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), blend);
}

}  // namespace

void drawSkeletonPart(Renderer& renderer, const DrawContext& context, const PartPose& posed, const AtlasDef& atlas,
                      const Texture* page) {
    const AnimationPartDef& part = *posed.part;
    const AnimationKeyframe& pose = posed.pose;
    float scale = posed.skeletonScale;
    // The rightmost factor acts first: scale, then rotate, then move. The skeleton's scale goes
    // into both the offset and the size so that parts stay joined: at scale 2, a part at x 10 with
    // scaleX 1.5 sits at 20 and is drawn three times as wide.
    AffineTransform toWorld = context.toWorld * AffineTransform::translation(pose.x * scale, pose.y * scale) *
                              AffineTransform::rotationClockwise(pose.rotation) *
                              AffineTransform::scaling(pose.scaleX * scale, pose.scaleY * scale);
    // Rounds to nearest, so 127.6 becomes 128. The pose's opacity has to be within 0..255 to fit
    // the byte.
    auto opacity = static_cast<uint8_t>(std::lround(pose.opacity));
    Color4B color = multiply(context.color, Color4B(pose.red, pose.green, pose.blue, opacity));
    BlendMode blend = part.additive ? BlendMode::ADDITIVE : BlendMode::NORMAL;
    if (color.a == 0) return;

    // A region name takes precedence over the shape: if its region or the page is missing, the
    // part is skipped and does not fall back to a rectangle or ellipse.
    if (!part.region.empty()) {
        const AtlasRegionDef* region = atlas.find(part.region);
        if (region && page) drawPicture(renderer, *region, *page, toWorld, color, blend);
    } else if (part.shape == AnimationShape::RECT) {
        TexturedQuad quad;
        quad.rect = centredRect(part.width, part.height);
        drawQuads(renderer, nullptr, &quad, 1, toWorld, color, blend);
    } else if (part.shape == AnimationShape::ELLIPSE) {
        drawEllipse(renderer, part.width, part.height, toWorld, color, blend);
    }
}

}  // namespace engine
