/*
 * Turns local position, rotation and scale into world values, with the matrix cached until
 * something moves. A change spreads staleness down the tree at once, while a matrix is worked out
 * on request and brings the parents' matrices up to date first. Rotation and ToLocal bypass the
 * cache and walk the parents themselves.
 */
#include "Engine/Scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkMoved();
}

Quaternion Transform::Rotation() const {
    return _parentTransform != nullptr ? _parentTransform->Rotation() * _localRotation : _localRotation;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parentTransform != nullptr ? _parentTransform->ToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate undoes the parent's rotation only while the quaternions have unit length.
    SetLocalRotation(_parentTransform != nullptr ? glm::conjugate(_parentTransform->Rotation()) * rotation : rotation);
}

const Matrix& Transform::WorldMatrix() const {
    if (_isStale) {
        Matrix local = glm::mat4_cast(_localRotation);
        // Scaling the columns applies scale before rotation: without rotation, scale 2 and
        // position 5 take 1 to 7.
        local[0] *= _localScale.x;
        local[1] *= _localScale.y;
        local[2] *= _localScale.z;
        local[3] = Vector4(_localPosition, 1);
        _worldMatrix = _parentTransform != nullptr ? _parentTransform->WorldMatrix() * local : local;
        // Cleared only once the parent's matrix is fresh, so no fresh transform stands below a
        // stale one.
        _isStale = false;
    }
    return _worldMatrix;
}

Vector3 Transform::ToWorld(Vector3 localPoint) const {
    return WorldMatrix() * Vector4(localPoint, 1);
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    // Undone from the outermost parent inwards, then position, rotation and scale: 7 - 5 = 2, and
    // 2 / 2 = 1.
    const Vector3 inParent = _parentTransform != nullptr ? _parentTransform->ToLocal(worldPoint) : worldPoint;
    Vector3 point = inParent - _localPosition;
    if (_localRotation != NoRotation) {
        point = glm::conjugate(_localRotation) * point;
    }
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = _localScale[axis] != 0 ? point[axis] / _localScale[axis] : 0;
    }
    return point;
}

void Transform::SetParentTransform(Transform* parent) {
    _parentTransform = parent;
    MarkMoved();
}

void Transform::MarkMoved() {
    // Below a stale transform all are stale already.
    if (!_isStale) {
        _isStale = true;
        MarkChildrenMoved();
    }
}

} // namespace Engine
