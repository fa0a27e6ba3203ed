// What the player holds besides currencies, cards and craft: the evolution parts of every ship and drone, the start
// items and the endless mode's skip items, each a tile with its count. What came since the page was last seen is tagged
// as new, and holding a part or a skip item shows what it is for.
#pragma once

#include "data/kinds.h"
#include "engine/scene/template.h"
#include "engine/widgets/pointer.h"
#include "ui/pages/page_base.h"

class ScrollView;
class StoragePage;

class StorageItem : public Widget, public PressHandler {
public:
    explicit StorageItem(StoragePage& page) : page(page) {}

    AllRewardType Type = AllRewardType::None;
    int Id = 0;

    /// Shows what the player has of this item now, and tags it when it is new.
    void SetItem(AllRewardType type, int id);
    void SetItem(const SpriteRef& icon, int number, int infor, bool isActiveInfor, float sizeWidth);

    /// The frame that the icon, the corner mark and the tag lie on.
    SceneObject& Frame() const { return *_frame; }

private:
    void OnAttach() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Empty for what has nothing to tell.
    std::string Description() const;

    StoragePage& page;
    Handle<SceneObject> _frame;
    Handle<Image> _icon, _imgCategory;
    Handle<Label> _txtNumber, _txtInfor;
};

class StoragePage : public PageBase {
public:
    SpriteRef EndlessItemIcon = Theme::Icon("endless");

    /// In the order ship parts, drone parts, start items, skip items.
    const std::vector<Handle<StorageItem>>& Items() const { return _lsItem; }
    /// The tag made under `parent`: a free one of those made before, or a new one.
    SceneObject& CreateNotifi(SceneObject& parent);
    /// Shows the bubble with `infor` above the tile, or hides it.
    void SetItemInfor(const SceneObject& item, const std::string& infor, bool isActive);
    void UpdateItem();

private:
    void Build() override;
    void OnEnable() override;
    void CreateItem();
    /// A heading, and the grid that the tiles of one kind go in.
    SceneObject& AddSection(const char* name, const char* title);

    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _itemList;
    std::vector<Handle<StorageItem>> _lsItem;
    bool _isCreatedItem = false;
    Handle<SceneObject> _inforPanel;
    Handle<Label> _inforText;
    /// Under the tile, when the bubble has had to move aside.
    Handle<RectTransform> _inforTail;
    TemplateRef _notifiSample;
    std::vector<Handle<SceneObject>> _lsNotifi;
};
