#pragma once

#include "engine/ui/controls.h"

namespace dustmark {

/// The fire button, on "HELPER/button". The press sends the hero out of cover.
class ButtonToShotUI : public ui::Control {
public:
    void onPointerDown(const ui::Pointer& pointer) override;
    void SetBlock(bool val) { _isBlock = val; }
    bool isBlocked() const { return _isBlock; }

private:
    bool _isBlock = false;
    bool _checkInet = false;
};

} // namespace dustmark
