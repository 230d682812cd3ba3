/*
 * Books a reward by its type word: money goes to the ledger, fame to the player's own figure, and
 * contribution to the city's record, where reaching a multiple of ten also earns a voucher.
 */
#include "core/rules/awards.h"

#include "core/rules/caravan_data.h"
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/rules/prop_sources.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"

namespace getAward {

void getAwardFunc(std::string_view awardType, int awardNum, std::string_view CityName) {
    if (awardType == "Money")
        toolClass::addMoney(awardNum, moneyType::renwu);
    else if (awardType == "Fame")
        fameClass::changeFame(awardNum);
    else if (awardType == "Gongxian")
        AddGongxian(awardNum, CityName);
}

void AddGongxian(int awardNum, std::string_view CityName) {
    constexpr int contributionPerVoucher = 10;
    if (CityName == "none")
        return;
    const Record place = dataToolClass::findCityData(CityName);
    // Read before the addition, because the voucher test needs the old remainder: from 17 the next
    // ten is 3 away, so an award of 3 or of 25 earns one, while from 20 it takes a full 10.
    const int before = place.at(city::GongXian);
    const int total = place.add(city::GongXian, awardNum);
    // One voucher, however many tens are passed.
    if (awardNum >= contributionPerVoucher - before % contributionPerVoucher) {
        game().RefreshRenwuQuan = saturatingAdd(game().RefreshRenwuQuan, 1);
        notices::sideMessage(
            trans("{CityName}贡献达到{Value}，{RenwuQuan}+1",
                  {{"CityName", trans(CityName)}, {"Value", total}, {"RenwuQuan", trans("任务刷新券")}}));
    }
    TeamPropWindowClass::CanGetNewTeamProp();
}

} // namespace getAward
