#pragma once

/// The entries of the menu bar, which the hotkeys share.
namespace menuFatherNodeClass {

void openTeamWindow();
void openGoodMenuWindow();
void OpenDaojuWindow();
void openFamilyIndexWindow();
void openCityListWindow();
void staffMenu();
void openShanghaoWindow();
void openRenwuWindow();
void openZhangbenWindow();
void openTujianWindow();
void openSettingWindow();
void openAchieveWindow();

} // namespace menuFatherNodeClass
