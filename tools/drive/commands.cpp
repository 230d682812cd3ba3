/*
 * Turns one line of script into one action on the player and a JSON answer. The first word picks
 * an entry from a table, and that entry takes its own arguments from what is left of the line.
 * Words and numbers are removed as they are read, while `rest` leaves the text in place. Handlers
 * write results straight into the answer that the caller gets. Failures travel as exceptions up to
 * `runCommand`, so a handler can give up at any point by throwing.
 */
#include "drive/commands.h"

#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/state_json.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "player/messages.h"
#include "player/paths.h"
#include "player/player.h"
#include "player/prepared_game.h"
#include "player/reach.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drive {
namespace {

using play::Failure;

/// What follows a command's name. Paths and captions may hold blanks, so numbers are taken from the end.
class Arguments {
public:
    explicit Arguments(std::string_view text) : text_(trimmed(text)) {}

    bool empty() const { return text_.empty(); }

    // Throws when nothing is left. The readers of words and numbers start from it, so a missing
    // argument is refused before any parsing.
    std::string rest() const {
        if (empty())
            throw Failure("An argument is missing.");
        return std::string(text_);
    }

    std::string firstWord() {
        const std::string word = rest().substr(0, text_.find_first_of(blanks));
        text_ = trimmed(text_.substr(word.size()));
        return word;
    }

    template <class Number = float>
    Number lastNumber() {
        // With one word left, `find_last_of` gives npos, and npos + 1 wraps to 0, so the whole
        // text is taken.
        const std::string word = rest().substr(text_.find_last_of(blanks) + 1);
        text_ = trimmed(text_.substr(0, text_.size() - word.size()));
        Number number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // `from_chars` stops quietly at the first character it cannot use: without the check on
        // `end`, "12px" would pass as 12, and so would "2.5" as the int 2. It also reads "inf" and
        // "nan" as floats, which `isfinite` refuses.
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
            throw Failure("\"{}\" is not a number of the right kind.", word);
        return number;
    }

    engine::Vec2 lastPair() {
        // y stands last, so it has to be read first, in a statement of its own. From "Map 10 20"
        // this takes 20, then 10, and leaves "Map".
        const float y = lastNumber();
        return {lastNumber(), y};
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    static std::string_view trimmed(std::string_view text) {
        // For blanks alone the search gives npos, which `min` cuts to the size, as removing more
        // than there is would be undefined. The second search then gives npos too, and npos + 1 is
        // 0: an empty view.
        text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
        return text.substr(0, text.find_last_not_of(blanks) + 1);
    }

    // A view into the line given to `runCommand`, which must outlive it. It is kept without blanks
    // at either end, or the searches for words would find empty ones.
    std::string_view text_;
};

/// What a command works with.
struct Call {
    Player& player;
    Arguments arguments;
    Json& answer;
};

struct Command {
    std::string_view name;
    void (*run)(Call& call);
};

Json listOf(const std::vector<play::Sighting>& sightings, const char* textKey) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const play::Sighting& seen : sightings)
        list.push_back({{"path", play::exactPath(seen.object)}, {textKey, seen.text}});
    return list;
}

void slide(Call& call) {
    const float value = call.arguments.lastNumber();
    call.player.slide(call.arguments.rest(), value);
}

void choose(Call& call) {
    const int option = call.arguments.lastNumber<int>();
    call.player.choose(call.arguments.rest(), option);
}

void drag(Call& call) {
    const engine::Vec2 way = call.arguments.lastPair();
    // Without a path the drag starts in the middle of the screen: with a size of 1920 by 1080,
    // "drag 100 0" goes from (960, 540) to (1060, 540).
    if (!call.arguments.empty())
        return call.player.drag(call.arguments.rest(), way);
    const engine::Vec2 middle = engine::screen::size() / 2;
    call.player.dragAt(middle, middle + way);
}

void pinch(Call& call) {
    const auto [from, to] = call.arguments.lastPair();
    call.player.pinch(from, to);
}

void key(Call& call) {
    const std::string name = call.arguments.firstWord();
    call.player.key(name, call.arguments.empty() ? 0 : call.arguments.lastNumber());
}

void fillIn(Call& call) {
    // The field must be a single word here, since the text after it may hold blanks. Without a
    // text an empty one is passed, where `rest` would throw.
    const std::string field = call.arguments.firstWord();
    call.player.fillIn(field, call.arguments.empty() ? "" : call.arguments.rest());
}

void audit(Call& call) {
    std::vector<std::string> chineseAllowed;
    while (!call.arguments.empty())
        chineseAllowed.push_back(call.arguments.firstWord());
    Json findings = Json::array();
    for (const play::Finding& finding : call.player.audit(chineseAllowed))
        findings.push_back({{"fault", enumName(finding.fault)}, {"path", finding.path}, {"detail", finding.detail}});
    // Findings fail the command without an exception, because a throw would replace the answer and
    // lose the list.
    call.answer["ok"] = findings.empty();
    call.answer["findings"] = findings;
}

void state(Call& call) {
    const bool whole = call.arguments.empty();
    // Parsed again, so that the state is nested in the answer as JSON and not as one quoted
    // string.
    call.answer["state"] = Json::parse(whole ? stateToJson(game()) : fieldToJson(game(), call.arguments.rest()));
}

void set(Call& call) {
    const std::string field = call.arguments.firstWord();
    // All that follows the field is its value, so JSON with blanks needs no quoting. A missing
    // value throws before the field is touched.
    setFieldFromJson(game(), field, call.arguments.rest());
}

constexpr Command commands[] = {
    {"click", [](Call& call) { call.player.click(call.arguments.rest()); }},
    {"caption", [](Call& call) { call.player.clickCaption(call.arguments.rest()); }},
    {"clickat", [](Call& call) { call.player.clickAt(call.arguments.lastPair()); }},
    {"hover", [](Call& call) { call.player.hover(call.arguments.rest()); }},
    {"rightclick", [](Call& call) { call.player.rightClick(); }},
    {"back", [](Call& call) { call.player.back(); }},
    {"tap", [](Call& call) { call.player.tap(call.arguments.rest()); }},
    {"slide", slide},
    {"choose", choose},
    {"drag", drag},
    {"wheel", [](Call& call) { call.player.wheel(call.arguments.lastNumber()); }},
    {"pinch", pinch},
    {"key", key},
    {"type", [](Call& call) { call.player.type(call.arguments.rest()); }},
    {"fill", fillIn},
    {"frames", [](Call& call) { call.player.frames(call.arguments.lastNumber<int>()); }},
    {"seconds", [](Call& call) { call.player.seconds(call.arguments.lastNumber()); }},
    {"wait", [](Call& call) { call.player.waitFor(call.arguments.rest()); }},
    {"newgame", [](Call& call) { play::newGame(call.player, call.arguments.rest()); }},
    {"prepared", [](Call& call) { play::startPreparedGame(call.player, call.arguments.rest()); }},
    {"read", [](Call& call) { call.answer["read"] = play::readMessages(call.player); }},
    {"restart", [](Call& call) { call.player.restart(); }},
    {"scene", [](Call& call) { call.answer["scene"] = engine::sceneName(); }},
    {"buttons", [](Call& call) { call.answer["buttons"] = listOf(play::clickableControls(), "caption"); }},
    {"texts", [](Call& call) { call.answer["texts"] = listOf(play::textsInSight(), "text"); }},
    {"text", [](Call& call) { call.answer["text"] = call.player.text(call.arguments.rest()); }},
    {"audit", audit},
    {"shot", [](Call& call) { call.player.screenshot(call.arguments.rest()); }},
    {"state", state},
    {"set", set},
};

const Command& commandNamed(std::string_view name) {
    std::string known;
    for (const Command& command : commands) {
        if (command.name == name)
            return command;
        // Gathers the names passed over, so the list is complete by the time the loop ends without
        // a match.
        known += fmt::format(" {}", command.name);
    }
    throw Failure("There is no command \"{}\". There are:{}", name, known);
}

} // namespace

Json runCommand(Player& player, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Call call{player, Arguments(line), answer};
        // The name is removed before `run` starts, so the handler sees only its arguments.
        commandNamed(call.arguments.firstWord()).run(call);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so whatever a handler had set before it failed is dropped.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Runs after failures too, so an answer can hold both "error" and "logged". Clearing the log
    // keeps the next command from reporting the same lines.
    if (engine::loggedErrorCount() > 0) {
        answer["ok"] = false;
        answer["logged"] = engine::loggedLines(engine::LogLevel::error);
        engine::clearLog();
    }
    return answer;
}

} // namespace drive
