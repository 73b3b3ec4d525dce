/*
 * Takes the length of the x and y difference: points (3, 4, 9) apart measure 5.
 */
#include "game/steps/PlanarDistance.h"

float PlanarDistance::Between(const platform::SceneObject& a, const platform::SceneObject& b) {
    const platform::Vector3 pa = a.transform().position();
    const platform::Vector3 pb = b.transform().position();
    return platform::Vector2{pa.x - pb.x, pa.y - pb.y}.Length();
}
