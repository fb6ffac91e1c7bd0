#pragma once

#include "engine/base/launch.h"
#include "engine/base/ref.h"

namespace dustmark {

class CameraControll;
class CameraControllFps;
class EnemyHideManager;
class FooterBtnController;
class HeroController;
class KillWindowsController;
class LinkingPrefab;
class MainUI;
class MaxAds;
class OperatorController;
class PrefabWindowsUiConteyner;
class Purchaser;

/// Where a scene's main components find each other; each enters itself when it is created. It is never cleared, so
/// the entry of a component that the running scene lacks tests false.
struct EntitiesLocator {
    Ref<MaxAds> maxAds;
    Ref<HeroController> heroController;
    Ref<MainUI> mainUI;
    Ref<Purchaser> purchaser;
    Ref<CameraControll> cameraControll;
    Ref<CameraControllFps> cameraControllFps;
    Ref<OperatorController> operatorController;
    Ref<EnemyHideManager> enemyHideManager;
    Ref<KillWindowsController> killWindowsController;
    Ref<LinkingPrefab> linkingPrefab;
    Ref<PrefabWindowsUiConteyner> prefabWindowsUiConteyner;
    Ref<FooterBtnController> footerController;

    static EntitiesLocator& Instance() { return perLaunch<EntitiesLocator>(); }
};

} // namespace dustmark
