/*
 * Builds the league table once from the LeagueController's data, then keeps its countdown, edge
 * shadows, reward bubble and name field going. Init() makes a row per entry and remembers the
 * player's in playerRect, on which scrolling, shadows and renaming all depend. The place used by
 * the shadows is set later, by the scroll routine. When the season runs out, the window closes
 * itself and hands over to the reward pop-up.
 */
#include "game/leaderboard/leader_board.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "game/core/entities_locator.h"
#include "game/core/number_formatting_utils.h"
#include "game/leaderboard/league_controller.h"
#include "game/ui/localisation/localisation_no_ads.h"
#include "game/ui/main_ui.h"

namespace dustmark {
namespace {

enum RowPart { Highlight, PlaceText, Avatar, NameText, Score, Chest };

constexpr std::size_t longestName = 14;
/// The scroll leaves this much of the list above the player, unless the player is among the last few.
constexpr float scrollHeadroom = 160;
constexpr int lastFewPlaces = 5;
constexpr float shadowFadePerSecond = 2;
/// Of the screen's height, around a shadow: while the player's row is in the band, the shadow keeps off it.
constexpr Vec2 topShadowBand{-0.07f, 0.03f}, bottomShadowBand{-0.01f, 0.10f};

LeagueController& leagues() {
    return *LeagueController::Instance;
}

int entryCount() {
    return static_cast<int>(leagues().GetLeaderboardData().playersList.size());
}

/// The id counts from 1, and comes from a file.
const TexturePtr& pictureById(const std::vector<TexturePtr>& pictures, int id) {
    // An id out of range takes the nearest picture: of 20 pictures, id 0 gives the first and id 25
    // the last.
    return pictures.at(std::clamp(id, 1, static_cast<int>(pictures.size())) - 1);
}

// Keeps only ASCII letters and digits, then cuts to 14 characters: "Max Power_99" becomes
// "MaxPower99". Letters outside ASCII vanish whole, as all their UTF-8 bytes are dropped.
std::string cleanName(std::string name) {
    std::erase_if(name,
                  [](char c) { return !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'); });
    return name.substr(0, longestName);
}

Vec2 screenCenterOf(const ui::Rect& rect) {
    return rect.screenArea().at(ui::anchor::center);
}

} // namespace

// ---- The table

void LeaderBoard::Init() {
    leagues().GetPlayerPlaceInLegue();
    const auto& league = leagues().GetLeaguesList().at(leagues().currentLeague());
    leagueName->text = LocalisationNoAds::translate(upperCase(league.name) + " LEAGUE");
    leagueLogo->picture = league.leagueImage;

    // The last league of the list has nowhere to rise to, so all its rows go to groupMiddle.
    // Elsewhere places 0 to 9 go to groupTop when itemsInTopGroup is 10.
    const bool hasPromotionZone = &league != &leagues().GetLeaguesList().back();
    groupTop->setActive(hasPromotionZone);
    int place = 0;
    for (const PlayerInfo& entry : leagues().GetLeaderboardData().playersList) {
        const bool promoted = hasPromotionZone && place < itemsInTopGroup;
        fillRow(instantiate(rowTemplate, promoted ? groupTop : groupMiddle), entry, place++);
    }
    // The rows were added behind the closing line, so it has to move below them again.
    groupTopBottom->moveToLastSibling();
    MoveToPlayer();
}

void LeaderBoard::fillRow(Object& row, const PlayerInfo& entry, int place) {
    row.name = fmt::format("Row_{}", place + 1);
    row.child(PlaceText).get<ui::Text>().text = toText(place + 1);
    const Object& portrait = row.child(Avatar).child(1);
    portrait.child(0).get<ui::Image>().picture = pictureById(avatarsBack, entry.backID);
    portrait.child(1).get<ui::Image>().picture = pictureById(avatars, entry.avatarID);
    row.child(NameText).get<ui::Text>().text =
        entry.isMainPlayer ? leagues().GetLeaderboardData().playerName : entry.name;
    row.child(Score).child(1).get<ui::Text>().text = NumberFormattingUtils::FormatToRoundString(entry.score);

    auto& chest = row.child(Chest).get<ui::Image>();
    chest.picture = settings.at(LeagueController::chestOf(place)).chestImage;
    chest.object().get<ui::Button>().pressed.listen(*this, [this, &chest, place] { OnChestClick(chest, place); });
    if (entry.isMainPlayer)
        markPlayerRow(row);
}

void LeaderBoard::markPlayerRow(Object& row) {
    playerRect = row.get<ui::Rect>();
    row.child(Highlight).child(0).get<ui::Image>().color = colors::white;
    ui::Text& name = playerNameText();
    name.takesTouches = true;
    name.object().child(0).setActive(true);
    name.object().add<ui::Button>().pressed.listen(*this, &LeaderBoard::EditNameClick);
}

// Before Init() has made the player's row there is nothing to scroll to, so an earlier call from
// onEnable() does nothing and Init() calls again at its end.
void LeaderBoard::MoveToPlayer() {
    if (playerRect)
        startRoutine(scrollToPlayer());
}

Routine LeaderBoard::scrollToPlayer() {
    co_await seconds(0.2f);
    const int place = playerPosInLeague = leagues().GetPlayerPlaceInLegue();
    ui::Rect& content = *scrollRect->content;
    // The distance that the content can scroll; a list that fits its view stays where it is.
    const float travel = content.size().y - scrollRect->object().get<ui::Rect>().size().y;
    if (travel <= 0)
        co_return;
    const bool leavesHeadroom = place > 0 && place < entryCount() - lastFewPlaces;
    // Of 50 entries, place 20 gives 20 * 158 - 160 = 3000. Place 47 is among the last five and
    // gets no headroom. Place 1 would give -2, which the clamp turns into 0.
    const float target = static_cast<float>(place) * rowPitch - (leavesHeadroom ? scrollHeadroom : 0);
    // Leftover momentum or an earlier scroll would pull against the new tween.
    scrollRect->velocity = {};
    tween::kill(content);
    tween::anchoredMove(content, {0, std::clamp(target, 0.f, travel)}, animTime);
}

// ---- Every frame

void LeaderBoard::onUpdate() {
    if (isRewardOpen && input().pointerPressed()) {
        isRewardOpen = false;
        rewardPopUp->setActive(false);
    }
    fadeEdgeShadow();
    UpdateTimer();
}

void LeaderBoard::UpdateTimer() {
    lastTimerUpdate += time().delta;
    // The text is rebuilt about once a second, not every frame.
    if (lastTimerUpdate <= 1)
        return;
    lastTimerUpdate = 0;
    const double secondsLeft = leagues().GetSeasonEndTime().secondsSince(calendar().now());
    if (secondsLeft <= 0) {
        seasonTimer->text = LocalisationNoAds::translate("Season end");
        object().setActive(false);
        EntitiesLocator::Instance().mainUI->OpenLeaderBoardPopUp();
        return;
    }
    // Whole minutes, rounded down but at least one: 7400 seconds show as 2h 3m, and the last 59
    // seconds as 0h 1m.
    const auto minutes = std::max<std::int64_t>(static_cast<std::int64_t>(secondsLeft / 60), 1);
    seasonTimer->text = fmt::format("{} {}", LocalisationNoAds::translate("Season ends in:"),
                                    LocalisationNoAds::translateFormat("{0}h {1}m", minutes / 60, minutes % 60));
}

void LeaderBoard::fadeEdgeShadow() {
    const bool isFirst = playerPosInLeague == 0;
    // Only the first and the last row can lie under a shadow when the list is at its end. The
    // place is -1 until the scroll routine has set it, and nothing fades before then.
    if (!playerRect || playerPosInLeague < 0 || (!isFirst && playerPosInLeague != entryCount() - 1))
        return;
    ui::Image& shadow = *shadows[isFirst ? 0 : 1];
    const Vec2 band = isFirst ? topShadowBand : bottomShadowBand;
    // Taken as a share of the screen's height: on a screen 2000 high the top band runs from -140
    // to 60 around the shadow's center. At 2 per second a full fade takes half a second.
    const float above = (screenCenterOf(*playerRect).y - screenCenterOf(shadow.rect()).y) / screenSize().y;
    const bool coversPlayer = above > band[0] && above < band[1];
    shadow.color.a = clamp01(shadow.color.a + (coversPlayer ? -1.f : 1.f) * shadowFadePerSecond * time().delta);
}

// ---- The reward bubble

void LeaderBoard::OnChestClick(const ui::Image& image, int place) {
    isRewardOpen = true;
    rewardPopUp->setActive(true);
    // An earlier opening may still be growing the bubble, so its tween is stopped before the scale
    // returns to 0.
    tween::kill(*rewardPopUp);
    rewardPopUp->setLocalScale(0);
    tween::scale(*rewardPopUp, Vec3{1}, 0.2f).easeElastic(0.8f, 0.1f);
    // The chest and the bubble have different parents, so the chest's center goes through screen
    // space into the bubble's parent.
    const Vec2 chestCenter = rewardPopUp->parent()->get<ui::Rect>().screenToLocal(screenCenterOf(image.rect()));
    rewardPopUp->get<ui::Rect>().setAnchoredPosition(chestCenter);

    Object& dollars = rewardPopUp->child(1);
    Object& gold = rewardPopUp->child(2);
    dollars.setActive(false);
    gold.setActive(false);
    for (const auto& [type, amount] : leagues().GetRewardForPlace(place).rewardItems) {
        Object& panel = type == LeagueController::RewardTypes::dollars ? dollars : gold;
        panel.setActive(true);
        panel.child(1).get<ui::Text>().text = toText(amount);
    }
}

// ---- Renaming

ui::Text& LeaderBoard::playerNameText() const {
    return playerRect->object().child(NameText).get<ui::Text>();
}

void LeaderBoard::EditNameClick() {
    const float scrollSpeed = length(scrollRect->velocity);
    log::info("{}", toText(scrollSpeed));
    // A tap while the list is still gliding does not start an edit.
    if (scrollSpeed != 0)
        return;
    Object& field = nameInputField->object();
    field.setActive(true);
    // Inside the player's row the field scrolls along with it.
    if (field.parent() != &playerRect->object())
        field.setParent(playerRect->object());
    field.get<ui::Rect>().setAnchoredPosition(playerNameText().rect().anchoredPosition());
    nameInputField->setText(leagues().GetLeaderboardData().playerName);
    nameInputField->focus();
}

void LeaderBoard::ValidateInputName(const std::string& typed) {
    // The text is set only if cleaning changed it. Cleaning a clean name changes nothing, so a
    // further call for the new text would stop here.
    if (const std::string cleaned = cleanName(typed); cleaned != typed)
        nameInputField->setText(cleaned);
}

void LeaderBoard::EndEditPlayerName(const std::string& typed) {
    nameInputField->object().setActive(false);
    // An empty or unclean name is dropped and the old one stays. The row is updated by hand below,
    // since rows are not made again.
    if (typed.empty() || typed != cleanName(typed))
        return;
    playerNameText().text = typed;
    leagues().SetNewPlayerName(typed);
}

} // namespace dustmark
