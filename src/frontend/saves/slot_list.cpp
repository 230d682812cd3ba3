#include "frontend/saves/slot_list.h"

#include "core/rules/calendar.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"

#include <fmt/format.h>

namespace {

constexpr engine::Ticks ticksPerMinute = 60 * engine::ticksPerSecond;

std::string savedWhen(const SlotSummary& summary) {
    if (summary.state == SlotSummary::State::saved)
        return trans("存档时间") + "  " + engine::formatDateTime(summary.saveTime);
    return trans(summary.state == SlotSummary::State::damaged ? "存档已损坏" : "空存档");
}

} // namespace

void SlotList::rebuild() {
    toolClass::cleanAllChildren(Content);
    ChangeSaveInfo({});
    const engine::Object coverSaveLine = engine::objectTemplate("Prefeb/line/coverSaveLine");
    for (int slot = 0; slot < storage::slotCount; ++slot)
        fillRow(coverSaveLine.instantiate(Content), slot);
}

void SlotList::fillRow(engine::Object row, int slot) {
    const SlotSummary summary = summariseSlot(slot);
    const bool saved = summary.state == SlotSummary::State::saved;
    setText(row["saveName"],
            slot == storage::autosaveSlot ? trans("自动存档") : fmt::format("{0}{1}", trans("存档"), slot));
    setText(row["playTime"], saved ? dateTextClass::returnYMDDate(summary.date, dateMode::YMD) : "");
    setText(row["saveTime"], savedWhen(summary));
    setImageColor(row["icon"], saved ? 1 : 0.25f);
    onClick(row, [this, row, slot, summary] {
        engine::selectRow(row);
        ChangeSaveInfo(summary);
        clickBg(slot, summary.state);
    });
}

void SlotList::ChangeSaveInfo(const SlotSummary& summary) const {
    const bool saved = summary.state == SlotSummary::State::saved;
    const auto show = [&](std::string_view line, const std::string& text) {
        setText(saveDataInfo[line]["Right"], saved ? text : "---");
    };
    show("money", toolClass::returnShortMoney(summary.money));
    show("title", trans(fmt::format("title{0}", summary.title)));
    show("fame", summary.bossName);
    show("playTime",
         fmt::format("{0}{1}{2}", summary.playTime / ticksPerMinute, LanguageData::blankTrans(), trans("分钟")));
}
