/*
 * Sets the due day 300 days after conception, so day 1000 gives 1300, and queues the mother's ID,
 * skipping duplicates and IDs below 1.
 */
#include "family/rules/pregnancy.h"

#include "core/rules/list_tools.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"

void beginPregnancy(const Record& mother, int conceptionDay) {
    constexpr int daysCarried = 300;
    mother.set(person::huaiyun, conceptionDay + daysCarried);
    const int id = mother.get(person::ID);
    if (id >= 1 && !listToolClass::listContainInt(game().huaiyunIDList, id))
        game().huaiyunIDList.push_back(id);
}
