#pragma once

#include "core/state/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// What the game's own controls can set, which is all that a settings file is believed.
namespace settingRange {
struct Span {
    float least;
    float most;
};
inline constexpr Span volume{0, 1};
inline constexpr Span dragSpeed{0.5f, 8};
inline constexpr Span hudMargin{0, 80};
inline constexpr Span taskGuidePlace{0, 200};
inline constexpr Span menuBarPlace{0, 120};
inline constexpr int clickSounds = 3;
inline constexpr int lastSlot = 20;
} // namespace settingRange

/// Gives each setting that lies outside its range, as a damaged or hand-made file may have it, its default instead:
/// a number that no slider reaches, a click sound, autosave interval, language or slot that does not exist, a hotkey
/// that the table lacks. A piece of the HUD forgets with its place that it was ever moved. Returns the names of the
/// settings that changed.
std::vector<std::string_view> takeDefaultsOutOfRange(systemData& settings);

namespace CoverClass {
/// The live settings.
extern systemData sysData;
} // namespace CoverClass

namespace HotkeyInitData {
/// The keyboard shortcuts as the hotkey list shows them: action label to key label, both text keys.
extern const StringMap Dic;
} // namespace HotkeyInitData
