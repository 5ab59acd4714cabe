// What the rival list and the results page ask of the social-network controller: whether a
// player is logged in, its post-done and get-done flags, and the score requests. The controller
// itself comes with the social-network features; until one is installed, Social() answers as a
// player who never logged in, so the friends' requests keep waiting for a login.
#pragma once

namespace platform {
class GameObject;
}

class SocialScores {
 public:
  virtual ~SocialScores() = default;

  virtual bool IsLoggedIn() const = 0;
  // Whether a login can be asked for at all (a social network is configured).
  virtual bool CanLogIn() const = 0;
  // Starts the login (the results page's login button).
  virtual void LogIn() = 0;
  // Asks for the player's own score entry (posting the best); sets postDone when answered.
  virtual void RequestOwnScore() = 0;
  // Asks for the friends' scores; sets getDone when answered, and fills the rival lists with the
  // friends at or above the player's best when fillRivals is set.
  virtual void RequestFriendScores() = 0;
  // The friends board built from the last reply, or nullptr.
  virtual platform::GameObject* FriendsBoard() = 0;
  virtual void RemoveFriendsBoard() = 0;

  bool postDone = false;
  bool getDone = false;
  bool fillRivals = false;   // the next friends' reply fills the rival lists
  bool checkScore = false;   // the own-score reply is the rival list's check
};

// The installed controller, or the never-logged-in one.
SocialScores& Social();
// Installs `controller` (nullptr: back to the never-logged-in one). Not owned.
void InstallSocial(SocialScores* controller);
