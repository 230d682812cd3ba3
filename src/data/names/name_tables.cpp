/*
 * Holds the characters and syllables from which names are put together, as constant arrays that
 * the lists at the end expose as spans without copying. Surnames, male and female given names each
 * come in simplified, traditional and pinyin form. Entries are matched by position alone, so
 * inserting, removing or reordering one in a single script shifts everything after it against the
 * others. Full rows hold ten entries, so a position can be read off the layout: the third entry of
 * the eighteenth row is 17 * 10 + 2 = 172, which is 司马, 司馬 and "Sima".
 */
#include "data/names/name_tables.h"

namespace nameDataClass {
namespace {

// clang-format off
constexpr std::string_view surnamesSimplified[] = {
    "赵", "钱", "孙", "李", "周", "吴", "郑", "王", "冯", "陈",
    "褚", "卫", "蒋", "沈", "韩", "杨", "朱", "秦", "尤", "许",
    "何", "吕", "施", "张", "孔", "曹", "严", "华", "金", "魏",
    "陶", "姜", "戚", "谢", "邹", "喻", "窦", "章", "苏", "潘",
    "葛", "范", "彭", "鲁", "韦", "昌", "马", "苗", "凤", "花",
    "方", "俞", "任", "袁", "柳", "鲍", "史", "唐", "费", "岑",
    "薛", "雷", "贺", "倪", "汤", "殷", "罗", "毕", "郝", "邬",
    "于", "时", "傅", "齐", "康", "余", "顾", "孟", "黄", "穆",
    "萧", "尹", "姚", "邵", "湛", "汪", "毛", "贝", "臧", "戴",
    "宋", "庞", "熊", "纪", "舒", "屈", "项", "祝", "董", "梁",
    "杜", "阮", "蓝", "闵", "季", "贾", "娄", "江", "郭", "林",
    "钟", "徐", "邱", "骆", "高", "夏", "蔡", "田", "樊", "胡",
    "凌", "霍", "虞", "万", "柯", "管", "卢", "莫", "丁", "邓",
    "单", "洪", "包", "石", "崔", "龚", "程", "嵇", "裴", "陆",
    "曲", "乌", "焦", "巴", "车", "甘", "刘", "景", "詹", "龙",
    "叶", "黎", "赖", "卓", "屠", "池", "乔", "翟", "谭", "劳",
    "牛", "温", "庄", "柴", "瞿", "古", "易", "文", "辛", "沙",
    "鞠", "关", "司马", "上官", "欧阳", "夏侯", "诸葛", "东方", "皇甫", "尉迟",
    "申屠", "公孙", "轩辕", "令狐", "宇文", "长孙", "慕容", "司徒", "端木", "拓跋",
    "百里", "东郭", "西门", "呼延", "梁丘", "南宫",
};

// Has 196 entries, as do the simplified and pinyin surnames. Characters that are the same in both
// scripts, such as 李 at position 3, are still written out, because leaving them out would move all
// that follow. The 24 surnames of two characters stand together at the end, from position 172 to
// 195.
constexpr std::string_view surnamesTraditional[] = {
    "趙", "錢", "孫", "李", "周", "吳", "鄭", "王", "馮", "陳",
    "褚", "衛", "蔣", "沈", "韓", "楊", "朱", "秦", "尤", "許",
    "何", "呂", "施", "張", "孔", "曹", "嚴", "華", "金", "魏",
    "陶", "姜", "戚", "謝", "鄒", "喻", "竇", "章", "蘇", "潘",
    "葛", "範", "彭", "魯", "韋", "昌", "馬", "苗", "鳳", "花",
    "方", "俞", "任", "袁", "柳", "鮑", "史", "唐", "費", "岑",
    "薛", "雷", "賀", "倪", "湯", "殷", "羅", "畢", "郝", "鄔",
    "於", "時", "傅", "齊", "康", "余", "顧", "孟", "黃", "穆",
    "蕭", "尹", "姚", "邵", "湛", "汪", "毛", "貝", "臧", "戴",
    "宋", "龐", "熊", "紀", "舒", "屈", "項", "祝", "董", "梁",
    "杜", "阮", "藍", "閔", "季", "賈", "婁", "江", "郭", "林",
    "鐘", "徐", "邱", "駱", "高", "夏", "蔡", "田", "樊", "胡",
    "淩", "霍", "虞", "萬", "柯", "管", "盧", "莫", "丁", "鄧",
    "單", "洪", "包", "石", "崔", "龔", "程", "嵇", "裴", "陸",
    "曲", "烏", "焦", "巴", "車", "甘", "劉", "景", "詹", "龍",
    "葉", "黎", "賴", "卓", "屠", "池", "喬", "翟", "譚", "勞",
    "牛", "溫", "莊", "柴", "瞿", "古", "易", "文", "辛", "沙",
    "鞠", "關", "司馬", "上官", "歐陽", "夏侯", "諸葛", "東方", "皇甫", "尉遲",
    "申屠", "公孫", "軒轅", "令狐", "宇文", "長孫", "慕容", "司徒", "端木", "拓跋",
    "百裏", "東郭", "西門", "呼延", "梁丘", "南宮",
};

// Different surnames can share a spelling: 卫 at 11, 魏 at 29 and 韦 at 44 are all "Wei". The
// spelling alone therefore cannot lead back to the Chinese surname; only the position can. A
// surname of two characters is one word here, with a single capital.
constexpr std::string_view surnamesPinyin[] = {
    "Zhao", "Qian", "Sun", "Li", "Zhou", "Wu", "Zheng", "Wang", "Feng", "Chen",
    "Chu", "Wei", "Jiang", "Shen", "Han", "Yang", "Zhu", "Qin", "You", "Xu",
    "He", "Lu", "Shi", "Zhang", "Kong", "Cao", "Yan", "Hua", "Jin", "Wei",
    "Tao", "Jiang", "Qi", "Xie", "Zou", "Yu", "Dou", "Zhang", "Su", "Pan",
    "Ge", "Fan", "Peng", "Lu", "Wei", "Chang", "Ma", "Miao", "Feng", "Hua",
    "Fang", "Yu", "Ren", "Yuan", "Liu", "Bao", "Shi", "Tang", "Fei", "Cen",
    "Xue", "Lei", "He", "Ni", "Tang", "Yin", "Luo", "Bi", "Hao", "Wu",
    "Yu", "Shi", "Fu", "Qi", "Kang", "Yu", "Gu", "Meng", "Huang", "Mu",
    "Xiao", "Yin", "Yao", "Shao", "Zhan", "Wang", "Mao", "Bei", "Zang", "Dai",
    "Song", "Pang", "Xiong", "Ji", "Shu", "Qu", "Xiang", "Zhu", "Dong", "Liang",
    "Du", "Ruan", "Blue", "Min", "Ji", "Jia", "Lou", "Jiang", "Guo", "Lin",
    "Zhong", "Xu", "Qiu", "Luo", "Gao", "Xia", "Cai", "Tian", "Fan", "Hu",
    "Ling", "Huo", "Yu", "Wan", "Ke", "Guan", "Lu", "Mo", "Ding", "Deng",
    "Shan", "Hong", "Bao", "Shi", "Cui", "Gong", "Cheng", "Ji", "Pei", "Lu",
    "Qu", "Wu", "Jiao", "Ba", "Che", "Gan", "Liu", "Jing", "Zhan", "Long",
    "Ye", "Li", "Lai", "Zhuo", "Tu", "Chi", "Qiao", "Zhai", "Tan", "Lao",
    "Niu", "Wen", "Zhuang", "Chai", "Qu", "Gu", "Yi", "Wen", "Xin", "Sha",
    "Ju", "Guan", "Sima", "Shangguan", "Ouyang", "Xiahou", "Zhuge", "Dongfang", "Huangfu", "Yuchi",
    "Shentu", "Gongsun", "Xuanyuan", "Linghu", "Yuwen", "Changsun", "Murong", "Situ", "Duanmu", "Tuoba",
    "Baili", "Dongguo", "Ximen", "Huyan", "Liangqiu", "Nangong",
};

// Has 93 entries, some of them repeated: 龙 stands at 0 and 53, 昌 at 8 and 64, 博 at 29 and 70, 强 at
// 36 and 42. A position is thus not a unique key for a character, and a search by text finds the
// first one. Taking out a repeat moves every later entry, so the traditional list has to lose the
// same position.
constexpr std::string_view maleSimplified[] = {
    "龙", "兵", "德", "海", "超", "荣", "逸", "瀚", "昌", "亮",
    "明", "宇", "铭", "霖", "哲", "凯", "健", "鸿", "彬", "智",
    "泽", "俊", "青", "黎", "航", "涛", "尧", "浩", "苍", "博",
    "轩", "渊", "楷", "鹏", "磊", "绍", "强", "伟", "刚", "勇",
    "峰", "军", "强", "保", "东", "文", "辉", "力", "世", "志",
    "良", "仁", "波", "龙", "学", "武", "新", "利", "飞", "富",
    "顺", "信", "杰", "子", "昌", "达", "岩", "茂", "坚", "彪",
    "博", "诚", "震", "壮", "思", "豪", "承", "松", "庆", "民",
    "奇", "朗", "宏", "鸣", "朋", "斌", "栋", "维", "启", "翔",
    "伦", "树", "雄",
};

// Keeps the repeats of the simplified list at the same positions, for example 龍 at 0 and 53, so
// that both lists have 93 entries.
constexpr std::string_view maleTraditional[] = {
    "龍", "兵", "德", "海", "超", "榮", "逸", "瀚", "昌", "亮",
    "明", "宇", "銘", "霖", "哲", "凱", "健", "鴻", "彬", "智",
    "澤", "俊", "青", "黎", "航", "濤", "堯", "浩", "蒼", "博",
    "軒", "淵", "楷", "鵬", "磊", "紹", "強", "偉", "剛", "勇",
    "峰", "軍", "強", "保", "東", "文", "輝", "力", "世", "誌",
    "良", "仁", "波", "龍", "學", "武", "新", "利", "飛", "富",
    "順", "信", "傑", "子", "昌", "達", "巖", "茂", "堅", "彪",
    "博", "誠", "震", "壯", "思", "豪", "承", "鬆", "慶", "民",
    "奇", "朗", "宏", "鳴", "朋", "斌", "棟", "維", "啟", "翔",
    "倫", "樹", "雄",
};

// Has 92 entries, so its last position is 91, where the Chinese lists go on to 92. Position 52 is
// still "Bo" for 波, but 53 is "Xue", which belongs to 学 at 54 in the Chinese lists. Take the bound
// for an index from this list's own size.
constexpr std::string_view malePinyin[] = {
    "Long", "Bing", "De", "Hai", "Chao", "Rong", "Yi", "Han", "Chang", "Liang",
    "Ming", "Yu", "Ming", "Lin", "Zhe", "Kai", "Jian", "Hong", "Bin", "Chi",
    "Ze", "Jun", "Qing", "Li", "Hang", "Tao", "Yao", "Hao", "Cang", "Bo",
    "Xuan", "Yuan", "Kai", "Peng", "Lei", "Shao", "Qiang", "Wei", "Gang", "Yong",
    "Feng", "Jun", "Qiang", "Bao", "Dong", "Wen", "Hui", "Li", "Shi", "Zhi",
    "Liang", "Ren", "Bo", "Xue", "Wu", "Xin", "Li", "Fei", "Fu", "Shun",
    "Xin", "Jie", "Zi", "Chang", "Da", "Yan", "Mao", "Jian", "Biao", "Bo",
    "Cheng", "Zheng", "Zhuang", "Si", "Hao", "Cheng", "Song", "Qing", "Min", "Qi",
    "Lang", "Hong", "Ming", "Peng", "Bin", "Dong", "Wei", "Qi", "Xiang", "Lun",
    "Shu", "Xiong",
};

// Has 90 entries, as do the other two female lists. 梦 stands twice, at 7 and 37, and both places
// count when positions are matched.
constexpr std::string_view femaleSimplified[] = {
    "芳", "红", "芬", "悦", "妍", "仪", "涵", "梦", "舒", "畅",
    "秀", "影", "可", "瑜", "天", "婧", "琪", "媛", "馨", "玥",
    "婷", "滢", "心", "雪", "颖", "歆", "凌", "菲", "茜", "惠",
    "妮", "香", "茹", "月", "婵", "嫦", "曦", "梦", "洁", "艳",
    "瑾", "桃", "慕", "夏", "菡", "珊", "菱", "文", "柔", "蓉",
    "琴", "彤", "晴", "兰", "碧", "霜", "曼", "翠", "莲", "萱",
    "若", "晓", "灵", "蕊", "柳", "云", "宛", "玉", "卉", "雁",
    "蕾", "蝶", "衍", "依", "紫", "忆", "白", "听", "念", "旋",
    "竹", "贞", "笑", "之", "珍", "双", "萍", "巧", "艺", "豆",
};

// Follows the simplified list entry by entry: position 65 is 云 there and 雲 here.
constexpr std::string_view femaleTraditional[] = {
    "芳", "紅", "芬", "悅", "妍", "儀", "涵", "夢", "舒", "暢",
    "秀", "影", "可", "瑜", "天", "婧", "琪", "媛", "馨", "玥",
    "婷", "瀅", "心", "雪", "穎", "歆", "淩", "菲", "茜", "惠",
    "妮", "香", "茹", "月", "嬋", "嫦", "曦", "夢", "潔", "艷",
    "瑾", "桃", "慕", "夏", "菡", "珊", "菱", "文", "柔", "蓉",
    "琴", "彤", "晴", "蘭", "碧", "霜", "曼", "翠", "蓮", "萱",
    "若", "曉", "靈", "蕊", "柳", "雲", "宛", "玉", "卉", "雁",
    "蕾", "蝶", "衍", "依", "紫", "憶", "白", "聽", "念", "旋",
    "竹", "貞", "笑", "之", "珍", "雙", "萍", "巧", "藝", "豆",
};

// In step with the Chinese lists to the end: position 65 is "Yun", and both places of 梦, 7 and 37,
// are "Meng".
constexpr std::string_view femalePinyin[] = {
    "Fang", "Hong", "Fen", "Yue", "Yan", "Yi", "Han", "Meng", "Shu", "Chang",
    "Xiu", "Ying", "Ke", "Yu", "Tian", "Jing", "Qi", "Yuan", "Xin", "Yue",
    "Ting", "Ying", "Xin", "Xue", "Ying", "Xin", "Ling", "Fei", "Xi", "Hui",
    "Ni", "Xiang", "Ru", "Yue", "Chan", "Chang", "Xi", "Meng", "Jie", "Yan",
    "Jin", "Tao", "Mu", "Xia", "Han", "Shan", "Ling", "Wen", "Rou", "Rong",
    "Qing", "Tong", "Qing", "Lan", "Bi", "Shuang", "Man", "Cui", "Lian", "Xuan",
    "Ruo", "Xiao", "Ling", "Rui", "Liu", "Yun", "Wan", "Yu", "Hui", "Yan",
    "Lei", "Die", "Yan", "Yi", "Zi", "Yi", "Bai", "Ting", "Nian", "Xuan",
    "Zhu", "Zhen", "Xiao", "Zhi", "Zhen", "Shuang", "Ping", "Qiao", "Yi", "Dou",
};
// clang-format on

} // namespace

// Each span takes its length from its array, so a changed array needs no count adjusted here. With
// constinit the spans are ready before any dynamic initialisation, and static objects in other
// sources can read them in their constructors. A const at namespace scope would be private to this
// source; the extern declarations in the header are what make these names visible elsewhere.
constinit const NameList nameAList = surnamesSimplified;
constinit const NameList nameBListMale = maleSimplified;
// The same array as list B, so an edit changes both characters of a given name, and the lists
// themselves do not rule out drawing one character twice.
constinit const NameList nameCListMale = maleSimplified;
constinit const NameList nameBListFemale = femaleSimplified;
constinit const NameList nameCListFemale = femaleSimplified;

// The traditional lists pair B with C in the same way, and each is as long as its simplified
// counterpart.
constinit const NameList nameAListTC = surnamesTraditional;
constinit const NameList nameBListMaleTC = maleTraditional;
constinit const NameList nameCListMaleTC = maleTraditional;
constinit const NameList nameBListFemaleTC = femaleTraditional;
constinit const NameList nameCListFemaleTC = femaleTraditional;

constinit const NameList nameAListEN = surnamesPinyin;
// The one pair of lists whose size differs from the other scripts, 92 against 93.
constinit const NameList nameBListMaleEN = malePinyin;
constinit const NameList nameCListMaleEN = malePinyin;
constinit const NameList nameBListFemaleEN = femalePinyin;
constinit const NameList nameCListFemaleEN = femalePinyin;

} // namespace nameDataClass
