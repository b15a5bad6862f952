// Reading one attribute out of an ad network's install request: the Google Ads JSON and the
// query strings of the video network and TikTok, including requests that are not well formed.
#include <gtest/gtest.h>

#include "analytics/AttributeDeserializer.h"
#include "analytics/AttributeTest.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {
namespace {

TEST(AttributeDeserializerTest, QueryStringsGiveTheFirstExactPieceUnescaped) {
    struct Case {
        const char* request;
        const char* value;
    };
    const Case cases[] = {
        {"campaignname=Summer%20Sale&adgroup=a", "Summer Sale"},
        {"adgroup=a&&campaignname=b", "b"},                  // empty pieces are skipped
        {"campaignname=&adgroup=a", ""},                     // a name and "=" alone: empty value
        {"campaignname&campaignname=later", "later"},       // the name alone is skipped
        {"campaignname=one=two&x=y", "one"},                 // only the second part counts
        {"CampaignName=upper&campaignname=lower", "lower"},  // names compare exactly
        {"campaignnames=x", ""},
        {"=x&campaignname=y", "y"},
        {"campaignname=100%25", "100%"},
        {"campaignname=bad%2", ""},                          // a broken escape: nothing
        {"campaignname=bad%zz&campaignname=good", ""},       // the first match decides
        {"", ""},
    };
    LogCapture cap;
    for (const Case& c : cases) {
        EXPECT_EQ(AttributeVideoAdsDeserializer(c.request).GetAttributeValue("campaignname"), c.value) << c.request;
        EXPECT_EQ(AttributeTikTokDeserializer(c.request).GetAttributeValue("campaignname"), c.value) << c.request;
    }
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "has a broken escape"));
}

TEST(AttributeDeserializerTest, GoogleAdsRequestsGiveTheFirstEventThatCarriesTheAttributeAsText) {
    struct Case {
        const char* request;
        const char* value;
    };
    const Case cases[] = {
        {R"({"ad_events": [{"campaign_name": "Spring"}]})", "Spring"},
        {R"({"ad_events": [{"other": 1}, {"campaign_name": "Second"}, {"campaign_name": "Third"}]})", "Second"},
        {R"({"ad_events": [{"campaign_name": 42}, 7, null, {"campaign_name": "Text"}]})", "Text"},
        {R"({"ad_events": [{"campaign_name": 42}]})", ""},
        {R"({"ad_events": {"campaign_name": "not an array"}})", ""},
        {R"({"campaign_name": "outside"})", ""},
        {R"([{"campaign_name": "an array"}])", ""},
        {R"({"ad_events": [{"campaign_name": "cut)", ""},
        {"", ""},
    };
    LogCapture cap;
    for (const Case& c : cases)
        EXPECT_EQ(AttributeGoogleAdwordsDeserializer(c.request).GetAttributeValue("campaign_name"), c.value) << c.request;
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "ATTRIBUTION: the install request is not a JSON object"));
    EXPECT_EQ(AttributeDeserializer("campaignname=x").GetAttributeValue("campaignname"), "");
}

TEST(AttributeDeserializerTest, TheTestComponentUnescapesTheVideoCampaignTwice) {
    World w;
    struct Case {
        AttributeTest::eNetwork network;
        const char* request;
        const char* campaign;
    };
    const Case cases[] = {
        {AttributeTest::eNetwork::VideoAdsAndroid, "campaignname=Sale%2520Two", "Sale Two"},
        {AttributeTest::eNetwork::VideoAdsIOS, "campaignname=%2525off", "%off"},
        {AttributeTest::eNetwork::VideoAdsIOS, "campaignname=100%25", "100%"},  // a "%" left over is the name's own
        {AttributeTest::eNetwork::GoogleAdwords, R"({"ad_events": [{"campaign_name": "Sale%20Two"}]})", "Sale%20Two"},
    };
    LogCapture quiet;
    for (const Case& c : cases) {
        auto* t = w.CreateObject("attributes")->AddComponent<AttributeTest>();
        t->Network = c.network;
        t->requestOriginal = c.request;
        w.Step(1.0 / 60.0);
        EXPECT_EQ(t->Campaing, c.campaign) << c.request;
    }
}

}  // namespace
}  // namespace tp
