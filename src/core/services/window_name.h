#pragma once

#include <string_view>

/// The windows that other windows open. Each is the child of that name of the window root.
enum class windowName {
    AutoTeamWindow,
    achieveWindow,
    BargainWindow,
    bedroomWindow,
    buildFamilyWindow,
    buildingFamilyWindow,
    CityListWindow,
    goodMenuWindow,
    HeirloomWindow,
    HeirloomUpgradeWindow,
    HeirloomSelectWindow,
    openTutorialWindow,
    recruitResultWindow,
    ShangZhanWindow,
    shanghaoPageWindow,
    ShanghaoListWindow,
    shanghaoRankWindow,
    settingWindow,
    teamWindow,
    audioSettingWindow,
    graphSettingWindow,
    gameSettingWindow,
    developSettingWindow,
    titleUpgradingWindow,
    WareHouseWindow,
    XingshangWindow,
    zhenbaoWindow,
    peopleDetailWindow,
    choosePeopleWindow,
    FamilyTreeWindow,
    familyWindow,
    ZaijuWindow,
    YizhanWindow,
    YizhanSubWindow,
    YizhanBuyWindow,
    ZaijuDetailWindow,
    KeZhanWindow,
    KeZhanSleepWindow,
    KezhanSleepingWindow,
    ZhidingDaysWindow,
    FirmCelueWindow,
    ShangHaoZongGuan,
    ShanghaoKejiWindow,
    TeamPropWindow,
    CityTansuoWindow,
    KezhanZhaomuWindow,
    recrutingWindow,
    meirenLevelWindow,
    meireningWindow,
    BaowuWindow,
    renwuWindow,
    SelfFirmWindow,
    EnemyInfoWindow,
    DaojuWindow,
    BedroomSleepingWindow,
    XingnangWindow,
    emptyWindow,
    BaowuZhuanhuanWindow,
    BaowuDuihuanWindow,
    moveHouseWindow,
    ShanghaoYuanzhuWindow,
    cityWindow,
    ShanghaoLongduanWindow,
    whereBuyWindow,
    JingongWindow,
    HotkeyWindow,
    quitWindow,
};

/// Names a window: by its member of `windowName` or, if it has none, as it is called in its layout.
struct WindowId {
    WindowId(windowName member);
    WindowId(const char* layoutName) : name(layoutName) {}
    WindowId(std::string_view layoutName) : name(layoutName) {}

    std::string_view name;
};
