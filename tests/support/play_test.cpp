/*
 * Keeps a picture of the last screen when a test fails, and turns what the player sees or audits
 * into assertion results that list their evidence.
 */
#include "support/play_test.h"

#include "core/services/texts.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"

#include <iostream>

PlayTest::~PlayTest() {
    // The base destructor turns logged errors into failures only after this one has run, so they
    // are counted here as well.
    if (!HasFailure() && engine::loggedErrorCount() == 0)
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The names of parameterized tests contain slashes, which would be taken for folders in the
    // path.
    const std::string name = replaceAll(fmt::format("{}.{}.png", test.test_suite_name(), test.name()), "/", "-");
    engine::runLogged([&] {
        const std::filesystem::path file = engine::assetFolder().parent_path() / "failures" / name;
        player.screenshot(file);
        std::cout << "The last screen is in " << file.string() << '\n';
    });
}

testing::AssertionResult sees(const Player& player, std::string_view text) {
    testing::AssertionResult result(player.sees(text));
    result << "In sight:";
    for (const std::string& seen : player.texts())
        result << " \"" << seen << '"';
    return result;
}

testing::AssertionResult passesAudit(const Player& player, const std::vector<std::string>& chineseAllowed) {
    const std::vector<play::Finding> findings = player.audit(chineseAllowed);
    testing::AssertionResult result(findings.empty());
    for (const play::Finding& finding : findings)
        result << "\n  " << finding;
    return result;
}
