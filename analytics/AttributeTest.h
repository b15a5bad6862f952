#pragma once
/// Parses the install request typed into its fields, by network, into `Campaing`.
#include <string>

#include "platform/Component.h"

namespace tp {

class AttributeTest : public Component {
public:
    enum class eNetwork { GoogleAdwords = 0, VideoAdsAndroid = 1, VideoAdsIOS = 2 };

    std::string requestOriginal;
    eNetwork Network = eNetwork::GoogleAdwords;
    /// The campaign name parsed (the field is spelled so in the scene data).
    std::string Campaing;

    /// "campaign_name" of a Google Ads request.
    static std::string ParseGoogleAdwords(const std::string& request);
    /// "campaignname" of a query-string request, unescaped once more.
    static std::string ParseVideoAds(const std::string& request);

    void Fields(FieldReader& f) override;
    void Start() override;
};

}  // namespace tp
