#pragma once

namespace dustmark {
class Camera;
class CamShake;
class Object;
class ShakeGatling;
} // namespace dustmark

namespace dustmark::kit {

/// The scene's `CamShake`, with a template for every type. `mount` is what shakes: a link between the rig and the
/// camera that rests at local zero, unturned, and that nothing else moves.
CamShake& camShake(Object& mount);

/// The pulse of a quick-firing weapon, on `mount`, which rolls.
ShakeGatling& gatlingShake(Object& mount, Camera& camera);

} // namespace dustmark::kit
