#pragma once
// A node that plays the animations of one animation file ("spine/x.json" with its atlas) on
// numbered tracks; see AnimationState for how entries start, queue, complete and end. The node
// updates itself every frame while it is in a running scene, and draws the parts of each track's
// entry (lowest track first) around its origin; its content size stays zero.
//
// A missing file or animation name logs one line and still ends: the end listener runs at the
// next update, so flows that wait for an animation never hang.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Node {
public:
    using TrackListener = std::function<void(const TrackEntry& entry)>;

    // `scale` scales every part's position and size. Never null: with a missing file the node
    // is empty and every animation set on it ends at once.
    static RefPtr<SkeletonAnimation> createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                                        float scale = 1.f);

    // Replaces what plays on the track (the old entry ends now). False for a missing animation,
    // which then ends at the next update.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry; see AnimationState for `delay`.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    void clearTrack(int track = 0);
    void clearTracks();

    // Listeners may remove the node, or set new animations on it.
    void setCompleteListener(TrackListener listener) { completeListener_ = std::move(listener); }
    void setEndListener(TrackListener listener) { endListener_ = std::move(listener); }

    // Empty when nothing plays on the track.
    std::string getCurrentAnimationName(int track = 0) const;
    // What the track shows, which a finished one-shot keeps showing; empty when nothing.
    std::string getShownAnimationName(int track = 0) const;
    const TrackEntry* getCurrent(int track = 0) const { return state_.getCurrent(track); }
    bool hasAnimation(const std::string& name) const;
    // One pass of the named animation in seconds; 0 when it is missing.
    float getAnimationDuration(const std::string& name) const;
    // Multiplies the time the node's animations advance by (on top of the scheduler's scale).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string jsonPath, float scale);

private:
    const AnimationDef* findAnimation(const std::string& name) const;
    void dispatch(const AnimationEvents& events);
    Texture* pageTexture();

    std::shared_ptr<const SkeletonData> data_;  // null when the file is missing
    std::string jsonPath_;
    float scale_;
    float timeScale_ = 1.f;
    AnimationState state_;
    TrackListener completeListener_;
    TrackListener endListener_;
    RefPtr<Texture> page_;
    bool pageLoaded_ = false;
};

}  // namespace engine
