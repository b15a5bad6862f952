#pragma once
/// A long list shown through a few recycled rows: the content of a vertical ScrollRect gets the
/// height of all items, and only the rows in view exist, each moved to its item's place and given
/// its data as the content scrolls. Rows are built from `itemTemplate` and carry a component
/// implementing IInfiniteScrollItem.
#include <any>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tp {
class GameObject;
class Template;
class RectTransform;
namespace ui {

class ScrollRect;

/// A row of an infinite scroll view; called UpdateItemData when it shows an item, Hide when it has none.
class IInfiniteScrollItem {
public:
    virtual ~IInfiniteScrollItem() = default;
    virtual void UpdateItemData(const std::any& data) = 0;
    virtual void Hide() = 0;
};

class InfiniteScrollView : public Component {
public:
    std::shared_ptr<Template> itemTemplate;
    /// Height of one row and the gap between rows, canvas units.
    float itemHeight = 100.0f;
    float spacing = 0.0f;

    void SetData(std::vector<std::any> items);
    void AddData(std::any item);
    void Clear();
    size_t Count() const { return m_items.size(); }
    const std::any& ItemAt(size_t i) const { return m_items.at(i); }
    /// Scrolls so that item `index` is at the top of the view (clamped to the list).
    void ScrollToIndex(size_t index);
    void ScrollToEnd();
    /// Index of the first item in view.
    size_t FirstVisibleIndex() const;
    /// The rows built so far (shown or hidden).
    size_t RowCount() const { return m_rows.size(); }
    /// Lays the rows out now (LateUpdate does it each frame).
    void Refresh();

    void LateUpdate() override;
    /// "itemTemplate", "itemHeight", "spacing", "scrollRect" (ref; default: the one on this object).
    void Fields(FieldReader& f) override;

private:
    struct Row {
        Ref<GameObject> object;
        size_t index = static_cast<size_t>(-1);
        uint64_t version = 0;
    };
    ScrollRect* Scroll() const;
    Ref<ScrollRect> m_scroll;
    std::vector<std::any> m_items;
    std::vector<Row> m_rows;
    uint64_t m_version = 1;  // bumps when the data changes, so rows refresh their item
};

}  // namespace ui
}  // namespace tp
