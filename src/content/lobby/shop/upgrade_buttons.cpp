// The lobby's two upgrades for gold.
#include "content/lobby/shop/shop_parts.h"
#include "content/lobby/shop/shop_windows.h"
#include "game/ui/upgrades/new_upgrade_btn_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

// The press ends at 0.85, where the release begins, so the icon does not jump between them. No
// transition joins the two, so the release has to be played explicitly after a press.
std::shared_ptr<const AnimatorGraph> pressAnimation() {
    Clip press{.name = "Lobby_Up_Press", .length = 0.1f}, release{.name = "Lobby_Up_Release", .length = 0.3f};
    press.uniformScale("Icon", {{0, 1}, {press.length, 0.85f}});
    release.uniformScale("Icon", {{0, 0.85f}, {release.length, 1, Ease::OutBack}});
    return graphOf(
        {{.name = "Rest"}, {.name = press.name, .clip = share(press)}, {.name = release.name, .clip = share(release)}});
}

// Builds one card and stores its changing parts in the NewUpgradeBtnUi on it. The burst, the note
// and the note's animator stay unset here; addUpgradeButtons fills them in, because the cards
// share them.
NewUpgradeBtnUi& addUpgrade(Object& upgrades, TypeUpgradeEnum type, std::string_view icon, std::string caption,
                            float x) {
    Object& card = panel(upgrades, "Upgrade_" + nameOf(type), Surface::Parchment, at(x, 0).sized(270, 340));
    makeButton(card);
    card.add<Animator>().graph = pressAnimation();
    auto& upgrade = card.add<NewUpgradeBtnUi>();
    upgrade.TypeUpgrade = type;
    card.add<ui::PointerTrigger>().down.bind(upgrade, &NewUpgradeBtnUi::OnPressAnim);
    label(card, "Title", std::move(caption), TextStyle::Note, at(anchor::top, 0, -40).sized(236, 44)).wraps = false;
    image(card, "Icon", icon, at(0, 50).sized(116));
    upgrade.LvlText = readout(card, "Level", "", TextStyle::Small, at(0, -28).sized(220, 46));

    // The price plate and the advert plate are alternatives in this one place, and the advert
    // starts hidden.
    const Placement foot = at(anchor::bottom, 0, 64).sized(236, 96);
    upgrade.MoneyBtn = panel(card, "Money", Surface::Wood, foot);
    upgrade.CostText = amount(*upgrade.MoneyBtn, "Price", "icons/gold", "1", sized(190, 66));
    upgrade.AdsBtn = hidden(panel(card, "Ads", Surface::Brass, foot));
    image(*upgrade.AdsBtn, "Icon", "icons/video", sized(76));
    // The cover has the size of foot, so it takes in the whole advert plate.
    upgrade.AdsBtn->add<CheckLockBtnAds>()._lock = addLockCover(*upgrade.AdsBtn, sized(236, 96));
    return upgrade;
}

} // namespace

void addUpgradeButtons(MainUI& canvas) {
    constexpr float besideTheFireButton = 370;
    // Cards 270 wide at -370 and 370 reach 505 of the 540 units on each side and leave 470 free in
    // the middle.
    Object& upgrades = hidden(node(canvas.object(), "Upgrades", at(anchor::bottom, 0, 720).sized(1080, 340)));
    const std::array buttons{
        &addUpgrade(upgrades, TypeUpgradeEnum::rewBonus, "icons/skull", "CRIT. CHANCE", -besideTheFireButton),
        &addUpgrade(upgrades, TypeUpgradeEnum::fortuneCrit, "icons/money", "BONUS REWARD", besideTheFireButton)};
    buttons.front()->OnlyOneShowAds = true;

    ClipPlayer& burst = addBurst(upgrades, "Effect", sized(420));
    Object& info = node(upgrades, "Info", at(0, 230).sized(320, 110));
    ui::Text& note = readout(info, "Text", "", TextStyle::Label, sized(320, 110));
    // The note's animator rests until played, so the text has to start transparent. The clip ends
    // at zero as well, and the note is gone again after 1.4 seconds.
    note.color.a = 0;
    Clip rise{.name = "UP_info", .length = 1.4f};
    rise.anchoredPosition("Text", {{0, {0, 0}}, {rise.length, {0, 120}, Ease::OutCubic}});
    rise.alpha("Text", {{0, 1}, {1, 1}, {rise.length, 0}});
    Animator& floating = playsOnDemand(info, rise);
    // Both cards get the same burst, note and animator, so a second upgrade takes over whatever
    // the first is still showing.
    for (NewUpgradeBtnUi* upgrade : buttons) {
        upgrade->EffectClick = burst;
        upgrade->InfoText = note;
        upgrade->InfoAnim = floating;
    }
}

} // namespace dustmark::lobby
