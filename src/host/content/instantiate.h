#pragma once
// Copies of templates and of live objects. A copy takes every designer-set field; references
// inside the copied tree point into the copy, references outside it are kept. OnCreate and
// OnEnable run during the copy, OnStart before the next frame.
#include "host/core/math.h"
#include "host/core/template_ref.h"

namespace host {

class SceneObject;
class Transform;

SceneObject* Instantiate(const TemplateRef& templ, Vec3 position, Quat rotation = {}, Transform* parent = nullptr);
SceneObject* Instantiate(const TemplateRef& templ, Transform* parent = nullptr);
SceneObject* Instantiate(SceneObject& original, Vec3 position, Quat rotation = {}, Transform* parent = nullptr);
SceneObject* Instantiate(SceneObject& original, Transform* parent = nullptr);

}  // namespace host
