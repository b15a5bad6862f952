// libFuzzer target: the install-request parsers (Google Ads JSON, the query strings of the video
// network and TikTok) and the test component's double unescape, over requests from outside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analytics/AttributeDeserializer.h"
#include "analytics/AttributeTest.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (tp::Log::SetEcho(false), true);
    (void)quiet;
    std::string request(reinterpret_cast<const char*>(data), size);
    std::string json = tp::AttributeGoogleAdwordsDeserializer(request).GetAttributeValue("campaign_name");
    std::string video = tp::AttributeVideoAdsDeserializer(request).GetAttributeValue("campaignname");
    std::string tiktok = tp::AttributeTikTokDeserializer(request).GetAttributeValue("campaignname");
    if (video != tiktok) std::abort();  // one format, one answer
    // An unescaped value is never longer than the piece it came from.
    if (video.size() > request.size() || json.size() > request.size()) std::abort();
    (void)tp::AttributeTest::ParseVideoAds(request);
    (void)tp::AttributeTest::ParseGoogleAdwords(request);
    return 0;
}
