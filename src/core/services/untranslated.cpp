#include "core/services/untranslated.h"

#include "data/Language/text_table.h"
#include "engine/platform/platform.h"

#include <functional>
#include <set>

namespace GameSceneStartClass {
namespace {

std::vector<std::string> report;

/// The skip list and every key reported so far. Finished messages miss too, so a long game collects thousands.
std::set<std::string, std::less<>>& settledKeys() {
    static std::set<std::string, std::less<>> keys(SkipTransText::List().begin(), SkipTransText::List().end());
    return keys;
}

} // namespace

const std::vector<std::string>& UnTransText() {
    return report;
}

void UnTransKey(std::string_view text) {
    if (!settledKeys().contains(text)) {
        settledKeys().emplace(text);
        report.emplace_back(text);
    }
}

void CopyUnTransText() {
    std::string lines;
    for (const std::string& key : report) {
        lines += key + '\n';
    }
    engine::setClipboardText(lines);
}

} // namespace GameSceneStartClass
