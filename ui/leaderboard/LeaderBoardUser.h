#pragma once
/// One row of the simulated leaderboard: "#position", a flag and a name, and on the player's row
/// the score, a highlight and the place reward coins fly to.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/tween/Tween.h"

namespace tp {

class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui

class LeaderBoardUser : public Component {
public:
    Ref<ui::Text> m_positionText;
    Ref<ui::Text> m_nameText;
    Ref<ui::Text> m_scoreText;
    Ref<ui::Image> m_user;
    Ref<Transform> FlyTarget;

    int64_t Score() const { return m_score; }
    void SetScore(int64_t v);
    int64_t Position() const { return m_position; }
    void SetPosition(int64_t v);

    void UpdateInfo(int64_t position, const std::string& name, int64_t score, bool user, const std::string& country);
    void Show();
    /// Counts the position and the score to their new values over `duration`, after `pause`.
    void RollValues(int64_t position_to, int64_t score_to, float duration, float pause);
    void KillRoll();
    bool IsUser() const { return m_isUser; }

    void Fields(FieldReader& f) override;

private:
    int64_t m_score = 0;
    int64_t m_position = 0;
    bool m_isUser = false;
    Tween m_rollPosition, m_rollScore;
};

}  // namespace tp
