// The never-logged-in social network, until a controller is installed.
#include "world/rivals/SocialScores.h"

namespace {

// Answers for the social network while no controller is installed: queries return false or null
// and requests do nothing, so callers of Social() need no null check.
class NeverLoggedIn final : public SocialScores {
 public:
  bool IsLoggedIn() const override { return false; }
  bool CanLogIn() const override { return false; }
  void LogIn() override {}
  void RequestOwnScore() override {}
  void RequestFriendScores() override {}
  platform::GameObject* FriendsBoard() override { return nullptr; }
  void RemoveFriendsBoard() override {}
};

NeverLoggedIn& Fallback() {
  static NeverLoggedIn fallback;
  return fallback;
}

SocialScores* installed = nullptr;

}  // namespace

SocialScores& Social() { return installed != nullptr ? *installed : Fallback(); }

// Only the pointer is kept, so pass nullptr before the controller is destroyed.
void InstallSocial(SocialScores* controller) { installed = controller; }
