#pragma once

// The overview's labels above the view: the month or service year shown, and the
// links to the one before and after it.
enum class PeriodLabel { Title = 0, Previous = 1, Next = 2 };
