/*
 * Turns level numbers into scenes, loops, names, reward-box fills and card drops, and answers
 * small questions about the device and the lobby. Levels past the end of a table wrap around by
 * shared arithmetic that subtracts a fixed step until the number fits. Most functions depend on
 * their arguments alone; the others read the current game controller, the random generator, the
 * preferences or the device.
 */
#include "game/core/static_setting.h"

#include "engine/base/launch.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "game/combat/slowmo/slow_bullet_level_setting.h"
#include "game/core/game_controller.h"
#include "game/core/mesh_conteiner.h"
#include "platform/device.h"

// The level tables, and the tests of the device and the lobby.
namespace dustmark::StaticSetting {
namespace {

using CardType = CardsData::CardTypeEnum;

// Kept per launch, so a value changed through `WaitToBack` lasts until the next launch and then
// starts at 0.1 again.
struct DeveloperSettings {
    float waitToBack = 0.1f;
};

/// How full the reward box is, in percent, before and after each level of a round of 15.
struct BoxFill {
    int start, end;
};
// clang-format off
constexpr std::array<BoxFill, 15> LevelSetting{{
    {0, 33}, {33, 66}, {66, 100},
    {0, 33}, {33, 66}, {66, 100},
    {0, 25}, {25, 50}, {50, 75}, {75, 100},
    {0, 20}, {20, 40}, {40, 60}, {60, 80}, {80, 100},
}};
// clang-format on

/// How often `step` must be subtracted from `number` to bring it to `top` or below.
int stepsAbove(int number, int top, int step) {
    // The -1 keeps exact multiples in the lower step. With top 75 and step 45, 76 and 120 both
    // give 1, while 121 gives 2. `step` must not be 0.
    return number > top ? (number - top - 1) / step + 1 : 0;
}

// A number above `top` lands in the last `step` values up to `top`: with 75 and 45, 76 becomes 31,
// 120 becomes 75 and 121 becomes 31 again. Smaller numbers, negative ones too, pass unchanged.
int reduced(int number, int top, int step) {
    return number - stepsAbove(number, top, step) * step;
}

// The numbers come out in ascending order, and 2 is never among them. The two public lists call
// this with opposite `wanted` values, so each of the four buttons is in exactly one of them.
std::vector<int> footerButtons(bool wanted, bool inAppShop, bool shop, bool chalange, bool leage) {
    std::vector<int> numbers;
    for (const auto& [number, flag] : {std::pair{0, inAppShop}, {1, shop}, {3, chalange}, {4, leage}}) {
        if (flag == wanted)
            numbers.push_back(number);
    }
    return numbers;
}

} // namespace

float& WaitToBack() {
    return perLaunch<DeveloperSettings>().waitToBack;
}

int sceneOfLevel(int level) {
    return reduced(level, MaxLevel, LevelLoop);
}

// Must use the same top and step as `sceneOfLevel`, so that scene and loop change together: level
// 75 is loop 1, 76 is loop 2 and 121 is loop 3.
int loopOfLevel(int level) {
    return 1 + stepsAbove(level, MaxLevel, LevelLoop);
}

// Top and step are equal here, so whole rounds of 11 are counted: 11 gives 1, 12 gives 2 and 23
// gives 3.
int GetLoopCountCurve(int curr) {
    return 1 + stepsAbove(curr, SlowBulletLevelLoop, SlowBulletLevelLoop);
}

std::string GetSlowBulletLevelName(int num) {
    return SlowBulletLevelSetting::Instance->GetCurrLevel(num, SlowBulletLevelLoop);
}

std::string getLevelName(int num) {
    // Only the listed numbers get an ending. A level above 75 gets none, even if it replays a boss
    // scene.
    const auto isAmong = [num](std::initializer_list<int> levels) { return std::ranges::count(levels, num) > 0; };
    const char* ending = isAmong({15, 30, 45, 60, 75})                                         ? "(Boss)"
                         : isAmong({4, 8, 12, 19, 23, 27, 34, 38, 42, 49, 53, 57, 64, 68, 72}) ? "(b)"
                                                                                               : "";
    return fmt::format("level_{}{}", num, ending);
}

int getCurrLevelFilBoxProcent(int currLevel, std::string_view startOrEnd) {
    if (GameController::gameController->gameType == GameTypes::SlowBullet)
        return 0;
    // Levels below 1 count as level 1; without that, the unsigned remainder would be taken of a
    // wrapped negative number. Level 17 gives index 1, a fill from 33 to 66.
    const BoxFill& fill = LevelSetting[(std::max(currLevel, 1) - 1) % LevelSetting.size()];
    return startOrEnd == "start" ? fill.start : fill.end;
}

// Cycles through 1 to 4: 5 becomes 1 and 8 becomes 4.
int getCurrLevelUpdate(int n) {
    return reduced(n, MaxLevelUpdate, MaxLevelUpdate);
}

int GetFirstCurcleLevelGun(int id) {
    // `at` throws for an `id` outside 0 to 11.
    return std::array{1, 4, 12, 20, 23, 27, 35, 40, 46, 58, 63, 70}.at(id);
}

CardType GetRandomCardDropType(int currLevel) {
    if (currLevel == 3)
        return CardType::blue;
    if (currLevel == 4)
        return CardType::yellow;
    const int draw = rng().range(0, 100);
    // Up to 33 is blue, 34 to 66 yellow and 67 upwards pink.
    return draw <= 33 ? CardType::blue : draw < 67 ? CardType::yellow : CardType::pink;
}

int GetRandomCardDrop(int currLevel) {
    if (currLevel == 3 || currLevel == 4)
        return 5;
    // Chances for 1 to 8 cards, which add up to 100. The running sums are 20, 42, 62, 65, 67, 70,
    // 80 and 100, and the first sum above the draw decides: 50 gives 3 cards. A draw of exactly
    // 100 passes every sum and still gives 8.
    constexpr std::array percentByCount{20, 22, 20, 3, 2, 3, 10, 20};
    const float draw = rng().range(0.f, 100.f);
    int count = 0;
    int sum = 0;
    for (const int percent : percentByCount) {
        ++count;
        sum += percent;
        if (sum > draw)
            break;
    }
    return count;
}

bool AnyBonusLevelType(GameTypes gtype) {
    return gtype == GameTypes::Gatling || gtype == GameTypes::Cannon || gtype == GameTypes::Pistol;
}

bool internetDown() {
    return !InternetUp();
}

bool InternetUp() {
    return services::device().isOnline();
}

bool isTable() {
    // A 3 : 4 screen gives 0.75 and passes; exactly 9 : 16 does not. The `9.f` prevents an integer
    // division, which would give 0.
    return screenSize().x / screenSize().y > 9.f / 16;
}

CurrencyType GetConvestCartType(CardType cardType) {
    switch (cardType) {
    case CardType::blue: return CurrencyType::CharCard1;
    case CardType::yellow: return CurrencyType::CharCard2;
    case CardType::pink: return CurrencyType::CharCard3;
    }
    // Reached only by a value outside the three named colours.
    return CurrencyType::Unknown;
}

std::vector<int> GetAttendensBtnArray(bool inAppShop, bool shop, bool chalange, bool leage) {
    return footerButtons(true, inAppShop, shop, chalange, leage);
}

std::vector<int> GetLocketBtnArray(bool inAppShop, bool shop, bool chalange, bool leage) {
    return footerButtons(false, inAppShop, shop, chalange, leage);
}

bool CanShowAttendensInApp(bool isOpen) {
    return isOpen && preferences().getInt(FREE_REVARD_CLIMED_KEY) == 0;
}

std::string GetBackgroundColorForRiffleOnLevel(int lvl) {
    // The picture changes every 10 levels and repeats after 40: level 37 uses entry 3, level 40
    // entry 0. Negative levels can give a negative remainder, which `max` raises to 0.
    return MeshConteiner::meshCont->BackgroundImageForRiffle.at(std::max(lvl / 10 % 4, 0));
}

} // namespace dustmark::StaticSetting
