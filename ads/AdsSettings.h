/*
 * Keeps ad unit ids as plain strings, one member per platform and ad kind, and passes each of them
 * to a FieldReader under a key spelled like the member. The short accessors hand out references to
 * the stored strings without copying or checking them, so a caller has to test for an empty id
 * itself. Nothing here contacts an ad network.
 */
#pragma once
/// The ad-network identifiers a build carries (inside the publish settings). An empty id switches
/// that ad kind or provider off; every id is empty in a new record.
#include <string>

#include "platform/Fields.h"

namespace tp {

struct AdsSettings {
    std::string APPLOVIN_SDK_KEY;
    std::string APPLOVIN_ANDROID_INTERSTITIAL_AD_UNIT_ID;
    std::string APPLOVIN_ANDROID_REWARD_AD_UNIT_ID;
    std::string APPLOVIN_ANDROID_BANNER_AD_UNIT_ID;
    std::string APPLOVIN_ANDROID_APPOPEN_AD_UNIT_ID;
    std::string APPLOVIN_ANDROID_MREC_AD_UNIT_ID;
    std::string APPLOVIN_IOS_INTERSTITIAL_AD_UNIT_ID;
    std::string APPLOVIN_IOS_REWARD_AD_UNIT_ID;
    std::string APPLOVIN_IOS_BANNER_AD_UNIT_ID;
    std::string APPLOVIN_IOS_APPOPEN_AD_UNIT_ID;
    std::string APPLOVIN_IOS_MREC_AD_UNIT_ID;
    std::string GAD_ANDROID_APPOPEN_AD_UNIT_ID;
    std::string GAD_IOS_APPOPEN_AD_UNIT_ID;

    // This and the accessors below return references into the record. Such a reference is valid
    // only while the record lives and shows a later change to the member, so copy the string if it
    // must outlast the settings.
    const std::string& AppLovinInterstitialId() const { return APPLOVIN_ANDROID_INTERSTITIAL_AD_UNIT_ID; }
    const std::string& AppLovinRewardId() const { return APPLOVIN_ANDROID_REWARD_AD_UNIT_ID; }
    const std::string& AppLovinBannerId() const { return APPLOVIN_ANDROID_BANNER_AD_UNIT_ID; }
    const std::string& AppLovinAppOpenId() const { return APPLOVIN_ANDROID_APPOPEN_AD_UNIT_ID; }
    const std::string& AppLovinMRecId() const { return APPLOVIN_ANDROID_MREC_AD_UNIT_ID; }
    const std::string& GADAppOpenId() const { return GAD_ANDROID_APPOPEN_AD_UNIT_ID; }
    /// An app-open unit id is set for either provider.
    bool supportAppOpen() const {
        // One filled id is enough: with the GAD id empty and the AppLovin id "abc" the result is
        // true, with both empty it is false.
        return !GAD_ANDROID_APPOPEN_AD_UNIT_ID.empty() || !APPLOVIN_ANDROID_APPOPEN_AD_UNIT_ID.empty();
    }

    // The strings are the names used in the stored data. Renaming a member leaves that data
    // readable as long as its string stays the same.
    void Fields(FieldReader& f) {
        f("APPLOVIN_SDK_KEY", APPLOVIN_SDK_KEY);
        f("APPLOVIN_ANDROID_INTERSTITIAL_AD_UNIT_ID", APPLOVIN_ANDROID_INTERSTITIAL_AD_UNIT_ID);
        f("APPLOVIN_ANDROID_REWARD_AD_UNIT_ID", APPLOVIN_ANDROID_REWARD_AD_UNIT_ID);
        f("APPLOVIN_ANDROID_BANNER_AD_UNIT_ID", APPLOVIN_ANDROID_BANNER_AD_UNIT_ID);
        f("APPLOVIN_ANDROID_APPOPEN_AD_UNIT_ID", APPLOVIN_ANDROID_APPOPEN_AD_UNIT_ID);
        f("APPLOVIN_ANDROID_MREC_AD_UNIT_ID", APPLOVIN_ANDROID_MREC_AD_UNIT_ID);
        f("APPLOVIN_IOS_INTERSTITIAL_AD_UNIT_ID", APPLOVIN_IOS_INTERSTITIAL_AD_UNIT_ID);
        f("APPLOVIN_IOS_REWARD_AD_UNIT_ID", APPLOVIN_IOS_REWARD_AD_UNIT_ID);
        f("APPLOVIN_IOS_BANNER_AD_UNIT_ID", APPLOVIN_IOS_BANNER_AD_UNIT_ID);
        f("APPLOVIN_IOS_APPOPEN_AD_UNIT_ID", APPLOVIN_IOS_APPOPEN_AD_UNIT_ID);
        f("APPLOVIN_IOS_MREC_AD_UNIT_ID", APPLOVIN_IOS_MREC_AD_UNIT_ID);
        f("GAD_ANDROID_APPOPEN_AD_UNIT_ID", GAD_ANDROID_APPOPEN_AD_UNIT_ID);
        f("GAD_IOS_APPOPEN_AD_UNIT_ID", GAD_IOS_APPOPEN_AD_UNIT_ID);
    }
};

}  // namespace tp
