#pragma once
/// Starts Firebase: waits (bounded) for the attribution service so that its attribution goes out as
/// user properties, checks Firebase's dependencies, then announces readiness and sets the user
/// properties. On the Firebase object that the analytics settings create; kept across loads.
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/Event.h"

namespace tp {
namespace sdk {
class FirebaseApp;
enum class DependencyStatus;
}  // namespace sdk

class FirebaseInitializer : public Singleton<FirebaseInitializer> {
public:
    /// Firebase user-property values are at most this long.
    static constexpr size_t USER_PROPERTY_LIMIT = 36;

    /// Raised once Firebase is ready.
    Event<> OnInitializedEvent;
    bool IsInitialized() const { return m_isInitialized; }
    sdk::FirebaseApp* FBApplication() const { return m_application; }
    /// Seconds waited for the attribution service.
    double m_waitPlayerAttributesFromAdjust = 0.0;

    /// A value fit for a Firebase user property: lower-cased and, when longer than the limit,
    /// shortened by the campaign-name rules and cut. No value for an empty one. An identifier's
    /// value is logged in its short form only.
    static std::optional<std::string> TrimForFirebaseLimit(const std::optional<std::string>& value,
                                                           bool isIdentifier = false);
    /// The attribution (when the attribution service is on) and the play-day count as user properties.
    void SendUserProps();

    void Awake() override;
    void Start() override;

private:
    Task WaitAdjustInitialization();
    void OnDependencies(sdk::DependencyStatus status);
    bool m_isInitialized = false;
    sdk::FirebaseApp* m_application = nullptr;
};

}  // namespace tp
