/*
 * Checks the baked pictures against the game's tables: each entry listed here has a sprite under
 * its expected name, and no two sprites in the compared folders have identical bytes. Sprite names
 * are put together from a folder and the entry's id, so an entry added to a table without its
 * picture fails here.
 */
#include "core/rules/rivals.h"
#include "core/rules/world_tables.h"
#include "core/state/enums/firm_techs.h"
#include "core/state/enums/items.h"
#include "core/state/enums/team_props.h"
#include "core/state/enums/treasures.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "family/rules/heirlooms.h"
#include "family/rules/rare_treasures.h"
#include "formats/files/whole_file.h"
#include "tasks/rules/achievements.h"
#include "travel/rules/vehicles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

// The prefix is joined to the id without a separator, because it may already hold the start of the
// file name: "icon/title/title" and "3" give Image/icon/title/title3.
void expectIcon(const std::string& prefix, std::string_view id) {
    EXPECT_TRUE(engine::spriteExists("Image/" + prefix + std::string(id))) << prefix << id;
}

// The names of the enum's members double as picture names, so renaming a member means renaming its
// picture.
template <class Enum>
void expectIconsOfMembers(const std::string& prefix) {
    for (const std::string_view name : enumNames<Enum>) {
        expectIcon(prefix, name);
    }
}

std::string bakedBytes(const std::string& sprite) {
    // The upper limit in bytes that is handed to the reader for one picture.
    constexpr std::size_t largestFile = 4'000'000;
    return files::read(engine::pictures::fileOf(engine::Sprite(sprite)), largestFile);
}

TEST(Icons, EveryEntryOfTheGamesTablesHasOne) {
    for (const GoodStaticRecord& good : staticData::goods) {
        expectIcon("goods/", good.goodName);
    }
    expectIconsOfMembers<BaowuEnum>("Baowu/");
    expectIconsOfMembers<TeamPropEnum>("icon/prop/");
    expectIconsOfMembers<DaojuEnum>("icon/Daoju/");
    expectIconsOfMembers<ShanghaoKejiEnum>("icon/ShanghaoKeji/");
    for (const std::string_view rareTreasure : zhenBaoWindowClass::zhenBaoList) {
        expectIcon("icon/zhenbao/", rareTreasure);
    }
    for (const std::string_view heirloom : HeirloomWindowClass::HeirloomList) {
        expectIcon("icon/chuanjiabao/", heirloom);
    }
    for (const AchievementRecord& achievement : achieveData::achieveNameList) {
        expectIcon("icon/achieve/", achievement.id);
    }
    for (const firmTool::RivalOrigin& rival : firmTool::enemyFirmNameOrigin) {
        expectIcon("enemy/flag/", rival.id);
        expectIcon("enemy/icon/", rival.id);
    }
    for (const auto& vehicle : ZaijuWindowClass::vehicleTypes) {
        expectIcon("icon/Zaiju/Zaiju", vehicle.id);
    }
    for (const std::string_view rank : staticData::cityRanks) {
        expectIcon("city/cover/", rank);
        expectIcon("city/frame/", rank);
        // The empty suffix stands for the plain picture, so the rank huang needs huang, huangTC
        // and huangEN.
        for (const std::string_view script : {"", "TC", "EN"}) {
            expectIcon("city/rank/" + std::string(rank), script);
        }
    }
    // Titles start at -1, and the minus sign is part of the picture's name: title-1.
    for (int title = -1; title <= 7; ++title) {
        expectIcon("icon/title/title", std::to_string(title));
    }
    for (int stage = 0; stage <= 15; ++stage) {
        expectIcon("icon/house/houseIcon", std::to_string(stage));
    }
}

TEST(Icons, NoTwoShareAPicture) {
    // Maps a picture's bytes to the first sprite that had them. It lives across all folders, so a
    // picture reused in another folder is found too. Only the folders listed below are compared; a
    // new one has to be added by hand.
    std::map<std::string, std::string> spriteByBytes;
    for (const std::string family :
         {"goods", "Baowu", "icon/Zaiju", "icon/prop", "icon/Daoju", "icon/zhenbao", "icon/chuanjiabao", "icon/achieve",
          "icon/ShanghaoKeji", "icon/title", "icon/house", "enemy/flag", "enemy/icon", "banner/jieri", "city/cover",
          "city/frame", "scene"}) {
        const std::vector<std::string> sprites = engine::spriteNames("Image/" + family + "/");
        // A misspelled or empty folder would otherwise pass without comparing anything.
        EXPECT_FALSE(sprites.empty()) << family;
        for (const std::string& sprite : sprites) {
            // emplace leaves an existing entry alone and returns it, so a repeated picture yields
            // the earlier sprite's name, and the failure shows both names.
            EXPECT_EQ(spriteByBytes.emplace(bakedBytes(sprite), sprite).first->second, sprite);
        }
    }
}

} // namespace
