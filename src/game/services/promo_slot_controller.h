#pragma once

#include "engine/scene/object.h"
#include "platform/event_params.h"

namespace dustmark {

namespace ui {
class Button;
}

/// A lobby button that advertises one of the maker's two other games. Unless it is switched on it removes itself.
class PromoSlotController : public Component {
public:
    static inline Ref<PromoSlotController> Instance;

    /// Each game's artwork.
    Ref<Object> _quillan, _torvash;
    Ref<ui::Button> _btn;
    bool _off = true;
    std::string _companyName = "dustmark";

    void SendRecordCrossPromoteImpression();
    void OnClick();

private:
    void onCreate() override;
    /// The promoted game's id in this platform's store.
    const std::string& storeLink() const;

    bool _isQuillan = true;
    bool _canShow = true;
    std::string _androidLink, _iosLink;
    EventParams _parametersAppflyer;
};

} // namespace dustmark
