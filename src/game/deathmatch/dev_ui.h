#pragma once

#include "engine/scene/component.h"

namespace dustmark::ui {
class Dropdown;
class Text;
class TextInput;
} // namespace dustmark::ui

namespace dustmark::Deathmatch {

/// The developer's panel: it pauses the match, tells its difficulty and notes trial values, which no rule reads.
class DevUI : public Component {
public:
    static inline Ref<DevUI> Instance;

    Ref<Object> devLayer;
    Ref<ui::Text> testText;
    Ref<ui::TextInput> eDamage, eFireRate, eBulletSpeed, hDamage, hFireRate, hBulletSpeed, topBorder, bottomBorder;
    Ref<ui::Dropdown> radiusDropdown, diffLevelDropdown;

    float EnemyDamage = 0, EnemyFireRate = 0, EnemyBulletSpeed = 0;
    float HeroDamage = 0, HeroFireRate = 0, HeroBulletSpeed = 0;
    float TopBorder = 0, BottomBorder = 0;

    int RadiusSetting() const;
    int DiffLevel() const;

    void DevButtonClick();
    /// Starts the game afresh.
    void Reload(float time);

    void EnemyDamageChanged() { read(*eDamage, EnemyDamage); }
    void EnemyFireRateChanged() { read(*eFireRate, EnemyFireRate); }
    void EnemyBulletSpeedChanged() { read(*eBulletSpeed, EnemyBulletSpeed); }
    void HeroDamageChanged() { read(*hDamage, HeroDamage); }
    void HeroFireRateChanged() { read(*hFireRate, HeroFireRate); }
    void HeroBulletSpeedChanged() { read(*hBulletSpeed, HeroBulletSpeed); }
    void TopBorderChanged() { read(*topBorder, TopBorder); }
    void BottomBorderChanged() { read(*bottomBorder, BottomBorder); }

private:
    void onCreate() override { Instance = *this; }
    void onStart() override;
    /// A text that is no number leaves the value alone.
    static void read(const ui::TextInput& field, float& value);
};

} // namespace dustmark::Deathmatch
