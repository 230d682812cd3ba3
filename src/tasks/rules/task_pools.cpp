/*
 * Holds the fixed pools of city and good names, one list for each rank, and joins pools into
 * longer ones. Two namespaces carry them: they share the three higher city ranks through the
 * header's using-declarations and differ in two cities of the lower ranks. The lists are built at
 * start-up from top to bottom, so a list made from others has to stand below them. The header's
 * extern declarations give these const objects linkage outside this file; without them each would
 * be local to it.
 */
#include "tasks/rules/task_pools.h"

// Copies the names pool by pool and drops no duplicates, so a name in two pools would count twice
// in an even draw. The pointers spare a copy of each list on the way in, and none may be null. No
// pools give an empty list.
StringList joinPools(std::initializer_list<const StringList*> pools) {
    StringList all;
    for (const StringList* pool : pools)
        all.insert(all.end(), pool->begin(), pool->end());
    return all;
}

namespace GeneraRenwuClass2_0 {

const StringList cunList{"zangke", "puan", "longchuan", "jianan",   "lingling",
                         "lintao", "qiao", "danyang",   "yunzhong", "shengzhou"};
const StringList zhenList{"mianzhu", "bazhong", "tianshui", "yishan", "daner",     "shaozhou",
                          "liuqiu",  "yongjia", "wuling",   "luling", "yanzhou",   "pengcheng",
                          "penglai", "beidi",   "kedun",    "julu",   "xiangping", "gongyuecheng"};
const StringList xianList{"fuling",      "suizhou",   "nanzheng", "tanzhou",  "ezhou",    "chenliu",
                          "runan",       "langya",    "qingzhou", "yancheng", "jincheng", "fengzhou",
                          "beishacheng", "huanglong", "dali",     "jiaozhi",  "haikang",  "jiaying",
                          "nanhai",      "quanzhou",  "yiwu",     "suiye",    "motuo"};
const StringList junList{"meishan",  "luchuan", "shangyong", "jiangzhou", "luzhou",   "xuchang",
                         "yangzhou", "suzhou",  "jiuquan",   "liucheng",  "liaodong", "kunzhou",
                         "xiangjun", "cangwu",  "chaozhou",  "dongou",    "dunhuang", "luoxie"};
const StringList zhouList{"yizhou",  "yongzhou", "jingzhou",  "luoyang", "hangzhou", "liangzhou",
                          "youzhou", "guilin",   "guangzhou", "fuzhou",  "qiuci"};
// Joins 10, 18, 23, 18 and 11 names, 80 in all: index 0 is "zangke", 10 is "mianzhu" and 28 is
// "fuling".
const StringList allCityList = joinPools({&cunList, &zhenList, &xianList, &junList, &zhouList});

} // namespace GeneraRenwuClass2_0

namespace generaRenwuClass {

// Here "daner" has the place that "longchuan" has in the other village list, and the towns mirror
// it. Take both lists from one namespace: this one joined with the other zhenList would hold
// "daner" twice and "longchuan" not at all.
const StringList cunList{"zangke", "puan", "daner",   "jianan",   "lingling",
                         "lintao", "qiao", "danyang", "yunzhong", "shengzhou"};
const StringList zhenList{"mianzhu", "bazhong", "tianshui", "yishan", "longchuan", "shaozhou",
                          "liuqiu",  "yongjia", "wuling",   "luling", "yanzhou",   "pengcheng",
                          "penglai", "beidi",   "kedun",    "julu",   "xiangping", "gongyuecheng"};

// No good stands in two of these five pools, so a joined pool holds each good once.
const StringList cunGood{"daogu", "zhi",    "xiaomai",   "pingguo", "li",     "tudou",
                         "mucai", "shitou", "xiangjiao", "ganju",   "mianhua"};
const StringList zhenGood{"yezi",       "lvdoubin", "chengzi", "xingzi",  "youzi",    "muer",
                          "huangjiang", "lazhu",    "taozi",   "mangguo", "shanyao",  "yingtao",
                          "shoujuan",   "ganzhe",   "zhusun",  "mugua",   "huasheng", "hamigua"};
const StringList xianGood{"longyan",      "mihoutao", "xiaohuangyu", "guofu",    "lizhi",   "tiekuangshi", "jiyu",
                          "maobi",        "nisu",     "tanghulu",    "chaiji",   "changyu", "cixiu",       "tongjing",
                          "tongkuangshi", "larou",    "baizhu",      "shuji",    "yazi",    "chaye",       "zao",
                          "putao",        "xigua",    "hetao",       "suyoucha", "luotuo",  "jingwen"};
const StringList junGood{"yanzhi", "huangjiu", "pangxie",     "juhua",     "baijiu",    "guilinggao", "nianhua",
                         "lanhua", "jiayu",    "yinkuangshi", "dujuanhua", "zhenzhu",   "shuiniu",    "yushan",
                         "yupei",  "shanyang", "qingkejiu",   "mapi",      "xiangliao", "maoniu"};
const StringList zhouGood{"mudan",   "taoqi", "baoyu", "jinkuangshi", "sichou",   "shexiang", "lingzhi",
                          "hugujiu", "yushi", "ciqi",  "guwan",       "lingdang", "zhubao"};

} // namespace generaRenwuClass
