#pragma once
/// Pulls one attribute (typically the campaign name) out of the install request with which an ad
/// network reported an install: a JSON document for Google Ads, a URL query string for the video ad
/// network and for TikTok. Malformed requests give "" with a log line.
#include <string>

namespace tp {

class AttributeDeserializer {
public:
    explicit AttributeDeserializer(std::string request) : m_request(std::move(request)) {}
    virtual ~AttributeDeserializer() = default;
    /// The attribute's value; the base knows no format and gives "".
    virtual std::string GetAttributeValue(const std::string&) const { return {}; }

    /// "%" escapes decoded; false when an escape is not "%" and two hexadecimal digits.
    static bool UrlUnescape(const std::string& text, std::string& out);

protected:
    std::string m_request;
};

/// A JSON object whose "ad_events" array holds objects: the first string member of that name.
class AttributeGoogleAdwordsDeserializer : public AttributeDeserializer {
public:
    static constexpr const char* PARAM_AD_EVENTS = "ad_events";
    using AttributeDeserializer::AttributeDeserializer;
    std::string GetAttributeValue(const std::string& attribute) const override;
};

/// "name=value&name=value": the value (unescaped) of the first piece whose name matches exactly.
class AttributeVideoAdsDeserializer : public AttributeDeserializer {
public:
    using AttributeDeserializer::AttributeDeserializer;
    std::string GetAttributeValue(const std::string& attribute) const override;
};

class AttributeTikTokDeserializer : public AttributeVideoAdsDeserializer {
public:
    using AttributeVideoAdsDeserializer::AttributeVideoAdsDeserializer;
};

}  // namespace tp
