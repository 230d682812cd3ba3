#pragma once

// A post is written twice: in its holder's "state", and as an ID wherever the post belongs. These keep the two in step.

#include "core/rules/post_holders.h"
#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"

#include <array>

/// The ID of whoever holds the post that a picker mode fills; 0 while it is vacant, and for a mode without a post.
int holderOf(choosePeopleTypeEnum post);
/// A person's "state" in words. A branch manager's names the city.
std::string stateText(const Record& someone);
/// Whether a person can be put into a post: the dead and the dying cannot, and a post meant for them stays vacant.
bool canTakePost(const Record& someone);

namespace changePeopleClass {

/// What a person may say on being appointed.
inline constexpr std::array<std::string_view, 10> WordList{"我一定不辜负你对我的期望！",
                                                           "我一定会发挥我最大的本领，尽好这个岗位的职责。",
                                                           "把这个任务交给我了吗？我一定会完成的。",
                                                           "没问题，交给我吧。",
                                                           "这是我的光荣。",
                                                           "这个任务我接下了。",
                                                           "我会辅助你，成为商界之王的。",
                                                           "包在我身上。",
                                                           "太好了，感谢你的赏识。",
                                                           "太棒了，我会好好做好我的工作的。"};

/// Puts a person into a post, or with ID 0 vacates it; the dead are ignored. The post's last holder and the person's
/// last post are the caller's business. "zhanggui" means the branch of `session().firm.currentCityName`.
void putPeopleToNewState(int peopleID, std::string_view state);
/// Makes a person head of the family, ends a forced choice, and queues two alerts for the caller to show.
void ChangeBoss(int peopleID);
/// Sets any text of a person's record.
void changePeopleStringData(int peopleID, std::string_view keyName, std::string_view value);

} // namespace changePeopleClass

namespace dataToolClass {

/// A person's post as it goes before their name in a message; empty for the head and for those without one.
std::string DisplayPositonText(int peopleID);

} // namespace dataToolClass

namespace changeLeaderClass {

/// Records the first deputy, or for any other index the second. An ID that names nobody is ignored.
void changeSubLeader(int leaderIndex, int peopleID);
/// Brings the caravan's totals up to date.
void calTeamTotalAblity();

} // namespace changeLeaderClass

namespace changeZhangGuiClass {
/// Applies a manager's abilities to the rates of the city's branch.
void changeZhangGui(std::string_view cityName, int zhangGuiID);
} // namespace changeZhangGuiClass
