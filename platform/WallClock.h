#pragma once
/// The device's calendar clock (the frame clocks are in Time.h). Local times are counted as
/// ticks: 100-nanosecond units since 0001-01-01 00:00 of the local calendar, the form the
/// analytics store. Tests can fix "now" and the offset from UTC.
#include <cstdint>
#include <optional>
#include <string>

namespace tp {

class WallClock {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    /// Ticks of 1970-01-01 00:00.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static int64_t NowUnixSeconds();
    /// Seconds to add to UTC for local time, now.
    static int UtcOffsetSeconds();
    /// The local clock now, in ticks.
    static int64_t LocalNowTicks();
    /// 00:00:00 of the current local date, in local ticks.
    static int64_t LocalMidnightTicks();
    /// The current local date as "yyyy" + sep + "MM" + sep + "dd".
    static std::string LocalDate(char sep);

    /// Fixes the clock for tests; nullopt goes back to the system clock.
    static void SetForTesting(std::optional<int64_t> unixSeconds, int utcOffsetSeconds = 0);
};

}  // namespace tp
