#pragma once

#include "engine/scene/object.h"

namespace dustmark {

class ClipPlayer;

/// The hero shop's page of faces, which open one after another for money or an advertisement. Positions count from 0.
class PageFaceShop : public Component {
public:
    /// The parent of the slots.
    Ref<Object> listItem;
    /// The tab's attention mark.
    Ref<Object> _attemptPage;
    Ref<ClipPlayer> _effectOpen;

    void RefreshFaceData();
    void TryUnlockNext();
    void UnlockForAds();
    /// Does not ask whether the face is open.
    void SwichFaceOrDisable(int val);
    void PlayAnimOpen(int val);
    void SetAttendens(bool val) { _attemptPage->setActive(val); }

private:
    void onEnable() override;

    Object& slotAt(int position) const;
    void unlockNext();

    /// The number of open faces, and so the position of the next.
    int _faceIdOpen = 0;
    int _currCostNext = 0;
};

} // namespace dustmark
