// One difficulty's ladder on the boss-battle page: a column of boss cards, the first boss at the bottom, which moves
// one card at a time by a swipe or by a tap on the stage numbers beside it, and shades the bosses by how far the
// player has come: passed ones dimmed, the next in full colour, those beyond it black.
#pragma once

#include "data/bosses/boss_info_data.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "ui/pages/page_base.h"

class Image;

class ScrollLevelBossBattleController : public Widget {
public:
    static constexpr float _constAnchorX = 20;
    /// Where a list settles across when it is enabled, and after a release; a slide settles it at its own place.
    static constexpr float EnableAnchorX = 5, ReleaseAnchorX = 0;
    /// Above the content's lower edge, where the card in view has its middle.
    static constexpr float ViewLine = 350;

    /// Added to each passed boss's own colour.
    Color _grayColor{-0.45f, -0.45f, -0.4f, 0};

    /// Write-only, set by the slider.
    void LeftIconLevel(RectTransform& column) { _leftIconLevel = column; }
    void FocusTrans(SceneObject& focus) { _focusTrans = focus; }
    void SetBossesKey(BossBattleLoader::BossesKey keys) { BossesKey = std::move(keys); }
    const BossBattleLoader::BossesKey& Keys() const { return BossesKey; }

    void BeforeSpawnElement(BossBattleMode mode, int realLevelCount);
    void InitVariable();
    void SetEventToLevelButton();
    void LoadUnlockedlevel(BossBattleMode mode, int realLevelCount);
    void ShowIFocus(bool state);
    /// Brings card `index` into view, and the marker onto its stage number; then runs `onBeforeJump`.
    void Jump(int index, float time, Delegate<> onBeforeJump, float xTarget);
    void UnlockLevel(int /*indexLevel*/) {}
    /// Another way to swipe, from a press within the lower part of the screen only. Nothing uses it.
    void ScrollLevel();

    int CurrentIndex() const { return _currentIndexElement; }
    /// Where the content stands with card `index` in view.
    float ContentY(int index) const { return -0.5f * _heightContent - _heightContent * float(index) + ViewLine; }
    float HeightContent() const { return _heightContent; }
    float DeltaSlide() const { return _deltaSLide; }
    /// What the previews of a card are tinted.
    static Color CardTint(const SceneObject& card);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { ScrollLvl(); }
    void ScrollLvl();
    Routine JumpElement(int index, float time, Delegate<> onBeforeJump, float xTarget);
    static void Tint(SceneObject& card, const std::function<Color(Color authored)>& tint);

    BossBattleLoader::BossesKey BossesKey;
    Handle<RectTransform> _leftIconLevel;
    Handle<SceneObject> _focusTrans;
    std::vector<Handle<ButtonAnimation>> _levelIconButtons;
    Vec2 _originScrollPos;
    Rect _scrollRect;
    float _heightContent = 0;
    int _eleContentCount = 0;
    Handle<Image> _iFocus;
    Color _cFocus = White;
    int _lastIndexJump = 0;
    bool _isDefault = true;
    bool _isAllowTouch = false;
    Vec2 _touchPosition;
    int _currentIndexElement = 0;
    float _deltaSLide = 0;
    bool prepared = false;
};

class BossBattleDataViewLoader : public Component {
public:
    /// The previews fill this share of their holder.
    float _bossRenderScale = 0.92f;

    void LoadModeFromData(BossBattleMode mode, const BossInfoData& bossEditData,
                          const std::vector<BossBattleInfo>& bossInfoMode);
    /// Null when there is no such boss.
    SceneObject* SpawnObjectFromInfo(const BossBattleInfo* bossInfo, const std::string& nameNewBoss,
                                     const std::vector<int>& giftID, int gem, int coin);
    void SpawnGift(SceneObject& bossTrans, const std::vector<int>& giftID, int gem, int coin) const;
    static void SetObjectIntoContent(SceneObject& content, SceneObject& bossInfoTrans);
    static void EditHeightBoss(RectTransform& rectTrans, int height);
    /// What the preview holder of this boss is raised by.
    static int HeightOf(int bossKey);

    static constexpr const char* BOSSRENDER = "BossRender";
    static constexpr Vec2 CardSize{840, 520};

private:
    void OnAttach() override;

    /// Only while the cards are made, for their names.
    const BossInfoData* _bossEditData = nullptr;
    SpriteRef _iBadGift, _iNormalGift, _iGoodGift;
};
