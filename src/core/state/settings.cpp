#include "core/state/settings.h"

#include <algorithm>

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

namespace {

template <settingRange::Span span>
bool within(float value) {
    return value >= span.least && value <= span.most; // NaN is within nothing.
}

bool isClickSound(int sound) {
    return sound >= 1 && sound <= settingRange::clickSounds;
}

bool isSlotOrNone(int slot) {
    return slot >= -1 && slot <= settingRange::lastSlot;
}

/// The choices of the game settings window: any other interval would never save, with the window showing "Never".
bool isAutosaveInterval(const std::string& interval) {
    return interval == "none" || interval == "month" || interval == "3month" || interval == "6month" ||
           interval == "year";
}

bool isLanguage(const std::string& language) {
    return language == "CN" || language == "TC" || language == "EN";
}

/// Nothing rebinds a key, so each hotkey is one of the table's.
bool hasOnlyKnownHotkeys(const std::optional<StringMap>& hotkeys) {
    const auto isKnown = [](const StringMap::value_type& hotkey) {
        const auto known = HotkeyInitData::Dic.find(hotkey.first);
        return known != HotkeyInitData::Dic.end() && known->second == hotkey.second;
    };
    return hotkeys && std::ranges::all_of(*hotkeys, isKnown);
}

/// One setting: its name, whether a value is in range, and how the default replaces it.
struct Bound {
    std::string_view name;
    bool (*holds)(const systemData&);
    void (*reset)(systemData&);
};

/// A setting whose default is the one a new settings object has. The flags in `alsoReset` go back with it.
template <auto field, auto valid, auto... alsoReset>
constexpr Bound bound(std::string_view name) {
    return {name, [](const systemData& settings) { return valid(settings.*field); },
            [](systemData& settings) {
                const systemData defaults;
                settings.*field = defaults.*field;
                ((settings.*alsoReset = defaults.*alsoReset), ...);
            }};
}

using S = systemData;

const Bound bounds[]{
    bound<&S::mouseDragSpeed, within<settingRange::dragSpeed>>("mouseDragSpeed"),
    bound<&S::UIScale, within<settingRange::hudMargin>, &S::HaveSetUIScale>("UIScale"),
    bound<&S::RenwuOffset, within<settingRange::taskGuidePlace>, &S::HaveSetRenwuOffset>("RenwuOffset"),
    bound<&S::MenuOffset, within<settingRange::menuBarPlace>, &S::HaveSetMenuOffset>("MenuOffset"),
    bound<&S::musicVolume, within<settingRange::volume>>("musicVolume"),
    bound<&S::effectVolume, within<settingRange::volume>>("effectVolume"),
    bound<&S::mouseClickEffect, isClickSound>("mouseClickEffect"),
    bound<&S::autoSave, isAutosaveInterval>("autoSave"),
    bound<&S::saveIndexRecord, isSlotOrNone>("saveIndexRecord"),
    bound<&S::language, isLanguage>("language"),
    // As for a file that lacks the hotkeys altogether.
    {"HotkeyDic", [](const S& settings) { return hasOnlyKnownHotkeys(settings.HotkeyDic); },
     [](S& settings) { settings.HotkeyDic = HotkeyInitData::Dic; }},
};

} // namespace

std::vector<std::string_view> takeDefaultsOutOfRange(systemData& settings) {
    std::vector<std::string_view> replaced;
    for (const Bound& setting : bounds) {
        if (!setting.holds(settings)) {
            setting.reset(settings);
            replaced.push_back(setting.name);
        }
    }
    return replaced;
}
