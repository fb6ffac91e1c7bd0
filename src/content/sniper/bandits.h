#pragma once

#include "content/kit/figures/clips.h"
#include "content/kit/figures/figure.h"
#include "content/sniper/stage.h"

// The figures that have a `Human`.
namespace dustmark::sniper {

Object& addBandit(Stage& stage, Entry& entry);
Object& addTarget(Stage& stage, Entry& entry);
Object& addBoss(Stage& stage, Entry& entry);
/// One whose death loses the level.
Object& addCivilian(Stage& stage, Entry& entry);

/// Makes a whole figure of `human`'s object: body, hat, gun, ragdoll, agent, animator and health bar. What the entry
/// does not say stays as `human` has it, so a kind sets its role and its usual values first.
kit::Figure outfit(Stage& stage, Entry& entry, Human& human, const kit::Look& look, kit::Grip grip);
/// What the entry's "gun" asks for.
kit::Grip readGrip(Entry& entry, kit::Grip usual = kit::Grip::Revolver);
void readHealth(Entry& entry, Human& human);
/// Puts a gun into the figure's hand, with the flash that `human` fires.
void arm(const kit::Figure& figure, Human& human, kit::Grip grip);
/// What any figure needs to walk, to be hit and to fall. Its hats must be on by then.
void makeMortal(const kit::Figure& figure);

} // namespace dustmark::sniper
