/*
 * Runs the built programs as separate processes through the shell and judges them by exit status
 * and output. Scripts and answers pass through files in the test's own data folder. The driver
 * must answer a command with one line, go on after a failure and still report it at the end, and
 * start on settings it cannot read or write. The game itself must say why it stops when its data
 * folder cannot be used.
 */
#include "core/services/storage/save_format.h"
#include "core/state/settings.h"
#include "engine/platform/assets.h"
#include "engine/platform/platform.h"
#include "support/game_test.h"

#include <cstdlib>
#include <fstream>

using namespace testing;

namespace {

class Driver : public GameTest {
protected:
    /// Runs the real tool, and returns whether it exited with success.
    bool run(std::string_view script, std::string_view options = "") {
        const std::filesystem::path tool = engine::assetFolder().parent_path() / "quellmark-drive";
        const std::filesystem::path in = engine::dataFolder() / "script";
        const std::filesystem::path out = engine::dataFolder() / "answers";
        // The temporary stream closes at the end of the statement, so the script is fully written
        // before the tool reads it.
        std::ofstream(in) << script;
        // Quotes keep paths with spaces whole, while the options stay unquoted so that the shell
        // splits them into arguments.
        const int status =
            std::system(fmt::format("'{}' {} <'{}' >'{}'", tool.string(), options, in.string(), out.string()).c_str());

        // A test may run the tool several times, and answers must hold the lines of the last run
        // alone.
        answers.clear();
        std::ifstream lines(out);
        for (std::string line; std::getline(lines, line);)
            answers.push_back(line);
        // The status is zero only after a normal exit with code zero; a failing exit or a signal
        // gives another value.
        return status == 0;
    }

    std::vector<std::string> answers;
};

// The script has six lines but gets four answers, since the remark and the blank line are skipped.
// The picture's path has a space and a folder that does not exist yet, so the command must take
// the rest of the line and create the folder.
TEST_F(Driver, AnswersEachCommandWithOneLine) {
    const std::filesystem::path picture = engine::dataFolder() / "new folder/screen.png";
    EXPECT_TRUE(run("# a remark\n\nset money 4321\nstate money\nbuttons\nshot " + picture.string(),
                    "--lang EN --size 640x360 --platform android --seed 7"));
    EXPECT_THAT(answers, ElementsAre(R"({"ok":true})", R"({"ok":true,"state":4321.0})",
                                     StartsWith(R"({"ok":true,"buttons":[)"), R"({"ok":true})"));
    EXPECT_TRUE(std::filesystem::exists(picture));
}

// Four commands fail in different ways, and the fifth must still be carried out. The bad options
// run with an empty script, so that nothing but the options can cause the failure.
TEST_F(Driver, GoesOnAfterAFailureAndThenExitsWithOne) {
    EXPECT_FALSE(run("click nothing\ndance\nframes many\nslide\nframes 2\n"));
    const auto failed = StartsWith(R"({"ok":false,"error":)");
    EXPECT_THAT(answers, ElementsAre(failed, failed, failed, failed, R"({"ok":true})"));

    for (const char* options : {"--size 1280", "--size 0x0", "--lang FR", "--platform abacus"})
        EXPECT_FALSE(run("", options)) << options;
}

TEST_F(Driver, StartsOnSettingsThatTheGameStartsOnWithAWarning) {
    systemData settings;
    settings.language = "ZZ";
    std::string encoded = storage::encode(settings);
    // Neither byte can occur in UTF-8, so the language is no longer readable text. Two bytes
    // replace two, which keeps the length of the data unchanged.
    encoded.replace(encoded.find("ZZ"), 2, "\xFF\xFE");
    const std::filesystem::path unreadable = engine::dataFolder() / "unreadable";
    std::filesystem::create_directories(unreadable);
    std::ofstream(unreadable / "systemData", std::ios::binary) << encoded;
    const std::filesystem::path folder = engine::dataFolder() / "folder";
    // A folder stands where the settings file belongs, so opening it as a file cannot work.
    std::filesystem::create_directories(folder / "systemData");

    // Chinese, and kept so: what is written goes to a file beside it first, and a folder is in its way.
    const std::filesystem::path unwritable = engine::dataFolder() / "unwritable";
    settings.language = "CN";
    settings.Privacy = true;
    std::filesystem::create_directories(unwritable / "systemData.new" / "in the way");
    std::ofstream(unwritable / "systemData", std::ios::binary) << storage::encode(settings);

    // The answer must be English for all three folders, even where the saved language is Chinese:
    // the option on the command line wins.
    for (const std::filesystem::path& data : {unreadable, folder, unwritable}) {
        EXPECT_TRUE(run("wait StartButton\ntext StartButton", fmt::format("--lang EN --data-dir '{}'", data.string())))
            << data;
        EXPECT_THAT(answers, ElementsAre(R"({"ok":true})", R"({"ok":true,"text":"New Game"})")) << data;
    }
}

using Program = GameTest;

TEST_F(Program, SaysWhyTheDataFolderCannotBeUsedAndExitsWithOne) {
    const std::filesystem::path game = engine::assetFolder().parent_path() / "quellmark";
    const std::filesystem::path inTheWay = engine::dataFolder() / "a file";
    const std::filesystem::path said = engine::dataFolder() / "said";
    // A regular file cannot contain a folder, so the path "a file/data" can never be created.
    std::ofstream(inTheWay) << "not a folder";
    // Without a display the message box cannot show, and must not hold the exit up.
    const int status =
        std::system(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 '{}' --data-dir '{}' 2>'{}'",
                                game.string(), (inTheWay / "data").string(), said.string())
                        .c_str());
    // The exit code has a meaning only if the process ended normally. If the program hangs,
    // timeout ends it and returns 124, which fails the check for 1.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream lines(said);
    std::string line;
    std::getline(lines, line);
    EXPECT_THAT(line, StartsWith("quellmark: cannot use the data folder"));
}

} // namespace
