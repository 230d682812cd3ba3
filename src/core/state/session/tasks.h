#pragma once

/// What the session keeps of task boards, the tutorial's guide and the rewards to show.
struct TasksSession {};
