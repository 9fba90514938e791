#pragma once
// Every sprite frame the game can name, loaded from our sprite sheets ("pList/<sheet>.plist",
// see SpriteSheetFormat.h). Sprites look frames up by name; a later sheet's frame replaces an
// earlier one of the same name.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sprites/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Forgets every frame and loaded sheet (tests start from an empty cache).
    static void reset();

    // Loads a sheet and its texture page (named relative to the plist's folder), then the sheet's
    // further pages "<name>_2.plist", "<name>_3.plist" ... up to the first the assets lack. Loading
    // a sheet again does nothing. False, with a log line, when the plist or texture of a page
    // cannot be read.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
        return loadedSheets_.count(plistPath) != 0;
    }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null, with a log line, for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same without the log line, for callers that try names.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    // Removes the frames a sheet's pages added (those a later sheet replaced stay).
    void removeSpriteFramesFromFile(const std::string& plistPath);

private:
    bool addSheetPage(const std::string& plistPath);
    void removeSheetPage(const std::string& plistPath);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    struct NamedFrame {
        std::string name;
        RefPtr<SpriteFrame> frame;
    };
    std::unordered_map<std::string, std::vector<NamedFrame>> loadedSheets_;  // page plist -> the frames it added
};

}  // namespace engine
