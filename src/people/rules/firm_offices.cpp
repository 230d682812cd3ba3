#include "people/rules/firm_offices.h"

#include "core/rules/lookups.h"
#include "core/state/enum_names.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"

namespace GetFirmData {
namespace {

Record holder(int id) {
    return id == 0 ? Record() : FindClass::FindPeopleWithID(id);
}

/// As the firm page shows it: an ID that names nobody, or one of the dead, leaves the office vacant, so that it starts
/// nothing and costs nothing.
Record officeHolder(choosePeopleTypeEnum office) {
    const Record someone = holder(game().ShanghaoGaoguan[enumName(office)]);
    return someone.empty() || someone.get(person::dead) ? Record() : someone;
}

} // namespace

int GaoguanID(choosePeopleTypeEnum Type) {
    return officeHolder(Type).get(person::ID);
}

Record officer(choosePeopleTypeEnum office) {
    return officeHolder(office);
}

Record branchManager(std::string_view cityName) {
    return holder(FindClass::returnZhangguiIDFromCity(cityName));
}

} // namespace GetFirmData
