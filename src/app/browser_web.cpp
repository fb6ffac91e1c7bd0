#include "app/browser.h"

#include "app/application.h"
#include "app/page_options.h"
#include "app/rehearsal.h"
#include "app/tick_clock.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/storage/commit.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <random>

namespace dustmark {
namespace {

/// Where data_folder.js mounts the browser's storage.
constexpr const char* dataFolder = "/data";

EM_JS(char*, pageQuery, (), { return allocateUTF8(location.search); });
EM_JS(void, fixCanvasSize, (int width, int height), { Module.page.fixCanvasSize(width, height); });
EM_JS(void, showGame, (), { Module.page.showGame(); });
EM_JS(void, showFailure, (const char* text), { Module.page.showFailure(UTF8ToString(text)); });
EM_JS(void, showNoWebGL2, (), { Module.page.showNoWebGL2(); });
EM_JS(void, storeDataFolderSoon, (), { Module.dataFolder.changed(); });
EM_JS(void, storeDataFolderNow, (), { Module.dataFolder.store(); });
EM_JS(bool, inRehearsal, (), { return !!Module.rehearsal; });
EM_JS(int, rehearsalWidth, (), { return Module.rehearsal.width; });
EM_JS(int, rehearsalHeight, (), { return Module.rehearsal.height; });
EM_JS(void, tellRehearsed, (const char* scenes), { Module.rehearsed(UTF8ToString(scenes)); });
EM_JS(void, tellRehearsalFailed, (const char* why), { Module.rehearsalFailed(UTF8ToString(why)); });

glm::ivec2 canvasSize() {
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    return {width, height};
}

/// Lives as long as the page.
class Game {
public:
    explicit Game(const LaunchOptions& options)
        : _application(options), _window("Dustmark", options.screenSize), _speakers(AudioDevice::open()) {
        _application.start();
    }

    void frame() {
        _window.pollEvents();
        for (int ticks = _clock.due(TickClock::Clock::now(), _hidden); ticks > 0; --ticks)
            world().tick();
        guarded(world().sceneTop(), [&] { _window.draw(); });
        if (!std::exchange(_shown, true))
            showGame();
    }

    /// A hidden page is paused at once, sound and all, as a window that loses focus is on the desktop. What the game
    /// saves as it pauses is stored before the handler returns: a phone may freeze or end a hidden page any moment.
    void setHidden(bool hidden) {
        if (_stopped)
            return;
        _hidden = hidden;
        world().setPaused(hidden);
        if (_speakers)
            _speakers->setPaused(hidden);
        if (hidden)
            storeDataFolderNow();
    }

    /// Another tab of the same address plays now: this one pauses for good, as if hidden, and draws no more.
    void stopPlaying() {
        setHidden(true);
        _stopped = true;
        emscripten_cancel_main_loop();
    }

private:
    Application _application;
    Window _window;
    std::unique_ptr<AudioDevice> _speakers;
    TickClock _clock;
    bool _hidden = false, _shown = false, _stopped = false;
};

LaunchOptions launchOptions() {
    const std::unique_ptr<char, decltype(&std::free)> query{pageQuery(), &std::free};
    const LaunchOptions defaults{.dataFolder = dataFolder, .seed = std::random_device{}(), .screenSize = canvasSize()};
    LaunchOptions options = pageOptions(query.get(), defaults);
    if (options.screenSize != defaults.screenSize)
        fixCanvasSize(options.screenSize.x, options.screenSize.y);
    return options;
}

Game* game = nullptr;

/// What ends the desktop's program ends the game here: it is logged and shown on the page. The page has only seen that
/// the browser knows WebGL 2; one that cannot draw with it here fails as the game makes its context, and the page says
/// so in its own words.
void stop(const std::exception& failure) {
    if (dynamic_cast<const NoDrawingContext*>(&failure)) {
        showNoWebGL2();
        log::warning("dustmark: {}", failure.what());
        return;
    }
    showFailure(failure.what());
    log::error("dustmark: {}", failure.what());
}

} // namespace

void playInBrowser() try {
    if (isRehearsal()) {
        rehearseInWorker();
        return;
    }
    // Before the game starts, since starting it may already write, mend or set aside files.
    onFilesChanged(storeDataFolderSoon);
    game = new Game{launchOptions()};
    emscripten_set_visibilitychange_callback(game, false, [](int, const EmscriptenVisibilityChangeEvent* page, void*) {
        game->setHidden(page->hidden);
        return EM_FALSE;
    });
    emscripten_set_main_loop(
        [] {
            try {
                game->frame();
            } catch (const std::exception& failure) {
                emscripten_cancel_main_loop();
                stop(failure);
            }
        },
        0, false);
} catch (const std::exception& failure) {
    stop(failure);
}

bool isRehearsal() {
    return inRehearsal();
}

void rehearseInWorker() {
    try {
        std::string scenes;
        for (const auto& [scene, fired] : rehearse("/rehearsal", {rehearsalWidth(), rehearsalHeight()}))
            scenes += fmt::format("{}{}{}", scenes.empty() ? "" : ", ", scene, fired ? " (fired)" : "");
        tellRehearsed(scenes.c_str());
    } catch (const std::exception& failure) {
        tellRehearsalFailed(failure.what());
    }
}

/// data_folder.js calls this when another tab of the same address takes the game over.
extern "C" EMSCRIPTEN_KEEPALIVE void stopForAnotherTab() {
    if (game)
        game->stopPlaying();
}

/// data_folder.js calls this after each storing of the data folder: 0 when the browser stored it, 1 when its quota is
/// full, 2 when it refuses the storage, 3 for any other failure. The game shows the player what is not being kept.
extern "C" EMSCRIPTEN_KEEPALIVE void tellStorage(int trouble) {
    if (trouble >= 0 && trouble <= static_cast<int>(SavingTrouble::StorageFailed))
        tellBrowserStorage(static_cast<SavingTrouble>(trouble));
}

} // namespace dustmark
