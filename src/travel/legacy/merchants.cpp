/*
 * Sends out travelling merchants and walks their figures along a route. xingshangCheck counts
 * calls and rolls; a win makes a record with a start and an end city, and putOnMap gives it a
 * figure whose Walker moves it frame by frame. The position is written back to the record at each
 * step, so checkXingshangData can set a loaded merchant down where he was. Arriving, straying and
 * being sent away all end in destorySelf, which clears the flag, the record and the day count
 * together.
 */
#include "travel/legacy/merchants.h"

#include "core/rules/random_picks.h"
#include "core/rules/static_data.h"
#include "core/services/resources.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/records/merchant.h"
#include "core/state/session.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "family/rules/heirlooms.h"
#include "travel/rules/routes.h"

using engine::Object;
using engine::Vec3;

namespace {

// A roll happens on every 60th counted call, and a result from 0 to 9 wins.
constexpr int callsPerRoll = 60;
constexpr int rollSides = 500;
constexpr int winningRolls = 10;
/// After more days than this without a merchant, one comes whatever the roll.
constexpr int longestAbsence = 180;

// In map units, and map units a real second.
constexpr float normalPace = 1;
constexpr float fastPace = 2.5f;
// The distance at which a route point counts as reached. A frame of 0.02 seconds at fastPace moves
// 2.5 * 0.02 = 0.05, less than this, so the figure does not jump over the point.
constexpr float reachedWithin = 0.1f;
constexpr float strayedBeyond = 50;

void recordPosition(const Record& walker, Vec3 position) {
    walker.set(merchant::nowPosX, position.x).set(merchant::nowPosY, position.y).set(merchant::nowPosZ, position.z);
}

} // namespace

namespace xingshangSelfClass {
namespace {

/// Walks a merchant's figure along its route.
class Walker : public engine::Component {
public:
    void savePath(Route route, const Record& record) {
        path = std::move(route);
        xingshangData = record;
        // Reads the figure's position, so putOnMap has to place the figure before calling
        // savePath. The path must also be ready before moveCheck runs on it.
        dropPassedStart(path, object().position());
        walk = run(moveCheck());
    }

    void destorySelf() {
        walk.stop();
        object().destroy();
        // While this flag is set, rollForMerchant refuses, so leaving it on would keep further
        // merchants away.
        session().travel.haveXingShang = false;
        std::erase(game().xingshangDataList, xingshangData);
        game().generaXingshangProtect = 0;
    }

private:
    engine::Routine moveCheck() {
        while (!path.empty()) {
            // A paused game skips the step but keeps the routine alive, so the walk goes on from
            // the same spot afterwards.
            if (!game().gamePause)
                step();
            co_await engine::nextFrame();
        }
    }

    void step() {
        const float moveSpeed = game().gameSpeed == session().run.highSpeed ? fastPace : normalPace;
        const Vec3 goal = path.front();
        Vec3 nowPos = object().position();
        nowPos += (goal - nowPos).normalized() * engine::frameSeconds * moveSpeed;
        object().setPosition(nowPos);
        recordPosition(xingshangData, nowPos);

        if (distance(nowPos, goal) > strayedBeyond)
            return destorySelf();
        if (distance(nowPos, goal) >= reachedWithin)
            return;
        path.erase(path.begin());
        // Checked before the next front() call, which is undefined on an empty path. No points
        // left means that the merchant has arrived.
        if (path.empty())
            return destorySelf();
        changeMoveDirection(path.front(), goal);
    }

    void changeMoveDirection(Vec3 nextPoint, Vec3 nowPoint) {
        // Mirrors the image when the next point lies further left: from x 5 to x 3 gives -1. Equal
        // x gives 1.
        find("aniImage").setScale({nextPoint.x < nowPoint.x ? -1.0f : 1.0f, 1, 1});
    }

    Route path;
    Record xingshangData;
    engine::RoutineHandle walk;
};

const engine::Registration<Walker> registration{"xingshangSelfClass"};

} // namespace
} // namespace xingshangSelfClass

namespace xingshangClass {
namespace {

void putOnMap(const Record& walker) {
    const Vec3 start{walker.get(merchant::nowPosX), walker.get(merchant::nowPosY), walker.get(merchant::nowPosZ)};
    const Object figure =
        ReturnResource::returnPrefeb("people/xingshangNode").instantiate(engine::findInScene("bigMap"));
    figure.setPosition(start);
    // The route is worked out from the stored position, not from the start city, so a merchant
    // loaded halfway continues from there.
    figure.get<xingshangSelfClass::Walker>().savePath(
        cityNodeData::calPath(start, nodePosition(walker.get(merchant::endCity)), true, false), walker);
}

bool rollForMerchant() {
    const bool lucky = engine::randomInt(0, rollSides) < winningRolls;
    if (session().travel.haveXingShang)
        return false;
    // At 180 the roll still decides. At 181 a merchant comes in any case, and the count starts
    // again from 0.
    if (game().generaXingshangProtect <= longestAbsence)
        return lucky;
    game().generaXingshangProtect = 0;
    return true;
}

void sendMerchant() {
    RecordList cities = game().cityData;
    const Record start = randomElement(cities);
    // Taking the start out of the copied list keeps the merchant from being sent to the city he
    // sets out from.
    std::erase(cities, start);

    const Record walker;
    recordPosition(walker, nodePosition(start.get(city::cityName)));
    walker.set(merchant::endCity, randomElement(cities).get(city::cityName));
    session().travel.haveXingShang = true;
    game().xingshangDataList.push_back(walker);
    putOnMap(walker);
}

} // namespace

void xingshangCheck() {
    int& loopTimes = session().travel.merchantLoopTimes;
    // The counter comes last in the condition, so calls made without an heirloom, or while a
    // merchant is listed, do not count. The 60th counted call gets past it.
    if (HeirloomWindowClass::calHeirloomNum() < 1 || !game().xingshangDataList.empty() || ++loopTimes < callsPerRoll)
        return;
    loopTimes = 0;
    if (rollForMerchant())
        sendMerchant();
}

void checkXingshangData() {
    // A merchant who is as good as there leaves the list in his first step.
    for (const Record& walker : RecordList(game().xingshangDataList))
        putOnMap(walker);
}

void sendAway(Object figure) {
    figure.get<xingshangSelfClass::Walker>().destorySelf();
}

} // namespace xingshangClass
