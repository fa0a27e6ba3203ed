// The packs: one popup with three panels (the video packs, and the two starter packs from the pack table), and the
// home page's column of buttons that open them. Each video pack is claimed once, for free, after enough videos.
#pragma once

#include "data/economy/packs/pack_data.h"
#include "ui/pages/page_base.h"

#include <functional>

class EffectController;
class HorizontalLayout;
class VerticalLayout;

class ButtonAnimation;

/// A pack button of the home page's column: it opens its panel of the pack popup, and glows while its column stands.
class PackBtn : public Component {
public:
    enum class PackEvent { None, USA, StarterPack4, StarterPack5 };

    PackBtn(PackEvent event, ButtonAnimation& button, EffectController& glow);

    void OnPackClick();
    void OnEffect();
    void OffEffect();

private:
    void Start() override;

    PackEvent _event;
    Handle<ButtonAnimation> _btnClick;
    Handle<EffectController> effectContain;
};

/// One content row of a starter pack.
class StarterItemController : public Widget {
public:
    void SetInfor(const SpriteRef& icon, const SpriteRef& category, int number, int height);

private:
    void OnAttach() override;

    Handle<Image> imgIcon, imgCategory;
    Handle<Label> txtNumber;
};

/// A content icon of a video pack.
class PackBonusItem : public Widget {
public:
    void SetItem(const SpriteRef& icon, int number, bool isHasNumber);

private:
    void OnAttach() override;

    Handle<Image> _icon;
    Handle<Label> _txtNumber;
};

/// Lists what the table's row of its type holds.
class StarterPackController : public Widget {
public:
    explicit StarterPackController(PackType type) : _type(type) {}

    void Init();
    const PackInfor* Infor() const { return infor; }

private:
    void OnAttach() override;
    void Start() override { Init(); }
    void OnEnable() override;

    Handle<SceneObject> container;
    PackType _type;
    const PackInfor* infor = nullptr;
    std::shared_ptr<const PackData> table;
};

/// A pack that is claimed once the player has watched `targetCount` videos.
class PackBtnSet : public Widget {
public:
    PackBtnSet(PackType type, int targetCount) : _type(type), targetCount(targetCount) {}

    /// Whether it was claimed: kept for good.
    static bool Complete(PackType type);
    static int VideosWatched();

    void Refresh();
    void OnBuyClick();
    ButtonAnimation& Button() const { return *_btnBuy; }

private:
    void OnAttach() override;
    void OnEnable() override { Refresh(); }

    PackType _type;
    int targetCount;
    Handle<ButtonAnimation> _btnBuy;
    Handle<SceneObject> _sold;
};

class PackPopup : public PageBase {
public:
    /// The panel last opened. It outlives the scene, so that a battle's return shows it again.
    static inline PackBtn::PackEvent currentEvent = PackBtn::PackEvent::None;

    void ShowPack(PackBtn::PackEvent packEvent);
    void DeactiveAllPack();
    void HideToBackToPrePage() override;
    void ShowPageWhenOpenUIScene() override;

private:
    void Build() override;
    SceneObject& AddPanel(SceneObject& parent, std::string name);
    void BuildVideoPacks(SceneObject& panel);
    void BuildStarter(SceneObject& panel, PackType type, int target, const char* hint);
    void Show(SceneObject& panel);

    Handle<SceneObject> _usaPack, _pack4, _pack5;
    Handle<Label> title;
};

/// The home page's column of pack buttons, closed until its button is tapped.
class PackController : public Widget {
public:
    static constexpr float ClosedSpacing = -160, OpenSpacing = 40, Step = 20;

    /// `showButton` opens the column over `blackPanel`, whose tap closes it; `showOnBacking` puts it there.
    PackController(ButtonAnimation& showButton, ButtonAnimation& blackPanel,
                   std::function<void(SceneObject&)> showOnBacking)
        : _btnShowPack(&showButton), blackPanel(&blackPanel), showOnBacking(std::move(showOnBacking)) {}

    void OnShowPackClick();
    void TurnOffSale();
    bool IsShow() const { return _isShow; }

private:
    void OnAttach() override;
    void BindButtons();
    void Update() override;
    ButtonAnimation& AddPackButton(const char* name, const char* icon, const char* caption, PackBtn::PackEvent event);
    void Glow(bool on);

    Handle<ButtonAnimation> _btnShowPack, blackPanel;
    Handle<VerticalLayout> _layout;
    Handle<SceneObject> _packUSA;
    std::vector<Handle<PackBtn>> packButtons;
    std::function<void(SceneObject&)> showOnBacking;
    bool _isShow = false;
};
