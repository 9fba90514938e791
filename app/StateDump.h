#pragma once
// The JSON that --dump-state writes at exit: "scene" (the class of the running scene's layer)
// and "frame" (frames run) for any scene, then the fields the running screen adds. Members keep
// the order in which they were set.

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace tandrelle {

class StateDump {
public:
    StateDump();

    void set(const std::string& key, const std::string& value);
    void set(const std::string& key, int64_t value);
    void set(const std::string& key, bool value);
    void set(const std::string& key, double value);
    void setNull(const std::string& key);
    void set(const std::string& key, const std::vector<int>& values);
    void set(const std::string& key, const std::vector<std::string>& values);
    void set(const std::string& key, const std::vector<std::vector<int>>& rows);
    // A nested object holding the other dump's members.
    void set(const std::string& key, const StateDump& object);

    // Pretty-printed, ending with a newline.
    std::string toJson() const;
    // Atomic write; false with a log line on failure.
    bool writeTo(const std::string& path) const;

private:
    void put(const std::string& key, rapidjson::Value value);

    rapidjson::Document document_;
};

// A screen that adds its own fields to the dump.
class DescribesState {
public:
    virtual ~DescribesState() = default;
    virtual void describeState(StateDump& dump) const = 0;
};

// The class name of a node without its namespaces ("GameScene").
std::string className(const engine::Node& node);
// The node that names a scene: its first layer child, else its first child, else the scene.
const engine::Node* sceneNamingNode(const engine::Scene& scene);

// The class names of the popups over the running screen (the scene's children after the one that
// names it), front-most last.
std::vector<std::string> openPopups(const engine::Scene& scene);

// The generic fields plus those of the running screen and "popups".
StateDump collectState(const engine::Scene* runningScene, unsigned framesRun);

}  // namespace tandrelle
