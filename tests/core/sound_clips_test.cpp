/*
 * Checks that the length in seconds of each listed music and effect clip lies within the bounds of
 * its group, both ends included; a clip outside them is named in the failure and the rest are
 * still measured.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

void expectLengths(const std::string& folder, std::initializer_list<const char*> clips, float least, float most) {
    for (const char* clip : clips) {
        const float seconds = engine::clipLength(folder + clip);
        EXPECT_GE(seconds, least) << clip;
        EXPECT_LE(seconds, most) << clip;
    }
}

TEST(SoundClips, EachIsBakedAndLastsAsLongAsItsUseAllows) {
    expectLengths("music/", {"title", "caravan", "river", "market", "moon"}, 120, 240);
    expectLengths("effects/", {"getAward", "upTitle", "sword", "marry", "bisha", "invest", "build"}, 1, 5);
    expectLengths("effects/", {"money", "hit"}, 0.2f, 1);
    expectLengths("effects/", {"click", "click2", "click3", "paopaoClick"}, 0.05f, 0.3f);
}

} // namespace
