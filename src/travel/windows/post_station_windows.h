#pragma once

#include "engine/scene/object.h"

/// What the player has come to the post station for.
enum class YizhanSubTypeEnum { buy, sell, repair, upgrade };

namespace YizhanSubWindowClass {
/// What the list of slots is opened for.
struct ServiceArgs {
    YizhanSubTypeEnum YizhanSubType = YizhanSubTypeEnum::buy;
};
/// Shows the caravan's slots for a service in the place of `from`.
void open(engine::Object from, ServiceArgs args);
} // namespace YizhanSubWindowClass

namespace YizhanBuyWindowClass {
/// What the offer of vehicles is opened for.
struct OfferArgs {
    /// The slot that a purchase fills.
    int ZaijuIndex = -1;
    /// The offer is only on show: there is no slot to buy for.
    bool IsPreview = false;
};
/// Shows the vehicles that this city builds.
void open(OfferArgs args);
} // namespace YizhanBuyWindowClass
