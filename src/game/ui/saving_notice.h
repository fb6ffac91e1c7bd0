#pragma once

#include "engine/scene/object.h"
#include "engine/storage/commit.h"

namespace dustmark {

/// Tells the player, over every scene, that what he does cannot be saved and why; the game plays on meanwhile. It
/// comes over the top of the screen when saving begins to fail, or fails for another reason, stays a few seconds and
/// comes again when more cannot be saved, and goes at once when a commit holds it all. One lives for the whole launch.
class SavingNotice : public Component {
public:
    static constexpr const char* templatePath = "ui/saving_notice";
    /// In real seconds: how long it stays each time; how soon it comes again for a new change that cannot be saved;
    /// and how soon while saving still fails, whatever the player does.
    static constexpr float shownSeconds = 6, againForChangesSeconds = 20, againAfterSeconds = 60;

    /// What shows while saving fails.
    Ref<Object> panel;
    /// The line that names each trouble: the storage is full, refuses the files, or fails otherwise.
    Ref<Object> full, refused, failed;

    /// Made before the first scene, and kept across them all.
    static void show();

private:
    void onStart() override;
    void onUpdate() override;

    SavingTrouble _told = SavingTrouble::None;
    float _sinceTold = 0;
    std::int64_t _refusedWhenTold = 0;
};

} // namespace dustmark
