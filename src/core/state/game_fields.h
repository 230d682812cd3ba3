#pragma once

#include "core/state/game_data.h"

#include <span>
#include <variant>

/// One field of `GameData`, for code that treats them all alike: saving, loading and the state dump.
struct GameField {
    template <class... Types>
    using MemberOf = std::variant<Types GameData::*...>;

    std::string_view name;
    MemberOf<bool, int, std::int64_t, float, std::string, IntList, FloatList, StringList, Record, RecordList,
             std::vector<StringMap>, StringIntMap, StringFloatMap, IntIntMap, OrderedMap<std::string, Record>,
             OrderedMap<std::string, StringIntMap>, JingongRenwuDataClass, std::vector<YuanzhuDataClass>>
        member;

    /// Calls `visitor` with this field of `data`, const or not, in the field's own type.
    template <class Data, class Visitor>
    decltype(auto) visit(Data& data, Visitor&& visitor) const {
        return std::visit([&](auto pointer) -> decltype(auto) { return visitor(data.*pointer); }, member);
    }
};

/// Every field, in the order of the save format.
std::span<const GameField> gameFields();

/// The field called `name`, or null.
const GameField* findGameField(std::string_view name);

/// Calls `visitor(name, value)` for each field of a tribute request, in the order of the save format.
template <class Tribute, class Visitor>
requires std::is_same_v<std::remove_const_t<Tribute>, JingongRenwuDataClass>
void forEachMember(Tribute& tribute, Visitor&& visitor) {
    visitor("GoodName1", tribute.GoodName1);
    visitor("GoodName2", tribute.GoodName2);
    visitor("NeedNum1", tribute.NeedNum1);
    visitor("NeedNum2", tribute.NeedNum2);
    visitor("InputNum1", tribute.InputNum1);
    visitor("InputNum2", tribute.InputNum2);
    visitor("Finish", tribute.Finish);
}

/// The same for an aid slot.
template <class AidSlot, class Visitor>
requires std::is_same_v<std::remove_const_t<AidSlot>, YuanzhuDataClass>
void forEachMember(AidSlot& slot, Visitor&& visitor) {
    visitor("CityName", slot.CityName);
    visitor("Progress", slot.Progress);
}
