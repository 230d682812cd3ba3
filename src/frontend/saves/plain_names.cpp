#include "frontend/saves/plain_names.h"

#include "core/rules/typed_names.h"
#include "core/state/game_data.h"
#include "core/state/records/messages.h"
#include "core/state/records/person.h"
#include "core/state/records/side_message.h"
#include "engine/text/font.h"
#include "people/rules/living_family.h"

#include <algorithm>
#include <deque>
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
    std::size_t end = 0; // The first ">" from where it was last looked for.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            if (end <= i)
                end = name.find('>', i);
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
    return plainName(engine::font::drawableOnly(left)).empty();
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
    someone.set(person::nameA, plainName(engine::font::drawableOnly(beforeA)))
        .set(person::nameB, plainName(engine::font::drawableOnly(beforeB)));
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

/// Finds, for every place in a text, the longest of the old spellings that starts there, in time linear in the text:
/// the spellings are looked for backwards, as an automaton of their reversed bytes that reads the text from its end.
class OldSpellings {
public:
    explicit OldSpellings(const Respellings& respellings) {
        for (std::size_t index = 0; index < respellings.size(); ++index)
            add(respellings[index].first, static_cast<int>(index));
        link();
    }

    /// The index of the longest spelling that starts at each place, or -1.
    std::vector<int> longestAt(std::string_view text) const {
        std::vector<int> longest(text.size(), -1);
        int state = 0;
        for (std::size_t at = text.size(); at-- > 0;) {
            state = step(state, text[at]);
            longest[at] = nodes_[static_cast<std::size_t>(state)].longest;
        }
        return longest;
    }

private:
    struct Node {
        std::map<char, int> next;
        int fallback = 0; ///< The node of the longest proper suffix that is also in the automaton.
        int own = -1;     ///< The spelling that ends here.
        int longest = -1; ///< The longest spelling among this node's suffixes.
    };

    void add(std::string_view spelling, int index) {
        int node = 0;
        for (auto byte = spelling.rbegin(); byte != spelling.rend(); ++byte) {
            const auto [next, added] =
                nodes_[static_cast<std::size_t>(node)].next.try_emplace(*byte, static_cast<int>(nodes_.size()));
            node = next->second;
            if (added)
                nodes_.emplace_back();
        }
        // Of two equal spellings, the first is taken.
        Node& end = nodes_[static_cast<std::size_t>(node)];
        if (end.own < 0)
            end.own = index;
    }

    /// Sets the fallbacks breadth first, so that a node's are set before its children's.
    void link() {
        std::deque<int> queue{0};
        while (!queue.empty()) {
            const int parent = queue.front();
            queue.pop_front();
            for (const auto& [byte, child] : nodes_[static_cast<std::size_t>(parent)].next) {
                Node& node = nodes_[static_cast<std::size_t>(child)];
                node.fallback = parent == 0 ? 0 : step(nodes_[static_cast<std::size_t>(parent)].fallback, byte);
                node.longest = node.own >= 0 ? node.own : nodes_[static_cast<std::size_t>(node.fallback)].longest;
                queue.push_back(child);
            }
        }
    }

    int step(int state, char byte) const {
        for (;;) {
            const Node& node = nodes_[static_cast<std::size_t>(state)];
            if (const auto next = node.next.find(byte); next != node.next.end())
                return next->second;
            if (state == 0)
                return 0;
            state = node.fallback;
        }
    }

    std::vector<Node> nodes_ = std::vector<Node>(1);
};

/// Spells the names in a text that the save composed with them as they are now, in one pass: at each place the longest
/// name that stands there is replaced, and what has been written is never read again.
void respellText(std::string& text, const Respellings& respellings, const OldSpellings& oldSpellings) {
    const std::vector<int> longest = oldSpellings.longestAt(text);
    std::string spelt;
    for (std::size_t at = 0; at < text.size();) {
        if (longest[at] < 0) {
            spelt += text[at++];
            continue;
        }
        const auto& [before, after] = respellings[static_cast<std::size_t>(longest[at])];
        spelt += after;
        at += before.size();
    }
    text = std::move(spelt);
}

std::string follow(const Renamings& renamings, std::string_view name) {
    const auto renamed = renamings.find(name);
    return renamed != renamings.end() ? renamed->second : plainName(engine::font::drawableOnly(name));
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
    const OldSpellings oldSpellings(respellings);
    const auto respellOne = [&](std::string& text) { respellText(text, respellings, oldSpellings); };
    GameData& state = game();
    const auto respellAll = [&](StringList& texts) { std::ranges::for_each(texts, respellOne); };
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
                respellOne(message.edit(sideMessage::message));
    for (std::vector<StringMap>* pages : {&state.alertRecord, &state.peopleSayRecord})
        for (StringMap& page : *pages)
            for (auto& [key, text] : page)
                respellOne(text);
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
        *name = plainName(engine::font::drawableOnly(before));
        respell(respellings, before, *name, false);
    }
    respellTexts(respellings);
}

} // namespace loadGame
