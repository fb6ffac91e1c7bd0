/*
 * Fills the lobby's strip once, at start, from the current level. The level gives a place in the
 * biome; the place picks a group of the fixed table and a slot within it. Backgrounds and icons
 * then come from that group through the sprite list, with the slots already passed turned green,
 * and the marker and the pointer move to the current slot.
 */
#include "game/ui/offers/new_wanted_windows_ui.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"

namespace dustmark {
namespace {

using TypeIkon = NewWantedWindowsUI::TypeIkon;
using enum NewWantedWindowsUI::TypeIkon;

struct Slot {
    TypeIkon back;
    std::optional<TypeIkon> icon;
};
using Group = std::array<Slot, NewWantedWindowsUI::slotCount>;

/// The groups of a biome.
constexpr std::array<Group, 4> groups{{
    {{{white, update}, {white, {}}, {white, gift}, {red, pistol}}},
    {{{white, update}, {white, gift}, {white, {}}, {red, machingun}}},
    {{{white, update}, {white, gift}, {white, {}}, {red, cannon}}},
    {{{white, update}, {white, {}}, {red, skull}, {yellow, gift}}},
}};

} // namespace

void NewWantedWindowsUI::onStart() {
    const int level = GameController::gameController->CurrLevel;
    // With 15 levels in a biome, level 7 has place 6: group 1, slot 2, both counted from 0. Level
    // 16 starts again at place 0.
    const int place = (level - 1) % _lvlInBiom, current = place % slotCount;
    // A copy, since the icon of the first slot may be dropped below.
    Group group = groups.at(place / slotCount);
    // No upgrade follows the very first level.
    if (level <= slotCount)
        group.front().icon.reset();

    const auto spriteOf = [this](TypeIkon type) { return _allSprite.at(static_cast<std::size_t>(type)); };
    for (int at = 0; at < slotCount; ++at) {
        const Slot& slot = group[at];
        auto& back = _conteyner->child(fmt::format("Slot_{}", at + 1)).get<ui::Image>();
        back.picture = spriteOf(at < current ? green : slot.back);
        auto& icon = _conteyner->child(fmt::format("Ic_{}", at + 1)).get<ui::Image>();
        icon.picture = slot.icon ? spriteOf(*slot.icon) : nullptr;
        icon.setEnabled(slot.icon.has_value());
        if (at == current)
            _currLevelAnumation->setLocalPosition(back.object().localPosition());
    }
    // The shift adds to where the pointer stands, so it may run just once; slot 2 lies 188 units
    // to the right.
    _pointer->setLocalPosition(_pointer->localPosition() + axis::right * (static_cast<float>(current) * slotPitch));
}

} // namespace dustmark
