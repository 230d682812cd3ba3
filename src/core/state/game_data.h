#pragma once

#include "core/state/record.h"
#include "core/state/records/messages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The court's request for tribute. Only the first good is ever asked for.
struct JingongRenwuDataClass {
    std::string GoodName1 = "none";
    std::string GoodName2 = "none";
    int NeedNum1 = 30;
    int NeedNum2 = 30;
    int InputNum1 = 0; ///< Units delivered so far.
    int InputNum2 = 0;
    bool Finish = true; ///< No request is open.

    /// Opens a new request. Defined with the firm's rules.
    void RefreshRenwu();

    bool operator==(const JingongRenwuDataClass&) const = default;
};

/// One slot of the firm's aid to cities.
struct YuanzhuDataClass {
    std::string CityName = "none"; ///< "none" for an empty slot.
    float Progress = 0;            ///< In percent.

    /// Starts aiding another city from nothing.
    void ChangeCityName(std::string_view NewCityName) {
        CityName = NewCityName;
        ResetProgress();
    }
    void RemoveCityName() { ChangeCityName("none"); }
    void ResetProgress() { Progress = 0; }
    /// Adds progress and turns a full round into contribution. Defined with the firm's rules.
    void ChangeProgress(float ChangeValue);

    bool operator==(const YuanzhuDataClass&) const = default;
};

/// The whole state of one game; a fresh one is a new game.
///
/// Names and types are part of the save format. The table in game_fields.cpp fixes the order of the fields in a file,
/// and a field that is not listed there is not saved. A name like `city::` says which keys a list's records have.
struct GameData {
    GameData();
    // Compiled once rather than in every file. There is no copy, because it would share the records.
    GameData(GameData&&) noexcept;
    GameData& operator=(GameData&&) noexcept;
    ~GameData();

    // The clock.
    int date = 1; ///< Today's day number; day 1 is January 1 of year 0.
    bool gamePause = true;
    bool alwaysGamePause = false; ///< The player paused, so a window's resume leaves the game paused.
    float gameSpeed = 0;          ///< Days per real second; a new game has the normal speed.
    std::int64_t saveTime = 0;    ///< Local time of the latest save, in 100 ns ticks since 0001-01-01.
    std::int64_t playTime = 0;    ///< In 100 ns ticks.

    // Start of a game.
    bool version1_1_0 = true;
    bool version1_0_7 = true;
    bool version1_0_6 = true;
    bool firstLoad = true; ///< The one-time city set-up is still due.
    bool initName = false; ///< The founder exists.
    bool initBase = false;
    bool haveComment = false; ///< The player has been asked to rate the game.

    // Position and travel.
    std::string playerBase = "none";   ///< The home city.
    std::string playerBaseInitial;     ///< The founder's home city.
    std::string playerInCity = "none"; ///< "moving" during a journey.
    std::string playerLastCity = "none";
    std::string playerTargetCity;
    bool canMove = false; ///< The caravan is under way.
    float playerPosX = 3.34F;
    float playerPosY = -4.29F;
    float playerPosZ = -2;
    float MoveMapDistance = 0;          ///< Total travelled, in map units.
    StringIntMap arriveCityTimesRecord; ///< Arrivals by city.
    bool showBoarder = false;           ///< The map shows province borders.
    float PilaoValueFloat = 0;          ///< Fatigue.
    float PilaoMaxFloat = 100;          ///< Maximum fatigue before props.
    float PilaoDistance = 0;            ///< Map units since the last fatigue step.
    int PilaoMax = 100;                 ///< Only shown.
    int addSpeedTemp = 0;               ///< Last day of a temporary speed-up; 0 for none.
    int minusSpeedTemp = 0;             ///< Last day of a temporary slowdown; 0 for none.

    // The caravan. A post holds a person's ID, 0 when vacant.
    RecordList ZaijuData;    ///< Vehicle slots (vehicle::).
    StringList TeamPropList; ///< Props owned, as TeamPropEnum names.
    int subLeaderID1 = 0;
    int subLeaderID2 = 0;
    int HuweiID = 0;     ///< Guard.
    int XiangdaoID = 0;  ///< Guide.
    int KuaijiID = 0;    ///< Accountant.
    int ChushiID = 0;    ///< Cook.
    int GongjiangID = 0; ///< Craftsman.

    // The earlier crew system, still recalculated and partly read.
    StringList playerPropList;
    std::string subLeader1 = "none";
    std::string subLeader2 = "none";
    int huweiLevel = 0;     ///< Guard service, 0 to 3.
    int langzhongLevel = 0; ///< Doctor service, 0 to 3.
    int loadMax = 0;        ///< Room in goods units, as the warehouse counts it.
    int staffNow = 0;
    int staffMax = 0;
    int carNow = 0;
    int carMax = 0;
    int soldierNow = 0;
    int soldierMax = 0;
    int doctorNow = 0;
    int doctorMax = 0;
    int cookNow = 0;
    int cookMax = 0;
    int teamGuanLi = 0;    ///< Management, summed over the head and the deputies.
    int teamKoucai = 0;    ///< Eloquence, likewise.
    int teamMeili = 0;     ///< Charm, likewise.
    int teamTige = 0;      ///< Fitness, likewise.
    float kanjiali = 0.1F; ///< Bargaining power.
    float moveAdd = 1;
    int teamTotalCost = 0;
    std::string teamStatu = "normal"; ///< Or "ill".
    int illDate = 0;
    int noillDate = 0;
    int robRateTeam = 0;
    int illRateTeam = 0;

    // Money and assets, in copper coins.
    float money = 0;              ///< Changes only through toolClass::addMoney.
    bool moneyProtectUse = false; ///< The one rescue from debt is spent.
    int goodAsset = 0;            ///< The cargo at cost.
    int houseAsset = 0;
    int firmAsset = 0;
    int totalTransMoney = 0;         ///< Trade volume.
    int gongxian = 0;                ///< Spent on donations and city investment.
    float MaxOnceSell = 0;           ///< Largest takings of one sale.
    int dagongTotalIncome = 0;       ///< All odd-job pay.
    IntList pastYearAssest;          ///< Total assets at each year's end.
    FloatList FirstAssetsRecord;     ///< Asset milestones already announced.
    std::int64_t qianzhuangSave = 0; ///< Bank deposit.
    float qianzhuangRate = 0.3F;     ///< Bank interest, in percent.
    std::int64_t totalLixi = 0;      ///< All interest paid.

    // This year's books. Costs are positive.
    int sellIncomeYear = 0;
    int renwuIncomeYear = 0;   ///< Task rewards.
    int yongjinIncomeYear = 0; ///< Firm commission.
    int awardIncomeYear = 0;
    int dagongIncomeYear = 0; ///< Odd jobs.
    int otherIncomeYear = 0;
    int buyCostYear = 0;
    int ZaijuCostYear = 0; ///< Vehicles.
    int staffCostYear = 0;
    int YuanzhuCostYear = 0;  ///< City aid.
    int ShanghaoCostYear = 0; ///< The firm.
    int otherCostYear = 0;

    // Last year's books.
    int sellIncomeLastYear = 0;
    int renwuIncomeLastYear = 0;
    int yongjinIncomeLastYear = 0;
    int awardIncomeLastYear = 0;
    int dagongIncomeLastYear = 0;
    int otherIncomeLastYear = 0;
    int buyCostLastYear = 0;
    int ZaijuCostLastYear = 0;
    int staffCostLastYear = 0;
    int YuanzhuCostLastYear = 0;
    int ShanghaoCostLastYear = 0;
    int otherCostLastYear = 0;

    // Goods and trade.
    RecordList playerGoodsData;    ///< The cargo (cargo::).
    RecordList wareHouseGoodsData; ///< The warehouse (cargo::).
    int wareHouseMax = 0;          ///< In goods units.
    int wareHouseMaintain = 0;
    StringList unlockGoodsList;        ///< Goods bought at least once.
    StringIntMap buyGoodValueRecord;   ///< By good, the cost of all that entered the cargo.
    StringIntMap sellGoodValueRecord;  ///< By good, the cost of all that left it.
    std::string buyOrSellLast = "buy"; ///< The market window opened last.
    int kanjiaProtectTimes = 0;        ///< Trades since bargaining was last offered.
    int bargainSuccessTimes = 0;
    bool ignoreQueryBool = false;

    // Title, fame and achievements.
    int title = -1;      ///< -1 to 7.
    int title0Date = -1; ///< The day each title was reached; -1 for not yet.
    int title1Date = -1;
    int title2Date = -1;
    int title3Date = -1;
    int title4Date = -1;
    int title5Date = -1;
    int title6Date = -1;
    int title7Date = -1;
    int fame = 0; ///< Changes through fameClass::changeFame.
    StringList finishedAchieves;
    int gameFinishTimes = 0;
    int gameFinishDate = 0; ///< The day the top title was first reached; 0 for not yet.

    // Cities and world events.
    RecordList cityData;        ///< Every city but the capital (city::).
    StringList specialCityList; ///< Cities whose market is "hot" or "cold".
    int nationPower = 0;
    StringList zhengfuGuojiaList; ///< Countries conquered.
    std::string currentHoliday = "none";
    int holidayLast = 0;                    ///< Days left of the festival.
    int holidayProtect = 0;                 ///< Days without a festival.
    bool cityRandomEvent = false;           ///< This stay has had its city event.
    int cityRandomEventProtect = 0;         ///< Days since the last city event.
    StringList selectedRandomCityEvent;     ///< Choices made in the coded event window.
    StringList SelectedRandomCityEvent_2_0; ///< Choices made in the table-driven one.
    int goodValueRandomEvent = 0;           ///< Months counted toward a certain price event.
    RecordList EventData;                   ///< Dated events waiting to run (datedEvent::).
    RecordList CountDaysData;               ///< Running countdowns (countdown::).
    RecordList robDataList;                 ///< Robbers on the map (mapPosition::).
    int generaRobberProtect = 0;            ///< Days since the last of them.
    RecordList xingshangDataList;           ///< Travelling merchants on the map (merchant::).
    int generaXingshangProtect = 0;         ///< Days since the last of them.

    // The player's firm and its rivals.
    std::string firm;                                           ///< "self" once founded.
    std::string selfFirm;                                       ///< Its display name.
    StringIntMap ShanghaoGaoguan;                               ///< Office to person ID.
    StringIntMap ZhanguiIDList;                                 ///< City to its branch manager's ID.
    StringIntMap FirmTech;                                      ///< ShanghaoKejiEnum name to level.
    float YanxueEXP = 0;                                        ///< Progress toward the next research point.
    int YanxueDian = 0;                                         ///< Research points.
    std::vector<YuanzhuDataClass> YuanzhuData;                  ///< City aid slots.
    JingongRenwuDataClass JingongRenwuData;                     ///< The court's tribute request.
    int JinGongrenwuCount = 0;                                  ///< Tributes completed.
    int Jianbingwenshu = 0;                                     ///< Merger documents held.
    OrderedMap<std::string, Record> EnemyData;                  ///< Rival id to its state (rival::).
    OrderedMap<std::string, StringIntMap> EnemyZhangkongForbid; ///< Firm to city to the last day it gains no control.
    StringFloatMap EnemyFirmGrowSpeed;

    // The earlier firm system.
    int chiefFirmCount = 0;
    int setUpFirmCount = 0;
    bool firstShouxiFirm = false; ///< The first chief branch has been announced.
    int totalYongjin = 0;         ///< Latest commission total.
    StringList lvMaxFirmList;
    int yongjinRecord = 0;       ///< Commission from the provincial firm joined.
    int quitFirmDate = -90;      ///< Early enough for a new game to join a firm at once.
    int jiaoyiZongguanID = 0;    ///< General manager of trade.
    int zhangfangZongguanID = 0; ///< Of accounts.
    int shangyuZongguanID = 0;   ///< Of reputation.
    int firmWarDate = 0;
    bool ignoreShangzhanTishi = false; ///< Skip the business-war reminder.

    // Family and staff (person::).
    RecordList familyData;       ///< The living and the dead, in order of joining.
    RecordList removeFamilyData; ///< The expelled.
    RecordList staffData;
    int uniqueID = 0;                 ///< The last person ID issued.
    int bossID = 0;                   ///< The head of the family.
    std::string bossName = "none";    ///< Run together as `fullName`; find the head with dataToolClass::returnBossData.
    std::string familyNameA = "none"; ///< The surname.
    int bossDaiShu = 1;               ///< Ordinal of the current head.
    IntList familyBossIDList;
    FloatList familyBossAssetListFloat; ///< Total assets at each succession.
    IntList familyBossAssetList;        ///< The same in older saves.
    StringList familyBossList;
    int familyGenera = 1;         ///< The deepest generation.
    int familyNewDNA = 1;         ///< The last lineage number issued.
    StringIntMap familySkillData; ///< Talent to members who have it; a new game lists all thirteen.
    StringList familyUnlockSkill;
    StringList familyDashijiRecord; ///< The chronicle.
    StringList familyWugongRecord;  ///< Log of outside-work income.
    int totalWugongIncome = 0;      ///< Outside-work income of the latest month.
    bool zupuListMode = false;      ///< The register opens as a list rather than a tree.
    bool firstFamilyNum5 = false;
    bool firstFamilyNum10 = false;
    bool firstFamilyNum15 = false;
    bool firstFamilyNum20 = false;
    bool firstFamilyNum30 = false;
    bool firstFamilyNum40 = false;
    bool firstFamilyNum50 = false;

    // Marriage, pregnancy and education.
    Record willMarryPeople; ///< The member who is to marry.
    Record marryPeople;     ///< The candidate who was sent the betrothal gift.
    int songPinDate = -1;   ///< The day the answer is due; -1 for no betrothal.
    int songPinRate = -1;   ///< Chance of a yes, in percent.
    int songPinMoney = 0;   ///< The gift paid.
    IntList huaiyunIDList;  ///< The pregnant, in order of conception.
    StringList huaiyunNameList;
    bool NewMemberAutoHuaiyun = true; ///< What new people get for person::autoShengyu.
    IntIntMap eduListID;              ///< Child's ID to teacher level.
    StringIntMap eduList;             ///< The same by name, in older saves.
    bool AutoEdu = false;

    // Mansion and possessions.
    int homeLv = 0;       ///< 0 for no mansion.
    int homeMaxScale = 1; ///< The household limit.
    int inputMaterial1 = 0;
    int inputMaterial2 = 0;
    int inputMaterial3 = 0;
    RecordList BaowuData;           ///< Treasures (treasure::).
    int BaowuID = 0;                ///< The last treasure ID issued.
    int BaowuDian = 0;              ///< Treasure points.
    StringIntMap heirLoomDic;       ///< Heirloom to level.
    StringIntMap zhenBaoStoreData;  ///< Stock of the rare-treasure shop.
    StringIntMap playerZhenbaoData; ///< Rare treasures owned.
    StringIntMap playerZhenbaoHistoryData;
    StringIntMap DaojuDic; ///< Items held, by DaojuEnum name.
    int changeFaceTimes = 5;
    int yirongCard = 0; ///< Disguise pills.

    // Tasks and the tutorial.
    RecordList RenwuData2_0;        ///< Accepted tasks (task::).
    int RefreshRenwuQuan = 0;       ///< Vouchers for refreshing a board.
    int refreshRenwuTimes = 0;      ///< Refreshes by advertisement left this year.
    bool AutoSellRenwuGood = false; ///< Finishing a goods task sells the rest of that good.
    bool SkipRequestAni = false;
    RecordList cunRenwuData; ///< The first task system's lists, by city rank (legacyTask::).
    RecordList zhenRenwuData;
    RecordList xianRenwuData;
    RecordList junRenwuData;
    RecordList zhouRenwuData;
    RecordList huangRenwuData;
    bool openTutorial = true;
    StringList TutorialRecordList;   ///< Steps done, as TutorialRecordEnum names.
    StringList WindowRecordList_2_0; ///< Windows that have shown their first-visit lines.

    // Message histories, oldest first.
    std::vector<AlertRecord> alertRecord;
    std::vector<DialogueRecord> peopleSayRecord;
    RecordList sideWindowListNew; ///< Side messages (sideMessage::).

    // First times.
    bool firstBuyAllow = false;
    bool firstInvest = false;
    bool firstFirm = false;
    bool firstHome = false;
    bool firstTeamPeopleChange = false;
    bool buyAllFinger = false;
    bool firstGetHeirloom = false;
    bool firstHeirloomFinger = false;
    bool firstYiguanWindow = false;     ///< The clinic.
    bool firstQianzhuangWindow = false; ///< The bank.

    // The earlier tutorial: pointing hints that windows test but nothing turns on, and menu locks that nothing reads.
    bool queryFinger = false;
    bool queryCityFinger = false;
    bool moveToCityFinger = false;
    bool firstZeroTeam = false;
    bool firstInvestFinger = false;
    bool firstTaskFinger = false;
    bool firstWenhaoFinger = false;
    bool getFirstTaskFinger = false;
    bool firstLisenceFinger = false;
    bool firstUpTitleFinger = false;
    bool firstHuweiFinger = false;
    bool firstLangzhongFinger = false;
    bool firstMarryFinger = false;
    bool firstFirmFinger = false;
    bool firstRecruitCaravanFinger = false;
    bool firstUpdateFirmFinger = false;
    bool firstFirmHeadFinger = false;
    bool firstRecruitStaffFinger = false;
    bool firstPeopleIndexWindow = false;
    bool firstBabyBorn = false;
    bool firstCityListWindow = false;
    bool firstCityList2Window = false;
    bool teamMenuLock = true;
    bool goodMenuLock = true;
    bool familyMenuLock = true;
    bool staffMenuLock = true;
    bool shanghaoMenuLock = true;
    bool renwuMenuLock = true;
    bool cityInvestMenuLock = true;
    bool cityFirmMenuLock = true;
    bool cityRenwuMenuLock = true;
    bool cityFamilyMenuLock = true;

    // Unused, and kept because they are part of the save format.
    Record xingshangData;
    RecordList renwuData;
    RecordList sideWindowList;
    StringList arriveCityList;
    StringList gediCityList;
    IntList huaiyunDayList;
    IntList firmRankRecord;
    StringIntMap FirmPositon;
    std::string jiaoyiZongguan = "none";
    std::string zhangfangZongguan = "none";
    std::string shangyuZongguan = "none";
    float asset = 0;
    float zongguanKoucai = 0;
    float zongguanGuanli = 0;
    float zongguanMeili = 0;
    int xingshangProtect = 0;
    int teamMaintainMonth = 0;
    int firmWarProtect = 0;
    int zhanbaiDate = 0;
    int invadeDate = 0;
    int PilaoValue = 0;
    int randomEventDate = 0;
    int ZaijuAsset = 0;
    int chushiLevel = 0;
    int refreshRenwuDate = 0;
    bool haveInvade = false;
    bool RenwuAutoSell = false;
    bool get20Kaward = false;
    bool firstSellFinger = false;
    bool firstLingduiFinger = false;
    bool firstBuildHouseFinger = false;
    bool firstBabyFinger = false;
    bool firstCityWindow = false;
    bool firstShichangWindow = false;
    bool firstDagong = false;
    bool firstInvestWindow = false;
    bool firstShanghaoWindow = false;
    bool firstRenwuWindow = false;
    bool firstTeamWindow = false;
    bool firstGoodMenuWindow = false;
    bool firstFamilyWindow = false;
    bool firstTitleWindow = false;
    bool firstSelfFirmWindow = false;
    bool firstShanghaoListWindow = false;
    bool firstGuoliListWindow = false;
    bool firstWareHouseWindow = false;
    bool firstHeirloomSelectWindow = false;
    bool firstHeirloomViewWindow = false;
    bool firstZhenbaoWindow = false;
    bool firstQueryResultWindow = false;
    bool firstSell = false;
    bool firstRenwu = false;
    bool firstMerry = false;
    bool firstHuaiyun = false;
    bool firstShangzhan = false;
    bool first80Shouxi = false;
    bool firstAsset5W = false;
    bool firstAsset10W = false;
    bool firstAsset30W = false;
    bool firstAsset50W = false;
    bool firstAsset100W = false;
    bool firstAsset200W = false;
    bool firstAsset350W = false;
    bool firstAsset500W = false;
    bool firstAsset750W = false;
    bool firstAsset1000W = false;
    bool firstAsset3000W = false;
    bool firstAsset5000W = false;
    bool firstAsset7500W = false;
    bool firstAsset1E = false;
    bool firstAsset3E = false;
    bool firstAsset5E = false;
    bool firstAsset10E = false;
    bool powerRank1 = false;
    bool powerRank2 = false;
    bool powerRank3 = false;
    bool powerRank4 = false;
    bool powerRank5 = false;
    bool powerRank6 = false;
};

namespace GameManager {
/// The game being played. Loading and restarting assign to it, so references to its fields stay valid.
extern GameData globalGameData;
} // namespace GameManager

/// The game being played.
inline GameData& game() {
    return GameManager::globalGameData;
}
