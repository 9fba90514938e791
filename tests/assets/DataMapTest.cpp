// The stage maps and the hard-block list, checked against the rules of the map format and of
// the board: every file parses, multi-cell blocks fit the 13 columns, warps come in pairs, fixed
// blocks stay clear of the danger and entry rows, and the stages form a fair difficulty curve.

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "tests/assets/DataTestSupport.h"

namespace assetgen::testing {
namespace {

constexpr int kColumns = 13;
// Also the number of the board's top row, where waiting rows enter.
constexpr int kVisibleRows = 13;
constexpr int kStageCount = 4000;
constexpr int kHundredBallCount = 20;

// The board's block kinds: cells covered to the right and upwards, and how the kind behaves.
struct KindInfo {
    int width = 1;
    int height = 1;
    int hpFactor = 1;     // the set-up multiplies map hit points by this
    bool breaks = false;  // carries hit points and breaks when they run out
    bool fixed = false;   // never moves when the board advances
};

// The kinds a map may use, built on the first call and then shared. The checker reports a kind
// that has no entry here as unknown, so a new kind must be added before maps can use it.
const std::map<int, KindInfo>& kindTable() {
    static const std::map<int, KindInfo> table = [] {
        // Kind 0 is the empty cell: one cell, no hit points, not fixed.
        std::map<int, KindInfo> kinds = {{0, {}}};
        kinds[1] = {.breaks = true};
        kinds[2] = {.hpFactor = 2, .breaks = true};
        for (int kind : {3, 4, 5, 6, 7}) kinds[kind] = {.breaks = true};
        kinds[8] = {.width = 2, .height = 2, .hpFactor = 8, .breaks = true};
        // The width follows from the number: kind 9 is 2 cells wide with factor 4, kind 14 is 7
        // wide with factor 14.
        for (int kind = 9; kind <= 14; ++kind)
            kinds[kind] = {.width = kind - 7, .hpFactor = 2 * (kind - 7), .breaks = true};
        for (int kind = 100; kind <= 103; ++kind) kinds[kind] = {.breaks = true};
        for (int kind = 200; kind <= 208; ++kind) kinds[kind] = {};
        for (int kind = 300; kind <= 304; ++kind) kinds[kind] = {.fixed = true};
        for (int kind : {400, 401}) kinds[kind] = {.breaks = true, .fixed = true};
        for (int kind : {500, 501, 550, 551}) kinds[kind] = {.fixed = true};
        return kinds;
    }();
    return table;
}

// Kinds 400 and 401 carry hit points but lie outside this range, so they count neither as
// something to clear nor towards a row's load.
bool countsForClear(int kind) { return kind >= 1 && kind <= 199; }
// Kinds 203, 204 and 205 give 1, 2 and 3 balls; other kinds give 0.
int addBallValue(int kind) { return kind >= 203 && kind <= 205 ? kind - 202 : 0; }

// One parsed map. Both lists are flat, 13 cells to a row, with the top row first. The defaults
// describe a map the checker rejects, so a record left unfilled cannot pass unnoticed.
struct MapRecord {
    int ballCount = -1;
    int hardBlockIndex = -1;
    std::vector<int> kinds;
    std::vector<int> hps;

    int rows() const { return static_cast<int>(kinds.size()) / kColumns; }
    // Neither this nor hp checks its arguments; MapChecker compares the list lengths before it
    // reads any cell.
    int kind(int row, int column) const { return kinds[row * kColumns + column]; }
    int hp(int row, int column) const { return hps[row * kColumns + column]; }
    // Map row r starts on board row rows - r; rows above board row 13 wait in the queues.
    int boardRow(int row) const { return rows() - row; }
};

using HardLayout = std::vector<std::array<int, 3>>;  // (row, column, kind)

// An item that is not an integer becomes -1, which keeps later cells in their places. The checker
// then reports it, since -1 is neither a known kind nor a valid hit point value. The value passed
// in must be an array.
std::vector<int> intArray(const rapidjson::Value& value) {
    std::vector<int> out;
    for (const auto& item : value.GetArray()) out.push_back(item.IsInt() ? item.GetInt() : -1);
    return out;
}

// Refuses text that is not a JSON object or that lacks one of the four members in its right type.
// List lengths and cell values are left to MapChecker, which can say what is wrong with them.
std::optional<MapRecord> parseMap(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    for (const char* key : {"ballCount", "hardBlockIndex"})
        if (!document.HasMember(key) || !document[key].IsInt()) return std::nullopt;
    for (const char* key : {"blockKindList", "blockHpList"})
        if (!document.HasMember(key) || !document[key].IsArray()) return std::nullopt;
    MapRecord map;
    map.ballCount = document["ballCount"].GetInt();
    map.hardBlockIndex = document["hardBlockIndex"].GetInt();
    map.kinds = intArray(document["blockKindList"]);
    map.hps = intArray(document["blockHpList"]);
    return map;
}

// A layout's position in the returned list is the number a map's hardBlockIndex refers to, so
// empty layouts are kept. One entry without exactly three values refuses the whole list.
std::optional<std::vector<HardLayout>> parseHardBlockList(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("blockHardList")) return std::nullopt;
    std::vector<HardLayout> layouts;
    for (const auto& layout : document["blockHardList"].GetArray()) {
        layouts.emplace_back();
        for (const auto& triple : layout.GetArray()) {
            const std::vector<int> values = intArray(triple);
            if (values.size() != 3) return std::nullopt;
            layouts.back().push_back({values[0], values[1], values[2]});
        }
    }
    return layouts;
}

// Checks one map against the format and board rules and gathers each breach as text instead of
// stopping at the first. It keeps references only, so the map and the layouts must outlive it. Use
// a new checker for each run, because problems_ is not cleared between calls.
class MapChecker {
public:
    MapChecker(const MapRecord& map, const std::vector<HardLayout>& layouts) : map_(map), layouts_(layouts) {}

    std::vector<std::string> problems() {
        if (map_.ballCount < 1 || map_.ballCount > 999) report("ball count " + std::to_string(map_.ballCount));
        if (map_.hardBlockIndex < 0 || map_.hardBlockIndex >= static_cast<int>(layouts_.size()))
            report("hard-block index " + std::to_string(map_.hardBlockIndex));
        // The checks below read cells by row and column, so they run only when the rows are
        // complete and both lists are equally long. A bad ball count or layout index does not stop
        // them.
        if (map_.kinds.empty() || map_.kinds.size() % kColumns != 0 || map_.hps.size() != map_.kinds.size()) {
            report("list lengths " + std::to_string(map_.kinds.size()) + "/" + std::to_string(map_.hps.size()));
            return problems_;
        }
        checkCells();
        checkWarps();
        checkHardCells();
        checkStarScoreGrouping();
        checkRowLoads();
        return problems_;
    }

private:
    void report(const std::string& problem) { problems_.push_back(problem); }
    std::string at(int row, int column) const { return " at " + std::to_string(row) + "," + std::to_string(column); }

    void checkCells() {
        // Cells that multi-cell blocks spill into, without the cell that holds the block itself;
        // it grows as the scan goes on.
        std::set<std::pair<int, int>> covered;
        bool anyToClear = false;
        for (int row = 0; row < map_.rows(); ++row)
            for (int column = 0; column < kColumns; ++column) {
                const int kind = map_.kind(row, column);
                const auto info = kindTable().find(kind);
                // Without an entry there is no footprint or hit point rule to apply, so the rest
                // of the cell's checks are skipped.
                if (info == kindTable().end()) {
                    report("unknown kind " + std::to_string(kind) + at(row, column));
                    continue;
                }
                // Comes before the test for empty cells so that hit points left on an empty cell
                // are reported too.
                checkHitPoints(kind, info->second, row, column);
                if (kind == 0) continue;
                anyToClear |= countsForClear(kind);
                if (covered.count({row, column})) report("block on a covered cell" + at(row, column));
                checkFootprint(info->second, row, column, covered);
                if (info->second.fixed) checkFixedRow(row, column);
            }
        if (!anyToClear) report("nothing to break");
    }

    void checkHitPoints(int kind, const KindInfo& info, int row, int column) {
        const int hp = map_.hp(row, column);
        if (!info.breaks && hp != 0) report("hit points on a kind that never breaks" + at(row, column));
        // The limit applies after the set-up's multiplication. For kind 14 with factor 14, 714
        // gives 9996 and passes, while 715 gives 10010 and is reported.
        if (info.breaks && (hp < 1 || hp * info.hpFactor > 9999))
            report("hit points " + std::to_string(hp) + " for kind " + std::to_string(kind) + at(row, column));
    }

    // A multi-cell block covers cells to its right and (2 x 2) the row above; they must exist
    // and be left empty in the map.
    void checkFootprint(const KindInfo& info, int row, int column, std::set<std::pair<int, int>>& covered) {
        // A kind 14 block, 7 wide, fits at column 6 but not at column 7, and a 2 x 2 block cannot
        // stand on map row 0, which has no row above it. Returning here keeps the loop below from
        // reading outside the lists.
        if (column + info.width > kColumns || row - (info.height - 1) < 0) {
            report("block sticks out of the board" + at(row, column));
            return;
        }
        for (int up = 0; up < info.height; ++up)
            for (int right = 0; right < info.width; ++right) {
                // The block's own cell is not empty and must not be counted as overlapped.
                if (up == 0 && right == 0) continue;
                if (map_.kind(row - up, column + right) != 0)
                    report("multi-cell block overlaps a block" + at(row, column));
                covered.insert({row - up, column + right});
            }
    }

    // Fixed blocks start inside the board, never on the two danger rows (the warning would
    // never stop) and never on the entry row while rows wait (the column could not be fed).
    void checkFixedRow(int row, int column) {
        // In a map of 15 rows, map row 2 lies on board row 13 and is refused because two rows
        // still wait; map row 3, on board row 12, is allowed. In a map of 13 rows nothing waits,
        // so the top row may hold fixed blocks.
        const int boardRow = map_.boardRow(row);
        const bool rowsWait = map_.rows() > kVisibleRows;
        if (boardRow > kVisibleRows || boardRow < 2 || (boardRow == kVisibleRows && rowsWait))
            report("fixed block on board row " + std::to_string(boardRow) + at(row, column));
    }

    // A map may have no warps or a single pair, entry 207 and exit 208 on the same row. Rows still
    // waiting above the board are counted too.
    void checkWarps() {
        std::vector<std::pair<int, int>> entries, exits;
        for (int row = 0; row < map_.rows(); ++row)
            for (int column = 0; column < kColumns; ++column) {
                if (map_.kind(row, column) == 207) entries.push_back({row, column});
                if (map_.kind(row, column) == 208) exits.push_back({row, column});
            }
        if (entries.size() != exits.size()) report("warp entries and exits differ in number");
        if (entries.size() > 1) report("more than one warp pair");
        if (entries.size() == 1 && exits.size() == 1 && entries[0].first != exits[0].first)
            report("warp entry and exit on different rows");
    }

    // The set-up places hard blocks first; a map block on the same cell would be lost.
    void checkHardCells() {
        // An index out of range has already been reported by problems(), so it is only kept from
        // being used here.
        if (map_.hardBlockIndex < 0 || map_.hardBlockIndex >= static_cast<int>(layouts_.size())) return;
        for (const auto& [boardRow, column, kind] : layouts_[map_.hardBlockIndex]) {
            // The reverse of boardRow(). In a map of 10 rows, board row 12 gives -2, a place above
            // the map where no map block can be lost.
            const int row = map_.rows() - boardRow;
            if (boardRow >= 1 && boardRow <= kVisibleRows && row >= 0 && map_.kind(row, column) != 0)
                report("map block under a hard block" + at(row, column));
        }
    }

    // The star base score groups the blocks; its step must reach 1 or the grouping never ends.
    void checkStarScoreGrouping() {
        // onBoard counts the blocks to clear on the 13 visible rows, total those of the whole map,
        // and rows the map rows that hold at least one.
        int onBoard = 0, total = 0;
        std::set<int> rows;
        for (int row = 0; row < map_.rows(); ++row)
            for (int column = 0; column < kColumns; ++column) {
                if (!countsForClear(map_.kind(row, column))) continue;
                ++total;
                rows.insert(row);
                if (map_.boardRow(row) <= kVisibleRows) ++onBoard;
            }
        // Avoids dividing by zero below; checkCells() already reports a map with nothing to break.
        if (rows.empty()) return;
        // The cast drops the fraction. One block on each of 11 visible rows gives 6.05, cut to 6,
        // so 5 are left and the step is 10 / 11, which is reported. With 10 such rows 5 are left
        // and the step is exactly 1, which passes.
        const int left = total - static_cast<int>(onBoard * 0.55f);
        if (2.0 * left / rows.size() < 1.0) report("star score step below 1");
    }

    // No row asks for more than six hits per ball the player can have by the time it arrives,
    // counting add-ball blocks in the rows below.
    void checkRowLoads() {
        int collected = 0;
        // Goes from the last map row upwards, because the lowest row reaches the player first.
        for (int row = map_.rows() - 1; row >= 0; --row) {
            long load = 0;
            for (int column = 0; column < kColumns; ++column) {
                const int kind = map_.kind(row, column);
                const auto info = kindTable().find(kind);
                if (info != kindTable().end() && countsForClear(kind))
                    load += map_.hp(row, column) * info->second.hpFactor;
            }
            // With 10 balls and nothing collected a row may need 60 hits. If that row holds one
            // kind 205 block, worth 3 balls, the next row up may need 78.
            if (load > 6L * (map_.ballCount + collected))
                report("row " + std::to_string(row) + " too strong for the balls");
            // Added after the row's own check, so its balls help only against the rows above it.
            for (int column = 0; column < kColumns; ++column) collected += addBallValue(map_.kind(row, column));
        }
    }

    const MapRecord& map_;
    const std::vector<HardLayout>& layouts_;
    std::vector<std::string> problems_;
};

// Reads the generated maps once for the whole suite, since there are thousands of them. The tests
// share the static lists and only read them, so their order does not matter.
class DataMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(GeneratedData::of(DataPart::Maps).written());
        // The layouts are parsed before any test runs because map checks need them to resolve
        // hardBlockIndex.
        auto layouts = parseHardBlockList(GeneratedData::of(DataPart::Maps).read("mapData/hardBlockList.txt"));
        ASSERT_TRUE(layouts.has_value());
        hardLayouts = *layouts;
        stages = readMaps("mapData/mapData_N", kStageCount);
        hundredBallMaps = readMaps("mapData/mapData_H", kHundredBallCount);
    }

    static std::vector<MapRecord> readMaps(const std::string& prefix, int count) {
        std::vector<MapRecord> maps;
        for (int n = 1; n <= count; ++n) {
            auto map = parseMap(GeneratedData::of(DataPart::Maps).read(prefix + std::to_string(n) + ".txt"));
            EXPECT_TRUE(map.has_value()) << prefix << n;
            // An unreadable map still takes its place as an empty record; otherwise every later
            // stage would shift to a wrong number.
            maps.push_back(map.value_or(MapRecord{}));
        }
        return maps;
    }

    // Stages are numbered from 1, the list from 0; the number must lie between 1 and kStageCount.
    static const MapRecord& stage(int number) { return stages[number - 1]; }

    // Index 0 stands for no hard blocks, and an index out of range counts as none.
    static bool usesHardBlocks(const MapRecord& map) {
        return map.hardBlockIndex > 0 && map.hardBlockIndex < static_cast<int>(hardLayouts.size()) &&
               !hardLayouts[map.hardBlockIndex].empty();
    }

    // Takes a plain function pointer, so a lambda passed here cannot capture anything. A wide
    // block counts once, as the other cells it covers are 0 in the map.
    static int countKinds(const MapRecord& map, bool (*matches)(int)) {
        return static_cast<int>(std::count_if(map.kinds.begin(), map.kinds.end(), matches));
    }

    static inline std::vector<HardLayout> hardLayouts;
    static inline std::vector<MapRecord> stages;
    static inline std::vector<MapRecord> hundredBallMaps;
};

TEST_F(DataMapTest, EveryMapFollowsTheFormatAndTheBoardRules) {
    const std::pair<const char*, const std::vector<MapRecord>*> sets[] = {{"N", &stages}, {"H", &hundredBallMaps}};
    // Each problem becomes a failure of its own, labelled with the number in the map's file name,
    // so one run lists them all.
    for (const auto& [prefix, maps] : sets)
        for (size_t i = 0; i < maps->size(); ++i)
            for (const std::string& problem : MapChecker((*maps)[i], hardLayouts).problems())
                ADD_FAILURE() << "mapData_" << prefix << i + 1 << ": " << problem;
}

TEST_F(DataMapTest, HardBlockLayoutsKeepTheBoardOpen) {
    ASSERT_GE(hardLayouts.size(), 2u);
    // Maps without hard blocks point at layout 0, so it has to stay empty.
    EXPECT_TRUE(hardLayouts[0].empty());
    for (size_t index = 1; index < hardLayouts.size(); ++index) {
        std::set<std::pair<int, int>> cells;
        for (const auto& [row, column, kind] : hardLayouts[index]) {
            EXPECT_TRUE(kind >= 300 && kind <= 304) << index;
            // Clear of the danger rows, the entry row and the row above the board.
            EXPECT_TRUE(row >= 2 && row <= 12 && column >= 0 && column < kColumns) << index;
            EXPECT_TRUE(cells.insert({row, column}).second) << "repeated cell in layout " << index;
        }
        // Every free cell of rows 0..13 is reachable from the bottom row.
        std::set<std::pair<int, int>> reached;
        // A flood fill with an explicit stack, started from all 13 cells of row 0, which lies
        // below the rows where layouts may place blocks.
        std::vector<std::pair<int, int>> open;
        for (int column = 0; column < kColumns; ++column) open.push_back({0, column});
        while (!open.empty()) {
            const auto cell = open.back();
            open.pop_back();
            if (cell.first < 0 || cell.first > 13 || cell.second < 0 || cell.second >= kColumns) continue;
            // A cell is entered only if it is not a hard block and was not reached before; the
            // second condition is what ends the loop.
            if (cells.count(cell) || !reached.insert(cell).second) continue;
            for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                open.push_back({cell.first + dr, cell.second + dc});
        }
        // Rows 0 to 13 have 182 cells. A layout of 10 hard blocks must therefore leave 172
        // reached; a smaller number means some free cells are enclosed.
        EXPECT_EQ(reached.size() + cells.size(), 14u * kColumns) << "layout " << index << " walls cells in";
    }
}

TEST_F(DataMapTest, StageOneIsAnEasyLesson) {
    const MapRecord& first = stage(1);
    EXPECT_EQ(first.hardBlockIndex, 0);
    for (size_t i = 0; i < first.kinds.size(); ++i) {
        // Only empty cells and kind 1 are allowed, so none of the later block families can slip
        // in.
        EXPECT_TRUE(first.kinds[i] == 0 || first.kinds[i] == 1);
        EXPECT_LE(first.hps[i], 3);
    }
    EXPECT_GE(first.ballCount, 5);
}

// Block families arrive one at a time, in the order the game teaches them.
TEST_F(DataMapTest, BlockFamiliesArriveOneAtATime) {
    // The order of this list is the order being tested. The empty set marks the hard blocks, which
    // are found through a map's hardBlockIndex and not through its kinds.
    const std::vector<std::pair<const char*, std::set<int>>> families = {
        {"triangles", {4, 5, 6, 7}},
        {"bombs", {100, 101, 102, 103}},
        {"damage lines", {200, 201, 202}},
        {"add-ball", {203, 204, 205}},
        {"spread", {206}},
        {"warps", {207, 208}},
        {"wide and big", {8, 9, 10, 11, 12, 13, 14}},
        {"hard blocks", {}},
        {"rotating", {400, 401, 500, 501, 550, 551}},
    };
    // Starting from 1 means the first family may arrive at stage 2 at the earliest.
    int previous = 1;
    for (const auto& family : families) {
        const char* name = family.first;
        const std::set<int>& kinds = family.second;
        int first = kStageCount + 1;
        // Counting down leaves the lowest stage that uses the family in first.
        for (int number = kStageCount; number >= 1; --number) {
            const MapRecord& map = stage(number);
            const bool uses = kinds.empty() ? usesHardBlocks(map)
                                            : std::any_of(map.kinds.begin(), map.kinds.end(),
                                                          [&kinds](int kind) { return kinds.count(kind) > 0; });
            if (uses) first = number;
        }
        // Strictly greater, so two families may not make their first appearance on the same stage.
        EXPECT_GT(first, previous) << name << " arrives at stage " << first;
        previous = first;
    }
}

TEST_F(DataMapTest, EveryKindAppearsSomewhere) {
    std::set<int> used;
    for (const MapRecord& map : stages) {
        used.insert(map.kinds.begin(), map.kinds.end());
        for (const auto& cell :
             hardLayouts[std::clamp(map.hardBlockIndex, 0, static_cast<int>(hardLayouts.size()) - 1)])
            used.insert(cell[2]);
    }
    for (const auto& [kind, info] : kindTable()) EXPECT_TRUE(used.count(kind)) << "kind " << kind << " never used";
}

TEST_F(DataMapTest, StagesGrowHarderWithMoreBalls) {
    // Balls and rows are averaged per stage, hit points per block to clear. The hit points are the
    // map's own numbers, without the set-up's factor.
    const auto averages = [](int first, int last) {
        double balls = 0, hp = 0, rows = 0;
        int blocks = 0;
        for (int number = first; number <= last; ++number) {
            const MapRecord& map = stage(number);
            balls += map.ballCount;
            rows += map.rows();
            for (size_t i = 0; i < map.kinds.size(); ++i)
                if (countsForClear(map.kinds[i])) hp += map.hps[i], ++blocks;
        }
        const int count = last - first + 1;
        // The lower bound of 1 avoids dividing by zero when the range has no block to clear.
        return std::array<double, 3>{balls / count, hp / std::max(blocks, 1), rows / count};
    };
    const auto early = averages(1, 100);
    // Stages 3901 to 4000, as many as in the early group.
    const auto late = averages(kStageCount - 99, kStageCount);
    EXPECT_GT(late[0], 3 * early[0]) << "ball counts";
    EXPECT_GT(late[1], 5 * early[1]) << "hit points";
    EXPECT_GT(late[2], early[2]) << "rows";
    // Neighbouring stages may have equal ball counts, but the count must never drop.
    for (int number = 2; number <= kStageCount; ++number)
        EXPECT_GE(stage(number).ballCount, stage(number - 1).ballCount) << "stage " << number;
}

// Every stage gives the player a few shots before its first row reaches the danger zone.
TEST_F(DataMapTest, StagesStartWithFreeBottomRows) {
    for (int number = 1; number <= kStageCount; ++number) {
        const MapRecord& map = stage(number);
        for (int row = 0; row < map.rows(); ++row)
            for (int column = 0; column < kColumns; ++column)
                if (map.boardRow(row) <= 3 && map.kind(row, column) != 0)
                    ADD_FAILURE() << "stage " << number << " has a block on board row " << map.boardRow(row);
    }
}

// Versus plays stages 51 to 100 for a fixed time: no walls or spinners, a countable board.
TEST_F(DataMapTest, VersusStagesSuitAMatch) {
    for (int number = 51; number <= 100; ++number) {
        const MapRecord& map = stage(number);
        EXPECT_FALSE(usesHardBlocks(map)) << number;
        // Kinds from 300 up are the walls and spinners when placed in the map itself; the line
        // above covers those that come from a layout.
        EXPECT_EQ(countKinds(map, [](int kind) { return kind >= 300; }), 0) << number;
        const int blocks = countKinds(map, countsForClear);
        EXPECT_TRUE(blocks >= 30 && blocks <= 150) << "stage " << number << " has " << blocks << " blocks";
    }
}

TEST_F(DataMapTest, HundredBallMapsAreDenseBoardsForOneShot) {
    for (size_t i = 0; i < hundredBallMaps.size(); ++i) {
        const MapRecord& map = hundredBallMaps[i];
        EXPECT_EQ(map.ballCount, 100) << i + 1;
        // With at most 13 rows the whole map is on the board from the start and none waits above
        // it.
        EXPECT_LE(map.rows(), kVisibleRows) << i + 1;
        EXPECT_GE(countKinds(map, countsForClear), 80) << i + 1;
        // No add-ball blocks, so the shot keeps to the map's 100 balls.
        EXPECT_EQ(countKinds(map, [](int kind) { return addBallValue(kind) > 0; }), 0) << i + 1;
    }
}

}  // namespace
}  // namespace assetgen::testing
