// "audio/wav/eff/" and "audio/wav/bgm/": the synthesized effects and music loops.

#include "tools/assetgen/Output.h"
#include "tools/assetgen/data/DataAssets.h"
#include "tools/assetgen/data/audio/MusicLoops.h"
#include "tools/assetgen/data/audio/SoundEffects.h"
#include "tools/assetgen/data/audio/WavFile.h"

namespace assetgen {
namespace {

const std::string kEffectFolder = "audio/wav/eff/";
const std::string kMusicFolder = "audio/wav/bgm/";

std::string effectPath(const std::string& name) { return kEffectFolder + name + ".wav"; }
std::string musicPath(const std::string& name) { return kMusicFolder + name + ".wav"; }

}  // namespace

// Effects go out before the music loops, and the first write that fails ends the run with false;
// files written up to then stay on disk.
bool writeSounds(const std::string& outDir) {
    for (const SoundEffect& effect : renderSoundEffects())
        if (!writeFile(joinPath(outDir, effectPath(effect.name)), encodeWav(effect.samples, kEffectSampleRate)))
            return false;
    for (const MusicLoop& loop : renderMusicLoops())
        if (!writeFile(joinPath(outDir, musicPath(loop.name)), encodeWav(loop.samples, kMusicSampleRate))) return false;
    return true;
}

// Built once, on the first call, and kept in a function-local static, so the returned reference
// stays valid between calls. It shares effectPath and musicPath with writeSounds, which keeps the
// list in step with the files: the effect "05" is listed as "audio/wav/eff/05.wav", relative to
// the output folder.
const std::vector<std::string>& soundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> paths;
        for (const std::string& name : soundEffectNames()) paths.push_back(effectPath(name));
        for (const std::string& name : musicLoopNames()) paths.push_back(musicPath(name));
        return paths;
    }();
    return names;
}

}  // namespace assetgen
