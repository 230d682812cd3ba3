#pragma once

// Where the holders of posts are written down, and a post given up. A person's appointment is a people's rule.

#include "core/state/record.h"

#include <string_view>

namespace TeamPositionClass {

// These only record the holder, 0 for none. Appointments go through `changePeopleClass::putPeopleToNewState`.
void ChangeNewHuwei(int PeopleID);
void ChangeNewXiangdao(int PeopleID);
void ChangeNewKuaiji(int PeopleID);
void ChangeNewChushi(int PeopleID);
void ChangeNewGongjiang(int PeopleID);

} // namespace TeamPositionClass

namespace firmTool {

/// Records the holder of an office. Appointments go through the post rules, which also change the person.
void SetGaoguan(std::string_view Position, int ID);

} // namespace firmTool

namespace changePeopleClass {

/// Writes `id` down as the holder of the post that a "state" names; a state without a post is ignored.
/// "zhanggui" means the branch of `session().firm.currentCityName`.
void recordHolder(std::string_view state, int id);

} // namespace changePeopleClass

namespace dataToolClass {

/// Vacates a person's post and leaves them free, or retired.
void removeJob(const Record& people, bool retire);

} // namespace dataToolClass
