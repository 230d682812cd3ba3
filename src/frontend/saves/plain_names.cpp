#include "frontend/saves/plain_names.h"

#include "core/rules/typed_names.h"
#include "core/state/game_data.h"
#include "core/state/records/messages.h"
#include "core/state/records/person.h"
#include "core/state/records/side_message.h"
#include "family/rules/living_family.h"

#include <algorithm>
#include <map>

namespace loadGame {
namespace {

/// Old full name to new, for everybody whose name changes.
using Renamings = std::map<std::string, std::string, std::less<>>;

/// A name as the texts of the save were composed with it, and as it is now.
using Respellings = std::vector<std::pair<std::string, std::string>>;

/// Whether nothing of a name is left once its tags and line breaks are gone, as for a name that is just "<b>": alone,
/// it cannot be told from the game's own markup in a text.
bool isOnlyMarkup(std::string_view name) {
    std::string left;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            const std::size_t end = name.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        if (name.substr(i, 2) == "*n") {
            ++i;
            continue;
        }
        left += name[i];
    }
    return plainName(left).empty();
}

/// The name without the blanks at its ends, which are never taken for markup.
std::string_view withoutEndBlanks(std::string_view name) {
    for (const std::string_view blank : {" ", "\u3000", "\u00A0"}) {
        while (name.starts_with(blank))
            name.remove_prefix(blank.size());
        while (name.ends_with(blank))
            name.remove_suffix(blank.size());
    }
    return name;
}

/// A part of a name is looked for alone only where it changed for more than its blanks and is more than markup, since
/// alone it stands for any text that holds the same letters.
void respell(Respellings& respellings, std::string before, std::string after, bool whole) {
    if (before == after || before.empty())
        return;
    if (whole || (withoutEndBlanks(before) != after && !isOnlyMarkup(before)))
        respellings.emplace_back(std::move(before), std::move(after));
}

void makePersonPlain(const Record& someone, Renamings& renamings, Respellings& respellings) {
    const std::string beforeA = someone.get(person::nameA);
    const std::string beforeB = someone.get(person::nameB);
    const std::string before = fullName(someone);
    someone.set(person::nameA, plainName(beforeA)).set(person::nameB, plainName(beforeB));
    const std::string& afterA = someone.get(person::nameA);
    const std::string& afterB = someone.get(person::nameB);
    if (const std::string after = fullName(someone); after != before)
        renamings.emplace(before, after);
    // Texts hold a name surname first and whole, or given name first in English, or one part alone.
    respell(respellings, before, fullName(someone), true);
    respell(respellings, beforeB + " " + beforeA, afterB + " " + afterA, true);
    respell(respellings, beforeA + " " + beforeB, afterA + " " + afterB, true);
    respell(respellings, beforeA, afterA, false);
    respell(respellings, beforeB, afterB, false);
}

/// Spells the names in a text that the save composed with them as they are now, in one pass: at each place the longest
/// name that stands there is replaced, and what has been written is never read again.
void respellText(std::string& text, const Respellings& respellings) {
    std::string spelt;
    for (std::size_t at = 0; at < text.size();) {
        const auto name = std::ranges::find_if(respellings, [&](const auto& respelling) {
            return text.compare(at, respelling.first.size(), respelling.first) == 0;
        });
        if (name == respellings.end()) {
            spelt += text[at++];
            continue;
        }
        spelt += name->second;
        at += name->first.size();
    }
    text = std::move(spelt);
}

std::string follow(const Renamings& renamings, std::string_view name) {
    const auto renamed = renamings.find(name);
    return renamed != renamings.end() ? renamed->second : plainName(name);
}

void followLink(const Record& someone, Key<std::string> link, const Renamings& renamings) {
    if (someone.has(link))
        someone.set(link, follow(renamings, someone.get(link)));
}

/// The texts that a save keeps as they were composed: the chronicle, the logs, the message histories and the people's
/// stories.
void respellTexts(Respellings& respellings) {
    if (respellings.empty())
        return;
    // The longest first, so that a whole name goes before a part of it.
    std::ranges::stable_sort(respellings, std::greater{}, [](const auto& pair) { return pair.first.size(); });
    GameData& state = game();
    const auto respellAll = [&](StringList& texts) {
        for (std::string& text : texts)
            respellText(text, respellings);
    };
    for (StringList* texts :
         {&state.familyDashijiRecord, &state.familyWugongRecord, &state.familyBossList, &state.huaiyunNameList})
        respellAll(*texts);
    for (const RecordList* people : {&state.familyData, &state.removeFamilyData, &state.staffData})
        for (const Record& someone : *people)
            if (someone.has(person::story))
                respellAll(someone.edit(person::story));
    for (const RecordList* messages : {&state.sideWindowListNew, &state.sideWindowList})
        for (const Record& message : *messages)
            if (message.has(sideMessage::message))
                respellText(message.edit(sideMessage::message), respellings);
    for (std::vector<StringMap>* pages : {&state.alertRecord, &state.peopleSayRecord})
        for (StringMap& page : *pages)
            for (auto& [key, text] : page)
                respellText(text, respellings);
}

} // namespace

void makeNamesPlain() {
    GameData& state = game();
    Renamings renamings;
    Respellings respellings;
    for (const RecordList* people : {&state.familyData, &state.removeFamilyData, &state.staffData})
        for (const Record& someone : *people)
            makePersonPlain(someone, renamings, respellings);
    for (const Record* someone : {&state.willMarryPeople, &state.marryPeople})
        if (!someone->empty())
            makePersonPlain(*someone, renamings, respellings);
    for (const RecordList* people : {&state.familyData, &state.removeFamilyData, &state.staffData})
        for (const Record& someone : *people)
            for (const Key<std::string> link : {person::couple, person::father, person::mother})
                followLink(someone, link, renamings);

    for (std::string* name : {&state.bossName, &state.subLeader1, &state.subLeader2})
        *name = follow(renamings, *name);
    StringIntMap schooling;
    for (const auto& [name, level] : state.eduList)
        schooling[follow(renamings, name)] = level;
    state.eduList = std::move(schooling);
    for (std::string* name : {&state.familyNameA, &state.selfFirm}) {
        const std::string before = *name;
        *name = plainName(before);
        respell(respellings, before, *name, false);
    }
    respellTexts(respellings);
}

} // namespace loadGame
