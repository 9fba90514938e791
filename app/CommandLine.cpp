/*
 * Turns the program's arguments into an AppOptions, or into the text of the first mistake found.
 * parseCommandLine walks the arguments from left to right, looks each name up in the table built
 * by flags() and passes the value to that row's handler. The handler checks the value and stores
 * it, or returns an error text that the parser puts the flag's name in front of. The first error
 * ends the walk, so the options then hold what the earlier flags stored. Stage and language limits
 * come from MetaInfo, which is therefore consulted during parsing and for the help text.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "core/MetaInfo.h"
#include "game/VersusRules.h"
#include "host/BrowserOpener.h"
#include "host/VersusRoomClient.h"

namespace tandrelle {
namespace {

// A handler stores a flag's value; it returns an error text (without the flag's name) or "".
using ValueHandler = std::function<std::string(AppOptions&, const std::string&)>;

// One row of the flag table. Most rows are filled in by position, so the order of the fields
// matters, and a new field belongs at the end with a default value to leave the existing rows
// valid.
struct Flag {
    const char* name;
    bool takesValue;
    ValueHandler handle;
    bool takesOptionalValue = false;  // only after '=' ("--autoplay=strong")
    bool givenOnce = false;           // a second one would silently replace the first: refused
};

// Short spellings a shell user types out of habit.
const char* longNameOf(const std::string& name) { return name == "-h" ? "--help" : nullptr; }

// Accepts the text only when all of it is a decimal number no larger than max. from_chars skips no
// spaces and takes no sign here, so " 5", "+5" and "-5" fail. "12x" stops at the x, short of the
// end, and fails too. A number too big for 64 bits comes back as an error, not as a wrapped value.
std::optional<uint64_t> parseUnsigned(const std::string& text, uint64_t max) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value > max) return std::nullopt;
    return value;
}

// The largest value the unsigned frame fields of AppOptions can hold, so the casts after parsing
// lose nothing.
constexpr uint64_t kMaxFrames = std::numeric_limits<unsigned>::max();
const std::string kFrameRange = "from 1 to " + std::to_string(kMaxFrames);

// Zero parses as a number but is refused here, so a frame limit that is set is at least 1.
std::string storeFrames(AppOptions& options, const std::string& value) {
    auto frames = parseUnsigned(value, kMaxFrames);
    if (!frames || *frames == 0) return "needs a frame count " + kFrameRange + ", got \"" + value + "\"";
    options.frames = static_cast<unsigned>(*frames);
    return "";
}

// Paths on the command line are taken as a shell user expects: relative to the working folder.
std::string absolutePath(const std::string& path) {
    // The error-code form does not throw; if the working folder cannot be read, the path is kept
    // as typed. lexically_normal removes "." and ".." from the text alone, without looking at the
    // disk: "../b/./c" given in /home/a becomes /home/b/c.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string storeScreenshotAt(AppOptions& options, const std::string& value) {
    // The first colon is the separator, so the file name may contain more of them: "90:a:b.png"
    // means frame 90 and the file "a:b.png". Without a colon, substr takes the whole text as the
    // frame, and the test for npos below refuses it even if it is a number. The last test refuses
    // an empty file name, as in "90:".
    size_t colon = value.find(':');
    std::string frameText = value.substr(0, colon);
    auto frame = parseUnsigned(frameText, kMaxFrames);
    if (colon == std::string::npos || !frame || *frame == 0 || colon + 1 == value.size())
        return "needs FRAME:FILE with a frame " + kFrameRange + ", got \"" + value + "\"";
    // Requests are added in command line order, whatever their frames; FrameLoop sorts them before
    // use.
    options.screenshotsAt.push_back({static_cast<unsigned>(*frame), absolutePath(value.substr(colon + 1))});
    return "";
}

// Zero is a valid seed. The field is an optional, so seed 0 stays distinct from no seed at all.
std::string storeSeed(AppOptions& options, const std::string& value) {
    auto seed = parseUnsigned(value, std::numeric_limits<uint32_t>::max());
    if (!seed) return "needs a whole number from 0 to 4294967295, got \"" + value + "\"";
    options.seed = static_cast<uint32_t>(*seed);
    return "";
}

// Works on its own copy of the text. The lambda takes an unsigned char because tolower is
// undefined for the negative values a plain char can have.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The one source of codes for the check in storeLanguage, its error text and the help, so the
// three cannot drift apart.
const std::vector<std::string>& gameLanguageCodes() { return MetaInfo::GetInstance()->languageCodes; }

// "ko, en, ja, zh-CN, ..." for messages and the help.
std::string languageCodeList() {
    std::string list;
    // The separator goes in front of every code but the first, which is the one that finds the
    // list still empty.
    for (const std::string& code : gameLanguageCodes()) list += (list.empty() ? "" : ", ") + code;
    return list;
}

// A code of the game's language list in any case ("zh-tw", "EN"), or "zh" for Simplified Chinese;
// stored as the list writes it.
std::string storeLanguage(AppOptions& options, const std::string& value) {
    // Both sides are compared in lower case, so the short form has to be replaced by "zh-cn", not
    // "zh-CN", or it would match nothing. "ZH-cn" is lowered to "zh-cn", matches the entry "zh-CN"
    // and is stored in that spelling.
    const std::string wanted = lowerCase(value) == "zh" ? "zh-cn" : lowerCase(value);
    for (const std::string& code : gameLanguageCodes()) {
        if (lowerCase(code) != wanted) continue;
        options.language = code;
        return "";
    }
    return "needs one of the game's language codes (" + languageCodeList() + ", or zh), got \"" + value + "\"";
}

// A country as a phone's consent class reports it: two letters, or "null" when it cannot tell.
std::string storeCountry(AppOptions& options, const std::string& value) {
    // all_of is true for an empty text, so the length test is what refuses one. The value is
    // stored as typed, capitals included, and "null" is kept as that word; only an empty field
    // means the flag was not given.
    bool letters = std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isalpha(c); });
    if ((value.size() != 2 || !letters) && value != "null")
        return "needs a two-letter country code (de, us ...) or null, got \"" + value + "\"";
    options.country = value;
    return "";
}

// The address is checked before it is stored, so the field is either empty or something
// IsOpenableAddress accepted.
std::string storeConsentServer(AppOptions& options, const std::string& value) {
    if (!IsOpenableAddress(value))
        return "needs an http://, https:// or file:// address, got \"" + value + "\"";
    options.consentServer = value;
    return "";
}

// Whole words are tried first, then the forms with a number after a colon. A bad number does not
// return at once: it falls through the remaining tests to the common message at the end, and
// options.start stays as it was. "stage:0", for example, parses as 0, fails the test for more than
// zero, matches neither versus form and ends in the error.
std::string storeStart(AppOptions& options, const std::string& value) {
    if (value == "tuning") {
        options.start = {StartMode::Kind::TUNING, 0};
        return "";
    }
    if (value == "hundred" || value == "classic") {
        options.start = {value == "hundred" ? StartMode::Kind::HUNDRED : StartMode::Kind::CLASSIC, 0};
        return "";
    }
    const int lastStage = MetaInfo::GetInstance()->StageCount;
    const std::string stagePrefix = "stage:";
    // rfind with position 0 can only match at the very start, so this is a "begins with" test.
    if (value.rfind(stagePrefix, 0) == 0) {
        auto stage = parseUnsigned(value.substr(stagePrefix.size()), static_cast<uint64_t>(lastStage));
        if (stage && *stage > 0) {
            options.start = {StartMode::Kind::STAGE, static_cast<int>(*stage)};
            return "";
        }
    }
    // Map 0 stands for a random map. The numbered form below cannot produce it as long as
    // kFirstMap is above zero.
    if (value == "versus") {
        options.start = {StartMode::Kind::VERSUS, 0};
        return "";
    }
    const std::string versusPrefix = "versus:";
    if (value.rfind(versusPrefix, 0) == 0) {
        // parseUnsigned enforces the upper bound, and the comparison after it the lower one.
        auto map = parseUnsigned(value.substr(versusPrefix.size()), versus::kLastMap);
        if (map && *map >= versus::kFirstMap) {
            options.start = {StartMode::Kind::VERSUS, static_cast<int>(*map)};
            return "";
        }
    }
    return "needs stage:N (N from 1 to " + std::to_string(lastStage) +
           "), hundred, classic, versus[:MAP] (MAP from " + std::to_string(versus::kFirstMap) + " to " +
           std::to_string(versus::kLastMap) + ") or tuning, got \"" + value + "\"";
}

std::string storeColourScheme(AppOptions& options, const std::string& value) {
    // Zero is refused although it fits the field, because there it means that the flag was not
    // given and the tuning file decides.
    auto scheme = parseUnsigned(value, 2);
    if (!scheme || *scheme < 1) return "needs 1 or 2, got \"" + value + "\"";
    options.colourScheme = static_cast<int>(*scheme);
    return "";
}

std::string storeVersusServer(AppOptions& options, const std::string& value) {
    // Only the success of the parse counts here; the text itself is stored as typed, with all its
    // addresses.
    if (!ParseRelayAddresses(value))
        return "needs HOST:PORT (or several, comma-separated) with ports from 1 to 65535, got \"" + value + "\"";
    options.versusServer = value;
    return "";
}

// A flag whose value is kept as given (a URL, a name).
ValueHandler storeText(std::string AppOptions::*field) {
    // The handler captures a pointer to a member, not to an object, so one function serves any
    // string field and the AppOptions to fill arrives with the call.
    return [field](AppOptions& options, const std::string& value) -> std::string {
        if (value.empty()) return "needs a non-empty value";
        options.*field = value;
        return "";
    };
}

// A flag whose value is a file or folder, kept as an absolute path.
ValueHandler storePath(std::string AppOptions::*field) {
    return [field](AppOptions& options, const std::string& value) -> std::string {
        // Has to come before the path is made absolute: an empty string in these fields means that
        // the flag was not given.
        if (value.empty()) return "needs a non-empty value";
        options.*field = absolutePath(value);
        return "";
    };
}

// "--autoplay" alone is the simple bot; "--autoplay=strong[:WIDTH[:JOBS]]" the search bot.
std::string storeAutoplay(AppOptions& options, const std::string& value) {
    // Set for the search bot as well, so autoplay means "some bot plays" and autoplayStrong says
    // which one. An empty value, from "--autoplay" or "--autoplay=", ends here with the simple
    // bot.
    options.autoplay = true;
    if (value.empty()) return "";
    const std::string problem =
        "takes strong, strong:WIDTH or strong:WIDTH:JOBS (WIDTH from 1 to 360, JOBS from 0 to 256), got \"" + value +
        "\"";
    std::vector<std::string> parts;
    // Splits the value at its colons: "strong:40:8" gives "strong", "40" and "8". At the last part
    // colon is npos, and the oversized length makes substr take the rest. A trailing colon, as in
    // "strong:", yields an empty second part, which parseUnsigned refuses below.
    for (size_t start = 0;;) {
        size_t colon = value.find(':', start);
        parts.push_back(value.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // The loop above adds at least one part, so front() is valid here.
    if (parts.front() != "strong" || parts.size() > 3) return problem;
    options.autoplayStrong = true;
    if (parts.size() > 1) {
        // Zero candidate angles are refused, while zero jobs are accepted further down and later
        // replaced by the number of cores. A part left out keeps the default from AppOptions.
        auto width = parseUnsigned(parts[1], 360);
        if (!width || *width == 0) return problem;
        options.strongWidth = static_cast<int>(*width);
    }
    if (parts.size() > 2) {
        auto jobs = parseUnsigned(parts[2], 256);
        if (!jobs) return problem;
        options.strongJobs = static_cast<int>(*jobs);
    }
    return "";
}

std::string storeContinues(AppOptions& options, const std::string& value) {
    auto continues = parseUnsigned(value, 1000);
    if (!continues) return "needs a count from 0 to 1000, got \"" + value + "\"";
    options.autoplayContinues = static_cast<int>(*continues);
    return "";
}

// Tests play short matches; a match shorter than its start delay and countdown would make no sense.
std::string storeVersusSeconds(AppOptions& options, const std::string& value) {
    auto seconds = parseUnsigned(value, 3600);
    if (!seconds || *seconds < 5) return "needs whole seconds from 5 to 3600, got \"" + value + "\"";
    options.versusSeconds = static_cast<int>(*seconds);
    return "";
}

// Values add up over repeated flags, in the order given and with duplicates kept.
std::string storeInstalled(AppOptions& options, const std::string& value) {
    if (value.empty()) return "needs a non-empty value";
    options.installed.push_back(value);
    return "";
}

std::string storePromoLayout(AppOptions& options, const std::string& value) {
    if (value != "tall" && value != "wide") return "needs tall or wide, got \"" + value + "\"";
    // Assigned for both words, so the last flag wins: "wide" followed by "tall" ends up tall.
    options.promoWide = value == "wide";
    return "";
}

// The value is ignored. The parser refuses "=..." for a row that takes none, so nothing a user
// typed is lost.
ValueHandler setSwitch(bool AppOptions::*field) {
    return [field](AppOptions& options, const std::string&) -> std::string {
        options.*field = true;
        return "";
    };
}

const std::vector<Flag>& flags() {
    // Built once, on the first call, and not changed afterwards. The rows therefore keep their
    // addresses, which findFlag hands out and parseCommandLine compares to recognise a repeated
    // flag.
    static const std::vector<Flag> table = {
        {"--headless", false, setSwitch(&AppOptions::headless)},
        {"--frames", true, storeFrames},
        {"--screenshot", true, storePath(&AppOptions::screenshot)},
        {"--screenshot-at", true, storeScreenshotAt},
        {"--data-dir", true, storePath(&AppOptions::dataDir)},
        {"--assets", true, storePath(&AppOptions::assetsDir)},
        {"--cloud-dir", true, storePath(&AppOptions::cloudDir)},
        {"--seed", true, storeSeed},
        {"--lang", true, storeLanguage},
        {"--country", true, storeCountry},
        {"--consent-server", true, storeConsentServer},
        {.name = "--start", .takesValue = true, .handle = storeStart, .givenOnce = true},
        {"--input", true, storePath(&AppOptions::inputFile)},
        {"--autoplay", false, storeAutoplay, true},
        {"--autoplay-continues", true, storeContinues},
        {"--stop-at-result", false, setSwitch(&AppOptions::stopAtResult)},
        {"--record", true, storePath(&AppOptions::recordFile)},
        {"--replay", true, storePath(&AppOptions::replayFile)},
        {"--dump-state", true, storePath(&AppOptions::dumpStateFile)},
        {"--promo-url", true, storeText(&AppOptions::promoUrl)},
        {"--installed", true, storeInstalled},
        {"--promo-layout", true, storePromoLayout},
        {"--mute", false, setSwitch(&AppOptions::mute)},
        {"--verbose", false, setSwitch(&AppOptions::verbose)},
        {"--stats", false, setSwitch(&AppOptions::stats)},
        {"--versus-server", true, storeVersusServer},
        {"--realtime", false, setSwitch(&AppOptions::realtime)},
        {"--versus-seconds", true, storeVersusSeconds},
        {"--tuning", true, storePath(&AppOptions::tuningFile)},
        {"--colour-scheme", true, storeColourScheme},
        {"--dev", false, setSwitch(&AppOptions::dev)},
        {"--help", false, setSwitch(&AppOptions::help)},
    };
    return table;
}

// Names are compared whole, so an abbreviation such as "--head" finds nothing and gives nullptr.
const Flag* findFlag(const std::string& name) {
    for (const Flag& flag : flags())
        if (name == flag.name) return &flag;
    return nullptr;
}

}  // namespace

// Reports problems only through result.error and never prints or exits. Even --help just sets its
// switch, and the arguments after it are still checked.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    // Holds table rows instead of the names as typed, so two spellings of one flag count as the
    // same flag.
    std::vector<const Flag*> given;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only the first '=' splits the argument: "--record=a=b" has the value "a=b". Without one,
        // substr up to npos takes the whole argument as the name.
        size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        // Replaced before the lookup, so later messages use the long name: "-h=1" is answered with
        // "--help takes no value".
        if (const char* longName = longNameOf(name)) name = longName;
        const Flag* flag = name.rfind("--", 0) == 0 ? findFlag(name) : nullptr;
        if (!flag) {
            result.error = argument.rfind("-", 0) == 0 ? "unknown option \"" + name + "\""
                                                       : "unexpected argument \"" + argument + "\"";
            return result;
        }
        if (flag->givenOnce && std::find(given.begin(), given.end(), flag) != given.end()) {
            result.error = name + " may be given only once";
            return result;
        }
        given.push_back(flag);
        std::string value;
        if (equals != std::string::npos) {
            // The test is for the '=' itself, not for text after it, so "--mute=" is refused as
            // well.
            if (!flag->takesValue && !flag->takesOptionalValue) {
                result.error = name + " takes no value";
                return result;
            }
            // May be empty, as in "--seed="; it is up to the handler to refuse that.
            value = argument.substr(equals + 1);
        } else if (flag->takesValue) {
            if (i + 1 == arguments.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // The next argument is taken as it stands, even if it begins with dashes, and ++i
            // keeps the loop from reading it again as a flag. Optional values never come this way:
            // in "--autoplay strong" the second word is a stray argument and an error.
            value = arguments[++i];
        }
        std::string problem = flag->handle(result.options, value);
        if (!problem.empty()) {
            result.error = name + " " + problem;
            return result;
        }
    }
    return result;
}

CommandLineResult parseCommandLine(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program name; with an argc of 0 or 1 the list is empty and the
    // defaults stand.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return parseCommandLine(arguments);
}

// The reverse of storeStart: what it returns can be given to --start again and yields the same
// mode, except "intro", which --start does not accept. Map 0 is written as plain "versus" because
// "versus:0" would be refused. The switch has no default, so a compiler can warn when a new kind
// is not handled.
std::string describeStart(const StartMode& start) {
    switch (start.kind) {
        case StartMode::Kind::STAGE: return "stage:" + std::to_string(start.stage);
        case StartMode::Kind::HUNDRED: return "hundred";
        case StartMode::Kind::CLASSIC: return "classic";
        case StartMode::Kind::VERSUS: return start.stage ? "versus:" + std::to_string(start.stage) : "versus";
        case StartMode::Kind::TUNING: return "tuning";
        case StartMode::Kind::INTRO: break;
    }
    return "intro";
}

// The text is cut where run-time values go in: the language codes and the stage count. Other
// limits, such as maps 51 to 100 or 5 to 3600 seconds, are written out and have to be changed
// together with the handlers' bounds. The piece after the stage count begins with a ')' that
// belongs to the text, as a raw string ends only at a ')' followed by a quote.
std::string usageText() {
    return std::string() + R"(Usage: tandrelle [options]

Starts the game in a window at 60 frames per second; without a display it runs headless.

  --headless               no window: run frames as fast as possible
  --frames N               stop after N frames
  --screenshot FILE        PNG of the last frame (720 x 1280); missing folders of FILE are created
  --screenshot-at F:FILE   PNG after frame F (repeatable; folders created as for --screenshot)
  --data-dir DIR           folder for saves and settings
                           (default $XDG_DATA_HOME/tandrelle, else ~/.local/share/tandrelle)
  --assets DIR             folder of the game's assets (default: the installed assets beside the
                           executable, ../share/tandrelle/assets from its folder; else the assets
                           generated by the build that made it)
  --cloud-dir DIR          folder standing in for cloud saves (default: inside the data folder)
  --seed N                 deterministic randomness (0 to 4294967295)
  --lang CODE              language the host reports (default: the locale's language), in any case:
                           )" +
           languageCodeList() + R"( (zh is zh-CN)
  --country CODE           device country the host reports (de, us, ...; default: the locale's region)
  --consent-server URL     server of the consent information page (default: the page in the assets)
  --start MODE             skip the intro: stage:N (N from 1 to )" +
           std::to_string(MetaInfo::GetInstance()->StageCount) + R"(), hundred, classic, versus[:MAP]
                           (a match against a recorded opponent on map 51 to 100, else a random
                           one), or tuning (the developer tuning screen)
  --tuning FILE            start with this tuning file (default: tuning.json in the data folder)
  --colour-scheme N        block colour scheme: 1 (default) or 2 (for colour-blind players)
  --dev                    in the window, F10 opens the developer tuning screen
  --input FILE             scripted input, one event a line: "FRAME down X Y", "FRAME move X Y",
                           "FRAME up X Y", "FRAME key back" (design coordinates, 720 x 1280, y up)
  --autoplay               a simple aiming bot fires whenever the game is ready for a shot
  --autoplay=strong[:W[:J]]
                           the search bot: tries W candidate shots (default 24) on copies of the
                           game, J at a time (default one per core), and fires the best
  --autoplay-continues N   the bot continues up to N lost games, paying rubies as a player would
  --stop-at-result         end the run as soon as the play scene's game has ended
  --record FILE            write a replay of this run at exit (a window run keeps the last one
                           as last-game.replay in the data folder)
  --replay FILE            play a recorded run back, frame for frame
  --dump-state FILE        write the game's state as JSON at exit
  --promo-url URL          the cross-promotion configuration the host hands over (http or https)
  --installed PKG          a promoted game the host reports installed (repeatable)
  --promo-layout LAYOUT    the cross-promotion's layout: tall (default, a portrait window) or wide
  --mute                   no sound
  --verbose                debug lines on the terminal too (as does TANDRELLE_LOG=debug);
                           by default only warnings and errors show
  --stats                  at exit, print the frame count and the median and 99th-percentile
                           update and draw times (F3 in the window shows them on screen)
  --versus-server HOST:PORT[,HOST:PORT...]
                           the versus relay (tandrelle-relay) that pairs live opponents, or
                           several relays of one fleet, tried in turn when one cannot be
                           reached; with --start versus the game asks for an opponent at once
  --realtime               headless too, run 60 frames per second (on by itself in a live match)
  --versus-seconds S       for tests: versus matches last S seconds (5 to 3600) instead of 150
  -h, --help               this text

In the window:
  mouse                    the touch: press, drag and release (a click that only brings the
                           window to the front presses nothing)
  Escape, Backspace        the phone's back key
  arrows, digits, Enter, Space
                           keys as on a phone's keyboard
  F11                      full screen on and off (the picture keeps its shape between black
                           bars at any window size)
  F3                       frame count and update and draw times in the top left corner
)";
}

}  // namespace tandrelle
