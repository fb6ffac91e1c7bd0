/*
 * Builds the bar on which a pointer sweeps over five multipliers while the player chooses between
 * claiming with an advert and claiming without. The segments and the pointer are laid out from the
 * same width and count, so they stay in step when either changes. MultiplicatorLogicUi is the
 * shared state: the helpers fill in its targets, pointer, animation and buttons, and both buttons
 * call back into it. The bar is made hidden, so the caller has to show it.
 */
#include "content/lobby/canvas_parts.h"
#include "engine/base/text.h"
#include "game/ui/multiplicator_logic_ui.h"

namespace dustmark::lobby {
namespace {

using namespace kit;

struct Segment {
    float multiplier;
    Color color;
};
constexpr Segment mild{1.5f, rgb(0xEE7A35)}, fair{2, rgb(0xF7C331)};
constexpr int segmentCount = 5;
constexpr float segmentWidth = 164;
constexpr float sweepSeconds = 1.7f;

void addSegments(MultiplicatorLogicUi& logic, Object& scale, float bestFactor) {
    const Segment best{bestFactor, rgb(0x78CF36)};
    Clip picked{.name = "Picked", .length = 0.5f};
    picked.uniformScale("", {{0, 1}, {0.12f, 1.25f}, {0.5f, 1, Ease::OutBounce}});
    // The row is centred on the scale. With five segments of 164 the first centre is at -328 and
    // the last at 328.
    float x = -segmentWidth * (segmentCount - 1) / 2;
    // The row reads the same from both ends, with the best factor in the middle, which the pointer
    // passes at the midpoint of each crossing.
    for (const Segment& segment : {mild, fair, best, fair, mild}) {
        // A cell is 8 narrower than its step, which leaves a gap between neighbours.
        Object& cell = panel(scale, "Segment", Surface::Plain, at(x, 0).sized(segmentWidth - 8, 92));
        cell.get<ui::Image>().color = segment.color;
        readout(cell, "Text", "x" + toText(segment.multiplier), TextStyle::Label, filling(8)).fontSize = 54;
        cell.add<ClipPlayer>().clips = {share(picked)};
        auto& target = cell.add<MultiplicatorTargetX>();
        target.multiplier = segment.multiplier;
        // Targets are stored from left to right, in the order of the cells on the scale.
        logic._targetsMultiplicatorX.push_back(target);
        x += segmentWidth;
    }
}

void addPointer(MultiplicatorLogicUi& logic, Object& scale) {
    // The sweep turns 30 short of the scale's last segment edge: 410 - 30 gives 380 on either
    // side.
    constexpr Vec2 end{segmentWidth * segmentCount / 2 - 30, -66};
    logic._target = image(scale, "Pointer", "icons/arrow_up", at(-end.x, end.y).sized(88));
    Object& pointer = logic._target->object();
    Clip sweep{.name = "Sweep", .length = sweepSeconds, .loop = true};
    // The last key repeats the first, so the loop closes without a jump. A crossing takes 0.85
    // seconds each way.
    sweep.anchoredPosition("", {{0, {-end.x, end.y}}, {sweepSeconds / 2, end}, {sweepSeconds, {-end.x, end.y}}});
    logic._anim = motion::play(pointer, sweep).get<ClipPlayer>();

    // The spark is a child of the pointer and travels with it. Its offset of 66 cancels the
    // pointer's -66, which puts it at the height of the numbers.
    ui::Image& spark = image(pointer, "Chest_Breake_FX", "skin/sparkle", at(0, -end.y).sized(260));
    // It starts transparent, and the shot's first key makes it opaque at once.
    spark.color = ink::cream.withAlpha(0);
    Clip shot{.name = "Shot", .length = 0.5f};
    shot.uniformScale("", {{0, 0.3f}, {0.5f, 1.6f, Ease::OutCubic}}).alpha("", {{0, 1}, {0.5f, 0}});
    spark.object().add<ClipPlayer>().clips = {share(shot)};
}

ui::Button& addAdvertButton(Object& bar) {
    ui::Button& claim = button(bar, "CLAIM_AD_Button", "CLAIM", Tone::Advert, at(0, -30).sized(600, 190));
    Object& face = claim.object();
    put(face.child("Text"), at(56, 46).sized(380, 66));
    image(face, "Coin", "icons/money", at(-50, -22).sized(72));
    readout(face, "Text_count", "0", TextStyle::Heading, at(100, -22).sized(220, 76));

    // The button's own icon is reused as the advert picture. It has to be found as "Icon" before
    // it is renamed and moved into the block, where it shares its place with the hidden clock.
    Object& ready = face.child("Icon");
    Object& block = node(face, "AD_block", at(anchor::left, 100, 10).sized(120));
    ready.name = "Image_AD";
    ready.setParent(block);
    put(ready, sized(120));
    hidden(image(block, "Image_no_AD", "icons/clock", sized(104)).object());
    return claim;
}

} // namespace

MultiplicatorLogicUi& addMultiplierBar(Object& parent, float bestFactor) {
    Object& bar = hidden(node(parent, "Multi"));
    auto& logic = bar.add<MultiplicatorLogicUi>();
    Object& scale = panel(bar, "Scale", Surface::Wood, at(0, 190).sized(segmentWidth * segmentCount + 40, 136));
    addSegments(logic, scale, bestFactor);
    addPointer(logic, scale);
    logic._adsBtn = addAdvertButton(bar).onPress(logic, &MultiplicatorLogicUi::ClimeAdsReward);
    logic._noAdsBtn = textButton(bar, "CLAIM_NO_AD_Button", "NO, THANKS", at(0, -200))
                          .onPress(logic, &MultiplicatorLogicUi::ClimeNoAds);

    Clip offer{.name = "Offer", .length = 1.5f};
    // The refusal has no size for the first 1.2 seconds, then grows to full size in the remaining
    // 0.3, so the advert button is offered alone at first.
    offer.uniformScale("CLAIM_NO_AD_Button", {{0, 0}, {1.2f, 0}, {1.5f, 1, Ease::OutBack}});
    motion::play(bar, offer);
    return logic;
}

} // namespace dustmark::lobby
