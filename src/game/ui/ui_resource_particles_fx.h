#pragma once

#include "engine/scene/template.h"
#include "game/core/game_types.h"
#include "game/ui/waiting_effect.h"

namespace dustmark {

class UiImageBasedParticle;
class UiImageBasedParticleSystem;
namespace ui {
class Canvas;
class Text;
} // namespace ui

/// Flies currency icons between two points of a canvas, counting labels down and up as they leave and arrive.
class UIResourceParticlesFx : public WaitingEffect {
    struct Flight;

public:
    enum class EffectType {
        /// All burst out at once and are pulled in.
        Blast,
        /// One after another, with a sideways swing.
        Swap,
        /// In quick succession, straight, fading on the way.
        SwapFade,
    };

    struct SpawnData {
        int particlesCount = 0;
        CurrencyType type = CurrencyType::Unknown;
        Ref<Object> from, to;
        /// Each gets the number of icons so far.
        std::function<void(int)> onDestination, onEmitted;
        std::function<void()> onEnd;
        /// A label that an earlier flight has counted goes on from its running value, not from the start value.
        Ref<ui::Text> fromLabel;
        int fromLabelStartValue = 0;
        Ref<ui::Text> toLabel;
        int toLabelStartValue = 0;
        /// What the whole flight carries.
        int resourceCount = 0;
        /// Pulses at each arrival.
        Ref<Object> scaleOnDest;
        /// For SwapFade: the shares of the way at which the fading begins and ends.
        std::vector<float> effectSpecificParams;
    };

    /// True once every icon has arrived or expired: `co_await until([&landed] { return landed(); });`
    using Landed = std::function<bool()>;

    /// Its height is the measure of every speed and distance.
    Ref<ui::Canvas> canvas;
    Template psPrefab;
    float speedMult = 1;
    /// An icon this near its target, as a share of the canvas's height, has arrived.
    float destRadius = 0.1f;

    Landed SpawnParticles(EffectType type, SpawnData data);

private:
    using FlightPtr = std::shared_ptr<Flight>;
    struct RunningLabel {
        Ref<ui::Text> label;
        float value;
    };
    struct PooledSystem {
        Ref<UiImageBasedParticleSystem> system;
        /// The routines of a flight keep it alive; the system is free once they have ended.
        std::weak_ptr<Flight> flight;
    };

    void onUpdate() override;

    UiImageBasedParticleSystem& takeSystem(const FlightPtr& flight);
    void rememberLabel(Ref<ui::Text> label, int startValue);
    void changeLabel(Ref<ui::Text> label, float change);
    void countEmission(Flight& flight);
    void countArrival(Flight& flight);
    void land(Flight& flight, UiImageBasedParticle& icon);
    Routine blast(FlightPtr flight);
    Routine emitOneByOne(FlightPtr flight, float interval, float kick);
    Routine glide(FlightPtr flight, float speed, bool fades);

    std::vector<PooledSystem> _systems;
    std::vector<RunningLabel> _labelsContent;
    Refs<Object> _destinationLabelsToScale;
};

} // namespace dustmark
