/*
 * Passes messages to the engine log at info level while StaticSetting::DevMenuEnable is set, and
 * otherwise drops them.
 */
#include "game/core/my_debug.h"

#include "game/core/static_setting.h"

namespace dustmark::MyDebug {

void Log(const std::string& mess) {
    if (StaticSetting::DevMenuEnable)
        log::write(log::Level::Info, mess);
}

void LogError(const std::string& mess) {
    Log(mess);
}

} // namespace dustmark::MyDebug
