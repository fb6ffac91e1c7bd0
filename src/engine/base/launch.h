#pragma once

#include <filesystem>
#include <functional>

namespace dustmark {

/// One run of the game, from start to quit. Tests make many in one process, one after another, so state that lasts
/// "as long as the program" belongs to the launch (see `perLaunch`) and never to a plain static variable.
class Launch {
public:
    explicit Launch(std::filesystem::path dataFolder);
    /// Destroys the per-launch instances, the youngest first.
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    static void atEnd(std::function<void()> action);
};

/// Where the saves, the preferences and the records of the outside services live.
const std::filesystem::path& dataFolder();

/// The running launch's single `T`, made on first use.
template <class T>
T& perLaunch() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Launch::atEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace dustmark
