/*
 * Takes the time from the system clock, or from a value fixed by tests, and turns it into local
 * dates and ticks. Local time is the Unix time plus the UTC offset, and LocalYmd supplies the date
 * for both midnight and the text form.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tp {
namespace {
std::optional<int64_t> g_fixedNow;
int g_fixedOffset = 0;

// Days from 1970-01-01 to y-m-d of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Years start on 1 March here, which puts the leap day last. 1970-01-01 counts as year 1969:
    // era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The local calendar date of now.
void LocalYmd(int& y, int& m, int& d) {
    int64_t local = WallClock::NowUnixSeconds() + WallClock::UtcOffsetSeconds();
    std::time_t t = static_cast<std::time_t>(local);
    std::tm tm{};
    // The offset is already in the value, so it is split as UTC; localtime_r would add it a second
    // time.
    gmtime_r(&t, &tm);
    y = tm.tm_year + 1900;
    m = tm.tm_mon + 1;
    d = tm.tm_mday;
}
}  // namespace

int64_t WallClock::NowUnixSeconds() {
    if (g_fixedNow) return *g_fixedNow;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int WallClock::UtcOffsetSeconds() {
    if (g_fixedNow) return g_fixedOffset;
    std::time_t t = static_cast<std::time_t>(NowUnixSeconds());
    std::tm tm{};
    // Asked for the present moment, so the offset includes daylight saving when it applies.
    localtime_r(&t, &tm);
    return static_cast<int>(tm.tm_gmtoff);
}

int64_t WallClock::LocalNowTicks() {
    return (NowUnixSeconds() + UtcOffsetSeconds()) * TICKS_PER_SECOND + UNIX_EPOCH_TICKS;
}

int64_t WallClock::LocalMidnightTicks() {
    int y, m, d;
    LocalYmd(y, m, d);
    return DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400 * TICKS_PER_SECOND +
           UNIX_EPOCH_TICKS;
}

std::string WallClock::LocalDate(char sep) {
    int y, m, d;
    LocalYmd(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%c%02d%c%02d", y, sep, m, sep, d);
    return buf;
}

void WallClock::SetForTesting(std::optional<int64_t> unixSeconds, int utcOffsetSeconds) {
    g_fixedNow = unixSeconds;
    g_fixedOffset = utcOffsetSeconds;
}

}  // namespace tp
