/*
 * Builds a JSON description of the running scene. The set() overloads turn values into rapidjson
 * values and pass them to put(), which keeps one member per key; toJson() and writeTo() output the
 * result. collectState() picks the child that names the screen, lets each matching describer add
 * its keys to the same dump, and lists the remaining children as popups. Strings, arrays and
 * nested dumps are copied into this document's allocator, so callers may drop their own
 * afterwards.
 */
#include "app/StateDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "app/MoreSceneDump.h"
#include "app/MainSceneDump.h"
#include "app/PlaySceneDump.h"
#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/scene/Scene.h"
#include "game/GameScene.h"
#include "promotion/MoreScene.h"
#include "menus/MainScene.h"

namespace tandrelle {

// A new rapidjson document is null; FindMember and AddMember need an object.
StateDump::StateDump() { document_.SetObject(); }

// Setting a key again replaces its value and keeps its place in the output, so a later describer
// wins over an earlier one.
void StateDump::put(const std::string& key, rapidjson::Value value) {
    auto& allocator = document_.GetAllocator();
    if (auto member = document_.FindMember(key.c_str()); member != document_.MemberEnd()) {
        member->value = std::move(value);
        return;
    }
    // The key is copied with the allocator, since the document outlives the caller's string.
    document_.AddMember(rapidjson::Value(key.c_str(), allocator), std::move(value), allocator);
}

void StateDump::set(const std::string& key, const std::string& value) {
    put(key, rapidjson::Value(value.c_str(), document_.GetAllocator()));
}

void StateDump::set(const std::string& key, int64_t value) { put(key, rapidjson::Value(value)); }

void StateDump::set(const std::string& key, bool value) { put(key, rapidjson::Value(value)); }

void StateDump::set(const std::string& key, double value) { put(key, rapidjson::Value(value)); }

void StateDump::setNull(const std::string& key) { put(key, rapidjson::Value()); }

namespace {

// The values must come from the allocator of the document that will own the array.
rapidjson::Value IntArray(const std::vector<int>& values, rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value array(rapidjson::kArrayType);
    for (int value : values) array.PushBack(value, allocator);
    return array;
}

}  // namespace

void StateDump::set(const std::string& key, const std::vector<int>& values) {
    put(key, IntArray(values, document_.GetAllocator()));
}

void StateDump::set(const std::string& key, const std::vector<std::string>& values) {
    auto& allocator = document_.GetAllocator();
    rapidjson::Value array(rapidjson::kArrayType);
    for (const std::string& value : values) array.PushBack(rapidjson::Value(value.c_str(), allocator), allocator);
    put(key, std::move(array));
}

void StateDump::set(const std::string& key, const std::vector<std::vector<int>>& rows) {
    auto& allocator = document_.GetAllocator();
    rapidjson::Value array(rapidjson::kArrayType);
    for (const std::vector<int>& row : rows) array.PushBack(IntArray(row, allocator), allocator);
    put(key, std::move(array));
}

void StateDump::set(const std::string& key, const StateDump& object) {
    // A deep copy: the nested dump has its own allocator and is often a local that ends right
    // after this call.
    put(key, rapidjson::Value(object.document_, document_.GetAllocator()));
}

std::string StateDump::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);  // a board row stays on one line
    document_.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool StateDump::writeTo(const std::string& path) const {
    if (engine::writeFileAtomically(path, toJson())) return true;
    engine::Log::error("app", "cannot write the state dump to %s", path.c_str());
    return false;
}

// Gives the node's run-time class without its namespaces: a::b::C becomes "C". typeid looks
// through the reference to the actual object, so a subclass reports its own name.
std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with std::free, not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    // If demangling fails, the raw name is used, so the result is not empty.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The first Layer among the children stands for the screen. Without one it is the first child, and
// for a childless scene the scene itself, so the result is never null. The pointer is borrowed
// from the scene.
const engine::Node* sceneNamingNode(const engine::Scene& scene) {
    const auto& children = scene.getChildren();
    for (const auto& child : children)
        if (dynamic_cast<const engine::Layer*>(child.get())) return child.get();
    return children.empty() ? static_cast<const engine::Node*>(&scene) : children.front().get();
}

// Counts every child except the naming node as a popup, whatever its class.
std::vector<std::string> openPopups(const engine::Scene& scene) {
    const engine::Node* namingNode = sceneNamingNode(scene);
    std::vector<const engine::Node*> popups;
    for (const auto& child : scene.getChildren())
        if (child.get() != namingNode) popups.push_back(child.get());
    // Lowest z-order first; the stable sort leaves equal ones in child order.
    std::stable_sort(popups.begin(), popups.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    std::vector<std::string> names;
    for (const engine::Node* popup : popups) names.push_back(className(*popup));
    return names;
}

StateDump collectState(const engine::Scene* runningScene, unsigned framesRun) {
    StateDump dump;
    if (runningScene) {
        const engine::Node* namingNode = sceneNamingNode(*runningScene);
        dump.set("scene", className(*namingNode));
        dump.set("frame", int64_t(framesRun));
        // The checks are independent, not a chain: a screen that implements DescribesState and is
        // also one of the classes below is described by both, in this order.
        if (auto* screen = dynamic_cast<const DescribesState*>(namingNode)) screen->describeState(dump);
        if (auto* play = dynamic_cast<const GameScene*>(namingNode)) describePlayScene(*play, dump);
        if (auto* more = dynamic_cast<const MoreScene*>(namingNode)) describeMoreScene(*more, dump);
        if (auto* menu = dynamic_cast<const MainScene*>(namingNode)) describeMainScene(*menu, dump);
        dump.set("popups", openPopups(*runningScene));
    } else {
        // With no scene running, "scene" is null and there is no "popups" key, but the frame is
        // still recorded.
        dump.setNull("scene");
        dump.set("frame", int64_t(framesRun));
    }
    return dump;
}

}  // namespace tandrelle
