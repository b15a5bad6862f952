#include "analytics/AttributeTest.h"

#include "analytics/AttributeDeserializer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"

namespace tp {

TP_REGISTER_COMPONENT(AttributeTest);

std::string AttributeTest::ParseGoogleAdwords(const std::string& request) {
    return AttributeGoogleAdwordsDeserializer(request).GetAttributeValue("campaign_name");
}

std::string AttributeTest::ParseVideoAds(const std::string& request) {
    std::string once = AttributeVideoAdsDeserializer(request).GetAttributeValue("campaignname");
    // The value was unescaped once already: a "%" left in it that starts no escape is the campaign's own.
    std::string twice;
    return AttributeDeserializer::UrlUnescape(once, twice) ? twice : once;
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
