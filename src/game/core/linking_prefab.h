#pragma once

#include "engine/scene/template.h"
#include "game/core/entities_locator.h"

namespace dustmark {

/// Holds the templates that a level scene lends to the level controller.
class LinkingPrefab : public Component {
public:
    static inline Ref<LinkingPrefab> Instance;

    Template PrefabMoneyEffect;

private:
    void onCreate() override { Instance = EntitiesLocator::Instance().linkingPrefab = this; }
};

} // namespace dustmark
