#pragma once

#include "engine/scene/object.h"

#include <array>

namespace dustmark {

/// What the shop's pages have in common: the dressed hero beside the goods.
class ArcadeShopPage : public Component {
public:
    Ref<Object> hatConteyner, clothMesh, riffleConteyner;

protected:
    void dressPreview() const;
    /// The mark on the face page's tab, which is a sibling of every page.
    void showFaceAttention(bool shown) const;
};

/// The shop's page of faces, which are bought one after another. `listItem_1` holds "Cell_char_0" to "Cell_char_5".
class ArcadeUIShopFace : public ArcadeShopPage {
public:
    static constexpr int faceCount = 6;

    /// The next face's price, by the number owned.
    std::array<int, faceCount> _costs{10, 50, 100, 150, 200, 300};
    Ref<Object> listItem_1;

    /// For the attention marks; it goes by the main game's prices, not by `_costs`.
    static bool CanBay();

    void TryUnlockNext();
    /// The face that is worn comes off.
    void SwichFaceOrDisable(int val);

private:
    void onEnable() override;

    void refresh();
    bool canAffordNext() const;
};

} // namespace dustmark
