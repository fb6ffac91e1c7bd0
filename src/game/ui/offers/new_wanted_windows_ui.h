#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace dustmark {

/// The lobby's strip of four levels: where the player stands in the group, and what each level brings.
class NewWantedWindowsUI : public Component {
public:
    /// Four backgrounds, then the icons.
    enum class TypeIkon { white, green, red, yellow, skull, update, gift, pistol, machingun, cannon };

    static constexpr int slotCount = 4;
    /// In canvas units.
    static constexpr float slotPitch = 94;

    // ---- Set on the scene object.

    /// By `TypeIkon`.
    std::vector<TexturePtr> _allSprite;
    /// The marker of the current slot, a sibling of the slots; and the pointer, which begins over the first.
    Ref<Object> _currLevelAnumation, _pointer;
    /// Holds the images "Slot_1" to "Slot_4" and "Ic_1" to "Ic_4".
    Ref<Object> _conteyner;
    int _lvlInBiom = 15;

private:
    void onStart() override;
};

} // namespace dustmark
