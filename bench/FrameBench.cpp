// Cost of one engine frame without drawing: Director::mainLoop over a running scene of 2,000
// nodes, 500 of them animated by endless rotations and back-and-forth moves, with 20 touch
// listeners registered in scene-graph order.

#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kGroups = 40;
constexpr int kNodesPerGroup = 49;  // + the group node: 2,000 nodes under the scene
constexpr int kAnimatedEvery = 4;   // 500 animated nodes
constexpr int kListeners = 20;
constexpr float kFrame = 1.f / 60.f;

// Even animations spin, odd ones move to and fro.
RefPtr<Action> animation(int ordinal) {
    if (ordinal % 2 == 0) return RepeatForever::create(RotateBy::create(1.f + 0.01f * (ordinal % 7), 360.f));
    return RepeatForever::create(Sequence::create({EaseInOut::create(MoveBy::create(0.5f, Vec2(40.f, 0.f)), 2.f),
                                                   DelayTime::create(0.1f), MoveBy::create(0.5f, Vec2(-40.f, 0.f))}));
}

// Builds the tree under `scene` and returns its nodes in creation order.
std::vector<Node*> buildTree(Scene* scene) {
    std::vector<Node*> nodes;
    for (int g = 0; g < kGroups; ++g) {
        auto group = Node::create();
        group->setPosition(static_cast<float>(g % 8) * 90.f, static_cast<float>(g / 8) * 250.f);
        scene->addChild(group, g);
        nodes.push_back(group);
        for (int i = 0; i < kNodesPerGroup; ++i) {
            auto child = Node::create();
            child->setContentSize(Size(30.f, 30.f));
            child->setPosition(static_cast<float>(i % 7) * 12.f, static_cast<float>(i / 7) * 30.f);
            group->addChild(child, i % 3);
            nodes.push_back(child);
        }
    }
    return nodes;
}

void addTouchListeners(const std::vector<Node*>& nodes) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    size_t spacing = nodes.size() / kListeners;
    for (int i = 0; i < kListeners; ++i) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, nodes[static_cast<size_t>(i) * spacing]);
    }
}

size_t runningActions(const std::vector<Node*>& nodes) {
    size_t count = 0;
    for (Node* node : nodes) count += node->getNumberOfRunningActions();
    return count;
}

void BM_MainLoopFrame(benchmark::State& state) {
    Director::reset();
    Director* director = Director::getInstance();
    auto scene = Scene::create();
    std::vector<Node*> nodes = buildTree(scene);
    director->runWithScene(scene);
    director->mainLoop(kFrame);  // the scene starts running
    for (size_t i = 0; i < nodes.size(); i += kAnimatedEvery)
        nodes[i]->runAction(animation(static_cast<int>(i / kAnimatedEvery)));
    addTouchListeners(nodes);
    Node* probe = nodes[kAnimatedEvery];  // the first moving node
    float startX = probe->getPositionX();
    director->mainLoop(kFrame);
    bool animating = probe->getPositionX() != startX && runningActions(nodes) == nodes.size() / kAnimatedEvery;
    if (!scene->isRunning() || !animating) {
        state.SkipWithError("the scene is not running with its 500 actions");
        Director::reset();
        return;
    }

    for (auto _ : state) director->mainLoop(kFrame);

    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["actions"] = static_cast<double>(runningActions(nodes));
    scene.reset();
    Director::reset();
}
BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
