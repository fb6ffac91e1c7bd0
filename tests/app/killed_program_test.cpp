/*
 * Runs playtest as a child process and speaks to it over two pipes, one command line out and one
 * JSON line back. The class owns the process and the parent's ends of the pipes, and can end the
 * child with SIGKILL at a chosen moment. The test starts the program twice on one data folder: the
 * first run plays, claims and is killed, and the second has only what the folder holds to resume
 * from.
 */
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/assets.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace dustmark {
namespace {

/// playtest in a process of its own, which a test can end as the system ends a game: at once, with no word to it.
class Program {
public:
    explicit Program(const std::filesystem::path& data) {
        int toProgram[2], fromProgram[2];
        if (pipe(toProgram) != 0 || pipe(fromProgram) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toProgram[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromProgram[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The child must not inherit the parent's ends: with a copy of the write end of its own
        // stdin open, it would never meet end of file there.
        for (const int end : {toProgram[1], fromProgram[0]})
            posix_spawn_file_actions_addclose(&actions, end);
        const std::string program = (programFolder() / "playtest").string(), folder = data.string();
        std::array arguments{
            const_cast<char*>(program.c_str()), const_cast<char*>("--data"), const_cast<char*>(folder.c_str()),
            const_cast<char*>("--seed"),        const_cast<char*>("3"),      static_cast<char*>(nullptr)};
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("playtest does not start");
        posix_spawn_file_actions_destroy(&actions);
        // The parent lets go of the child's ends. While it held the write end of the answers, a
        // read in ask would wait for ever after the child's death instead of meeting end of file.
        close(toProgram[0]);
        close(fromProgram[1]);
        _commands = fdopen(toProgram[1], "w");
        _answers = fdopen(fromProgram[0], "r");
    }

    ~Program() {
        if (_pid > 0)
            kill();
        std::fclose(_commands);
        std::fclose(_answers);
    }

    nlohmann::json ask(const std::string& command) {
        std::fprintf(_commands, "%s\n", command.c_str());
        std::fflush(_commands);
        std::string line;
        for (int c; (c = std::fgetc(_answers)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        // A dead child gives end of file and so an empty line, which becomes an answer with ok
        // false; parsing the empty string would throw instead.
        return line.empty() ? nlohmann::json{{"ok", false}, {"why", "no answer"}} : nlohmann::json::parse(line);
    }

    void kill() {
        ::kill(_pid, SIGKILL);
        // Reaps the child, so that it is surely gone when this returns and a second program can
        // open the same folder. The zero then tells the destructor that nothing is left to kill.
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }

private:
    pid_t _pid = 0;
    std::FILE* _commands = nullptr;
    std::FILE* _answers = nullptr;
};

TEST(KilledProgram, ResumesAtTheNextLevelWithItsMoneyWhenKilledJustAfterTheClaim) {
    const TemporaryFolder data;
    {
        Program game(data.path());
        ASSERT_EQ(game.ask("lobby")["ok"], true);
        ASSERT_EQ(game.ask("play")["result"], "win");
        bool claimed = false;
        // The button may not be there yet, so the claim is tried up to 50 times, with a short run
        // of the game after each refusal.
        for (int attempt = 0; attempt < 50 && !claimed; ++attempt)
            if (!(claimed = game.ask("tap CLAIM_NO_AD_Button")["ok"] == true))
                game.ask("run 0.2");
        ASSERT_TRUE(claimed);
        ASSERT_EQ(game.ask("run 0.1")["ok"], true);
        game.kill();
    }
    Program game(data.path());
    ASSERT_EQ(game.ask("lobby")["ok"], true);
    const nlohmann::json main = game.ask("save")["main"];
    EXPECT_EQ(main["currLevel"], 2);
    EXPECT_EQ(main["money"], 140);
    std::vector<std::string> texts;
    const nlohmann::json screen = game.ask("ui");
    for (const auto& item : screen["items"])
        if (item.contains("text") && item["text"].is_string())
            texts.push_back(item["text"]);
    EXPECT_THAT(texts, testing::Contains("CONTRACT 2"));
}

} // namespace
} // namespace dustmark
