/*
 * Collects the keys that lookups have missed in the session's run state and copies them to the
 * clipboard on request.
 */
#include "core/services/untranslated.h"

#include "core/state/session.h"
#include "data/Language/text_table.h"
#include "engine/platform/platform.h"

#include <functional>
#include <set>

namespace GameSceneStartClass {
namespace {

bool isSkipped(std::string_view text) {
    // Built once, on the first call. std::less<> allows a search by string_view without making a
    // string.
    static const std::set<std::string, std::less<>> skipped(SkipTransText::List().begin(), SkipTransText::List().end());
    return skipped.contains(text);
}

} // namespace

const std::vector<std::string>& UnTransText() {
    return session().run.untranslated;
}

void UnTransKey(std::string_view text) {
    // Finished messages miss too, so a long game collects thousands.
    RunSession& run = session().run;
    // The set answers whether a key is known, the vector keeps the order; both must grow together.
    if (!isSkipped(text) && !run.untranslatedKeys.contains(text)) {
        run.untranslatedKeys.emplace(text);
        run.untranslated.emplace_back(text);
    }
}

void CopyUnTransText() {
    std::string lines;
    for (const std::string& key : session().run.untranslated) {
        lines += key + '\n';
    }
    engine::setClipboardText(lines);
}

} // namespace GameSceneStartClass
