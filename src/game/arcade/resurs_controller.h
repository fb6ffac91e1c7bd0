#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/arcade/resurs_data.h"

#include <array>

namespace dustmark {

/// The middle of the round area in which a node's parts land.
class GizmoDropPoint : public Component {
public:
    float RaduisDrop = 4;
};

/// A bar in the world, filled by sliding a texture of two halves along it.
class InstancedProgressBar : public Component {
public:
    Ref<MeshRenderer> renderer;

    void SetValue(float v);
    float GetValue() const { return value; }

private:
    float value = 0;
};

/// A tree or a rock, which the hero works unit by unit and which grows again when it is used up.
/// It has the children "Progress", "dropPoint" and "Resourse/s_1", a collider, and the clips "Mining" and "Grow".
class ResursController : public Component {
public:
    static constexpr int stageCount = 6;

    ResursTypeEnum ResursType = ResursTypeEnum::none;
    ToolsTypeEnum NeedToolToExtract = ToolsTypeEnum::NONE;
    float DistToHit = 3;
    int _countPartInOne = 1;
    int _countResurs = 5;
    /// The hit points of one unit.
    int _hitToDrop = 3;
    float _timeToRestore = 10;
    /// From full to used up.
    std::array<MeshPtr, stageCount> _meshes;
    /// Whether it is within the hero's reach.
    bool InCollider = false;

    bool IsEmpty() const { return _countResursInner <= 0; }
    /// One blow.
    void ExtractOne(int dam);

private:
    void onStart() override;

    void dropPart();
    void showStage();
    void showProgress(bool shown);
    Routine regrow();

    int _countResursInner = 1;
    int _hitToDropInner = 0;
    float _timeToRestoreInner = 0;
};

} // namespace dustmark
