#include "game/ui/saving_notice.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/commit.h"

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
    if (panel->active() != (trouble != SavingTrouble::None))
        panel->setActive(trouble != SavingTrouble::None);
    full->setActive(trouble == SavingTrouble::StorageFull);
    refused->setActive(trouble == SavingTrouble::StorageRefused);
    failed->setActive(trouble == SavingTrouble::StorageFailed);
}

} // namespace dustmark
