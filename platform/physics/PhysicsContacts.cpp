/*
 * Tracks which colliders touch and turns changes into enter, stay and exit notices for the
 * components of both sides. Box2D's contact callbacks and the overlap pass only update pairs and
 * mark them dirty; EvaluatePairs then compares each dirty pair with what was last reported and
 * queues notices, and Dispatch delivers them once no step is running. Pairs live in reusable slots
 * addressed by index, and the dirty, stay and overlap lists hold those indices, so a slot must
 * leave every list before it is reused. ClosePairs takes a collider out of all its pairs while its
 * body still exists.
 */
#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsUtil.h"
#include "platform/physics/PhysicsWorld.h"

// Contact pairs, the overlap pass for non-dynamic trigger pairs, and the notices.
namespace tp {
using namespace physics_detail;

// ---------------------------------------------------------------------------------------------
// Overlap pass: trigger pairs of two non-dynamic bodies

bool PhysicsWorld::OverlapEligible(const Collider2D* x, const Collider2D* y) const {
    const b2Body* by = y->m_body;
    // Box2D makes contacts only where at least one body is dynamic. Those pairs arrive through
    // BeginContact, so this pass takes just the rest; the caller has already checked that x's own
    // body is not dynamic.
    if (!by || by == x->m_body || IsDynamic(by)) return false;
    if (IsStatic(x->m_body) && IsStatic(by)) return false;
    if (!x->m_isTrigger && !y->m_isTrigger) return false;
    return LayersCollide(x->m_layer, y->m_layer);
}

void PhysicsWorld::OverlapPass() {
    for (size_t i = 0; i < m_overlapQueue.size(); ++i) {
        Collider2D* c = m_overlapQueue[i];
        c->m_overlapQueued = false;
        // A queued collider without a body is dropped here, as EvaluateOverlaps reads the body
        // unchecked.
        if (c->m_body) EvaluateOverlaps(c);
    }
    m_overlapQueue.clear();
}

void PhysicsWorld::EvaluateOverlaps(Collider2D* x) {
    m_found.clear();
    b2Body* bx = x->m_body;
    // A disabled or dynamic body finds nothing, so the loop over its pairs below ends every
    // overlap it still had.
    if (bx->IsEnabled() && !IsDynamic(bx)) {
        const b2Transform& xfx = bx->GetTransform();
        for (b2Fixture* f : x->m_fixtures) {
            const b2Shape* sx = f->GetShape();
            for (int cx = 0; cx < sx->GetChildCount(); ++cx) {
                b2AABB box;
                sx->ComputeAABB(&box, xfx, cx);
                Query(m_b2, box, [&](b2Fixture* g) {
                    Collider2D* y = ColliderOf(g);
                    if (!y || y == x || !OverlapEligible(x, y)) return true;
                    if (std::find(m_found.begin(), m_found.end(), y) != m_found.end()) return true;
                    const b2Shape* sy = g->GetShape();
                    for (int cy = 0; cy < sy->GetChildCount(); ++cy)
                        if (b2TestOverlap(sx, cx, sy, cy, xfx, g->GetBody()->GetTransform())) {
                            m_found.push_back(y);
                            break;
                        }
                    return true;
                });
            }
        }
    }
    // SetOverlap only flags the pair and leaves x's pair list alone, so the list does not change
    // under this loop. EvaluatePairs frees the pair later.
    for (uint32_t pi : x->m_pairs) {
        const Pair& p = m_pairs[pi];
        if (!p.overlap) continue;
        Collider2D* other = p.a == x ? p.b : p.a;
        if (std::find(m_found.begin(), m_found.end(), other) == m_found.end()) SetOverlap(static_cast<int>(pi), false);
    }
    // Creating pairs appends to x's list, so it waits until the loop above is done. An overlap
    // that was already on returns early in SetOverlap and is not marked dirty.
    for (size_t i = 0; i < m_found.size(); ++i) SetOverlap(FindOrCreatePair(x, m_found[i]), true);
    m_found.clear();
}

// ---------------------------------------------------------------------------------------------
// Pairs

int PhysicsWorld::FindPair(const Collider2D* a, const Collider2D* b) const {
    // Searches the shorter list: for a floor with 300 pairs and a ball with 2, only the ball's 2
    // are looked at.
    bool fromA = a->m_pairs.size() <= b->m_pairs.size();
    const std::vector<uint32_t>& list = fromA ? a->m_pairs : b->m_pairs;
    const Collider2D* other = fromA ? b : a;
    for (uint32_t pi : list) {
        const Pair& p = m_pairs[pi];
        // Every pair in the list already has the list's owner on one side, so matching the other
        // collider on either side is enough.
        if (p.a == other || p.b == other) return static_cast<int>(pi);
    }
    return -1;
}

bool PhysicsWorld::PairOpen(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || !a->m_body || !b->m_body) return false;
    int pi = FindPair(a, b);
    // Answers from what was last reported, so a touch that began in the step counts only after
    // EvaluatePairs has seen it.
    return pi >= 0 && m_pairs[static_cast<size_t>(pi)].reported;
}

int PhysicsWorld::FindOrCreatePair(Collider2D* a, Collider2D* b) {
    int found = FindPair(a, b);
    if (found >= 0) return found;
    // The lower instance id becomes side a whichever way round the colliders come in: ids 7 and 3
    // are stored as 3, 7. Callers must therefore read p.a and p.b, not their own arguments.
    if (b->InstanceId() < a->InstanceId()) std::swap(a, b);
    uint32_t pi;
    if (!m_freePairs.empty()) {
        pi = m_freePairs.back();
        m_freePairs.pop_back();
    } else {
        pi = static_cast<uint32_t>(m_pairs.size());
        m_pairs.emplace_back();
    }
    Pair& p = m_pairs[pi];
    // Clears what the slot's last pair left behind. This cannot lose a dirty mark, because a slot
    // reaches the free list only once it is out of m_dirty.
    p = Pair{};
    p.a = a;
    p.b = b;
    a->m_pairs.push_back(pi);
    b->m_pairs.push_back(pi);
    return static_cast<int>(pi);
}

void PhysicsWorld::MarkDirty(int index) {
    Pair& p = m_pairs[static_cast<size_t>(index)];
    // The flag keeps each pair in m_dirty once, however many contacts begin or end.
    if (p.dirty) return;
    p.dirty = true;
    m_dirty.push_back(static_cast<uint32_t>(index));
}

void PhysicsWorld::SetOverlap(int index, bool on) {
    Pair& p = m_pairs[static_cast<size_t>(index)];
    if (p.overlap == on) return;
    p.overlap = on;
    MarkDirty(index);
    if (on) {
        p.overlapIndex = static_cast<int>(m_overlapPairs.size());
        m_overlapPairs.push_back(static_cast<uint32_t>(index));
    } else {
        // Removes by moving the last entry into the gap: taking pair 4 out of [4, 9, 6] leaves [6,
        // 9] and pair 6 gets index 0. If the pair is itself the last one, the -1 must be written
        // after the move, as it is here.
        uint32_t last = m_overlapPairs.back();
        m_overlapPairs[static_cast<size_t>(p.overlapIndex)] = last;
        m_pairs[last].overlapIndex = p.overlapIndex;
        m_overlapPairs.pop_back();
        p.overlapIndex = -1;
    }
}

void PhysicsWorld::FreePair(int index) {
    Pair& p = m_pairs[static_cast<size_t>(index)];
    // A free slot has no collider a, so freeing twice does nothing.
    if (!p.a) return;
    uint32_t pi = static_cast<uint32_t>(index);
    SwapRemove(p.a->m_pairs, pi);
    SwapRemove(p.b->m_pairs, pi);
    if (p.overlap) SetOverlap(index, false);
    if (p.stayIndex >= 0) UnlistStay(pi);
    // Read after SetOverlap, which may itself mark the pair dirty. A dirty slot must not be reused
    // yet, as its index still stands in m_dirty.
    bool dirty = p.dirty;
    p = Pair{};
    p.dirty = dirty;
    if (!dirty) m_freePairs.push_back(pi);  // else EvaluatePairs frees it when it gets there
}

void PhysicsWorld::ClosePairs(Collider2D* c) {
    // FreePair takes the pair out of this list, which is what ends the loop.
    while (!c->m_pairs.empty()) {
        uint32_t pi = c->m_pairs.back();
        Pair& p = m_pairs[pi];
        // An enter still waiting in the queue is dropped with the pair: no exit without an enter.
        bool enterWaiting = p.enterEpoch == m_noticeEpoch && p.enterNotice < m_notices.size() &&
                            (!m_dispatching || p.enterNotice > m_dispatchIndex);
        // An enter can be withdrawn only while it is ahead of the delivery: with notice 4 being
        // delivered, an enter at 7 is voided, while one at 3 or 4 is answered by an exit.
        if (p.reported && enterWaiting) {
            m_notices[p.enterNotice].voided = true;
        } else if (p.reported) {
            Notice n{};
            n.kind = p.reportedTrigger ? NoticeKind::TriggerExit : NoticeKind::CollisionExit;
            n.a = p.a;
            n.b = p.b;
            // Both bodies are read here, so pairs have to be closed before a collider loses its
            // body.
            n.velA = p.a->m_body->GetLinearVelocity();
            n.velB = p.b->m_body->GetLinearVelocity();
            HoldColliders(n);
            m_notices.push_back(n);
        }
        FreePair(static_cast<int>(pi));
    }
}

void PhysicsWorld::EvaluatePairs() {
    for (size_t i = 0; i < m_dirty.size(); ++i) {
        uint32_t pi = m_dirty[i];
        Pair& p = m_pairs[pi];
        p.dirty = false;
        // The pair was freed while dirty; its index has now left m_dirty, so the slot can be
        // reused.
        if (!p.a) {
            m_freePairs.push_back(pi);
            continue;
        }
        // A pair is open while any fixture contact or the overlap pass holds it.
        bool touching = p.contacts > 0 || p.overlap;
        bool trigger = p.a->m_isTrigger || p.b->m_isTrigger;
        // A touching pair whose trigger setting changed is closed as the old kind and opened as
        // the new: a solid collider turned trigger gives CollisionExit, then TriggerEnter.
        if (p.reported && (!touching || trigger != p.reportedTrigger)) {
            NoticeKind exit = p.reportedTrigger ? NoticeKind::TriggerExit : NoticeKind::CollisionExit;
            if (Hears(p, exit)) QueueNotice(static_cast<int>(pi), exit);
        }
        if (touching && (!p.reported || trigger != p.reportedTrigger)) {
            NoticeKind enter = trigger ? NoticeKind::TriggerEnter : NoticeKind::CollisionEnter;
            if (Hears(p, enter)) {
                p.enterEpoch = m_noticeEpoch;
                p.enterNotice = static_cast<uint32_t>(m_notices.size());
                QueueNotice(static_cast<int>(pi), enter);
            } else {
                p.enterEpoch = 0;  // no notice of it waits to be voided
            }
            // Set even when nobody hears the enter; it keeps the first stay out of the step in
            // which the touch began.
            p.enterStep = m_stepCount;
        }
        // Follows the touch, not the listeners, so PairOpen is right for pairs nobody listens to.
        p.reported = touching;
        p.reportedTrigger = trigger;
        if (!touching) {
            FreePair(static_cast<int>(pi));
        } else if (m_stayEpoch == GameObject::ContactMaskEpoch()) {
            ListStay(pi);  // else the whole list is made again below
        }
    }
    m_dirty.clear();

    // Masks only grow, and each growth moves the epoch on: then every open pair is looked at again.
    if (m_stayEpoch != GameObject::ContactMaskEpoch()) {
        // The old indices are wiped first, or ListStay would take these pairs for listed and leave
        // them out of the new list.
        for (uint32_t pi : m_stayPairs) m_pairs[pi].stayIndex = -1;
        m_stayPairs.clear();
        m_stayEpoch = GameObject::ContactMaskEpoch();
        for (size_t i = 0; i < m_pairs.size(); ++i)
            if (m_pairs[i].a && m_pairs[i].reported) ListStay(static_cast<uint32_t>(i));
    }

    // Stay notices: open pairs of awake bodies, and every pair of the overlap pass.
    auto stay = [&](uint32_t pi) {
        Pair& p = m_pairs[pi];
        // A pair can stand in both lists walked below; stayStep limits it to one stay per step.
        if (!p.a || !p.reported || p.enterStep == m_stepCount || p.stayStep == m_stepCount) return;
        p.stayStep = m_stepCount;
        NoticeKind kind = p.reportedTrigger ? NoticeKind::TriggerStay : NoticeKind::CollisionStay;
        if (!Hears(p, kind)) return;  // drops touching drops: nobody listens
        QueueNotice(static_cast<int>(pi), kind);
    };
    // Tells whether a side can keep a contact's stays going: it needs a rigidbody whose body is
    // enabled, not static and not asleep. One such side is enough.
    auto awake = [](const Collider2D* c) {
        const b2Body* b = c->m_body;
        return c->m_rigidbody && !IsStatic(b) && b->IsEnabled() && b->IsAwake();
    };
    for (uint32_t pi : m_stayPairs) {
        const Pair& p = m_pairs[pi];
        if (awake(p.a) || awake(p.b)) stay(pi);
    }
    for (uint32_t pi : m_overlapPairs) stay(pi);
}

void PhysicsWorld::ListStay(uint32_t index) {
    Pair& p = m_pairs[index];
    const int kind = static_cast<int>(p.reportedTrigger ? NoticeKind::TriggerStay : NoticeKind::CollisionStay);
    // The kind is a bit number: CollisionStay is 4, so a mask of 0b010000 means that someone may
    // listen.
    bool listen = ((HearsMask(p) >> kind) & 1u) != 0;
    if (listen == (p.stayIndex >= 0)) return;
    if (!listen) {
        UnlistStay(index);
        return;
    }
    p.stayIndex = static_cast<int>(m_stayPairs.size());
    m_stayPairs.push_back(index);
}

void PhysicsWorld::UnlistStay(uint32_t index) {
    Pair& p = m_pairs[index];
    // The pair must be listed, since stayIndex is used as a position unchecked.
    uint32_t last = m_stayPairs.back();
    m_stayPairs[static_cast<size_t>(p.stayIndex)] = last;
    m_pairs[last].stayIndex = p.stayIndex;
    m_stayPairs.pop_back();
    p.stayIndex = -1;
}

// ---------------------------------------------------------------------------------------------
// Notices

uint8_t PhysicsWorld::HearsMask(Pair& p) {
    // The joined mask is kept in the pair and rebuilt only when the epoch has moved on. It covers
    // the objects of both colliders and of their rigidbodies, as any of them may receive.
    if (p.hearsEpoch != GameObject::ContactMaskEpoch()) {
        uint8_t m = 0;
        for (const Collider2D* c : {p.a, p.b}) {
            m |= c->GetGameObject()->ContactMask();
            if (const Rigidbody2D* rb = c->m_rigidbody) m |= rb->GetGameObject()->ContactMask();
        }
        p.hears = m;
        p.hearsEpoch = GameObject::ContactMaskEpoch();
    }
    return p.hears;
}

bool PhysicsWorld::Hears(Pair& p, NoticeKind kind) {
    const int k = static_cast<int>(kind);
    // Most pairs (drops on drops) have nobody listening: the joined masks say so without a look
    // at the components.
    if (!((HearsMask(p) >> k) & 1u)) return false;
    // The mask only says that a listener is possible; this looks for a real one, on the collider's
    // object and, if it is a different one, on the rigidbody's.
    auto side = [k](const Collider2D* c) {
        const Rigidbody2D* rb = c->m_rigidbody;
        const GameObject* go = c->GetGameObject();
        return HasReceivers(go, c, rb, k) ||
               (rb && rb->GetGameObject() != go && HasReceivers(rb->GetGameObject(), c, rb, k));
    };
    return side(p.a) || side(p.b);
}

void PhysicsWorld::QueueNotice(int pairIndex, NoticeKind kind) {
    const Pair& p = m_pairs[static_cast<size_t>(pairIndex)];
    Notice n{};
    n.kind = kind;
    n.a = p.a;
    n.b = p.b;
    // Slot and generation let SideValid notice at delivery that a collider has gone, even if its
    // slot has been taken again.
    n.slotA = p.a->m_slot;
    n.genA = m_slots[p.a->m_slot].gen;
    n.slotB = p.b->m_slot;
    n.genB = m_slots[p.b->m_slot].gen;
    if (kind == NoticeKind::CollisionEnter) {
        // The velocities saved at first touch are used, since the solver may have changed the
        // bodies' own by now.
        n.velA = p.enterVelA;
        n.velB = p.enterVelB;
    } else if (kind != NoticeKind::TriggerStay && kind != NoticeKind::TriggerEnter) {
        n.velA = p.a->m_body->GetLinearVelocity();
        n.velB = p.b->m_body->GetLinearVelocity();
    }
    // An exit reaches the other side even if this side is disabled before it is delivered.
    if (kind == NoticeKind::TriggerExit || kind == NoticeKind::CollisionExit) HoldColliders(n);
    m_notices.push_back(n);
    ++m_noticesQueued;
}

void PhysicsWorld::HoldColliders(Notice& n) {
    n.held = true;
    // The index stays good for as long as the notice does, because Dispatch clears both lists
    // together.
    n.heldIndex = static_cast<uint32_t>(m_held.size());
    m_held.push_back({Ref<Collider2D>(n.a), Ref<Collider2D>(n.b), Ref<Rigidbody2D>(n.a->m_rigidbody),
                      Ref<Rigidbody2D>(n.b->m_rigidbody)});
}

void PhysicsWorld::GatherContacts(Collision2D& col, Collider2D* self, Collider2D* other) const {
    // Read at delivery from Box2D's contacts, which only a step changes. Walk the contact list of
    // the side with fewer pairs, never a static body's (a floor's list can be long).
    b2Body* bs = self->m_body;
    b2Body* bo = other->m_body;
    if (!bs || !bo) return;
    b2Body* from = self->m_pairs.size() <= other->m_pairs.size() ? bs : bo;
    if (IsStatic(from)) from = from == bs ? bo : bs;
    for (b2ContactEdge* e = from->GetContactList(); e && col.contactCount < Collision2D::MaxContacts; e = e->next) {
        b2Contact* k = e->contact;
        if (!k->IsTouching()) continue;
        Collider2D* ca = ColliderOf(k->GetFixtureA());
        Collider2D* cb = ColliderOf(k->GetFixtureB());
        // Box2D's normal points from fixture A to fixture B; the receiver wants other → self.
        float sign;
        // Example: with other as fixture A a normal of (0, 1) is kept; with self as fixture A it
        // becomes (0, -1). Contacts with a third collider are skipped.
        if (ca == other && cb == self) sign = 1.0f;
        else if (ca == self && cb == other) sign = -1.0f;
        else continue;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        for (int j = 0; j < k->GetManifold()->pointCount && col.contactCount < Collision2D::MaxContacts; ++j) {
            ContactPoint2D& cp = col.contacts[static_cast<size_t>(col.contactCount++)];
            cp.point = FromB2(wm.points[j]);
            cp.normal = FromB2(sign * wm.normal);
            cp.separation = wm.separations[j];
        }
    }
}

bool PhysicsWorld::SideValid(const Notice& n, bool sideA) const {
    Collider2D* c = sideA ? n.a : n.b;
    // A held notice is checked through its references, not its slots, so it can still be delivered
    // after the collider has left the world's slot table.
    if (n.held) {
        const Held& h = m_held[n.heldIndex];
        return (sideA ? h.a : h.b).Get() == c;
    }
    uint32_t slot = sideA ? n.slotA : n.slotB;
    uint32_t gen = sideA ? n.genA : n.genB;
    return slot < m_slots.size() && m_slots[slot].collider == c && m_slots[slot].gen == gen;
}

void PhysicsWorld::Dispatch() {
    // A call from inside a handler returns at once; the loop below rereads the size, so notices
    // queued meanwhile are still delivered by the outer call.
    if (m_dispatching || m_stepping) return;
    m_dispatching = true;
    for (size_t i = 0; i < m_notices.size(); ++i) {
        if (m_notices[i].voided) continue;
        // ClosePairs compares against this to tell waiting enters from delivered ones.
        m_dispatchIndex = i;
        Notice n = m_notices[i];  // a copy: handlers may queue more (exits of what they disable)
        Deliver(n, true);
        Deliver(n, false);
    }
    m_notices.clear();
    m_held.clear();
    // Makes every enterNotice stored in a pair stale, so it cannot be mistaken for a position in
    // the next queue.
    ++m_noticeEpoch;
    m_dispatching = false;
}

namespace {
void SendTo(GameObject* go, int kind, Collider2D* self, Rigidbody2D* rb, Collider2D* other, const Collision2D& col) {
    // Components added by a handler lie beyond this count and do not get the notice; the live size
    // is checked too in case the list shrinks.
    size_t count = go->Components().size();
    for (size_t i = 0; i < count && i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        if (Skipped(c, self, rb, go->GetTransform()) || !c->HearsContact(kind)) continue;
        if (!go->ActiveInHierarchy() || go->IsDestroyPending()) return;  // an earlier handler took it out
        switch (kind) {
            case 0: c->OnTriggerEnter2D(other); break;
            case 1: c->OnTriggerStay2D(other); break;
            case 2: c->OnTriggerExit2D(other); break;
            case 3: c->OnCollisionEnter2D(col); break;
            case 4: c->OnCollisionStay2D(col); break;
            default: c->OnCollisionExit2D(col); break;
        }
    }
}
}  // namespace

void PhysicsWorld::Deliver(const Notice& n, bool sideA) {
    // Checked again for each side, as the first side's handlers may have removed either collider.
    // Both must be valid because the receiver is handed the other one.
    if (!SideValid(n, true) || !SideValid(n, false)) return;
    Collider2D* self = sideA ? n.a : n.b;
    Collider2D* other = sideA ? n.b : n.a;
    GameObject* go = self->GetGameObject();
    if (!go || go->IsDestroyPending() || self->IsDestroyPending()) return;
    const Held* held = n.held ? &m_held[n.heldIndex] : nullptr;
    Rigidbody2D* ownRb = held ? (sideA ? held->rbA : held->rbB).Get() : self->m_rigidbody;
    Rigidbody2D* otherRb = held ? (sideA ? held->rbB : held->rbA).Get() : other->m_rigidbody;
    GameObject* rbGo = ownRb ? ownRb->GetGameObject() : nullptr;
    int kind = static_cast<int>(n.kind);
    // The rigidbody's object is dropped when it is the collider's own, which would otherwise hear
    // the notice twice, or when it cannot receive.
    if (rbGo == go || (rbGo && (rbGo->IsDestroyPending() || !HasReceivers(rbGo, self, ownRb, kind) ||
                                !rbGo->ActiveInHierarchy())))
        rbGo = nullptr;
    bool here = HasReceivers(go, self, ownRb, kind) && go->ActiveInHierarchy();
    if (!here && !rbGo) return;  // nobody on this side hears it: no contact points gathered

    Collision2D col;
    if (kind >= static_cast<int>(NoticeKind::CollisionEnter)) {
        col.collider = other;
        col.rigidbody = otherRb;
        col.gameObject = other->GetGameObject();
        col.ownCollider = self;
        // Other minus self: falling at (0, -5) onto something at rest gives (0, 5).
        col.relativeVelocity = FromB2(sideA ? n.velB - n.velA : n.velA - n.velB);
        if (n.kind != NoticeKind::CollisionExit) GatherContacts(col, self, other);
    }
    if (here) SendTo(go, kind, self, ownRb, other, col);
    // Tested again because the handlers just run may have switched this object off.
    if (rbGo && rbGo->ActiveInHierarchy() && !rbGo->IsDestroyPending()) SendTo(rbGo, kind, self, ownRb, other, col);
}

// ---------------------------------------------------------------------------------------------
// Box2D callbacks

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    int pi = FindOrCreatePair(a, b);
    Pair& p = m_pairs[static_cast<size_t>(pi)];
    // Box2D calls once per pair of fixtures, so contacts are counted and only the first saves the
    // velocities.
    if (p.contacts++ == 0) {
        p.enterVelA = p.a->m_body->GetLinearVelocity();
        p.enterVelB = p.b->m_body->GetLinearVelocity();
    }
    MarkDirty(pi);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    int pi = FindPair(a, b);
    if (pi < 0) return;  // closed already (the collider is being removed)
    Pair& p = m_pairs[static_cast<size_t>(pi)];
    if (p.contacts > 0) --p.contacts;
    // The count is judged later, so a collider that slides from one fixture of the other to the
    // next within a step, 1 to 2 to 1, gives no exit and no new enter.
    MarkDirty(pi);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // Fixtures that belong to no collider are not subject to the layer matrix.
    if (!a || !b) return true;
    return LayersCollide(a->m_layer, b->m_layer);
}

}  // namespace tp
