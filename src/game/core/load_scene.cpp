#include "game/core/load_scene.h"

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "game/core/static_setting.h"
#include "game/services/ab_config.h"
#include "game/services/analytics_starters.h"
#include "platform/advertising.h"
#include "platform/consent.h"

namespace dustmark {
namespace {

/// What the engine reports for a scene that is loaded and about to be shown.
constexpr float loadedProgress = 0.9f;

void startAnalytics() {
    if (AppsFlyerObjectScriptMy::Instance)
        AppsFlyerObjectScriptMy::Instance->Init();
    if (FirebaseBoostrap::Instance)
        FirebaseBoostrap::Instance->Initialize();
    if (FaceBookManager::instanse)
        FaceBookManager::instanse->WaitCmp();
}

} // namespace

void LoadScene::onStart() {
    scrolIm = object().get<ui::Image>();
    _saveGame = readSave();
    services::consent().startFlow(*this, [this] { onConsentFinished(); });
}

void LoadScene::onConsentFinished() {
    services::advertising().setUserConsent(true);
    _saveGame.setGDPR = true;
    writeSave(_saveGame);

    const std::string language = services::consent().languageCode();
    preferences().setString("system_language", language);
    log::info("SaveLocalIsoString _lang:{}", language);

    startAnalytics();
    startRoutine(loadLevel());
}

Routine LoadScene::loadLevel() {
    co_await seconds(0.5f);
    while (!ABConfig::Instance->LoadingResult())
        co_await endOfFrame();
    // A level below 1 can only come from a damaged save; it would load this scene again, for ever.
    const auto loading = loadScene(StaticSetting::sceneOfLevel(std::max(_saveGame.currLevel, 1)));
    while (!loading->done) {
        scrolIm->fillAmount = clamp01(loading->progress / loadedProgress);
        co_await nextFrame();
    }
}

} // namespace dustmark
