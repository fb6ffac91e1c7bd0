#pragma once

#include "engine/scene/object.h"

namespace dustmark {

/// Tells the player, over every scene, while what he does cannot be saved and why; the game plays on meanwhile, and
/// the notice goes once a commit holds it all. One lives for the whole launch.
class SavingNotice : public Component {
public:
    static constexpr const char* templatePath = "ui/saving_notice";

    /// What shows while saving fails.
    Ref<Object> panel;
    /// The line that names each trouble: the storage is full, refuses the files, or fails otherwise.
    Ref<Object> full, refused, failed;

    /// Made before the first scene, and kept across them all.
    static void show();

private:
    void onStart() override;
    void onUpdate() override;
};

} // namespace dustmark
