#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// Where a scene object stands. World values are worked out when they are asked for after a change.
class Transform {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    /// The direction the object faces.
    Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    const Matrix& WorldMatrix() const;
    Vector3 ToWorld(Vector3 localPoint) const;
    /// An axis that is scaled to nothing gives 0.
    Vector3 ToLocal(Vector3 worldPoint) const;

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(Transform* parent);
    void MarkMoved();

private:
    virtual void MarkChildrenMoved() = 0;

    Transform* _parentTransform = nullptr;
    Vector3 _localPosition{0};
    Quaternion _localRotation = NoRotation;
    Vector3 _localScale{1};
    mutable Matrix _worldMatrix{1};
    mutable bool _isStale = true;
};

} // namespace Engine
