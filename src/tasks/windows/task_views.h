#pragma once

#include "core/state/record.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

#include <functional>
#include <string_view>

/// What the board, the list of accepted tasks and the guide show alike.
namespace taskViews {

/// The colours of a count of goods.
inline constexpr std::string_view enoughColor = "#289D50";
inline constexpr std::string_view lackingColor = "#951B1B";

/// The good that a task asks for, or else a letter or the tutorial's book.
engine::Sprite iconOf(const Record& renwu);
/// Rebuilds a list of tasks, each row named by its index. A click calls `select` with the row and its task.
void listTasks(engine::Object list, const RecordList& renwuData,
               const std::function<void(engine::Object, const Record&)>& select);
/// The row of a task in a list made from `renwuData`, or none.
engine::Object rowOf(engine::Object list, const RecordList& renwuData, const Record& renwu);
/// Shows the good that a task asks for, with the units held and the way to its sellers.
void showNeededGood(engine::Object list, const Record& renwu);
/// Puts a window aside for the darkened map, on which one city is lit. Back returns to the window.
void locateCity(engine::Object window, std::string_view cityName);

} // namespace taskViews
