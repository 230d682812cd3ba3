#include "firm/rules/strategy_outcomes.h"

#include "core/rules/city_data.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "firm/rules/control.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/shares.h"
#include "firm/rules/strategies.h"
#include "firm/rules/techs.h"

#include <algorithm>

using firmTool::playerFirm;

namespace FirmCelueWindowClass {
namespace {

/// Stands for whichever rivals are in the city.
constexpr std::string_view anyRival = "enemy";

const StringList EnemyVictoryWordList{
    "你这点本事，还是先练练再出来吧，免得丢人现眼。", "想要跟我抢份额？做梦！",
    "你的策略也就够笑料，还是别浪费时间了。",         "这个领域，你只能算是个菜鸟，别自不量力了。",
    "跟我比？你还差得远呢，好好反思一下吧。",         "我才不会和你这种业余选手废话，等你有实力再来找我吧。",
    "在这场比赛中，你只能是我的陪衬，不是对手。",     "你只配看我背后的光芒，没资格和我竞争。",
    "你追逐虚幻，而我已经站在胜利的彼岸了。",         "我是建立商业帝国的人，而你连沙堡都建不稳定。",
};

const StringList EnemyFailWordList{
    "真是不甘心，这次你算赢了一局。",       "有点实力啊，是我以前小看你了。",
    "你的运气不错，这次碰上了我措手不及。", "我承认这次你比我更胜一筹，不过，下次可别这么侥幸了。",
    "唉，这次败在你手上，真是有些意外啊。", "真是出乎意料，没想到你居然能击败我。",
    "你赢了，但这不代表我会永远认输。",     "不错，这次你成功了，但这并不意味着我会放弃。",
    "我承认这次败在你手上，但这只是开始。", "好样的，这次你赢了，下次我会更加警惕，看谁笑到最后。",
};

/// Empty while no rival holds anything there.
std::string rivalIn(std::string_view cityName) {
    StringList firms = firmTool::CityFirmsRank(dataToolClass::findCityData(cityName));
    std::erase(firms, playerFirm);
    return firms.empty() ? std::string() : firms.back();
}

bool succeeds(const Campaign& campaign) {
    return successRate(campaign.type) >= static_cast<float>(RandomClass::ReturnRangeRandomInt(1, 100));
}

void announce(std::string_view outcome, const Campaign& campaign) {
    notices::queueAlert(trans(outcome, {{"CityName", trans(campaign.city)}}));
}

/// The rival has its say once the alerts have been read.
void letRivalAnswer(const Campaign& campaign, const StringList& lines) {
    const std::string rival = rivalIn(campaign.city);
    if (rival.empty())
        return;
    notices::queueSpeech(toolClass::getRandomStringFromList(lines), rival);
    notices::afterAlerts(AfterAlert::openDialogue);
}

/// The change to a single good reports itself. That to all goods is summed up by the caller.
void changeControl(const Campaign& campaign, int change, std::string_view firm, int months) {
    for (const std::string& good : goodsOf(campaign))
        firmTool::AddZhangkong(campaign.city, good, change, firm, campaign.allGoods, months);
}

int ownControl(const Campaign& campaign) {
    const Record own = GetFirmData::GetSelfFirmData(GetCityData::FirmsDataByName(campaign.city));
    return own.empty() ? 0 : GetFirmData::totalControl(own);
}

/// Publicity on all goods tells of each good that gained, and by how much, as it does of a single good; of a good
/// where nothing was free it says nothing. Only where every good gained does it say so of them all.
void publicise(const Campaign& campaign, int perGood) {
    const RecordList& firms = GetCityData::FirmsDataByName(campaign.city);
    bool everyGoodGained = true;
    for (const std::string& good : goodsOf(campaign)) {
        const bool gains = std::min(firmTool::freeVolume(firms, good), perGood) > 0;
        everyGoodGained = everyGoodGained && gains;
        firmTool::AddZhangkong(campaign.city, good, perGood, playerFirm, campaign.allGoods && !gains, 0);
    }
    if (campaign.allGoods && everyGoodGained)
        notices::queueAlert(trans("{CityName}的所有商品掌控增加了", {{"CityName", colored(trans(campaign.city))}}));
}

void loseOwnControl(const Campaign& campaign, int loss) {
    const int before = ownControl(campaign);
    changeControl(campaign, -loss, playerFirm, 0);
    // Nothing is told of a loss where there was nothing to lose.
    if (campaign.allGoods && ownControl(campaign) != before)
        notices::queueAlert(
            trans("我方在{CityName}的所有商品掌控减少了", {{"CityName", colored(trans(campaign.city))}}));
}

/// Every rival with a branch in the city; with `holdingSomething`, only those that hold some control there.
StringList rivalsBranchedIn(std::string_view cityName, bool holdingSomething = false) {
    StringList rivals;
    for (const Record& entry : GetCityData::FirmsDataByName(cityName))
        if (!GetFirmData::isPlayers(entry) && (!holdingSomething || GetFirmData::totalControl(entry) > 0))
            rivals.push_back(GetFirmData::FirmName(entry));
    return rivals;
}

/// The summary of a campaign on all goods tells only of a loss and a bar that happened.
void defeatRival(const Campaign& campaign) {
    letRivalAnswer(campaign, EnemyFailWordList);
    // Taken first: a rival may lose everything it held.
    const StringList losers = rivalsBranchedIn(campaign.city, true);
    const int months = barredMonths(campaign.type);
    changeControl(campaign, -toInt(controlAtStake(campaign.type)), anyRival, months);
    if (!campaign.allGoods)
        return;
    for (const std::string& loser : losers)
        notices::queueAlert(trans(
            "{EnemyFirmName}在{CityName}的所有商品掌控减少了",
            {{"EnemyFirmName", colored(firmTool::FirmNameTrans(loser))}, {"CityName", colored(trans(campaign.city))}}));
    for (const std::string& barred : rivalsBranchedIn(campaign.city))
        firmTool::reportBar(campaign.city, barred, months);
}

/// Strategies are launched by the firm. One that a save brings to a game with neither a firm nor a branch comes to
/// nothing, or the player would gain control of a market without a firm.
bool hasFirm() {
    return game().firm == playerFirm || std::ranges::any_of(game().cityData, [](const Record& place) {
               return GetCityData::HaveFirmByName(place.get(city::cityName));
           });
}

void showOutcome() {
    alertWindowClass::AddReplayLastCelueAlert();
    notices::showAlerts();
}

} // namespace

void StartXuanchuan(std::string_view CityName, std::string_view GoodName, bool IsAllCelue) {
    if (!hasFirm())
        return;
    const Campaign publicity{CelueType::Xuanchuan, std::string(CityName), std::string(GoodName), IsAllCelue};
    announce("在{CityName}的宣传完成了", publicity);
    publicise(publicity, toInt(controlAtStake(publicity.type)));
    showOutcome();
}

void StartJiagezhan(std::string_view CityName, std::string_view GoodName, bool IsAllCelue) {
    if (!hasFirm())
        return;
    const Campaign priceWar{CelueType::JiageZhan, std::string(CityName), std::string(GoodName), IsAllCelue};
    if (succeeds(priceWar)) {
        announce("在{CityName}的价格战成功了", priceWar);
        defeatRival(priceWar);
    } else {
        announce("在{CityName}的价格战失败了", priceWar);
        letRivalAnswer(priceWar, EnemyVictoryWordList);
    }
    showOutcome();
}

void StartZaoyao(std::string_view CityName, std::string_view GoodName, bool IsAllCelue) {
    if (!hasFirm())
        return;
    const Campaign rumour{CelueType::Zaoyao, std::string(CityName), std::string(GoodName), IsAllCelue};
    if (succeeds(rumour)) {
        announce("在{CityName}的造谣成功了", rumour);
        defeatRival(rumour);
    } else {
        announce("在{CityName}的造谣失败了", rumour);
        loseOwnControl(rumour, toInt(GetFirmTech::ZaoyaoFailEffect()));
    }
    showOutcome();
}

} // namespace FirmCelueWindowClass
