/*
 * Keeps a long list on screen with a small pool of row objects. Setters change the items or the
 * content's offset and then call Refresh, which sizes the content, adds missing rows, and places,
 * fills or hides each one; LateUpdate repeats it to follow scrolling. A row gets its data again
 * only when its index or the data version differs, so each change to m_items must raise m_version.
 */
#include "platform/ui/InfiniteScrollView.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace tp::ui {

TP_REGISTER_COMPONENT(InfiniteScrollView);

ScrollRect* InfiniteScrollView::Scroll() const {
    if (ScrollRect* s = m_scroll.Get()) return s;
    return GetComponent<ScrollRect>();
}

void InfiniteScrollView::SetData(std::vector<std::any> items) {
    m_items = std::move(items);
    ++m_version;
    // A shorter list must not leave the view scrolled past its end, showing nothing.
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    RectTransform* view = s ? s->Viewport() : nullptr;
    if (content && view) {
        float pitch = itemHeight + spacing;
        // The last row has no gap after it: 10 items of height 100 with spacing 10 make 1090, and
        // a view of 400 then allows an offset of at most 690.
        float total = m_items.empty() ? 0.0f : m_items.size() * pitch - spacing;
        float maxOffset = std::max(0.0f, total - view->GetRect().height);
        if (content->AnchoredPosition().y > maxOffset) {
            s->StopMovement();
            content->SetAnchoredPosition({content->AnchoredPosition().x, maxOffset});
        }
    }
    Refresh();
}

void InfiniteScrollView::AddData(std::any item) {
    m_items.push_back(std::move(item));
    ++m_version;
    Refresh();
}

void InfiniteScrollView::Clear() { SetData({}); }

size_t InfiniteScrollView::FirstVisibleIndex() const {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    float pitch = itemHeight + spacing;
    if (!content || pitch <= 0) return 0;
    // Pulling the list below its top makes the offset negative, which counts as 0. The result is
    // not limited to the item count; Refresh checks that itself.
    float offset = std::max(0.0f, content->AnchoredPosition().y);
    return static_cast<size_t>(std::floor(offset / pitch));
}

void InfiniteScrollView::ScrollToIndex(size_t index) {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    RectTransform* view = s ? s->Viewport() : nullptr;
    if (!content || !view) return;
    float pitch = itemHeight + spacing;
    float total = m_items.empty() ? 0.0f : m_items.size() * pitch - spacing;
    float maxOffset = std::max(0.0f, total - view->GetRect().height);
    float y = std::min(maxOffset, static_cast<float>(index) * pitch);
    s->StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
    Refresh();
}

void InfiniteScrollView::ScrollToEnd() {
    // The last item's own offset is usually past the limit, so ScrollToIndex's clamp leaves the
    // end of the list at the bottom of the view.
    if (!m_items.empty()) ScrollToIndex(m_items.size() - 1);
}

void InfiniteScrollView::Refresh() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    RectTransform* view = s ? s->Viewport() : nullptr;
    if (!content || !view) return;
    float pitch = itemHeight + spacing;
    // Both parts of the pitch are public fields, and the row count below divides by it.
    if (pitch <= 0) return;
    // The content hangs from the top of the view and is as tall as the whole list.
    float total = m_items.empty() ? 0.0f : m_items.size() * pitch - spacing;
    // Values are compared before they are set, so a frame without changes leaves the content's
    // transform alone.
    if (content->AnchorMin() != Vec2{0, 1} || content->AnchorMax() != Vec2{1, 1}) content->SetAnchors({0, 1}, {1, 1});
    if (content->Pivot() != Vec2{0.5f, 1.0f}) content->SetPivot({0.5f, 1.0f});
    if (content->SizeDelta() != Vec2{0, total}) content->SetSizeDelta({0, total});

    size_t first = FirstVisibleIndex();
    // The extra row covers a view that cuts rows at both ends: with pitch 110, a view of 400 at
    // offset 90 touches items 0 to 4, five rows where the division alone gives four.
    size_t needed = static_cast<size_t>(std::ceil(view->GetRect().height / pitch)) + 1;
    while (m_rows.size() < needed && itemTemplate) {
        GameObject* go = World::Current()->Instantiate(*itemTemplate, content);
        if (!go) {
            Log::Error("INFINITE SCROLL: cannot build a row from '" + itemTemplate->Path() + "'");
            // The pool did not grow, so going on would loop forever.
            break;
        }
        m_rows.push_back({Ref<GameObject>(go), static_cast<size_t>(-1), 0});
    }
    // With 5 rows and first = 7, row 2 shows item 7 and row 0 item 10. When first becomes 8, only
    // row 2 changes, to item 12.
    for (size_t k = 0; k < m_rows.size(); ++k) {
        Row& row = m_rows[k];
        GameObject* go = row.object.Get();
        if (!go) continue;
        auto* item = go->GetComponent<IInfiniteScrollItem>();
        // Each row owns the items congruent to it, so a scrolled-off row becomes the next one in.
        size_t index = first + ((k + m_rows.size() - first % m_rows.size()) % m_rows.size());
        if (index >= m_items.size() || index >= first + needed) {
            // Version 0 marks a row never laid out, which needs one Hide even though its index is
            // already unset. Later passes skip it, so Hide is not repeated each frame.
            if (row.index != static_cast<size_t>(-1) || row.version == 0) {
                if (item) item->Hide();
                row.index = static_cast<size_t>(-1);
                row.version = m_version;
            }
            continue;
        }
        if (auto* rt = dynamic_cast<RectTransform*>(go->GetTransform())) {
            if (rt->AnchorMin() != Vec2{0, 1} || rt->AnchorMax() != Vec2{1, 1}) rt->SetAnchors({0, 1}, {1, 1});
            rt->SetSizeDelta({rt->SizeDelta().x, itemHeight});
            // The anchored position places the pivot, not the top edge: item 2 with pitch 110,
            // height 100 and pivot 0.5 goes to -220 - 50 = -270.
            rt->SetAnchoredPosition({rt->AnchoredPosition().x, -static_cast<float>(index) * pitch - itemHeight * (1.0f - rt->Pivot().y)});
        }
        if (row.index != index || row.version != m_version) {
            row.index = index;
            row.version = m_version;
            if (item) item->UpdateItemData(m_items[index]);
        }
    }
}

void InfiniteScrollView::LateUpdate() { Refresh(); }

void InfiniteScrollView::Fields(FieldReader& f) {
    f("itemTemplate", itemTemplate);
    f("itemHeight", itemHeight, Range{1.0f, 100000.0f});
    f("spacing", spacing, kPositionRange);
    f("scrollRect", m_scroll);
}

}  // namespace tp::ui
