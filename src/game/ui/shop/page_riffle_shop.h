#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class HeroRiffleData;

/// The hero shop's page of rifles. It only equips them: they come from the reward box.
class PageRiffleShop : public Component {
public:
    /// The parent of the slots.
    Ref<Object> listItem;
    /// The tab's attention mark.
    Ref<Object> _attemptPage;
    /// The equipped rifle's own stats, which show only for a moment.
    Ref<Object> _riffleStat;
    /// The stats in combat, with perks and upgrades.
    Ref<Object> _infoRifle;

    void RefreshHeroRiffleData(bool animPlay);
    /// Does not ask whether the rifle is open.
    void SwichSkin(int val);
    void StartHolding(int val);
    void StopHolding();
    void SetAttendens(bool val) { _attemptPage->setActive(val); }

private:
    void onEnable() override;
    void onDisable() override;

    void showSlot(const HeroRiffleData& rifle);
    void LoadMainInfoRiffle(const HeroRiffleData& rifle);
    void LoadStatOnInfoPanel(const HeroRiffleData& rifle);
    void showStats();
    Routine hideStatsAfter(float wait);
};

} // namespace dustmark
