#pragma once
/// The analytics bus's typed senders: for each typed event name, the names of its positional values
/// and the adapter operation that receives them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsProvider.h"

namespace tp {

/// Hands one event's values (null: none) to one adapter.
using EventSender = std::function<void(AnalyticsProvider& provider, const std::vector<std::string>* values)>;

class EventsSenderFunctions {
public:
    static constexpr const char* LEVEL = "level";
    static constexpr const char* LEVEL_TYPE = "leveltype";
    static constexpr const char* IS_FIRST = "is_first";
    static constexpr const char* IS_MIDDLE = "is_middle";
    static constexpr const char* IS_LAST = "is_last";
    static constexpr const char* LEVEL_NAME = "level_name";
    static constexpr const char* LEVEL_STAGE = "level_stage";
    static constexpr const char* STEP_STR = "step_str";
    static constexpr const char* STEP_NUM = "step_num";
    static constexpr const char* LEVEL_PLAY_TIME = "level_play_time";
    static constexpr const char* STARS = "stars";
    static constexpr const char* PROVIDER = "provider";
    static constexpr const char* NETWORK = "network";
    static constexpr const char* MANAGER_ID = "manager_id";
    static constexpr const char* AD_TYPE = "ad_type";
    static constexpr const char* REVENUE = "revenue";
    static constexpr const char* CPM2 = "cpm2";
    static constexpr const char* PRICE_ACCURACY = "price_accuracy";
    static constexpr const char* PLACEMENT = "placement";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* ORIGINAL_REQUEST = "original_request";

    /// Fills the table (event name → sender); true.
    bool Init(std::map<std::string, EventSender>& eventsSenders);
    /// Positional values to named ones: an empty or missing value leaves its name out; values beyond
    /// the names are dropped; no values give an empty map.
    static EventParams FetchParameters(const std::vector<std::string>* data, const std::vector<std::string>& parameters);
};

}  // namespace tp
