#include "game/ui/saving_notice.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/commit.h"

#include <tuple>

namespace dustmark {

void SavingNotice::show() {
    keepAcrossScenes(instantiate(loadTemplate(templatePath)));
}

void SavingNotice::onStart() {
    onUpdate();
}

// Read every tick, since a commit may fail or succeed in any of them, also while an advertisement stops the time.
void SavingNotice::onUpdate() {
    const SavingTrouble trouble = savingTrouble();
    _sinceTold += time().realDelta;
    if (trouble == SavingTrouble::None)
        _told = trouble;
    else if (trouble != _told || _sinceTold >= againAfterSeconds ||
             (_sinceTold >= shownSeconds + againForChangesSeconds && refusedMoments() > _refusedWhenTold))
        std::tie(_told, _sinceTold, _refusedWhenTold) = std::tuple{trouble, 0.f, refusedMoments()};
    const bool showing = _told != SavingTrouble::None && _sinceTold < shownSeconds;
    if (panel->active() != showing)
        panel->setActive(showing);
    full->setActive(trouble == SavingTrouble::StorageFull);
    refused->setActive(trouble == SavingTrouble::StorageRefused);
    failed->setActive(trouble == SavingTrouble::StorageFailed);
}

} // namespace dustmark
