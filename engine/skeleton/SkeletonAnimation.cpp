/*
 * Ties the track logic to the scene: name lookups give pointers into data_, state_ plays them, and
 * draw samples and draws whatever the tracks show. Calls that can complete or end an entry collect
 * the events in a local list and pass it to dispatch only after state_ has finished changing, so a
 * listener may call back into this node. No method here uses a member once dispatch has returned.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/AnimationSampler.h"
#include "engine/skeleton/SkeletonPartDrawing.h"

namespace engine {

RefPtr<SkeletonAnimation> SkeletonAnimation::createWithJsonFile(const std::string& jsonPath,
                                                                const std::string& atlasPath, float scale) {
    return RefPtr<SkeletonAnimation>(new SkeletonAnimation(SkeletonData::load(jsonPath, atlasPath), jsonPath, scale));
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string jsonPath, float scale)
    : data_(std::move(data)), jsonPath_(std::move(jsonPath)), scale_(scale) {}

const AnimationDef* SkeletonAnimation::findAnimation(const std::string& name) const {
    if (!data_) return nullptr;  // the missing file was logged when it was loaded
    const AnimationDef* animation = data_->animations.find(name);
    if (!animation) Log::debug("SkeletonAnimation", "no animation \"%s\" in %s", name.c_str(), jsonPath_.c_str());
    return animation;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const AnimationDef* animation = findAnimation(name);
    AnimationEvents events;
    // The new entry is already current when the end listener runs, so a setAnimation made from
    // that listener on the same track replaces it.
    state_.setAnimation(track, name, animation, loop, events);
    dispatch(events);
    // Reads only the local pointer, since a listener may have released the node by now.
    return animation != nullptr;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const AnimationDef* animation = findAnimation(name);
    // Queueing ends nothing, so there are no events to report.
    state_.addAnimation(track, name, animation, loop, delay);
    return animation != nullptr;
}

void SkeletonAnimation::clearTrack(int track) {
    AnimationEvents events;
    state_.clearTrack(track, events);
    dispatch(events);
}

void SkeletonAnimation::clearTracks() {
    AnimationEvents events;
    state_.clearTracks(events);
    dispatch(events);
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    const TrackEntry* entry = state_.getCurrent(track);
    return entry ? entry->animationName : std::string();
}

std::string SkeletonAnimation::getShownAnimationName(int track) const {
    const TrackEntry* entry = state_.getShown(track);
    return entry ? entry->animationName : std::string();
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    // Asks data_ directly, because findAnimation would log a line for a name that is merely being
    // probed.
    return data_ && data_->animations.find(name);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const AnimationDef* animation = data_ ? data_->animations.find(name) : nullptr;
    return animation ? animation->duration : 0.f;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    AnimationEvents events;
    // dt already carries the scheduler's scale, so 0.5 there and 2 here cancel out.
    state_.update(dt * timeScale_, events);
    dispatch(events);
}

// A listener may drop the last reference to this node (removeFromParent), so the node keeps
// itself alive until every event of the batch has been reported.
void SkeletonAnimation::dispatch(const AnimationEvents& events) {
    if (events.empty()) return;
    RefPtr<SkeletonAnimation> keepAlive(this);
    for (const AnimationEvent& event : events) {
        // Chosen anew for each event, so a listener replaced midway through a batch gets the
        // events that follow.
        const TrackListener& listener =
            event.type == AnimationEvent::Type::COMPLETE ? completeListener_ : endListener_;
        if (listener) {
            TrackListener call = listener;  // the listener may replace itself
            call(event.entry);
        }
    }
}

Texture* SkeletonAnimation::pageTexture() {
    if (!pageLoaded_ && data_ && !data_->pagePath.empty()) page_ = TextureCache::getInstance()->getTexture(data_->pagePath);
    // Set even when no texture came back, so a missing page is requested once and not again for
    // every part drawn.
    pageLoaded_ = true;
    return page_.get();
}

void SkeletonAnimation::draw(Renderer& renderer, const DrawContext& context) {
    if (!data_) return;
    for (const TrackEntry* entry : state_.shownEntries()) {
        // A missing animation has no parts, and an entry with negative time is still waiting out
        // its delay. A held pose passes, with its time set to the end of the pass.
        if (!entry->animation || entry->time < 0.f) continue;
        float time = entry->animationTime();
        for (const AnimationPartDef& part : entry->animation->parts) {
            PartPose posed{&part, samplePart(part, time), scale_};
            drawSkeletonPart(renderer, context, posed, data_->atlas, pageTexture());
        }
    }
}

}  // namespace engine
