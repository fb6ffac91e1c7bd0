// What tells the player of the levels ahead.
#include "content/kit/widgets/wording.h"
#include "content/lobby/canvas_parts.h"
#include "content/lobby/offers/offers.h"
#include "game/ui/behaviours/ornaments.h"
#include "game/ui/behaviours/screen_fitting.h"
#include "game/ui/offers/bonus_level_popups.h"
#include "game/ui/offers/new_wanted_windows_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;
using Strip = NewWantedWindowsUI;

constexpr float stripLevel = -62;
constexpr float slotSide = 84;

// Slots are numbered from 1 and centred on the strip. With four slots the first lies 1.5 pitches
// left of the middle and the fourth 1.5 pitches right. The strip, its pointer and the progress
// popup all take their positions from here, so they move together.
float slotOffset(int number) {
    return (static_cast<float>(number) - (Strip::slotCount + 1) / 2.f) * Strip::slotPitch;
}

std::vector<TexturePtr> pictures(std::initializer_list<std::string_view> paths) {
    std::vector<TexturePtr> loaded;
    for (const std::string_view path : paths)
        loaded.push_back(loadPicture(path));
    return loaded;
}

// The progress popup and the announcement both take this list, so an index means the same gun in
// both.
std::vector<TexturePtr> weaponPictures() {
    return pictures({"icons/revolvers", "icons/gatling", "icons/cannon"});
}

/// A first state, in which the object at that path has no size.
AnimatorGraph::State unseen(std::string path) {
    // A single key at time zero holds the scale at nothing for as long as the state lasts.
    Clip away{.name = "Hidden"};
    return {.name = away.name, .clip = share(away.uniformScale(std::move(path), {{0, 0}}))};
}

// Puts three states on the popup: unseen, coming in and going out. The animator is returned so
// that the caller can bind a handler to "AnimInEnd".
Animator& animateProgress(Object& popup) {
    Clip in = motion::popIn("Bonus_Popup_in");
    // The event sits at the very end of the entrance, so whatever is bound to it starts when the
    // popup has reached its full size.
    in.event(in.length, "AnimInEnd");
    auto& animator = popup.add<Animator>();
    animator.graph = graphOf({unseen(""),
                              {.name = in.name, .clip = share(in)},
                              {.name = "Bonus_Popup_out", .clip = share(motion::popOut())}});
    return animator;
}

// The scaler sits on the outer node and the rotation on the rays inside it, so sizing and turning
// do not act on the same object.
void addSunburst(Object& parent) {
    Object& sky = node(parent, "Sunburst");
    auto& scaler = sky.add<UIAspectRatioScaler>();
    scaler.mode = UIAspectRatioScaler::Mode::Height;
    scaler.initialHeight = 1920;
    ui::Image& burst = image(sky, "Rays", "skin/rays", sized(1900));
    burst.color = rgb(0xFFB93B);
    burst.object().add<RotationBehaviour>().speed = {0, 0, -14};
}

} // namespace

void addWantedStrip(Object& wantedWindow) {
    Object& slots = panel(wantedWindow, "Strip", Surface::Shade, at(0, stripLevel).sized(410, 112));
    auto& strip = slots.add<Strip>();
    strip._conteyner = slots;
    // The last three pictures follow the order of weaponPictures, so a new gun has to be added in
    // both lists.
    strip._allSprite = pictures({"strip/white", "strip/green", "strip/red", "strip/yellow", "icons/skull",
                                 "icons/arrow_up", "icons/box", "icons/revolvers", "icons/gatling", "icons/cannon"});
    for (int number = 1; number <= Strip::slotCount; ++number) {
        // Names count from 1, as slotOffset does, and the icon is made after its slot so that it
        // lies on top of it.
        image(slots, fmt::format("Slot_{}", number), "strip/white", at(slotOffset(number), 0).sized(slotSide));
        image(slots, fmt::format("Ic_{}", number), "", at(slotOffset(number), 1).sized(66));
    }
    strip._currLevelAnumation = motion::play(image(slots, "Current", "strip/current").object(), motion::pulse());
    // The pointer starts over the first slot.
    strip._pointer = image(slots, "Pointer", "strip/pointer", at(slotOffset(1), 62)).object();
    // The touch area belongs to the window and not to the strip, and is 8 taller than the strip,
    // so it covers the whole of it.
    touchArea(wantedWindow, "ButtonHelp", at(0, stripLevel).sized(410, 120));
}

void buildBonusProgress(Object& popup) {
    // It hangs by its tail from the strip's last slot, and is flat so as to stay above the bandits.
    constexpr float tailOffset = 110;
    constexpr float wordsOffset = 62;
    // The popup is centred 110 to the left of the last slot, and the tail is put 110 to the right
    // of the popup's centre, so the tail meets that slot. With its pivot at the top, the popup
    // scales out from the strip instead of from its own middle.
    put(popup, at(slotOffset(Strip::slotCount) - tailOffset, stripLevel - 52).sized(340, 164))
        .get<ui::Rect>()
        .setPivot(anchor::top);
    // What bubble returns lies inside the balloon, so the balloon itself, which holds "Tail" and
    // "Text", is its parent.
    Object& balloon = *bubble(popup, "Bubble", "NEXT GUN", filling({0, 0, 0, 28})).object().parent();
    // The tail is moved to the top edge and turned half round, so that it points up at the strip.
    put(balloon.child("Tail"), at(anchor::top, tailOffset, 10)).setLocalAngles({0, 0, 180});
    put(balloon.child("Text"), at(wordsOffset, 28).sized(170, 40)).get<ui::Text>().wraps = false;

    auto& progress = popup.add<BonusLevelSmollWindowsPopapUi>();
    progress.AllSprite = weaponPictures();
    const Placement weapon = at(-92, 2).sized(108);
    // Shadow and weapon share one placement. The dark copy is made first and lies beneath, and the
    // weapon above it fills from the bottom, so the part not yet earned shows as a silhouette.
    // Moving one without the other would break the effect.
    progress._blackIkon = image(balloon, "Shadow", "icons/revolvers", weapon);
    progress._blackIkon->color = rgb(0x2A2420);
    progress._ikon = image(balloon, "Weapon", "icons/revolvers", weapon);
    progress._ikon->fill = ui::Image::Fill::FromBottom;
    progress._procentText = readout(balloon, "Percent", "", TextStyle::Label, at(wordsOffset, -22).sized(170, 56));
    animateProgress(popup).on("AnimInEnd").bind(progress, &BonusLevelSmollWindowsPopapUi::AnimInEnd);
}

void buildBonusAnnouncement(Object& window) {
    auto& announcement = window.add<BonusLevelWindowsPopapUi>();
    // The rays are added before the dialog so that they stay behind it.
    addSunburst(put(window, filling()));
    Object& sheet = dialog(window, "Panel", "BONUS LEVEL", {820, 0});
    label(sheet, "Caption", "A new gun for this contract!", TextStyle::Body, sized(680, 70));
    Object& stand = panel(sheet, "Stand", Surface::Inset, sized(660, 460));
    image(stand, "Glow", "skin/glow", sized(460)).color = ink::cream;
    announcement.AllSprite = weaponPictures();
    announcement._ikon = image(stand, "Weapon", "icons/revolvers", sized(390));
    motion::play(announcement._ikon->object(), motion::pulse());
    announcement._nameText = readout(sheet, "Name", translated("REVOLVERS"), TextStyle::Title, sized(680, 110));
    button(sheet, "Ok", "LET'S GO", Tone::Go, sized(520, 150))
        .onPress(announcement, &BonusLevelWindowsPopapUi::ClickOk);

    // Until its moment the panel has no size, so that its button cannot be pressed unseen.
    sheet.get<ClipPlayer>().playOnEnable = false;
    window.add<ui::Group>();
    // The first state keeps the panel at no size until "Perk_popup_in" is played. Both states
    // address the dialog by its name "Panel", which has to match.
    window.add<Animator>().graph =
        graphOf({unseen("Panel"), {.name = "Perk_popup_in", .clip = share(motion::popIn("in", "Panel"))}});
    makeModal(window);
}

} // namespace dustmark::lobby
