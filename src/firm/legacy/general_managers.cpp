/*
 * Shows who holds the three posts shared by all branches and what their abilities add. A single
 * table ties each row to a field of the game data, an ability and a bonus, and `onOpen` walks it
 * to fill the rows. The choose handlers pass a post to the appointment code, which does the
 * picking. The first visit also brings an explanation and points to the staff menu.
 */
#include "firm/legacy/general_managers.h"

#include "core/rules/lookups.h"
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/state/records/person.h"
#include "core/windows/window.h"
#include "firm/windows/appointments.h"

#include <fmt/format.h>

using engine::Object;

namespace ZongGaunWindowClass {
namespace {

// Everything that differs between the posts lives here, so `showPost` and `isAllZongguan` need no
// case for any of them.
struct Post {
    std::string_view row;
    // Points to the field of the game data with the holder's id, where 0 means that the post is
    // vacant.
    int GameData::*holder;
    std::string_view abilityName;
    Key<int> ability;
    std::string_view bonusName;
    // The ability points that make one percent, used as a divisor; it must not be zero.
    float abilityPerPercent;
    std::string_view hint;
};

constexpr std::array<Post, 3> posts{{
    {"list/jiaoyiZongGuan", &GameData::jiaoyiZongguanID, "口才", person::koucai, "成长率加成", 10,
     "交易总管的口才越高，商队升级概率越高"},
    {"list/zhangfangZongGuan", &GameData::zhangfangZongguanID, "管理", person::guanli, "佣金率加成",
     guanliToYongjinFactor, "账房总管的管理越高，商队上交佣金越多"},
    {"list/shangyuZongGuan", &GameData::shangyuZongguanID, "魅力", person::meili, "商誉率加成", 10,
     "商誉总管的魅力越高，商号提升商誉概率越高"},
}};

std::string bonusText(const Post& post, const Record& holder) {
    const int ability = holder.get(post.ability);
    // A manager with 33 points at 10 per percent shows 3.3%, while the accounts post needs 55
    // points for 1%.
    const float bonus = MathClass::FloatPointNums(static_cast<float>(ability) / post.abilityPerPercent, 2);
    return fmt::format("{} {}  {} {}", trans(post.abilityName), colored(numberText(ability)), trans(post.bonusName),
                       colored(numberText(bonus) + "%"));
}

void showPost(Object row, const Post& post) {
    const int id = game().*post.holder;
    const Record holder = FindClass::FindPeopleWithID(id);
    // An id whose person can no longer be found leaves the row untouched. A vacant post must get
    // past this test, since its row still needs the hint and the red mark.
    if (id != 0 && holder.empty())
        return;
    setText(row["nameLabel"], id == 0 ? trans("无") : FindClass::returnPeopleNameWithID(id));
    setText(row["detailLabel"], id == 0 ? trans(post.hint) : bonusText(post, holder));
    row["bg/redBot"].setShown(id == 0);
}

void explainOnce() {
    // The flag is raised by the hint of the upgrade window. Reading it also clears it, so the
    // explanation runs once for each time it is raised.
    if (!std::exchange(game().firstFirmHeadFinger, false))
        return;
    // Passes the guide on to its next step, recruiting staff, as this step ends.
    game().firstRecruitStaffFinger = true;
    // The menu may be absent, in which case the pointer is left out but the unlocking and the
    // explanation still follow.
    if (const Object staffMenu = menuFatherNodeClass::returnStaffMenu())
        toolClass::addFinger(staffMenu);
    game().staffMenuLock = false;
    peopleWindowClass::addNewPeopleSay({"所有商号<color=#986A4F>共享三位</color>商号总管",
                                        "他们可以分别增加商号的<color=#986A4F>成长率、佣金率和商誉率</color>",
                                        "如果家族成员不足，也可以通过<color=#986A4F>招募</color>的方式获取合适的人选"});
    peopleWindowClass::openPeopleWindow();
}

/// The three general managers. The firm page has no button for it: choosing one would only cost them their post.
class Window : public engine::Component {
public:
    void chooseJiaoyiZongguan() { choose(choosePeopleTypeEnum::chooseJiaoyiZongguan); }
    void chooseZhangfangZongguan() { choose(choosePeopleTypeEnum::chooseZhangFangZongguan); }
    void chooseShangyuZongguan() { choose(choosePeopleTypeEnum::chooseShangyuZongguan); }

private:
    // The window's own object goes along with the post, so the picker knows where the request came
    // from.
    void choose(choosePeopleTypeEnum post) { firmTool::pickPersonFor(post, object()); }

    void onOpen() override {
        for (const Post& post : posts)
            showPost(find(post.row), post);
        explainOnce();
    }
};

const engine::Registration<Window> registration{"ZongGaunWindowClass",
                                                {{"chooseJiaoyiZongguan", &Window::chooseJiaoyiZongguan},
                                                 {"chooseZhangfangZongguan", &Window::chooseZhangfangZongguan},
                                                 {"chooseShangyuZongguan", &Window::chooseShangyuZongguan}}};

} // namespace

bool isAllZongguan() {
    // Looks at the ids alone, so a post counts as filled even if its holder's record is missing
    // and `showPost` would skip the row.
    return std::ranges::all_of(posts, [](const Post& post) { return game().*post.holder != 0; });
}

} // namespace ZongGaunWindowClass
