#pragma once

/// The names that the lobby's offers share with the level controller.
namespace dustmark::offers {

// Entries of `GameController::AnyWindowsIsOpenQueue`.
inline constexpr const char* challengeWindow = "chalangePopUp";
inline constexpr const char* bonusLevelWindow = "bonusLevelPopUp";

/// The preference that holds the level of the last challenge offer.
inline constexpr const char* lastChallengeLevelKey = "challenges_popup_last_level";

} // namespace dustmark::offers
