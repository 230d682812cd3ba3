/*
 * Opens the windows named by the registered tours, in three languages and on two platforms, and
 * runs the audit on each. A tour registers itself when it is constructed, and the test suite is
 * then built from the collected list. A last test compares the visited names with the window names
 * known to the engine, so that a window without a visit is noticed.
 */
#include "core/services/texts.h"
#include "engine/ui/layouts.h"
#include "play/window_tour.h"
#include "player/prepared_game.h"
#include "support/play_test.h"

#include <cstdlib>
#include <set>

// Stores a pointer to the tour itself, so a tour has to stay at its address for as long as the
// tests run.
Tour::Tour(std::string tourName, std::vector<Visit> tourVisits)
    : name(std::move(tourName)), visits(std::move(tourVisits)) {
    all().push_back(this);
}

// The list is created on first use. Tours constructed during start-up may register from any file,
// whatever order the files are initialised in.
std::vector<const Tour*>& Tour::all() {
    static std::vector<const Tour*> tours;
    return tours;
}

namespace {

using Setting = std::tuple<const Tour*, const char*, engine::Platform>;

constexpr engine::screen::Resolution largeScreen{1920, 1080};
constexpr engine::screen::Resolution smallScreen{1280, 720};

// Platforms other than Linux count as a phone. The text goes into test names and folder names, so
// it has to differ for each combination.
std::string describe(const char* language, engine::Platform platform) {
    return std::string(language) + (platform == engine::Platform::Linux ? "_desktop" : "_phone");
}

class EveryWindow : public PlayTest, public testing::WithParamInterface<Setting> {
protected:
    EveryWindow()
        : PlayTest({.language = std::get<1>(GetParam()), .size = smallScreen, .platform = std::get<2>(GetParam())}) {}

    // Begins a prepared game for every visit, so that nothing done for one window carries over to
    // the next. The help page is looked for with tryFind because a window may have none, and it is
    // audited under a title of its own.
    void pay(const Visit& visit) {
        play::startPreparedGame(player);
        visit.reach(player);
        player.seconds(0.3f);
        const engine::Object window = player.find(visit.window);
        const std::string title = window.name() + (visit.variant.empty() ? "" : "." + visit.variant);
        inspect(title);

        if (const engine::Object help = window.tryFind("titleBar/helpButton"); help && player.canClick(help)) {
            player.click(help);
            player.seconds(0.3f);
            inspect(title + ".help");
        }
    }

private:
    void inspect(const std::string& title) {
        // The small screen comes last and remains set, so the screenshot shows the window at 1280
        // by 720.
        for (const auto size : {largeScreen, smallScreen}) {
            engine::screen::setResolution(size, false);
            EXPECT_TRUE(passesAudit(player)) << title << " at " << size.width << "x" << size.height;
        }
        if (const char* folder = std::getenv("QUELLMARK_SHOTS")) {
            const auto& [tour, language, platform] = GetParam();
            player.screenshot(std::filesystem::path(folder) / describe(language, platform) / tour->name /
                              (title + ".png"));
        }
    }
};

TEST_P(EveryWindow, OpensAndPassesTheAudit) {
    for (const Visit& visit : std::get<0>(GetParam())->visits) {
        SCOPED_TRACE(visit.window + " " + visit.variant);
        // An exception while reaching one window is reported with the trace above, and the
        // remaining visits still run.
        EXPECT_NO_THROW(pay(visit));
    }
}

// GoogleTest evaluates the values when it is initialised, after the tours have registered. Test
// names may hold only letters, digits and underscores and must not repeat, which binds the names
// of the tours as well.
INSTANTIATE_TEST_SUITE_P(, EveryWindow,
                         testing::Combine(testing::ValuesIn(Tour::all()), testing::Values("CN", "TC", "EN"),
                                          testing::Values(engine::Platform::Linux, engine::Platform::Android)),
                         [](const testing::TestParamInfo<Setting>& setting) {
                             return std::get<0>(setting.param)->name + "_" +
                                    describe(std::get<1>(setting.param), std::get<2>(setting.param));
                         });

using Tours = PlayTest;

TEST_F(Tours, LeaveNoWindowOut) {
    std::set<std::string> visited;
    // Visits may give a window by its path, so the parent's prefix is removed before the
    // comparison with the bare names.
    for (const Tour* tour : Tour::all())
        for (const Visit& visit : tour->visits)
            visited.insert(replaceAll(visit.window, "windowFatherNode/", ""));
    EXPECT_THAT(engine::windowNames(), testing::IsSubsetOf(visited));
}

} // namespace
