/*
 * Checks that replacing a file either succeeds whole or leaves the old content in place. Each
 * failure is provoked in a child process through EXPECT_EXIT, because the size limit, the changed
 * user and the kill would otherwise outlast the test. The parent then looks at the folder that
 * both share.
 */
#include "formats/files/whole_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t anySize = 1 << 20;
// Far beyond the 4096 bytes that fillDisk() allows, so the write fails part of the way.
const std::string longContent(100'000, 'n');

/// Makes every write beyond 4096 bytes of a file raise SIGXFSZ, and fail if the process survives that.
void fillDisk(void (*onFull)(int)) {
    std::signal(SIGXFSZ, onFull);
    // The hard limit falls as well, and an ordinary process cannot raise it again, so call this
    // only in a child.
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class WholeFile : public testing::Test {
protected:
    WholeFile() {
        fs::create_directories(folder);
        files::replace(file, "the old save");
    }
    ~WholeFile() override {
        // A test may have taken away the right to write, without which the folder could not be
        // emptied.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    // Counts every entry, so a leftover partial file shows up as a second one.
    auto fileCount() const { return std::distance(fs::directory_iterator(folder), {}); }

    /// For a process of its own: exits with 0 if replacing the file is reported as a failure.
    [[noreturn]] void exitIfReplacingFails() const {
        try {
            files::replace(file, longContent);
        } catch (const std::system_error&) {
            // _exit skips the exit handlers and static destructors that the child inherited from
            // the test program.
            _exit(0);
        }
        _exit(1);
    }

    // Declared before file, whose initializer uses it.
    fs::path folder = fs::temp_directory_path() / ("quellmark-files-" + std::to_string(getpid()));
    fs::path file = folder / "save1";
};

TEST_F(WholeFile, AFullDiskIsReportedAndKeepsTheOldFile) {
    EXPECT_EXIT((fillDisk(SIG_IGN), exitIfReplacingFails()), testing::ExitedWithCode(0), "");

    EXPECT_EQ(files::read(file, anySize), "the old save");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(WholeFile, MissingPermissionIsReportedAndKeepsTheOldFile) {
    // Root passes over permission bits, so the child has to become another user for the refusal to
    // happen.
    const auto stopBeingRoot = [] {
        constexpr uid_t nobody = 65534;
        return geteuid() != 0 || seteuid(nobody) == 0;
    };
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_EXIT((stopBeingRoot(), exitIfReplacingFails()), testing::ExitedWithCode(0), "");

    EXPECT_EQ(files::read(file, anySize), "the old save");
}

TEST_F(WholeFile, AProcessKilledInMidWriteKeepsTheOldFileAndTheNextWriteTidiesUp) {
    // SIGKILL cannot be caught, so no cleanup of the child's own gets to run.
    const auto kill = [](int) { std::raise(SIGKILL); };
    EXPECT_EXIT((fillDisk(kill), exitIfReplacingFails()), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files::read(file, anySize), "the old save");

    files::replace(file, "new");
    EXPECT_EQ(files::read(file, anySize), "new");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(WholeFile, ReadingRefusesWhatIsMissingTooLargeOrNoFile) {
    EXPECT_THROW(files::read(folder / "save2", anySize), std::system_error);
    // The old save has 12 bytes, more than the 3 allowed.
    EXPECT_THROW(files::read(file, 3), std::system_error);
    EXPECT_THROW(files::read(folder, anySize), std::system_error);
}

} // namespace
