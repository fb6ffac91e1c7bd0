// What developer mode adds to a level.
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "game/combat/hero_controller.h"
#include "game/combat/ragdoll_controller.h"
#include "game/combat/traps/escape_zone.h"
#include "game/core/entities_locator.h"
#include "game/core/game_controller.h"
#include "game/core/static_setting.h"
#include "game/ui/main_ui.h"
#include "game/ui/prefab_windows_ui_conteyner.h"

namespace dustmark {
namespace {

using Window = PrefabWindowsUiConteyner::PrefabTypeEnym;

void openWindow(Window kind, Ref<Object> parent = {}) {
    instantiate(EntitiesLocator::Instance().prefabWindowsUiConteyner->GetPrefab(kind), parent);
}

// A selected field counts only while it has the focus. Without this test, digits typed into a text
// field would set off the level shortcuts.
bool isTyping() {
    const Object* selected = ui::selectedObject();
    const auto* field = selected ? selected->find<ui::TextInput>() : nullptr;
    return field && field->focused();
}

} // namespace

void GameController::CheckDevMenuCanOpen() {
    if (!StaticSetting::DevMenuEnable || gameType == GameTypes::SlowBullet)
        return;
    openWindow(Window::DEVMENU, object());
    openWindow(Window::DEVMENUNOTYFY, object());
}

// Runs at the end of onUpdate, so a key that stays down can act on many updates. Death, alarm and
// win withstand that through their own flags: HeroDead, _isAttempt and LevelWIN.
void GameController::checkDevButton() {
    if (!StaticSetting::DevMenuEnable || isTyping())
        return;
    const Input& keys = input();
    if (keys.keyHeld("1")) {
        heroDead();
        if (auto* body = _hc->object().find<RagdollController>())
            body->EnablePhysics();
    }
    // The scene is searched only while the key is down, and a level without an escape zone ignores
    // the key.
    if (const Object* zone = keys.keyHeld("2") ? findObject("Escape_Zone") : nullptr)
        zone->get<EscapeZone>().DevEscapeLose();
    if (keys.keyHeld("3"))
        loadScene(activeScene().name);
    if (keys.keyHeld("4"))
        delevelopWin();
    if (keys.keyHeld("5"))
        AttamptEnemy();
    // The flag is exchanged only once the key is seen, so the first press opens the window and
    // later ones find the flag already set.
    if (keys.keyHeld("6") && !std::exchange(FilBoxSHowDebug, true))
        openWindow(Window::FILLBOX);
}

// Outside developer mode the call changes nothing; inside it, both values are saved at once and so
// outlast the level.
void GameController::SetDebugHeroDamage(int dam, int lvl) {
    if (!StaticSetting::DevMenuEnable)
        return;
    damageHero = dam;
    _heroDamageLevel = lvl;
    saveGame();
}

// Moves on without win(): the level and the money multiplier rise as they do for a win, but no
// reward is split and no finish event is sent. CurrLevel has to rise first, as winAndLoadScreen
// takes the scene from it.
void GameController::developNexLevel() {
    ++CurrLevel;
    MultiMoney += 0.5f;
    saveGame();
    winAndLoadScreen();
}

void GameController::delevelopWin() {
    // Won from the lobby, the footer would lie over the victory's buttons.
    if (!LevelWIN)
        MainUI->HideAndShowAllElementOnStartLevel();
    win();
}

} // namespace dustmark
