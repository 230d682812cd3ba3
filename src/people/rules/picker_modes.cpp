/*
 * Holds the fixed description of each picker mode in one table: its scene, the post it fills, the
 * columns it shows and its texts. pickerMode uses the enum value as the index, so rows must stand
 * in the order of the enum. The static_assert stops the build if a row is missing or out of place,
 * which makes a new mode a change to both. The member functions derive a mode's behaviour from its
 * post and type, so no row needs flags for it.
 */
#include "people/rules/picker_modes.h"

#include <algorithm>

using enum choosePeopleTypeEnum;

namespace {

// Shared by the two deputy rows, so that their texts stay the same. The tags are part of the text
// and mark the attributes that matter for the post.
constexpr std::string_view deputyDuties =
    "副领队可以增加商队的基础载重量、提供载重量加成、提供一小部分护卫力，重要的属性是<b><color=#986A4F>体格、商学</color></b>";

// clang-format off
constexpr PickerMode modes[]{
    {.type = chooseFirmZhangGui, .scene = "firm", .post = "zhanggui", .postLabel = "掌柜",
     .columns = {"Zhili", "Shangxue", "Suanshu", "State"},
     .description = "选择掌控描述"},
    {.type = Leader, .title = "选择新家主", .scene = "ancestralHall"},
    {.type = Fulingdui1, .scene = "road", .post = "subLeader1", .postLabel = "副领队1",
     .columns = {"Tige", "Shangxue", "State"},
     .description = deputyDuties},
    {.type = Fulingdui2, .scene = "road", .post = "subLeader2", .postLabel = "副领队2",
     .columns = {"Tige", "Shangxue", "State"},
     .description = deputyDuties},
    {.type = none, .title = "人员情况", .scene = "recruit"},
    {.type = chooseJiaoyiZongguan, .scene = "firm", .post = "jiaoyiZongguan"},
    {.type = chooseZhangFangZongguan, .scene = "firm", .post = "zhangfangZongguan"},
    {.type = chooseShangyuZongguan, .scene = "firm", .post = "shangyuZongguan"},
    {.type = Huwei, .scene = "fight", .post = "Huwei", .postLabel = "护卫",
     .columns = {"Tige", "Wuyi", "State"},
     .description = "护卫可以提升商队的护卫力，防止被劫匪打劫，或者提升遇到劫匪的战斗胜率，重要的属性是<b><color=#986A4F>体格、武艺</color></b>"},
    {.type = Xiangdao, .scene = "explore", .post = "Xiangdao", .postLabel = "向导",
     .columns = {"Zhili", "Dili", "State"},
     .description = "向导可以提升商队的行进速度，重要的属性是<b><color=#986A4F>智力、地理</color></b>"},
    {.type = Kuaiji, .scene = "market", .post = "Kuaiji", .postLabel = "会计",
     .columns = {"Zhili", "Suanshu", "State"},
     .description = "会计可以触发交易时的谈判事件，并且在每次交易时进行自动或者折扣和额外收益，重要的属性是<b><color=#986A4F>智力、算术</color></b>"},
    {.type = Chushi, .scene = "inn", .post = "Chushi", .postLabel = "厨师",
     .columns = {"Tige", "Chuyi", "State"},
     .description = "厨师可以烹饪美食，降低人物疲劳的积累速度，重要的属性是<b><color=#986A4F>体格、厨艺</color></b>"},
    {.type = Gongjiang, .scene = "postStation", .post = "Gongjiang", .postLabel = "工匠",
     .columns = {"Tige", "Jiju", "State"},
     .description = "工匠可以维护载具，降低载具的状况下降速度，重要的属性是<b><color=#986A4F>体格、机具</color></b>"},
    {.type = DaZhanggui, .scene = "firm", .post = "DaZhanggui", .postLabel = "大掌柜",
     .columns = {"Zhili", "Suanshu", "State"},
     .description = "降低所有商品的掌控成本，并且贡献足够时自动开启商品的掌控，重要的属性是<b><color=#986A4F>智力、算术</color></b>"},
    {.type = Moushi, .scene = "strategy", .post = "Moushi", .postLabel = "谋士",
     .columns = {"Zhili", "Moulue", "State"},
     .description = "谋士可以发动商号的商品策略，并对策略的效果进行增益，重要的属性是<b><color=#986A4F>智力、谋略</color></b>"},
    {.type = Xueshi, .scene = "research", .post = "Xueshi", .postLabel = "学士",
     .columns = {"Zhili", "Shangxue", "State"},
     .description = "学士可以积累研学点，研学点是商号研学的必备要素，重要的属性是<b><color=#986A4F>智力、商学</color></b>"},
    {.type = ZhaomuGugong, .scene = "recruit"},
    {.type = ChooseMarry, .scene = "matchmaker",
     .description = "*仅显示年满16岁且未婚的家族成员"},
    {.type = MarryResult, .scene = "wedding"},
    {.type = ShouyuBaowu, .scene = "treasureShop"},
    {.type = Zupu, .title = "族谱", .scene = "ancestralHall"},
    {.type = Shizhe, .scene = "aid", .post = "Shizhe", .postLabel = "使者",
     .columns = {"Meili", "Shangxue", "State"},
     .description = "使者可以到指定的城市进行资金援助，以换取贡献度，重要的属性是<b><color=#986A4F>魅力、商学</color></b>"},
};
// clang-format on
static_assert(std::ranges::equal(modes, enumValues<choosePeopleTypeEnum>, {}, &PickerMode::type));

} // namespace

// A row with a post lists the household without further settings, and so does none, which has no
// post. The picker's list applies the switches for family, staff, children and free people only
// where this holds.
bool PickerMode::listsHousehold() const {
    return !post.empty() || type == none;
}

bool PickerMode::onlyBrowses() const {
    return type == none || type == Zupu;
}

// Two modes without a post are named here because they too have a choice that can be taken back. A
// new mode with a post gets the button by itself.
bool PickerMode::showsRemoveButton() const {
    return !post.empty() || type == ChooseMarry || type == ShouyuBaowu;
}

// The index is not checked, so the type must be one of the enum's own values. The reference stays
// valid throughout, as the table is static.
const PickerMode& pickerMode(choosePeopleTypeEnum type) {
    return modes[static_cast<int>(type)];
}
