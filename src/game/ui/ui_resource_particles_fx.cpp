/*
 * Flies icons of a currency from one place to another and lets labels count along.
 * `SpawnParticles` makes a `Flight`, borrows a particle system for it and starts the routines of
 * the chosen style, which share the flight and own it between them. Each icon ends in
 * `countArrival`, either through `land` or because its lifetime ran out. When the last routine
 * ends, the flight dies, and its system can be used again once it is empty.
 */
#include "game/ui/ui_resource_particles_fx.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/number_formatting_utils.h"
#include "game/ui/ui_image_based_particle_system.h"

namespace dustmark {
namespace {

// Speeds are in canvas heights per second.
constexpr Vec2 spinRange{-360, 360};
constexpr float blastSpread = 0.7f, blastSteering = 3, blastFirstPull = 0.2f;
constexpr float swapInterval = 0.12f, swapKick = 0.324f, swapSpeed = 0.567f;
constexpr float fadeInterval = 0.05f, fadeSpeed = 0.45f;
constexpr float kickDamping = 4;
constexpr float pulseScale = 1.3f;

const char* iconNameOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Cash: return "Cash";
    case CurrencyType::Gold: return "Gold";
    case CurrencyType::CharCard1: return "CharCard1";
    case CurrencyType::CharCard2: return "CharCard2";
    case CurrencyType::CharCard3: return "CharCard3";
    case CurrencyType::CharCardAll: return "CharCardAll";
    default: return "Unknown";
    }
}

} // namespace

struct UIResourceParticlesFx::Flight {
    SpawnData data;
    Ref<UiImageBasedParticleSystem> system;
    float canvasHeight = 0;
    int emitted = 0;
    int arrived = 0;
    /// In the system's space; the last one known when the destination is gone.
    Vec2 target;

    bool landed() const { return arrived >= data.particlesCount; }
    float amountPerIcon() const {
        // Kept as a fraction, so 100 over 8 icons gives 12.5 each and the sum still comes out
        // right. The lower bound of 1 avoids a division by zero.
        return static_cast<float>(data.resourceCount) / static_cast<float>(std::max(data.particlesCount, 1));
    }

    void followEnds(bool source) {
        // The system moves first, because the target is then expressed in its space.
        if (source && data.from)
            system->object().setPosition(data.from->position());
        if (data.to)
            target = system->object().pointToLocal(data.to->position());
    }

    /// Of a fading icon with that share of its way still to go.
    float alphaAt(float remaining) const {
        // The parameters are shares of the way already covered, where the fade begins and where it
        // ends, so both are needed. By default an icon is full down to 0.85 of the way left and
        // gone at 0.75; at 0.8 its alpha is 0.5.
        const bool tuned = !data.effectSpecificParams.empty();
        const float begins = tuned ? 1 - data.effectSpecificParams.at(0) : 0.85f;
        const float ends = tuned ? 1 - data.effectSpecificParams.at(1) : 0.75f;
        if (remaining >= begins)
            return 1;
        // With equal bounds the fade is a sudden cut, and the division by zero is avoided.
        return begins == ends ? 0 : clamp01((remaining - ends) / (begins - ends));
    }
};

UIResourceParticlesFx::Landed UIResourceParticlesFx::SpawnParticles(EffectType type, SpawnData data) {
    // The labels are noted first, since `data` is moved into the flight below.
    rememberLabel(data.fromLabel, data.fromLabelStartValue);
    rememberLabel(data.toLabel, data.toLabelStartValue);
    const Vec2 canvasSize = canvas->object().get<ui::Rect>().size();
    const auto flight = std::make_shared<Flight>(Flight{.data = std::move(data), .canvasHeight = canvasSize.y});

    // The system keeps its callback after the flight, so a shared pointer in it would hold the
    // flight alive and the system would not become free.
    const std::weak_ptr<Flight> underWay = flight;
    flight->system = takeSystem(flight);
    flight->system->Init(
        loadTemplate(fmt::format("prebaf/UI/ImageParticle_{}", iconNameOf(flight->data.type))),
        [this, underWay] {
            if (const FlightPtr expiredIn = underWay.lock())
                countArrival(*expiredIn);
        },
        canvasSize, spinRange, blastSpread);
    // Puts the system at the source before the first icon leaves. A blast does not follow the
    // source after this, only the destination.
    flight->followEnds(true);

    if (type == EffectType::Blast) {
        startRoutine(blast(flight));
    } else {
        const bool fades = type == EffectType::SwapFade;
        // One routine sends the icons out while the other moves them, so early icons can land
        // before the last has left.
        startRoutine(emitOneByOne(flight, fades ? fadeInterval : swapInterval, fades ? 0 : swapKick));
        startRoutine(glide(flight, fades ? fadeSpeed : swapSpeed, fades));
    }
    // A flight that no longer exists counts as landed, so a caller who waits on this does not hang
    // if the routines were stopped.
    return [underWay] {
        const FlightPtr running = underWay.lock();
        return !running || running->landed();
    };
}

// A system that is empty between two icons of its flight is not free: a second flight would take its arrivals.
UiImageBasedParticleSystem& UIResourceParticlesFx::takeSystem(const FlightPtr& flight) {
    for (PooledSystem& pooled : _systems)
        if (pooled.flight.expired() && pooled.system->particles().empty()) {
            pooled.flight = flight;
            return *pooled.system;
        }
    if (!psPrefab)
        psPrefab = loadTemplate("prebaf/UI/ImageBasedParticleSystem");
    _systems.push_back({instantiate(psPrefab, object()).get<UiImageBasedParticleSystem>(), flight});
    return *_systems.back().system;
}

// ---- The styles

Routine UIResourceParticlesFx::blast(FlightPtr flight) {
    // All icons leave at once and without `countEmission`, so the source label and `onEmitted`
    // take no part in a blast.
    flight->system->Emit(flight->data.particlesCount);
    for (float age = 0; !flight->system->particles().empty();) {
        age += time().delta;
        flight->followEnds(false);
        const float steering = blastSteering * time().delta;
        // The pull grows with the square of the age, from 0.2 heights per second at the start to
        // 1.2 after one second and 4.2 after two. The icons thus scatter first and are then drawn
        // in.
        const float pull = (age * age + blastFirstPull) * flight->canvasHeight;
        for (const Ref<UiImageBasedParticle>& icon : flight->system->particles()) {
            const Vec2 way = flight->target - icon->position();
            // Only the velocity is set here; the system's own update does the moving.
            icon->velocity = (1 - steering) * icon->velocity + steering * pull * normalized(way);
            if (length(way) < destRadius * flight->canvasHeight)
                land(*flight, *icon);
        }
        co_await endOfFrame();
    }
}

Routine UIResourceParticlesFx::emitOneByOne(FlightPtr flight, float interval, float kick) {
    // Starts with a full interval behind it, so the first icon does not wait.
    for (float waited = interval;;) {
        waited += time().delta;
        if (waited > interval) {
            // Subtracting keeps the surplus, so uneven frames do not slow the rhythm.
            waited -= interval;
            flight->followEnds(true);
            // At right angles to the way, and weaker on a short one.
            const Vec2 way = normalized(flight->target);
            // The kick is full from half a canvas height on; at a quarter of the height it is
            // halved, from 0.324 to 0.162.
            const float strength = kick * std::min(2 * length(flight->target) / flight->canvasHeight, 1.f);
            flight->system->Emit(1, Vec2{-way.y, way.x} * strength);
            countEmission(*flight);
        }
        if (flight->emitted >= flight->data.particlesCount)
            co_return;
        co_await endOfFrame();
    }
}

Routine UIResourceParticlesFx::glide(FlightPtr flight, float speed, bool fades) {
    // Waits for the count and not for an empty system, which also occurs between two icons.
    while (!flight->landed()) {
        flight->followEnds(false);
        const float step = speed * flight->canvasHeight * speedMult * time().delta;
        for (const Ref<UiImageBasedParticle>& icon : flight->system->particles()) {
            // The sideways kick dies away while the steady step below pulls the icon in, which
            // bends its path into an arc.
            icon->velocity *= 1 - kickDamping * time().delta;
            icon->setPosition(moveTowards(icon->position(), flight->target, step));
            const float left = distance(icon->position(), flight->target);
            // The target's length is the whole way, since icons start at the system's origin. An
            // icon exactly on the target skips the division and lands by the radius test.
            const float alpha = fades && left > 0 ? flight->alphaAt(left / length(flight->target)) : 1;
            icon->setAlpha(alpha);
            if (alpha <= 0 || left < destRadius * flight->canvasHeight)
                land(*flight, *icon);
        }
        co_await endOfFrame();
    }
}

// ---- Counting

void UIResourceParticlesFx::land(Flight& flight, UiImageBasedParticle& icon) {
    // Destroyed before it is counted, so its lifetime cannot run out later and count it twice.
    flight.system->DestroyParticle(icon);
    countArrival(flight);
}

void UIResourceParticlesFx::countEmission(Flight& flight) {
    ++flight.emitted;
    changeLabel(flight.data.fromLabel, -flight.amountPerIcon());
    if (flight.data.onEmitted)
        flight.data.onEmitted(flight.emitted);
}

void UIResourceParticlesFx::countArrival(Flight& flight) {
    const SpawnData& data = flight.data;
    ++flight.arrived;
    changeLabel(data.toLabel, flight.amountPerIcon());
    if (data.scaleOnDest) {
        // Listed once, however many icons arrive, or `onUpdate` would shrink it several times per
        // frame.
        if (std::ranges::find(_destinationLabelsToScale, data.scaleOnDest) == _destinationLabelsToScale.end())
            _destinationLabelsToScale.push_back(data.scaleOnDest);
        data.scaleOnDest->setLocalScale(pulseScale);
    }
    if (data.onDestination)
        data.onDestination(flight.arrived);
    // Comes after `onDestination` for the last icon.
    if (flight.landed() && data.onEnd)
        data.onEnd();
}

void UIResourceParticlesFx::rememberLabel(Ref<ui::Text> label, int startValue) {
    // A label already listed keeps its running value and the new start value is ignored, so
    // flights that overlap on one label add up.
    if (label && std::ranges::find(_labelsContent, label, &RunningLabel::label) == _labelsContent.end())
        _labelsContent.push_back({label, static_cast<float>(startValue)});
}

void UIResourceParticlesFx::changeLabel(Ref<ui::Text> label, float change) {
    if (!label)
        return;
    // The label must have passed through `rememberLabel`, as the result of the search is used
    // unchecked.
    float& value = std::ranges::find(_labelsContent, label, &RunningLabel::label)->value;
    value += change;
    label->text = NumberFormattingUtils::FormatToRoundString(roundToInt(value));
}

void UIResourceParticlesFx::onUpdate() {
    std::erase_if(_destinationLabelsToScale, [](const Ref<Object>& pulsing) {
        if (!pulsing)
            return true;
        // Shrinks by 1 per second, so a pulse of 1.3 lasts about 0.3 seconds. The lower bound
        // yields exactly 1, which makes the comparison below reliable.
        const float scale = std::max(pulsing->localScale().x - time().delta, 1.f);
        pulsing->setLocalScale(scale);
        return scale == 1;
    });
}

} // namespace dustmark
