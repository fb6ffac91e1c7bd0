/*
 * Puts flying icons into an interface: one function lays the effect over a canvas, the other
 * registers under fixed names the templates for a particle system and for six kinds of particle.
 */
#include "content/kit/widgets/flights.h"

#include "content/kit/widgets/widgets.h"
#include "game/ui/ui_image_based_particle_system.h"

namespace dustmark::kit {
namespace {

constexpr float iconSide = 92;

} // namespace

UIResourceParticlesFx& flights(Object& parent) {
    auto& effect = node(parent, "Flights").add<UIResourceParticlesFx>();
    effect.canvas = parent.findInParents<ui::Canvas>();
    effect.speedMult = 1.3f;
    effect.destRadius = 0.025f;
    return effect;
}

void registerFlyingIcons() {
    registerTemplate("prebaf/UI/ImageBasedParticleSystem",
                     [](Object& root) { put(root, sized(iconSide)).add<UiImageBasedParticleSystem>(); });

    constexpr std::pair<const char*, const char*> icons[] = {
        {"Cash", "icons/money"},          {"Gold", "icons/gold"},
        {"CharCard1", "icons/card_blue"}, {"CharCard2", "icons/card_yellow"},
        {"CharCard3", "icons/card_pink"}, {"CharCardAll", "icons/cards"}};
    // Each builder captures only the pointer to its picture's path. That points to a string
    // literal, so it stays valid after this array is gone, and the picture is loaded when the
    // builder runs, not here.
    for (const auto& icon : icons)
        registerTemplate(std::string{"prebaf/UI/ImageParticle_"} + icon.first, [picture = icon.second](Object& root) {
            put(root, sized(iconSide)).add<ui::Image>().picture = loadPicture(picture);
            root.add<UiImageBasedParticle>();
        });
}

} // namespace dustmark::kit
