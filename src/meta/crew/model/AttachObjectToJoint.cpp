/*
 * Moves mapped objects under a model's joints and switches the run-only ones with the run's start
 * and end events. Initialize sets up both; Cleanup brings the mapped objects home before
 * destroying the owner, and OnDestroy destroys them too.
 */
#include "meta/crew/model/AttachObjectToJoint.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

void AttachObjectToJoint::Initialize(CharacterGraphics& graphics) {
    AppManagers::Run().OnRunStarted.Add(this, [this] { ShowRunInstances(true); });
    AppManagers::Run().OnRunEnded.Add(this, [this] { ShowRunInstances(false); });
    // Hidden until the next run start, whatever state the instances had before.
    ShowRunInstances(false);

    const Ref<Transform> hips = graphics.GetTransform().Find("Root/Root_jnt");
    if (!hips)
        return;
    for (const Ref<Transform>& joint : hips->Owner().GetComponentsInChildren<Transform>()) {
        for (const JointMapping& mapping : _mappings) {
            // Names must match exactly. Each match moves the instance again, so among joints of
            // one name the last found keeps it.
            if (mapping.JointName == joint->Name())
                mapping.Instance->GetTransform().SetParent(joint, false);
        }
    }
}

void AttachObjectToJoint::Cleanup() {
    for (const JointMapping& mapping : _mappings)
        mapping.Instance->GetTransform().SetParent(&GetTransform(), false);
    Destroy(&Owner());
}

void AttachObjectToJoint::OnDestroy() {
    for (const JointMapping& mapping : _mappings)
        Destroy(mapping.Instance);
}

void AttachObjectToJoint::ShowRunInstances(bool show) const {
    for (const Ref<SceneObject>& instance : _runActivatedInstances)
        instance->SetActive(show);
}
VORN_REFLECT(AttachObjectToJoint, Component) {
    FIELDS(_mappings, _runActivatedInstances);
}

} // namespace VORN::Tarnox
