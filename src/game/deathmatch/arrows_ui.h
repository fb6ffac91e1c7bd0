#pragma once

#include "engine/scene/template.h"
#include "game/deathmatch/enemy_data.h"

namespace dustmark::ui {
class Image;
}

namespace dustmark::Deathmatch {

/// A marker at the screen's edge for every bot beyond it, turned the way the bot looks, and the fainter and smaller the
/// farther off it is. Child 0 is their canvas.
class ArrowsUI : public Component {
public:
    /// An image that points to the upper left.
    Template arrowPrefab;
    /// Makes up for the perspective, which squeezes the distances beyond the top edge.
    float verticalDistanceMultiplier = 1;

private:
    struct Arrow {
        const EnemyData* entry;
        Ref<ui::Image> arrowImage;
    };

    void onStart() override { callAfter(1, &ArrowsUI::addArrows); }
    void onUpdate() override;
    void addArrows();
    void point(ui::Image& arrow, const Object& bot) const;

    std::vector<Arrow> arrowDict;
};

} // namespace dustmark::Deathmatch
