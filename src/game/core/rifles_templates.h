#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "game/core/game_types.h"

// How the rifles handle and kick. Both components come filled from assets/tuning; a level scene only adds them.
namespace dustmark {

enum class RecoilType { First, Second, empty };
const StoredType& storedType(RecoilType);

class RiflesTemplates : public Component {
public:
    struct HeroRifles {
        std::string name;
        std::string weaponPrefab; // a template's path
        RecoilType recoilType = RecoilType::empty;
        float damage = 10;
        float reloadSpeed = 1;
        float aimSpeed = 30; // a zoom lasts a hundredth of this in seconds
        int ammo = 3;
        float weight = 15;     // how fast the view follows the finger
        float bonusReward = 1; // a factor on the money of a won level

        static const StoredType& storedType();
    };

    static inline Ref<RiflesTemplates> Instance;

    /// By rifle id; entry 0 is unused.
    std::vector<HeroRifles> heroRifles;

    RiflesTemplates();
    const std::vector<HeroRifles>& Rifles() const { return heroRifles; }

private:
    void onCreate() override { Instance = *this; }
};

class RecoilTemplates : public Component {
public:
    struct RecoilTemplate {
        std::string name;

        float tossUpTime = 0.05f;
        Vec3 tossUpPower{2, 0, 0};
        Vec3 tossUpPowerRandomAdd;
        Ease tossUpEase = Ease::OutQuart;
        float tossReturnTime = 0.3f;
        float returnValue = 1; // the share of the kick that is returned
        Ease tossReturnEase = Ease::InQuad;
        bool returnToCenter = true;
        bool bypassToss = false;

        float scopeRecoilTime = 0.05f;
        float scopeScaleMultipl = 1;
        Ease scopeInEase = Ease::OutQuart;
        float scopeReturnTime = 0.3f;
        Ease scopeReturnEase = Ease::InQuad;
        bool bypassScopeScale = false;

        ShakeType shakeType = ShakeType::ScopeUI;
        bool bypassScopeShake = false;

        float fovRecoilTime = 0.05f;
        float fovDelta = 26;
        Ease fovRecoilEase = Ease::OutQuart;
        float fovReturnTime = 0.3f;
        Ease fovReturnEase = Ease::InQuad;
        bool bypassFov = false;

        static const StoredType& storedType();
    };

    static inline Ref<RecoilTemplates> Instance;

    std::vector<RecoilTemplate> Templates;

    RecoilTemplates();
    /// Null when no template has the type's name.
    const RecoilTemplate* GetTemplateByType(RecoilType type) const;

private:
    void onCreate() override { Instance = *this; }
};

} // namespace dustmark
