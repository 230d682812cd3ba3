#include "core/rules/world_tables.h"

#include "core/rules/name_index.h"

#include <stdexcept>
#include <string>

namespace staticData {
namespace {

constexpr std::array<CityStaticRecord, 81> cityTable{{
    {"yizhou", "zhou", "tianfu"},  // 益州
    {"meishan", "jun", "tianfu"},  // 眉山
    {"luchuan", "jun", "tianfu"},  // 泸川
    {"mianzhu", "zhen", "tianfu"}, // 绵竹
    {"bazhong", "zhen", "tianfu"}, // 巴中
    {"fuling", "xian", "tianfu"},  // 涪陵
    {"zangke", "cun", "tianfu"},   // 牂牁

    {"changan", "huang", "huangchengfu"}, // 长安
    {"yongzhou", "zhou", "huangchengfu"}, // 雍州
    {"shangyong", "jun", "huangchengfu"}, // 上庸
    {"suizhou", "xian", "huangchengfu"},  // 随州
    {"nanzheng", "xian", "huangchengfu"}, // 南郑
    {"tianshui", "zhen", "huangchengfu"}, // 天水
    {"lintao", "cun", "huangchengfu"},    // 临洮

    {"jingzhou", "zhou", "changjiangfu"}, // 荆州
    {"jiangzhou", "jun", "changjiangfu"}, // 江州
    {"luzhou", "jun", "changjiangfu"},    // 庐州
    {"ezhou", "xian", "changjiangfu"},    // 鄂州
    {"tanzhou", "xian", "changjiangfu"},  // 潭州
    {"wuling", "zhen", "changjiangfu"},   // 武陵
    {"luling", "zhen", "changjiangfu"},   // 庐陵
    {"lingling", "cun", "changjiangfu"},  // 零陵

    {"luoyang", "zhou", "zhongyuanfu"},   // 洛阳
    {"chenliu", "xian", "zhongyuanfu"},   // 陈留
    {"yanzhou", "zhen", "zhongyuanfu"},   // 兖州
    {"xuchang", "jun", "zhongyuanfu"},    // 许昌
    {"runan", "xian", "zhongyuanfu"},     // 汝南
    {"qiao", "cun", "zhongyuanfu"},       // 谯
    {"pengcheng", "zhen", "zhongyuanfu"}, // 彭城

    {"langya", "xian", "dongfangfu"},   // 琅琊
    {"qingzhou", "xian", "dongfangfu"}, // 青州
    {"penglai", "zhen", "dongfangfu"},  // 蓬莱
    {"yancheng", "xian", "dongfangfu"}, // 盐城
    {"yangzhou", "jun", "dongfangfu"},  // 扬州
    {"suzhou", "jun", "dongfangfu"},    // 苏州
    {"hangzhou", "zhou", "dongfangfu"}, // 杭州
    {"danyang", "cun", "dongfangfu"},   // 丹阳

    {"jincheng", "xian", "huanghefu"},  // 金城
    {"beidi", "zhen", "huanghefu"},     // 北地
    {"fengzhou", "xian", "huanghefu"},  // 丰州
    {"shengzhou", "cun", "huanghefu"},  // 胜州
    {"kedun", "zhen", "huanghefu"},     // 可敦
    {"liangzhou", "zhou", "huanghefu"}, // 凉州
    {"jiuquan", "jun", "huanghefu"},    // 酒泉

    {"julu", "zhen", "beifangfu"},        // 巨鹿
    {"yunzhong", "cun", "beifangfu"},     // 云中
    {"youzhou", "zhou", "beifangfu"},     // 幽州
    {"xiangping", "zhen", "beifangfu"},   // 襄平
    {"liucheng", "jun", "beifangfu"},     // 柳城
    {"liaodong", "jun", "beifangfu"},     // 辽东
    {"beishacheng", "xian", "beifangfu"}, // 卑沙城
    {"huanglong", "xian", "beifangfu"},   // 黄龙

    {"guilin", "zhou", "xinanfu"},  // 桂林
    {"yishan", "zhen", "xinanfu"},  // 宜山
    {"puan", "cun", "xinanfu"},     // 普安
    {"kunzhou", "jun", "xinanfu"},  // 昆州
    {"dali", "xian", "xinanfu"},    // 大理
    {"jiaozhi", "xian", "xinanfu"}, // 交趾
    {"xiangjun", "jun", "xinanfu"}, // 象郡

    {"cangwu", "jun", "nanfangfu"},     // 苍梧
    {"haikang", "xian", "nanfangfu"},   // 海康
    {"longchuan", "cun", "nanfangfu"},  // 龙川
    {"daner", "zhen", "nanfangfu"},     // 儋耳
    {"guangzhou", "zhou", "nanfangfu"}, // 广州
    {"shaozhou", "zhen", "nanfangfu"},  // 韶州
    {"chaozhou", "jun", "nanfangfu"},   // 潮州
    {"jiaying", "xian", "nanfangfu"},   // 嘉应

    {"nanhai", "xian", "dongnanfu"},   // 南海
    {"quanzhou", "xian", "dongnanfu"}, // 泉州
    {"liuqiu", "zhen", "dongnanfu"},   // 夷洲
    {"fuzhou", "zhou", "dongnanfu"},   // 福州
    {"jianan", "cun", "dongnanfu"},    // 建安
    {"yongjia", "zhen", "dongnanfu"},  // 永嘉
    {"dongou", "jun", "dongnanfu"},    // 东瓯

    {"dunhuang", "jun", "xiyufu"},      // 敦煌
    {"yiwu", "xian", "xiyufu"},         // 伊吾
    {"qiuci", "zhou", "xiyufu"},        // 龟兹
    {"suiye", "xian", "xiyufu"},        // 碎叶
    {"gongyuecheng", "zhen", "xiyufu"}, // 弓月城

    {"motuo", "xian", "tubofu"}, // 墨脱
    {"luoxie", "jun", "tubofu"}, // 逻些
}};

// Id, base price, weight, needed contribution. Within a tier the price per unit of weight is nearly constant.
constexpr std::array<GoodStaticRecord, 94> goodTable{{
    {"daogu", 540, 10, 0},       // 稻谷
    {"xiaomai", 540, 10, 0},     // 小麦
    {"zhi", 432, 8, 0},          // 纸
    {"mucai", 648, 12, 0},       // 木材
    {"shitou", 648, 12, 0},      // 石头
    {"xingzi", 825, 15, 0},      // 杏子
    {"ganzhe", 660, 12, 0},      // 甘蔗
    {"dujuanhua", 440, 8, 0},    // 杜鹃花
    {"chaiji", 972, 18, 0},      // 柴鸡
    {"taozi", 702, 13, 0},       // 桃子
    {"chengzi", 648, 12, 0},     // 橙子
    {"yazi", 972, 18, 0},        // 鸭子
    {"jiyu", 864, 16, 0},        // 鲫鱼
    {"juhua", 756, 14, 0},       // 菊花
    {"lanhua", 756, 14, 0},      // 兰花
    {"mudan", 825, 15, 0},       // 牡丹
    {"xiaohuangyu", 702, 13, 0}, // 小黄鱼
    {"putao", 672, 12, 0},       // 葡萄
    {"huasheng", 440, 8, 0},     // 花生
    {"mogu", 495, 9, 0},         // 蘑菇
    {"zao", 456, 8, 0},          // 枣
    {"longyan", 448, 8, 0},      // 龙眼
    {"xiangjiao", 550, 10, 0},   // 香蕉
    {"hetao", 472, 8, 0},        // 核桃

    {"pingguo", 864, 12, 12},      // 苹果
    {"li", 864, 12, 12},           // 梨
    {"mianhua", 740, 10, 12},      // 棉花
    {"tudou", 1110, 15, 12},       // 土豆
    {"ganju", 864, 12, 12},        // 柑橘
    {"yezi", 962, 13, 12},         // 椰子
    {"lvdoubin", 1224, 17, 12},    // 绿豆饼
    {"huangjiang", 1440, 20, 12},  // 黄姜
    {"tiekuangshi", 1680, 24, 12}, // 铁矿石
    {"mangguo", 1296, 18, 12},     // 芒果
    {"hongshu", 1184, 16, 12},     // 红薯

    {"shanyao", 2160, 20, 24},      // 山药
    {"lazhu", 2442, 22, 24},        // 蜡烛
    {"mihoutao", 2376, 22, 24},     // 猕猴桃
    {"muer", 2592, 24, 24},         // 木耳
    {"mugua", 2484, 23, 24},        // 木瓜
    {"tanghulu", 2160, 20, 24},     // 糖葫芦
    {"zhusun", 2592, 24, 24},       // 竹笋
    {"shoujuan", 2160, 20, 24},     // 手绢
    {"youzi", 2376, 22, 24},        // 柚子
    {"larou", 2160, 20, 24},        // 腊肉
    {"yingtao", 1998, 18, 24},      // 樱桃
    {"changyu", 2160, 20, 24},      // 鲳鱼
    {"xigua", 2376, 22, 24},        // 西瓜
    {"tongkuangshi", 3024, 28, 24}, // 铜矿石
    {"shanyang", 2808, 26, 24},     // 山羊
    {"lizhi", 1944, 18, 24},        // 荔枝
    {"lingdang", 2052, 18, 24},     // 铃铛

    {"cixiu", 3848, 26, 48},       // 刺绣
    {"shuji", 4320, 30, 48},       // 书籍
    {"maobi", 4884, 33, 48},       // 毛笔
    {"tongjing", 5032, 34, 48},    // 铜镜
    {"guofu", 4144, 28, 48},       // 果脯
    {"nisu", 4320, 30, 48},        // 泥塑
    {"shuiniu", 5032, 34, 48},     // 水牛
    {"jiayu", 4752, 33, 48},       // 甲鱼
    {"baizhu", 5032, 34, 48},      // 白猪
    {"hamigua", 4440, 30, 48},     // 哈密瓜
    {"yinkuangshi", 5624, 38, 48}, // 银矿石
    {"roufu", 4864, 32, 48},       // 肉脯
    {"lanmei", 5032, 34, 48},      // 浆果
    {"guilinggao", 4144, 28, 48},  // 龟苓膏
    {"boluo", 5180, 35, 48},       // 菠萝
    {"xiangliao", 4992, 32, 48},   // 香料
    {"suyoucha", 4368, 28, 48},    // 酥油茶
    {"maoniu", 5304, 34, 48},      // 牦牛

    {"huangjiu", 8200, 40, 80},    // 黄酒
    {"chaye", 7380, 36, 80},       // 茶叶
    {"nianhua", 7980, 38, 80},     // 年画
    {"yushan", 8200, 40, 80},      // 羽扇
    {"yanzhi", 7560, 36, 80},      // 胭脂
    {"yushi", 9840, 48, 80},       // 玉石
    {"pangxie", 7790, 38, 80},     // 螃蟹
    {"jinkuangshi", 9020, 44, 80}, // 金矿石
    {"guwan", 8200, 40, 80},       // 古玩
    {"zhenzhu", 7560, 36, 80},     // 珍珠
    {"luotuo", 8170, 38, 80},      // 骆驼
    {"qingkejiu", 7740, 36, 80},   // 青稞酒

    {"baijiu", 12192, 48, 120},   // 白酒
    {"taoqi", 12700, 50, 120},    // 陶器
    {"qiqi", 12192, 48, 120},     // 漆器
    {"sichou", 11684, 46, 120},   // 丝绸
    {"ciqi", 12700, 50, 120},     // 瓷器
    {"shexiang", 11684, 46, 120}, // 麝香
    {"lingzhi", 10668, 42, 120},  // 灵芝
    {"yupei", 10160, 40, 120},    // 玉佩
    {"baoyu", 11176, 44, 120},    // 鲍鱼
    {"longxia", 11684, 46, 120},  // 龙虾
    {"zhubao", 12700, 50, 120},   // 珠宝
    {"jingwen", 11176, 44, 120},  // 经文
}};

const GoodStaticRecord& knownGood(std::string_view goodName) {
    const GoodStaticRecord* good = findGood(goodName);
    if (!good) {
        throw std::out_of_range("no good has the id \"" + std::string(goodName) + '"');
    }
    return *good;
}

} // namespace

constinit const std::span<const CityStaticRecord> cityDataStatic = cityTable;
constinit const std::span<const GoodStaticRecord> goods = goodTable;

const GoodStaticRecord* findGood(std::string_view goodName) {
    static const NameIndex<GoodStaticRecord> byName(goodTable, &GoodStaticRecord::goodName);
    return byName.find(goodName);
}

int goodsBaseValue(std::string_view goodName) {
    return knownGood(goodName).baseValue;
}

int goodsBaseWeight(std::string_view goodName) {
    return knownGood(goodName).baseWeight;
}

int goodsNeedGongXian(std::string_view goodName) {
    return knownGood(goodName).needGongXian;
}

int goodsNeedGongXianOrZero(std::string_view goodName) {
    const GoodStaticRecord* good = findGood(goodName);
    return good ? good->needGongXian : 0;
}

} // namespace staticData
