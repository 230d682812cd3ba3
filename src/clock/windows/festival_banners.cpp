#include "clock/windows/festival_banners.h"

#include "core/services/city_node.h"
#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "engine/ui/layouts.h"
#include "engine/world/world_label.h"

using engine::Object;

/// From the foot of the name plate to the middle of the banner.
constexpr float bannerDrop = 0.55f;

void hangFestivalBanner(std::string_view cityName, std::string_view festival) {
    const Object node = returnSpecialNode::returnCityNode(cityName);
    if (!node)
        return;
    const Object plate = node["Canvas/cityName"];
    Object banner = plate.tryFind("holidayBg");
    if (!banner)
        banner = engine::objectTemplate("Prefeb/cityNodePerfeb/holidayBg").instantiate(plate);

    const float plateHeight = plate.get<engine::WorldLabel>().bounds().height / plate.layoutParent().scale().y;
    banner.setLocalPosition({0, -plateHeight - bannerDrop, 0});
    SetSprite(banner, ReturnResource::returnJieriBanner(festival));
    setTextTrans(banner["Text"], festival);
    setTextTrans(banner["TextBottom"], festival);
}

void takeDownFestivalBanner(std::string_view cityName) {
    const Object node = returnSpecialNode::returnCityNode(cityName);
    if (const Object banner = node ? node.tryFind("Canvas/cityName/holidayBg") : Object()) {
        banner.hide();
        banner.destroy();
    }
}
