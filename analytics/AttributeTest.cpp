#include "analytics/AttributeTest.h"

#include "analytics/AttributeDeserializer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(AttributeTest);

std::string AttributeTest::ParseGoogleAdwords(const std::string& request) {
    return AttributeGoogleAdwordsDeserializer(request).GetAttributeValue("campaign_name");
}

std::string AttributeTest::ParseVideoAds(const std::string& request) {
    std::string once = AttributeVideoAdsDeserializer(request).GetAttributeValue("campaignname");
    std::string twice;
    if (!AttributeDeserializer::UrlUnescape(once, twice)) {
        Log::Warning("ATTRIBUTION: the campaign name has a broken escape");
        return {};
    }
    return twice;
}

void AttributeTest::Fields(FieldReader& f) {
    f("requestOriginal", requestOriginal);
    f("Network", Network);
    f("Campaing", Campaing);
}

void AttributeTest::Start() {
    Campaing = Network == eNetwork::GoogleAdwords ? ParseGoogleAdwords(requestOriginal) : ParseVideoAds(requestOriginal);
}

}  // namespace tp
