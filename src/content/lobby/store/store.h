#pragma once

#include "content/kit/widgets/widgets.h"

namespace dustmark {
class MainUI;
}

// What sells for real money, and the other widgets that talk to outside services.
namespace dustmark::lobby {

/// The window registry's templates.
void buildInAppShop(Object& window);
void buildClaimWindow(Object& window);
void buildNoAdsOffer(Object& window);

/// The link to the app store and the shop's day counter.
void addStoreServices(Object& scene);
/// Opens from the lobby's button.
void addNoAdsPanel(MainUI& canvas);
/// A notice that comes and goes with the network, and leaves the rest of the screen usable.
void addConnectionNotice(Object& parent, kit::Placement place);
void addPromoSlot(Object& parent, kit::Placement place);
void addPrivacySettingsButton(Object& parent, kit::Placement place);

} // namespace dustmark::lobby
