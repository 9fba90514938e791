// Rubies, items, item packages and ball skins. Spending refuses with false and changes nothing
// when the balance is too small; an index outside its table is refused the same way, with a
// log line.

#include <algorithm>

#include "common/MyUtil.h"
#include "core/MainManager.h"
#include "core/MainManagerSupport.h"
#include "core/MetaInfo.h"
#include "engine/base/Log.h"

namespace {

constexpr int kSelectedBall = -1;
constexpr int kMinBallLevel = 1;
constexpr int kMaxBallLevel = 5;
// Picture families of the ball kinds 0 to 4.
const char* const kBallShapeNames[] = {"circle", "Square", "triangle", "pentagon", "star"};

}  // namespace

// ---- Rubies ----

int MainManager::GetGold() const { return user_->gold; }

void MainManager::AddGold(int amount) { user_->gold = MyUtil::SaturatingAdd(user_->gold, amount); }

bool MainManager::UseGold(int amount) {
    if (user_->gold < amount) return false;
    user_->gold -= amount;
    Save();
    return true;
}

// ---- Items ----

bool MainManager::IsItemIndex(int item, const char* operation) const {
    if (IsIndexOf(item, user_->itemList.size())) return true;
    engine::Log::debug(kMainManagerLogTag, "%s: no item %d", operation, item);
    return false;
}

int MainManager::GetItem(int item) const { return IsItemIndex(item, "GetItem") ? user_->itemList[item] : 0; }

void MainManager::AddItem(int item, int count) {
    if (IsItemIndex(item, "AddItem")) user_->itemList[item] = MyUtil::SaturatingAdd(user_->itemList[item], count);
}

bool MainManager::UseItem(int item) {
    if (!IsItemIndex(item, "UseItem") || user_->itemList[item] < 1) return false;
    user_->itemList[item] -= 1;
    Save();
    return true;
}

bool MainManager::CanBuyItem(int packageRow) const {
    const std::vector<ItemPackage>& packages = MetaInfo::GetInstance()->itemPackages;
    return IsIndexOf(packageRow, packages.size()) && user_->gold >= packages[packageRow].price;
}

bool MainManager::BuyItem(int packageRow) {
    const std::vector<ItemPackage>& packages = MetaInfo::GetInstance()->itemPackages;
    if (!IsIndexOf(packageRow, packages.size())) {
        engine::Log::debug(kMainManagerLogTag, "BuyItem: no package %d", packageRow);
        return false;
    }
    const ItemPackage& package = packages[packageRow];
    if (user_->gold < package.price) return false;
    user_->gold -= package.price;
    const size_t items = std::min(package.itemCounts.size(), user_->itemList.size());
    for (size_t item = 0; item < items; ++item)
        user_->itemList[item] = MyUtil::SaturatingAdd(user_->itemList[item], package.itemCounts[item]);
    Save();
    return true;
}

// ---- Ball skins ----

// The skin table row of a ball; -1 is the skin in use. A ball outside the table (or a save
// file naming one) falls back to the default skin.
int MainManager::BallRow(int ball) const {
    const int row = ball == kSelectedBall ? user_->ballIndex : ball;
    if (IsIndexOf(row, MetaInfo::GetInstance()->ballSkins.size())) return row;
    engine::Log::debug(kMainManagerLogTag, "no ball skin %d, using skin %d", row, UserInfo::kDefaultBallIndex);
    return UserInfo::kDefaultBallIndex;
}

bool MainManager::SetBall(int ball) {
    if (!IsIndexOf(ball, MetaInfo::GetInstance()->ballSkins.size())) {
        engine::Log::debug(kMainManagerLogTag, "SetBall: no ball skin %d", ball);
        return false;
    }
    if (!user_->ballList[ball]) {
        const int price = GetBallPrice(ball);
        if (user_->gold < price) return false;
        user_->gold -= price;
        user_->ballList[ball] = true;
    }
    user_->ballIndex = ball;
    Save();
    return true;
}

int MainManager::GetBallDoubleRadius(int ball) const {
    return MetaInfo::GetInstance()->ballSkins[BallRow(ball)].doubleRadius;
}

int MainManager::GetBallKind(int ball) const { return MetaInfo::GetInstance()->ballSkins[BallRow(ball)].kind; }

int MainManager::GetBallPrice(int ball) const { return MetaInfo::GetInstance()->ballSkins[BallRow(ball)].price; }

std::string MainManager::GetBallImage(int ball, int level) const {
    const int clampedLevel = std::clamp(level, kMinBallLevel, kMaxBallLevel);
    return BallShapeAndSize(ball) + "_" + std::to_string(clampedLevel) + ".webp";
}

std::string MainManager::GetBallShopImage(int ball) const { return "shop_" + BallShapeAndSize(ball) + ".webp"; }

// "circle12", "star28": the picture family of a ball and its diameter.
std::string MainManager::BallShapeAndSize(int ball) const {
    const int kind = std::clamp(GetBallKind(ball), 0, static_cast<int>(std::size(kBallShapeNames)) - 1);
    return std::string(kBallShapeNames[kind]) + std::to_string(GetBallDoubleRadius(ball));
}
