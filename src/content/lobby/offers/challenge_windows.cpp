// The list of challenges, and the offer of one.
#include "content/kit/widgets/wording.h"
#include "content/lobby/canvas_parts.h"
#include "content/lobby/offers/offers.h"
#include "game/ui/behaviours/button_aids.h"
#include "game/ui/behaviours/entrances.h"
#include "game/ui/behaviours/lettering_aids.h"
#include "game/ui/offers/chalange_windows_ui.h"
#include "game/ui/offers/popup_chalange_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;
using TypeChalange = ChalengeDataDescription::TypeChalange;

/// Three slots fit above the footer without scrolling.
constexpr Vec2 slotSize{880, 486};
// The width leaves 30 on either side of the slot, and the height leaves the lower part free for
// the status and the button.
constexpr Vec2 pictureSize{820, 300};

// ---- The list

Object& addPoster(Object& list, std::string name, std::string_view picture) {
    Object& slot = panel(list, std::move(name), Surface::Parchment, sized(slotSize.x, slotSize.y));
    // The offset is to the picture's centre: 26 of margin and half of 300 give -176, so the top
    // edge lies 26 below the slot's.
    image(slot, "Picture", picture, at(anchor::top, 0, -26 - pictureSize.y / 2).sized(pictureSize.x, pictureSize.y));
    return slot;
}

// The status texts made here share one place and start empty, so two of them filled in the same
// slot would overlap.
void addStatus(Object& slot, std::string name) {
    const Placement place = at(anchor::bottomLeft, 270, 94).sized(420, 120);
    readout(slot, std::move(name), "", TextStyle::Body, place).alignment = anchor::left;
}

// A playable slot is a poster with a title, two status texts and a start button. The texts are
// left empty and the children are named, so that they can be found and filled later. The title is
// laid over the picture.
Object& addSlot(Object& list, std::string name, std::string_view picture) {
    Object& slot = addPoster(list, std::move(name), picture);
    ui::Text& title =
        readout(slot, "LvlDescription", "", TextStyle::Heading, at(anchor::topLeft, 380, -88).sized(620, 84));
    title.alignment = anchor::left;
    auto& numberSign = title.object().add<TMPCharacterPosFix>();
    numberSign.character = '#';
    numberSign.yOffset = -2;
    addStatus(slot, "Available");
    addStatus(slot, "NotAvailable");

    Object& start =
        button(slot, "Button_Start", "PLAY", Tone::Go, at(anchor::bottomRight, -210, 92).sized(330, 120)).object();
    start.add<ButtonScrollHandler>();
    // The button rests in "idle", which has no clip, and pulses once "start" is played.
    start.add<Animator>().graph = graphOf({{.name = "idle"}, {.name = "start", .clip = share(motion::pulse())}});
    badge(start, "Attention_shop");
    return slot;
}

// This slot uses the poster without a start button, so there is nothing on it to press. The
// picture is tinted dark to set off the lock.
Object& addComingSoon(Object& list) {
    Object& slot = addPoster(list, "ComingSoon", "offers/deathmatch");
    slot.child("Picture").get<ui::Image>().color = rgb(0x6B5C52);
    image(slot, "Lock", "icons/lock", at(0, 76).sized(160));
    label(slot, "Text", "COMING SOON", TextStyle::Heading, at(anchor::bottom, 0, 92));
    return slot;
}

// The offset is half the depth, turned towards the inside of the list: at the top edge (0.5 - 1) *
// 70 gives -35, at the bottom edge (0.5 - 0) * 70 gives 35. The strip thus lies wholly within the
// view.
void addShadow(Object& view, std::string name, Vec2 edge, float turn) {
    constexpr float depth = 70;
    ui::Image& shadow =
        image(view, std::move(name), "offers/list_shadow", across(edge, (0.5f - edge.y) * depth, depth));
    // The picture has to stretch over the full width at a fixed depth, which its own proportions
    // would prevent.
    shadow.keepsAspect = false;
    shadow.object().setLocalAngles({0, 0, turn});
}

// ---- The offer

DataTypeChalangeUi offerOf(TypeChalange type, std::string_view picture, const std::string& title,
                           const std::string& pitch) {
    // Title and pitch are translated separately and the markup is added afterwards, so the tags
    // never become part of the phrases to be translated.
    return {type, loadPicture(picture),
            fmt::format("<size=150%><color=#B5341F>{}</color></size>\n{}", translated(title), translated(pitch))};
}

// The window rests in "Shown" until "Popup_out" is played. The clip shrinks the panel and fades
// the window together, and its event falls on the last moment, so a handler that puts the window
// away does not cut the fade short.
Animator& addFarewell(Object& window) {
    Clip out = motion::popOut("Popup_out", "Panel");
    out.alpha("", {{0, 1}, {out.length, 0}}).event(out.length, "AnimationOutEnd");
    window.add<ui::Group>();
    auto& animator = window.add<Animator>();
    animator.graph = graphOf({{.name = "Shown"}, {.name = out.name, .clip = share(out)}});
    return animator;
}

} // namespace

void buildChallengesWindow(Object& window) {
    auto& challenges = window.add<ChalangeWindowsUi>();
    addPlankWall(window);

    ui::ScrollView& list = scrollList(window, "List", 1, 22, filling({0, 150, 0, 200}));
    Object& slots = list.content->object();
    // Extra room below the last slot lets it be scrolled clear of the list's lower edge.
    slots.get<ui::Layout>().padding.bottom = 90;
    challenges._scrollRect = list;
    // Slots appear in the order in which they are added here.
    challenges._slotShooter = addSlot(slots, "Slot_shooter", "offers/shooter");
    challenges._slotSlowBullet = addSlot(slots, "Slot_curve_bullet", "offers/curve_bullet");
    challenges._deathMatch = addSlot(slots, "Slot_deathmatch", "offers/deathmatch");
    // The playable deathmatch slot and its locked counterpart are both built, with the same
    // picture, and the window's logic holds a reference to each.
    challenges._deathMatchCommingSoon = addComingSoon(slots);
    // The button is found by the name that addSlot gives it, so the two must change together.
    challenges._slotShooter->child("Button_Start")
        .get<ui::Button>()
        .onPress(challenges, &ChalangeWindowsUi::PlayShooterMod);
    // The shadows hang on the view and not on its content, so they stay at the edges while the
    // slots scroll past. The lower one is the same picture turned half round.
    addShadow(list.object(), "ShadUp", anchor::top, 0);
    addShadow(list.object(), "ShadDown", anchor::bottom, 180);

    motion::play(ribbon(window, "Title", "CHALLENGES", at(anchor::top, 0, -112).sized(720, 170)), motion::popIn());
    challenges._exitBtn = closeButton(window, "Close", at(anchor::topRight, -90, topRow));
}

// The picture and the description start as placeholders for an offer. The three possible offers
// are stored in the component, keyed by their type, with the text already translated and
// formatted, so a change of language after building does not reach them.
void buildChallengeOffer(Object& window) {
    auto& offer = window.add<PopupChalangeUi>();
    Object& sheet = dialog(window, "Panel", "CHALLENGE", {960, 0});
    offer._ikon = image(sheet, "Picture", "offers/shooter");
    offer._description = readout(sheet, "Description", "", TextStyle::Body, sized(800, 200));
    offer._tryNow = button(sheet, "TryNow", "TRY NOW", Tone::Go, sized(560, 160));
    motion::play(offer._tryNow->object(), motion::pulse());
    offer._laterBtn = button(sheet, "Later", "LATER", Tone::Neutral, sized(400, 120));
    // The refusal gets a group and a tweener with a wait of 0.4 seconds, so its entrance comes
    // after the main button's.
    offer._laterBtn->object().add<ui::Group>();
    offer._laterBtn->object().add<Tweener>().TimeWaitToStart = 0.4f;
    offer._chalangeTypeSettingUi = {
        offerOf(TypeChalange::Curve_bullet, "offers/curve_bullet", "CURVE BULLET",
                "Steer one bullet through the gang."),
        offerOf(TypeChalange::Shooter, "offers/shooter", "SHOOTER", "Leave your cover and clear the trail on foot."),
        offerOf(TypeChalange::DeathMatch, "offers/deathmatch", "DEATHMATCH",
                "Six gunmen, one arena. The most kills wins.")};
    // The farewell's closing event is handed to the offer, which thereby learns that the window
    // has finished fading.
    addFarewell(window).on("AnimationOutEnd").bind(offer, &PopupChalangeUi::AnimationOutEnd);
    makeModal(window);
}

} // namespace dustmark::lobby
