/*
 * Builds the first member of the family and fills a fresh game state around that person.
 * foundFamily runs the steps in order: money, founder record, family data, home city, and then the
 * calculations that need them. makeFounder only builds the record; installAsHead and settleIn
 * write it and the city into the state. The preset faces also serve the name window, so the
 * portrait shown there is the one the founder gets.
 */
#include "frontend/newgame/founder.h"

#include "core/rules/chronicle.h"
#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/portrait_parts.h"
#include "core/rules/static_data.h"
#include "core/services/side_messages.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/records/person.h"
#include "family/rules/rare_treasures.h"
#include "firm/rules/rival_setup.h"
#include "people/rules/living_family.h"
#include "people/rules/new_people.h"
#include "people/rules/posts.h"
#include "travel/map/camera.h"
#include "travel/map/caravan_marker.h"
#include "travel/rules/journey.h"
#include "travel/rules/routes.h"

namespace {

// Zero stands for nobody in the spouse and parent fields below, so the first person is number 1.
constexpr int founderId = 1;
/// Sixteen years old on the first day.
constexpr int founderBorn = -5845;
constexpr float startingMoney = 10'000;

// The mouth is passed whole because its ids, maleMouth1 and femaleMonth1, do not follow one
// pattern as the other parts do. The record also carries birth, rank and relation, so that it can
// be displayed by itself before a founder exists.
Record presetFace(const std::string& gender, std::string_view mouth) {
    const Record face = Record()
                            .set(person::born, founderBorn)
                            .set(person::boss, true)
                            .set(person::relation, "self")
                            .set(person::gender, gender);
    // Every part starts as blank, and the chosen ones are set afterwards. The other way round,
    // this loop would wipe them out.
    for (const ProfileData::Part& part : ProfileData::parts)
        face.set(part.key, "blank");
    return face.set(person::bodyIndex, gender + "Body3")
        .set(person::eyeIndex, gender + "Eye12")
        .set(person::eyebrowIndex, gender + "Eyebrow1")
        .set(person::faceIndex, gender + "Face1")
        .set(person::hairIndex, gender + "Hair3")
        .set(person::monthIndex, mouth)
        .set(person::noseIndex, gender + "Nose1")
        .set(person::topIndex, gender + "Top1")
        .set(person::blackText, "");
}

} // namespace

Record initNameWindowClass::preMale() {
    return presetFace("male", "maleMouth1");
}

Record initNameWindowClass::preFemale() {
    return presetFace("female", "femaleMonth1");
}

namespace bronWindowClass {
namespace {

Record makeFounder(const FounderChoice& chosen, std::string_view cityName) {
    using namespace person;
    // The const does not freeze the fields: set can be called on a const Record, and it returns
    // the record for chaining.
    const Record founder;
    // Gives each listed ability the same starting value, so founders differ in talent but not in
    // these numbers.
    const auto setAbilities = [&](std::initializer_list<Key<int>> keys) {
        for (const Key<int> key : keys)
            founder.set(key, staticData::playerInitAblity);
    };
    founder.set(gender, chosen.playerGender)
        .set(nameA, chosen.playerNameA)
        .set(nameB, chosen.playerNameB)
        .set(born, founderBorn);
    founder.set(boss, true).set(genera, 1).set(gDNA, 0).set(pDNA, 0).set(iDNA, 1);
    founder.set(Wuxing, staticData::playerInitAblity + generaPeopleClass::WuxingSpace);
    setAbilities({koucai, guanli, Meili, Tige, Zhili, BaseTige, BaseZhili, BaseMeili});
    founder.set(skill, chosen.skillName);
    setAbilities({BaseWuyi, BaseJiju, BaseChuyi, BaseSuanshu, BaseDili, BaseMoulue, BaseShangxue});
    setAbilities({Wuyi, Jiju, Chuyi, Suanshu, Dili, Moulue, Shangxue});
    founder.set(location, cityName).set(state, "leader").set(dead, false).set(relation, trans("自己")).set(story, {});
    founder.set(huaiyun, 0).set(healthy, 100).set(salary, 0).set(join, 0).set(retire, false);
    founder.set(ID, founderId).set(coupleID, 0).set(fatherID, 0).set(motherID, 0).set(affinity, {});
    founder.set(firstLeader, false).set(firstZhanggui, false).set(autoShengyu, false);
    founder.set(Baowu, {}).set(GoodAt, {}).set(BeBoss, true);

    // Any gender other than "male" gets the female face.
    const Record face =
        chosen.playerGender == "male" ? initNameWindowClass::preMale() : initNameWindowClass::preFemale();
    // Copies the parts of the face only. The preset's other fields, such as its relation "self",
    // must not replace the founder's own, which were set above. The blackText is not left to this
    // loop but copied in the return below.
    for (const ProfileData::Part& part : ProfileData::parts)
        founder.set(part.key, face.get(part.key));
    return founder.set(blackText, face.get(blackText));
}

void installAsHead(const FounderChoice& chosen, const Record& founder) {
    // The counter goes from nothing to 1 in a fresh state, and the talent also enters the list of
    // unlocked ones. Both are needed for the founder's choice.
    ++game().familySkillData[chosen.skillName];
    game().familyUnlockSkill.push_back(chosen.skillName);
    game().familyNameA = chosen.playerNameA;
    game().bossName = chosen.playerNameA + chosen.playerNameB;
    // The founder is both the head and the latest id given out, so both fields start at 1.
    game().bossID = game().uniqueID = founderId;
    game().familyGenera = 1;
    game().familyData.push_back(founder);
    GlobalFamilyClass::addAlivePeople(founder);
    game().initName = game().initBase = true;
    game().familyBossIDList.push_back(founderId);
    // The same event is told twice: in the founder's own story without a name, and in the general
    // record with the name in front.
    peopleToolClass::addStory(founder, trans("成为第一代家主"));
    peopleToolClass::addDashiji(GetPeopleData::Name(founder) + LanguageData::blankTrans() + trans("成为第一代家主"));
}

void settleIn(std::string_view cityName) {
    // Home, first home and present position all begin as the same city.
    game().playerBase = game().playerBaseInitial = game().playerInCity = cityName;
    dataToolClass::findCityData(cityName).set(city::allowBuy, true);
    // The founder is already there, so the city counts as visited once.
    game().arriveCityTimesRecord[cityName] = 1;

    // The caravan is placed first, because the camera then centres on it.
    playerMoveClass::placeCaravan(nodePosition(cityName));
    cameraControl::centreOnCaravan();
}

} // namespace

// Expects a fresh state: it appends to the family lists and raises counters, so a second call
// would add a second founder with the same id.
void foundFamily(const FounderChoice& founder, std::string_view cityName) {
    // Sets the sum directly, without an entry in the ledger.
    game().money = startingMoney;
    installAsHead(founder, makeFounder(founder, cityName));
    settleIn(cityName);
    // The amount is zero, so the balance stays at 10,000; the call is made for what addMoney does
    // besides adding.
    toolClass::addMoney(0, moneyType::buyGood);
    dateTextClass::updateDateText();
    playerMoveClass::checkPeopleInitAnim();
    // Comes after installAsHead and settleIn, so the founder and the city are already in the
    // state.
    changeLeaderClass::calTeamTotalAblity();
    zhenBaoWindowClass::initZhenBaoInventory();
}

// Kept apart from foundFamily so that the caller can open the tutorial window between the two.
void openTheWorld() {
    firmTool::InitEnymyFirm();
    sideWindowClass::addNewSideMessage(trans("开始你伟大的贸易之旅吧！"));
}

} // namespace bronWindowClass
