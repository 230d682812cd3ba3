/*
 * Checks the built text tables: that the checking tool accepts them, that their keys are in order,
 * and that blanks, empty texts and the exceptions to character conversion come through exactly.
 */
#include "data/Language/text_table.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(TextTables, EveryTextHasASoundRow) {
    // The path is relative, so the test must run in the directory that holds tools.
    EXPECT_EQ(std::system("tools/text/check"), 0)
        << "The faults are listed above; docs/texts.md says how to mend them.";
}

TEST(TextTables, IdentifiersComeBeforeSourceTexts) {
    EXPECT_TRUE(std::ranges::is_partitioned(SCClass::SC().entries(), [](const TextTable::Entry& entry) {
        // The byte is unsigned because isalnum is undefined for negative values, which the bytes
        // of Chinese characters would be as a signed char.
        return std::ranges::all_of(entry.key, [](unsigned char byte) { return std::isalnum(byte) || byte == '-'; });
    }));
}

TEST(TextTables, BlanksAndEmptyTextsSurviveTheBuild) {
    EXPECT_EQ(ENClass::EN().find("blank"), " ");
    // An empty text counts as found and differs from nullopt, which stands for a missing key. Keys
    // match exactly: below, two spaces are found and three are not.
    EXPECT_EQ(SCClass::SC().find("blank"), "");
    EXPECT_EQ(ENClass::EN().find("文"), "");
    EXPECT_EQ(ENClass::EN().find("完成了任务:"), "Request completed: ");
    EXPECT_EQ(SCClass::SC().find("确  定"), "确  定");
    EXPECT_EQ(SCClass::SC().find("确   定"), std::nullopt);
}

TEST(TextTables, TraditionalTextsFollowTheCharacterTableAndItsExceptions) {
    const std::pair<const char*, const char*> cases[] = {
        // Character by character, from the simplified text and not from the key.
        {"开始新游戏", "開始新遊戲"},
        {"200年内成为瀚岚商尊", "200年內成為瀚嵐商尊"},
        {"title-1", "夥計"},
        {"公里", "公裏"},
        {"关系(竖)", "關繫"},
        {"langya", "瑯琊"},
        {"huangjiang", "黃姜"},
        {"YizhanBoss", "驛站老板"},
        {"两", "文"},
        {"两人被你的魅力折服，接受了你的劝架。", "兩人被你的魅力折服，接受了你的勸架。"},
        // An exception holds for its own keys only.
        {"列表模式", "列錶模式"},
        {"商号列表", "商號列表"},
        {"窗口", "視窗"},
        {"图鉴窗口", "圖鑒窗口"},
        {"历年资产", "歴年資產"},
        {"历年总资产", "歷年總資產"},
        {"占有率(-)", "佔有率(-)"},
        {"银两不足", "銅錢不足(現銀顯示在右上角，不是左上角的總資產)"},
        {"有什么开心事要和我分享吗？", "有什麼開心事要和我分享嗎？"},
        // Left wholly or partly simplified.
        {"Tige", "体格"},
        {"BaseTige", "體格"},
        {"城市浏览窗口", "城市浏覽窗口"},
    };
    for (const auto& [key, traditional] : cases) {
        EXPECT_EQ(TCClass::TC().find(key), traditional) << key;
    }
}

} // namespace
