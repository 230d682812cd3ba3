/*
 * Pins the length of each name list and checks one entry per group to show that simplified,
 * traditional and pinyin lists each hold their own script.
 */
#include "data/names/name_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace nameDataClass;

// Traditional names are drawn with the lengths of the pinyin lists, so those must never be the longer ones.
TEST(NameTables, ListsHaveTheirLengths) {
    const std::pair<std::vector<NameList>, std::size_t> cases[] = {
        {{nameAList, nameAListTC, nameAListEN}, 196},
        {{nameBListMale, nameCListMale, nameBListMaleTC, nameCListMaleTC}, 93},
        {{nameBListMaleEN, nameCListMaleEN}, 92},
        {{nameBListFemale, nameCListFemale, nameBListFemaleTC, nameCListFemaleTC, nameBListFemaleEN, nameCListFemaleEN},
         90},
    };
    for (const auto& [lists, length] : cases) {
        for (const NameList list : lists) {
            EXPECT_EQ(list.size(), length) << list.front();
        }
    }
}

TEST(NameTables, EachListIsInItsOwnScript) {
    using Entries = std::vector<std::string_view>;
    EXPECT_EQ((Entries{nameAList[172], nameAListTC[172], nameAListEN[172]}), (Entries{"司马", "司馬", "Sima"}));
    // The male pinyin list does not run in step with the characters: index 53 is 龙 in one and Xue
    // in the other, so an index must not be used to translate a name.
    EXPECT_EQ((Entries{nameBListMale[53], nameBListMaleTC[53], nameBListMaleEN[53]}), (Entries{"龙", "龍", "Xue"}));
    EXPECT_EQ((Entries{nameCListFemale[37], nameCListFemaleTC[37], nameCListFemaleEN[37]}),
              (Entries{"梦", "夢", "Meng"}));
}

} // namespace
