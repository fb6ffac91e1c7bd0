/*
 * Hides the backpack and its slots at creation, and swaps the card icon by colour through a lookup
 * in CardSprite.
 */
#include "game/ui/back_pack_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"

namespace dustmark {

void BackPackUI::onCreate() {
    Instance = this;
    object().setActive(false);
    for (Object* slot : Slots->children())
        slot->setActive(false);
}

void BackPackUI::SetCardType(CardsData::CardTypeEnum types) {
    ImageIconCard->picture = GetSpriteCardUi(types);
}

TexturePtr BackPackUI::GetSpriteCardUi(CardsData::CardTypeEnum types) const {
    // The first entry of a colour wins; SetCardType passes a null on to the image.
    const auto entry = std::ranges::find(CardSprite, types, &SpriteCard::CardType);
    return entry == CardSprite.end() ? nullptr : entry->Sprite;
}

void BackPackUI::PlayAnim() {
    Anim->playFrom("BackPack_claim", 0);
}

} // namespace dustmark
