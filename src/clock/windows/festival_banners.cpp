#include "clock/windows/festival_banners.h"

#include "core/services/city_node.h"
#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "engine/ui/layouts.h"
#include "engine/world/world_label.h"
#include "engine/world/world_sprite.h"

using engine::Object;

namespace {

/// From the foot of the name plate to the middle of the banner.
constexpr float bannerDrop = 0.55f;
constexpr float bannerHeight = 1.05f;
/// The room that the emblem and the swallowtail take.
constexpr float bannerEnds = 1.75f;

/// A label's size, whatever the zoom has scaled the city's name to.
engine::Vec2 sizeOf(Object label, float scale) {
    const engine::Rect bounds = label.get<engine::WorldLabel>().bounds();
    return {bounds.width / scale, bounds.height / scale};
}

} // namespace

void hangFestivalBanner(std::string_view cityName, std::string_view festival) {
    const Object node = returnSpecialNode::returnCityNode(cityName);
    if (!node)
        return;
    const Object plate = node["Canvas/cityName"];
    Object banner = plate.tryFind("holidayBg");
    if (!banner)
        banner = engine::objectTemplate("Prefeb/cityNodePerfeb/holidayBg").instantiate(plate);

    const float scale = plate.layoutParent().scale().y;
    banner.setLocalPosition({0, -sizeOf(plate, scale).y - bannerDrop, 0});
    SetSprite(banner, ReturnResource::returnJieriBanner(festival));
    setTextTrans(banner["Text"], festival);
    setTextTrans(banner["TextBottom"], festival);
    banner.get<engine::WorldSprite>().setSize(engine::Vec2{sizeOf(banner["Text"], scale).x + bannerEnds, bannerHeight});
}

void takeDownFestivalBanner(std::string_view cityName) {
    const Object node = returnSpecialNode::returnCityNode(cityName);
    if (const Object banner = node ? node.tryFind("Canvas/cityName/holidayBg") : Object()) {
        banner.hide();
        banner.destroy();
    }
}
