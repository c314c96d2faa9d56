#pragma once

#include <cstddef>

// The entries of the pages' navigation bars. The record page has the first eight
// and Report; the overview page shows Contents, Quit, ReturnVisits, Back and Report;
// the report page Back and YearCard.
enum class NavEntry {
    Contents = 0, Overview = 1, Summary = 2, Graph = 3, Settings = 4,
    Quit = 5, ReturnVisits = 6, FileMenu = 7, Back = 8, Report = 9, YearCard = 10
};
constexpr std::size_t NavEntryCount = 11;
