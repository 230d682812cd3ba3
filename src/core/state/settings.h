#pragma once

#include "core/state/record.h"

#include <cstdint>
#include <optional>
#include <string>

/// `SaveSlotSummaryRecord`: what older builds kept about a slot in the settings instead of in the save itself.
namespace slotSummary {
inline constexpr Key<std::int64_t> saveTime{"saveTime"}; ///< Local time, in ticks.
inline constexpr Key<std::int64_t> gameTime{"gameTime"}; ///< Play time, in ticks.
inline constexpr Key<int> index{"index"};
} // namespace slotSummary

/// The settings of the device, which outlive every game. Whoever changes one calls `GameManager::saveSystemData`.
struct systemData {
    static constexpr float defaultDragSpeed = 3.5f;

    systemData();

    /// Summaries of the slots 1 to 4; only a fallback for a save that lacks its own times.
    OrderedMap<int, Record> saveData;
    float mouseDragSpeed = defaultDragSpeed;

    float UIScale = 0; ///< The margin around the HUD.
    bool HaveSetUIScale = false;
    float RenwuOffset = 0; ///< Horizontal place of the task guide.
    bool HaveSetRenwuOffset = false;
    float MenuOffset = 0; ///< Vertical place of the menu bar.
    bool HaveSetMenuOffset = false;

    bool musicOn = true; ///< The player's choice only: an effect that holds the music back leaves it alone.
    bool effectOn = true;
    float musicVolume = 0.5f;
    float effectVolume = 0.5f;
    int mouseClickEffect = 1; ///< Click sound 1, 2 or 3.

    std::string autoSave = "year"; ///< "none", "month", "3month", "6month" or "year".
    int saveIndexRecord = -1;      ///< The slot last saved into; -1 for none.
    bool Privacy = false;          ///< The privacy notice has been accepted.
    std::string language = "CN";   ///< "CN", "TC" or "EN".
    bool firstEnterGame = true;
    bool tutorial = true;

    /// Action label to key label. Absent, rather than empty, only when read from a file that lacks it.
    std::optional<StringMap> HotkeyDic = StringMap{};
};

namespace CoverClass {
/// The live settings.
extern systemData sysData;
} // namespace CoverClass

namespace HotkeyInitData {
/// The keyboard shortcuts as the hotkey list shows them: action label to key label, both text keys.
extern const StringMap Dic;
} // namespace HotkeyInitData
