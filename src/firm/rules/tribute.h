#pragma once

#include <string_view>

/// Every year the court asks for a good, and pays for it with a merger document.
namespace JingongWindowClass {

/// Adds merger documents, or takes away as many as there are.
void JianbingwenshuChange(int ChangeValue);

/// Moves units from the cargo to the court. A good that it no longer asks for stays in the cargo.
void deliver(std::string_view good, int count);

/// Closes the request and rewards it. The officer's thanks and the alerts are queued, not opened.
void completeTribute();

} // namespace JingongWindowClass
