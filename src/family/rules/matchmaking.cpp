/*
 * Takes a match from the choice of a suitor to the sending of the gift. chooseMemberToMarry stores
 * the suitor, hireMatchmaker charges the fee and fills MarryList with candidates, and
 * ComfirmSongPin pays the gift for one of them and records the day, rate and sum in the game
 * state. The wedding step later reads those fields, so they must be set together. hireMatchmaker
 * returns its refusals before any money moves.
 */
#include "family/rules/matchmaking.h"

#include "core/rules/countdowns.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "people/rules/living_family.h"
#include "people/rules/new_people.h"

bool isBetrothalUnderWay() {
    return !findRecord(game().CountDaysData, countdown::Type, enumName(CountDayType::Marry)).empty();
}

Checked<meirenLevelWindowClass::MatchmakerArgs> chooseMemberToMarry(const Record& member) {
    if (!hasRoomAtHome())
        return Refusal{game().homeLv > 0 ? "宅邸居住空间不足，请扩建" : "你还没有宅邸"};
    // A deep copy is stored, so the wedding has to find the real member again by ID.
    game().willMarryPeople = session().family.ChooseFamilyMarryMember = member.deepCopy();
    return meirenLevelWindowClass::MatchmakerArgs{.level = meirenLevelWindowClass::noLevel,
                                                  .suitor = session().family.ChooseFamilyMarryMember};
}

namespace meirenLevelWindowClass {
namespace {

void GeneraMarryPeople(const MatchmakerArgs& args) {
    constexpr int candidates = 5;
    const std::string_view gender = isMale(args.suitor) ? "female" : "male";
    // Drops the candidates of an earlier search, so the list holds just the five found now.
    session().family.MarryList.clear();
    for (int i = 0; i < candidates; ++i)
        session().family.MarryList.push_back(generaPeopleClass::generaMatch(args.level, args.suitor, gender));
}

} // namespace

int matchmakerFee(int level) {
    return staticData::meirenCostLv[level];
}

int highestMatchmaker() {
    constexpr std::array<std::string_view, matchmakerLevels - 1> lesserRanks{"cun", "zhen", "xian", "jun"};
    const auto& rank = dataToolClass::findCityDataStatic(game().playerBase).rank;
    // zhen is at index 1 and gives 2; a rank outside the list gives index 4 and so the top level,
    // 5.
    return static_cast<int>(std::ranges::find(lesserRanks, rank) - lesserRanks.begin()) + 1;
}

int quotedChance(int level, const Record& suitor) {
    using namespace generaPeopleClass;
    // The need grows in step with the level: 45 charm against a need of 60 gives 75, against 90
    // only 50.
    const float charmNeeded = PeopleAblityMinValue * static_cast<float>(level) * PeopleAblityValueAdd;
    const float percent = static_cast<float>(GetPeopleData::Meili(suitor)) / charmNeeded * 100;
    return toInt(MathClass::FloatPointNums(std::min(100.0f, percent), 0));
}

MatchmakerQuote matchmakerQuote(const MatchmakerArgs& args) {
    return {.level = args.level, .fee = matchmakerFee(args.level), .chance = quotedChance(args.level, args.suitor)};
}

Checked<MatchmakerQuote> checkMatchmaker(const MatchmakerArgs& args) {
    // Must come first: the quote uses the level as an index into the fee table, and noLevel is -1.
    if (args.level < 1 || args.level > matchmakerLevels)
        return Refusal{"没有选择"};
    MatchmakerQuote quote = matchmakerQuote(args);
    if (game().money < static_cast<float>(quote.fee))
        return Refusal{"银两不足"};
    if (args.level > highestMatchmaker())
        return Refusal{"宅邸等级不符合要求"};
    return quote;
}

Checked<MatchmakerQuote> hireMatchmaker(const MatchmakerArgs& args) {
    Checked<MatchmakerQuote> quote = checkMatchmaker(args);
    if (!quote)
        return quote;
    toolClass::addMoney(-quote->fee, moneyType::meirenCost);
    GeneraMarryPeople(args);
    return quote;
}

} // namespace meirenLevelWindowClass

void choosePeopleWindowClass::ComfirmSongPin(const Record& candidate) {
    constexpr int daysToAnswer = 30;
    game().songPinDate = game().date + daysToAnswer;
    game().marryPeople = candidate.deepCopy();
    // Fixed now, so the answer uses this rate even if things change during the wait.
    game().songPinRate = toInt(GetPeopleData::MarryRate(candidate));
    // Kept because a refusal refunds exactly this sum.
    game().songPinMoney = GetPeopleData::GongqianOrPinjin(candidate);
    toolClass::addMoney(-game().songPinMoney, moneyType::pingjinCost);

    closeButtonClass::closeButtonFuncStatic();
    peopleWindowClass::addNewPeopleSay("老身这就帮您下聘去*n请静候佳音", speaker::matchmaker);
    peopleWindowClass::openPeopleWindow();
    game().firstMarryFinger = false;
    if (const engine::Object windows = windowManagerClass::windowFatherNode)
        toolClass::destoryFinger(windows["familyIndexWindow/menu/meirenButton"]);
    // isBetrothalUnderWay looks for a countdown of this type.
    CountDaysClass::AddNewCount(CountDayType::Marry, game().songPinDate);
}
