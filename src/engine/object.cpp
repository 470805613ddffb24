/*
 * Runs the activation hooks, delayed calls and transforms of scene objects and their components.
 * Attach, SetActive and SetParent can lead to Awake, OnEnable and OnDisable; SetEnabled, Attach
 * and PropagateActivation share enableNotified_, so that OnEnable and OnDisable alternate. Delayed
 * calls run as engine sequences, with their names kept on the component. Only local transforms are
 * stored: world values are composed through the parents on each request, and the world setters
 * convert back to local ones.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

// ---------------------------------------------------------------- Component

Component::~Component() = default;

// Needs object_, which Attach sets, so neither a component's constructor nor the init of
// AddComponentWith may use the engine or its shortcuts.
Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is already stored; for a component not yet awake or on an inactive object, a
    // later activation reads it and sends OnEnable then.
    if (!awoken_ || !object_->activeInHierarchy()) return;
    if (on && !enableNotified_) {
        // Set before the hook runs, so a nested switch inside OnEnable sees it as sent and can
        // pair it with OnDisable.
        enableNotified_ = true;
        OnEnable();
    } else if (!on && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && awoken_ && !destroying_ && object_->activeInHierarchy(); }

SequenceId Component::StartSequence(Sequence sequence) { return engine().Sequences().Start(std::move(sequence), *this); }

void Component::StopSequence(SequenceId id) { engine().Sequences().Stop(id); }

void Component::StopAllSequences() {
    engine().Sequences().StopAll(*this);
    // Named calls are sequences of this component too, so their ids are stale by now.
    invokes_.clear();
}

namespace {
// The parameters are taken by value because the coroutine outlives the Invoke that started it. A
// delay of zero or less still waits for NextFrame instead of calling at once.
Sequence DelayedCall(double delay, std::function<void()> call) {
    if (delay <= 0)
        co_await NextFrame{};
    else
        co_await WaitSeconds{delay};
    call();
}
}  // namespace

void Component::Invoke(std::string name, double delaySeconds, std::function<void()> call) {
    // Drops finished calls first, so repeated invokes don't grow the list without end. A name may
    // occur several times; each call keeps its own entry.
    std::erase_if(invokes_, [this](const auto& e) { return !engine().Sequences().IsRunning(e.second); });
    const SequenceId id = StartSequence(DelayedCall(delaySeconds, std::move(call)));
    invokes_.emplace_back(std::move(name), id);
}

void Component::CancelInvoke(std::string_view name) {
    // Stops every call of that name before erasing, since the entries hold the only ids to stop
    // them by.
    for (auto& [n, id] : invokes_)
        if (n == name) engine().Sequences().Stop(id);
    std::erase_if(invokes_, [name](const auto& e) { return e.first == name; });
}

void Component::CancelInvoke() {
    for (auto& [n, id] : invokes_) engine().Sequences().Stop(id);
    invokes_.clear();
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
        // A finished call keeps its entry until the next Invoke prunes it, so the name alone
        // doesn't prove that it is pending.
        return e.first == name && engine().Sequences().IsRunning(e.second);
    });
}

const GameClock& Component::Time() const { return engine().Clock(); }
Random& Component::Rand() const { return engine().Rand(); }
const InputState& Component::Input() const { return engine().Input(); }

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    PropagateActivation(was);
}

// Sends Awake / OnEnable / OnDisable to every component of the subtree whose effective activity changed.
void GameObject::PropagateActivation(bool /*wasActive*/) {
    const bool now = activeInHierarchy();
    // Indexed loops, because a hook may add components or children and so reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        if (now) {
            if (!c->awoken_) engine_->CallAwake(*c);
            // Activity is read again because Awake may have switched the object off. The flag
            // prevents a second OnEnable if a nested change has already sent it.
            if (c->enabled_ && !c->enableNotified_ && activeInHierarchy()) {
                c->enableNotified_ = true;
                c->OnEnable();
            }
        } else if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
    // Each child works out its own activity: one that is switched off itself has no OnEnable
    // outstanding, so it gets no hook.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActivation(false);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Must come before registration and Awake, as the component reaches its object and the engine
    // through this pointer.
    c->object_ = this;
    components_.push_back(std::move(component));
    engine_->RegisterComponent(*c);
    if (!activeInHierarchy()) return;  // Awake waits for the first activation
    engine_->CallAwake(*c);
    if (c->enabled_ && !c->enableNotified_ && activeInHierarchy()) {
        c->enableNotified_ = true;
        c->OnEnable();
    }
}

// Composed from the root down with the same operations, in the same order, as the recursive definitions
// (position = parent's + parent's rotation x (parent's scale x local)), so every world value is the same bit
// for bit whichever way it is asked for.
GameObject::Pose GameObject::WorldPose() const {
    const GameObject* chain[kMaxPoseDepth];
    int depth = 0;
    for (const GameObject* o = this; o; o = o->parent_) {
        // 32 objects fit in the array. With 40 in the chain, DeepPose handles the lowest 8 one at
        // a time until an ancestor's own chain fits.
        if (depth == kMaxPoseDepth) return DeepPose();
        chain[depth++] = o;
    }
    // The chain runs from this object up to the root, so it is read backwards: with three objects
    // the root is at index 2, followed by 1 and 0.
    const GameObject* root = chain[--depth];
    Pose pose{root->localPosition, root->localRotation, root->localScale};
    while (depth > 0) {
        const GameObject* o = chain[--depth];
        pose = Pose{PlaceUnder(pose, o->localPosition), pose.rotation * o->localRotation, pose.scale * o->localScale};
    }
    return pose;
}

GameObject::Pose GameObject::DeepPose() const {
    if (!parent_) return Pose{localPosition, localRotation, localScale};
    const Pose up = parent_->WorldPose();
    return Pose{PlaceUnder(up, localPosition), up.rotation * localRotation, up.scale * localScale};
}

glm::vec3 GameObject::Position() const {
    if (!parent_) return localPosition;
    return PlaceUnder(parent_->WorldPose(), localPosition);
}

void GameObject::SetPosition(const glm::vec3& world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // Undoes PlaceUnder: subtract the parent's position, undo its rotation, then divide by its
    // scale. With an unrotated parent at x = 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2.
    // An axis with zero scale gets 0, which avoids dividing by zero.
    const Pose up = parent_->WorldPose();
    const glm::vec3 s = up.scale;
    const glm::vec3 rel = glm::inverse(up.rotation) * (world - up.position);
    localPosition = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

glm::quat GameObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }

void GameObject::SetRotation(const glm::quat& world) {
    localRotation = parent_ ? glm::inverse(parent_->Rotation()) * world : world;
}

float GameObject::AngleZ() const {
    const glm::quat q = Rotation();
    // A turn about Z stores the sine and cosine of half the angle in z and w, hence the doubling:
    // 90 degrees has z = w = 0.707, atan2 gives 45, and the result is 90. The result can go beyond
    // 180, so 270 may read as 270 or as -90. It is exact only for rotations purely about Z.
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

void GameObject::SetAngleZ(float degrees) {
    // Replaces the whole world rotation, so a tilt about X or Y is lost.
    SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

// Multiplies axis by axis and ignores rotations, matching the scale in WorldPose.
glm::vec3 GameObject::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale : localScale; }

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this) return;
    const bool was = activeInHierarchy();
    // Read before relinking, because both values depend on parent_. Scale is not preserved:
    // localScale stays as it is, so the world scale follows the new parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Moving between parents of equal activity sends no hooks.
    if (was != activeInHierarchy()) PropagateActivation(was);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    // Among children of the same name, the one attached earliest wins.
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

}  // namespace engine
