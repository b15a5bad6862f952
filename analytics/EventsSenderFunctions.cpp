/*
 * Fills the caller's table from event name to sender. A sender pairs an event's positional values
 * with a fixed list of names and calls one adapter method with the result, so the order of each
 * list must match the order in which the event's values are queued.
 */
#include "analytics/EventsSenderFunctions.h"

namespace tp {

EventParams EventsSenderFunctions::FetchParameters(const std::vector<std::string>* data,
                                                   const std::vector<std::string>& parameters) {
    EventParams out;
    if (!data) return out;
    for (size_t i = 0; i < data->size(); ++i) {
        const std::string& value = (*data)[i];
        // An empty value is left out but keeps its position: the names A, B, C with the values
        // "5", "", "x" give A=5 and C=x.
        if (value.empty()) continue;
        if (i >= parameters.size()) break;
        if (!parameters[i].empty()) out.Add(parameters[i], value);
    }
    return out;
}

bool EventsSenderFunctions::Init(std::map<std::string, EventSender>& s) {
    using P = AnalyticsProvider;
    // The sender owns its names, since they are used long after Init returns; taking them by value
    // lets `level` serve two events. The call through the member pointer is virtual, so it reaches
    // the adapter's own override.
    auto typed = [](std::vector<std::string> names, void (P::*op)(const EventParams&)) {
        return [names = std::move(names), op](P& p, const std::vector<std::string>* values) {
            (p.*op)(FetchParameters(values, names));
        };
    };
    const std::vector<std::string> level = {LEVEL, LEVEL_TYPE, IS_FIRST, IS_MIDDLE, IS_LAST, LEVEL_NAME, LEVEL_STAGE};
    s["level_start"] = typed(level, &P::SendLevelStart);
    s["level_finish"] = typed(level, &P::SendLevelFinish);
    s["level_funnel"] = typed({LEVEL, LEVEL_TYPE, IS_FIRST, IS_MIDDLE, IS_LAST, STEP_STR, STEP_NUM, LEVEL_PLAY_TIME,
                               LEVEL_NAME, LEVEL_STAGE},
                              &P::SendLevelFunnel);
    s["rate_us"] = typed({STARS}, &P::SendRateUs);
    s["ad_revenue"] = typed({PROVIDER, NETWORK, MANAGER_ID, AD_TYPE, REVENUE, CPM2, PRICE_ACCURACY, PLACEMENT, LEVEL},
                            &P::SendCASAdRevenue);
    s["adj_revenue"] = typed({REVENUE, NETWORK, AD_TYPE, PLACEMENT}, &P::SendAdjustAdRevenue);
    s["ad_impression"] = typed({PROVIDER, NETWORK, MANAGER_ID, AD_TYPE, CURRENCY, REVENUE, CPM2, PRICE_ACCURACY, LEVEL,
                                PLACEMENT},
                               &P::SendAdImpression);
    // Reaches the same method as "ad_impression", but REVENUE comes before CURRENCY, and
    // MANAGER_ID and CPM2 are not supplied.
    s["ad_impression_app_open"] =
        typed({PROVIDER, NETWORK, AD_TYPE, REVENUE, CURRENCY, PRICE_ACCURACY, LEVEL, PLACEMENT}, &P::SendAdImpression);
    s["ad_revenue_mrec"] = typed({PROVIDER, NETWORK, REVENUE, PRICE_ACCURACY, LEVEL, PLACEMENT}, &P::SendMRecRevenue);
    s["adjust_original_request"] = typed({ORIGINAL_REQUEST}, &P::SendAdjustOriginRequest);
    // The values go on without names and with empty ones kept, so the adapter reads them by
    // position; a null list arrives as an empty one.
    s["levels_progress"] = [](P& p, const std::vector<std::string>* values) {
        p.SendLevelsProgress(values ? *values : std::vector<std::string>{});
    };
    return true;
}

}  // namespace tp
