#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/core/equipment_records.h"

namespace dustmark {

class Animator;
namespace ui {
class Image;
}

struct SpriteCard {
    TexturePtr Sprite;
    CardsData::CardTypeEnum CardType = CardsData::CardTypeEnum::blue;
};

/// The backpack into which the level's cards fly; hidden until the first one comes.
class BackPackUI : public Component {
public:
    static inline Ref<BackPackUI> Instance;

    Ref<ui::Image> ImageIconCard;
    Ref<Animator> Anim;
    Ref<Object> Slots;
    std::vector<SpriteCard> CardSprite;

    void SetCardType(CardsData::CardTypeEnum types);
    /// Null for a colour without an entry.
    TexturePtr GetSpriteCardUi(CardsData::CardTypeEnum types) const;
    void PlayAnim();

private:
    void onCreate() override;
};

} // namespace dustmark
