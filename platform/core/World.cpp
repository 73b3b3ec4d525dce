/*
 * Carries scene objects from creation or cloning through waking and the per-frame calls to
 * deferred removal. A tree can be built dormant, and GoLive then switches it on from the parent
 * down; RefreshActive works out whether an object is active and calls Wake, Enable and Disable to
 * match. Woken components wait in pendingStart_ for RunStarts, and the update phases pass over
 * those not yet started. Destroy only marks and queues, so pointers stay usable until
 * FlushDestroys runs the last handlers and frees the memory.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace platform {
namespace {
World* g_current = nullptr;

// For "Canvas/Table/Egg" the object must be named Egg, its parent Table and its grandparent
// Canvas. The first segment has to be a root, so "Table/Egg" does not match that same object.
bool NameMatchesPath(const SceneObject& o, std::string_view path) {
    // Walk the path backwards up the parent chain.
    const SceneObject* at = &o;
    while (true) {
        const auto slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->name != last) return false;
        const Transform* parent = at->transform().parent();
        if (slash == std::string_view::npos) return parent == nullptr;
        if (!parent) return false;
        path = path.substr(0, slash);
        at = &parent->gameObject();
    }
}
}  // namespace

World::World() {
    g_current = this;
    components_.reserve(1024);
    pendingStart_.reserve(256);
    startBatch_.reserve(256);
}

World::~World() {
    // Objects go without lifecycle calls: game code may expect a running frame.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

SceneObject& World::CreateObject(std::string name, Transform* parent, bool dormant) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *object;
    o.scene_ = loadingScene;
    // The vector owns the object through a pointer, so the reference o stays valid when the vector
    // grows.
    objects_.push_back(std::move(object));
    if (parent) {
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o);
        o.scene_ = parent->gameObject().scene_;
    } else {
        roots_.push_back(&o);
    }
    // Under a parent that is not live yet the object waits too, until GoLive reaches it through
    // the tree.
    if (!dormant && (!parent || parent->gameObject().live_)) GoLive(o);
    return o;
}

void World::GoLive(SceneObject& root) {
    // Parent first: a parent's Awake may rely on nothing of its children, children may rely on parents.
    root.live_ = true;
    // Children that are still dormant stay inactive in this call; the loop below makes them live
    // one by one, after the root's own handlers have run.
    RefreshActive(root);
    for (SceneObject* child : std::vector<SceneObject*>(root.transform_.children_)) GoLive(*child);
}

void World::Attach(Component& c) {
    components_.push_back(&c);
    // On an inactive object the component is only listed; RefreshActive wakes it once the object
    // becomes active.
    if (c.owner_->activeInHierarchy_) {
        Wake(c);
        if (c.enabled_) Enable(c);
    }
}

void World::Wake(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so a nested Wake from inside Awake does nothing. Queuing before Awake
    // also puts this component's Start ahead of those that Awake adds.
    c.awoken_ = true;
    pendingStart_.push_back(&c);
    Guarded(c.owner_->name, c.type().name, "Awake", [&] { c.Awake(); });
}

void World::Enable(Component& c) {
    // enableCalled_ keeps OnEnable and OnDisable in pairs: neither runs twice in a row, and
    // OnDisable needs an OnEnable before it.
    if (c.enableCalled_ || c.destroyPending_) return;
    c.enableCalled_ = true;
    Guarded(c.owner_->name, c.type().name, "OnEnable", [&] { c.OnEnable(); });
}

void World::Disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Guarded(c.owner_->name, c.type().name, "OnDisable", [&] { c.OnDisable(); });
}

void World::RefreshActive(SceneObject& o) {
    const Transform* parent = o.transform_.parent_;
    const bool active = o.live_ && o.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // The children's state depends on this one, so without a change here the subtree needs no
    // visit.
    if (active == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = active;
    // Walk a copy: a handler may add components or re-parent children.
    const std::vector<Component*> comps = [&] {
        std::vector<Component*> v;
        for (auto& c : o.components_) v.push_back(c.get());
        return v;
    }();
    for (Component* c : comps) {
        if (!o.activeInHierarchy_) break;  // an earlier handler switched the object off again
        if (active) {
            Wake(*c);
            // Awake may have switched the object off, so its state is read again before OnEnable.
            if (c->enabled_ && o.activeInHierarchy_) Enable(*c);
        }
    }
    // Tests the state this call set out to reach. If a handler switched the object off during
    // activation, the nested RefreshActive has already done this work.
    if (!active) {
        for (Component* c : comps) {
            Disable(*c);
            scheduler.StopAll(*c);  // routines end when their object is switched off
        }
    }
    // Each child works out its state from the current flags, so this is right even if a handler
    // changed them above.
    for (SceneObject* child : std::vector<SceneObject*>(o.transform_.children_)) RefreshActive(*child);
}

void World::CloneInto(const SceneObject& from, SceneObject& to, RefRemap& remap,
                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    remap.Add(from.id(), to.id());
    to.tag = from.tag;
    to.activeSelf_ = from.activeSelf_;
    to.transform_.localPosition = from.transform_.localPosition;
    to.transform_.localScale = from.transform_.localScale;
    to.transform_.localEulerAngles = from.transform_.localEulerAngles;
    to.transform_.rect = from.transform_.rect;
    for (const auto& c : from.components_) {
        const TypeInfo& type = c->type();
        if (!type.clone) {
            Log::Error("Instantiate: component " + type.name + " of '" + from.name + "' cannot be cloned");
            continue;
        }
        auto copy = type.clone(*c);
        Component* raw = copy.get();
        copy->owner_ = &to;
        copy->type_ = &type;
        // Stored directly instead of through Attach, so Awake cannot run while the copy's
        // references still point into the original tree.
        to.components_.push_back(std::move(copy));
        remap.Add(c->id(), raw->id());
        pairs.emplace_back(c.get(), raw);
    }
    for (SceneObject* child : from.transform_.children_) {
        // Created dormant, so nothing in the clone wakes before Instantiate has finished the whole
        // tree.
        SceneObject& childCopy = CreateObject(child->name, &to.transform_, true);
        CloneInto(*child, childCopy, remap, pairs);
    }
}

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    // Clones keep the template's name; game code renames them where it needs to.
    SceneObject& root = CreateObject(original.name, parent, true);
    RefRemap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    CloneInto(original, root, remap, pairs);
    if (!parent) {
        // A clone without a parent keeps the original's world placement.
        root.transform_.SetPosition(original.transform().position());
        root.transform_.SetEulerAngles(original.transform().eulerAngles());
    }
    // Runs after the whole tree is cloned, because a field may refer to an object or component
    // cloned later, whose id is not in remap before that. The order of pairs, parent before child,
    // becomes the Update order.
    for (auto& [from, to] : pairs) {
        for (const FieldInfo& f : to->type().fields) f.remap(*to, remap);
        components_.push_back(to);
    }
    if (!parent || parent->gameObject().live_) GoLive(root);
    return root;
}

// Marks the whole tree at once, so its components are passed over by the rest of the frame's
// phases although they still exist.
void World::MarkDestroy(SceneObject& o) {
    o.destroyPending_ = true;
    for (auto& c : o.components_) c->destroyPending_ = true;
    for (SceneObject* child : o.transform_.children_) MarkDestroy(*child);
}

void World::Destroy(SceneObject& object) {
    // Also returns for a child whose parent was destroyed earlier, since MarkDestroy has reached
    // it already.
    if (object.destroyPending_) return;
    MarkDestroy(object);
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(&component);
}

void World::DontDestroyOnLoad(SceneObject& object) {
    if (object.transform_.parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.name + "'");
        return;
    }
    // Every object holds its own scene_, so the whole tree has to be changed and not just the
    // root.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = kPersistentScene;
        for (SceneObject* c : o->transform_.children_) stack.push_back(c);
    }
}

SceneObject* World::Find(std::string_view name) const {
    // Decided before the leading slash is cut: "/Egg" is a path and finds only a root named Egg,
    // while "Egg" finds one at any depth.
    const bool isPath = name.find('/') != std::string_view::npos;
    const std::string_view path = !name.empty() && name.front() == '/' ? name.substr(1) : name;
    for (const auto& o : objects_) {
        if (!o->activeInHierarchy_) continue;
        if (isPath ? NameMatchesPath(*o, path) : o->name == name) return o.get();
    }
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) found.push_back(o.get());
    return found;
}

SceneObject* World::FindByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path = path.substr(1);
    // Prefer a live object over one that is being destroyed with the same path.
    SceneObject* dying = nullptr;
    for (const auto& o : objects_) {
        if (!NameMatchesPath(*o, path)) continue;
        if (!o->destroyPending_) return o.get();
        dying = o.get();
    }
    return dying;
}

std::vector<SceneObject*> World::FindAllByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path = path.substr(1);
    std::vector<SceneObject*> found;
    for (const auto& o : objects_)
        if (!o->destroyPending_ && NameMatchesPath(*o, path)) found.push_back(o.get());
    return found;
}

void World::DestroyScene(int sceneHandle) {
    for (SceneObject* root : std::vector<SceneObject*>(roots_))
        if (root->scene_ == sceneHandle) Destroy(*root);
}

void World::DestroyAllButPersistent(int keep) {
    // With keep at 0 no scene is spared, so roots whose scene_ is 0 go as well.
    for (SceneObject* root : std::vector<SceneObject*>(roots_))
        if (root->scene_ != kPersistentScene && (keep == 0 || root->scene_ != keep)) Destroy(*root);
}

template <class F>
void World::ForEachLive(std::vector<Component*>& list, const char* phase, F&& call) {
    // Components added during the walk run from the next frame.
    const std::size_t count = list.size();
    // Walks by index because a handler may add components and make the vector reallocate.
    // Destroyed ones stay listed until FlushDestroys, so positions do not shift during the walk.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->started_ || c->destroyPending_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
        Guarded(c->owner_->name, c->type().name, phase, [&] { call(*c); });
    }
}

void World::RunStarts() {
    // Start runs once, before the component's first Update, the first frame it is active and enabled.
    startBatch_.swap(pendingStart_);
    pendingStart_.clear();
    for (Component* c : startBatch_) {
        if (c->destroyPending_) continue;
        if (!c->enabled_ || !c->owner_->activeInHierarchy_) {
            // Kept for a later frame: a component that is disabled or on an inactive object has
            // not lost its Start.
            pendingStart_.push_back(c);
            continue;
        }
        // The update phases test this flag, so RunStarts has to come before RunUpdates for a
        // component to get its first Update in the same frame.
        c->started_ = true;
        Guarded(c->owner_->name, c->type().name, "Start", [&] { c->Start(); });
    }
    startBatch_.clear();
}

void World::RunUpdates() { ForEachLive(components_, "Update", [](Component& c) { c.Update(); }); }

void World::RunLateUpdates() { ForEachLive(components_, "LateUpdate", [](Component& c) { c.LateUpdate(); }); }

void World::RunGUI() { ForEachLive(components_, "OnGUI", [](Component& c) { c.OnGUI(); }); }

void World::FlushDestroys() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Taking the queues over leaves them empty for whatever the handlers below destroy; that
        // is handled in the next pass.
        std::vector<SceneObject*> objects;
        objects.swap(destroyQueue_);
        std::vector<Component*> dying;
        dying.swap(componentDestroyQueue_);

        for (SceneObject* root : objects) {
            std::vector<SceneObject*> stack{root};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                o->dead_ = true;
                for (auto& c : o->components_) dying.push_back(c.get());
                for (SceneObject* c : o->transform_.children_) stack.push_back(c);
            }
        }
        for (Component* c : dying) {
            if (c->dead_) continue;  // queued on its own and with its object
            c->dead_ = true;
            // OnDisable comes before OnDestroy, and a component that was never woken gets neither.
            Disable(*c);
            if (c->awoken_) Guarded(c->owner_->name, c->type().name, "OnDestroy", [&] { c->OnDestroy(); });
            scheduler.Forget(*c);
        }
        // Both lists hold plain pointers, so they must let go of dead components before the owners
        // free them below.
        std::erase_if(components_, [](Component* c) { return c->dead_; });
        std::erase_if(pendingStart_, [](Component* c) { return c->dead_; });
        for (Component* c : dying) {
            // A component can be in dying twice only when its object is dying too. Skipping those
            // here means no entry is read after it was freed.
            if (c->owner_->dead_) continue;  // goes with its object below
            std::erase_if(c->owner_->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (SceneObject* root : objects) {
            // Unlinking needs the parent's child list, so it happens before objects_ frees
            // anything; the parent may be dying in the same pass.
            std::erase(root->transform_.Siblings(), root);
            root->transform_.parent_ = nullptr;
        }
        std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->dead_; });
    }
}

}  // namespace platform
