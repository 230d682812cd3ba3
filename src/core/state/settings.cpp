#include "core/state/settings.h"

systemData::systemData() {
    constexpr int lastSummarisedSlot = 4;
    for (int slot = 1; slot <= lastSummarisedSlot; ++slot) {
        saveData[slot].set(slotSummary::saveTime, 0).set(slotSummary::gameTime, 0);
    }
    saveData[lastSummarisedSlot].set(slotSummary::index, 0);
}

systemData CoverClass::sysData;

const StringMap HotkeyInitData::Dic{
    {"镜头向上", "W"},
    {"镜头向左", "A"},
    {"镜头向右", "D"},
    {"镜头向下", "S"},
    {"返回上级窗口", "鼠标右键"},
    {"增加游戏速度", "+"},
    {"减少游戏速度", "-"},
    {"游戏暂停/恢复", "Space"},
    {"边界隐藏/显示", "B"},
    {"找到角色", "L"},
    {"镜头跟随角色", "F"},
    {"商队窗口", "1"},
    {"商品窗口", "2"},
    {"行囊窗口", "3"},
    {"家族窗口", "4"},
    {"城市浏览窗口", "5"},
    {"人员窗口", "6"},
    {"商号窗口", "7"},
    {"任务窗口", "8"},
    {"账本窗口", "9"},
    {"图鉴窗口", "R"},
    {"设置", "ESC"},
};
