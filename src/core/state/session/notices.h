#pragma once

/// What the session keeps of the alerts and dialogue pages that wait their turn, and the side messages of the month.
struct NoticesSession {};
