#include "app/application.h"

#include "content/content.h"
#include "engine/base/assets.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/storage/commit.h"
#include "engine/storage/preferences.h"
#include "game/core/static_setting.h"
#include "game/leaderboard/leaderboard_data.h"
#include "game/ui/saving_notice.h"

#include <malloc.h>

namespace dustmark {
namespace {

constexpr int startupScene = 0;
constexpr int shortestScreenSide = 16, longestScreenSide = 8192;

const std::filesystem::path& writable(const std::filesystem::path& folder) {
    if (folder.empty())
        fail("the data folder needs a name");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!canMakeFilesIn(folder))
        fail("cannot write to the data folder {}", folder.string());
    return folder;
}

/// The files in the data folder that the game's commits replace, each by way of a temporary file beside it. The folder
/// may hold other files of the same ending, which are not the game's to remove.
std::vector<std::string> filesReplacedWhole() {
    return {StaticSetting::GameFileName,
            StaticSetting::ArcadeGameFileName,
            leagueFilePath().filename().string(),
            Preferences::path().filename().string(),
            "consent.json",
            "notifications.json",
            "store.json"};
}

/// Each picture takes a few megabytes and frees them. Given back to the system, they would be faulted in again page by
/// page, in the middle of the next tick.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 8 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 32 * megabyte);
#endif
}

} // namespace

glm::ivec2 parseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = parseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : parseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < shortestScreenSide || std::max(width, height) > longestScreenSide)
        fail("\"{}\" is no screen size such as 540x960", text);
    return {width, height};
}

Application::Application(const LaunchOptions& options) : _world(writable(options.dataFolder), options.seed) {
    if (!std::filesystem::is_directory(assetPath()))
        fail("the asset folder {} is missing", assetPath().string());
    finishInterruptedCommit(options.dataFolder, filesReplacedWhole());
    keepFreedMemory();
    setScreenSize(options.screenSize);
    if (options.now)
        calendar().inject(*options.now);
    StaticSetting::DevMenuEnable = options.developerMode;
    registerContent();
}

void Application::start() {
    if (!registeredScenes().empty() && registeredScenes().front().index == startupScene) {
        SavingNotice::show();
        loadScene(startupScene);
    }
}

} // namespace dustmark
