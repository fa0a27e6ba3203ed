// Plays and draws a `SkeletonData`:
//
//     auto& skeleton = view.Add<Skeleton>("Skeletons/Ships/Ship1", "Idle_1");
//     skeleton.PlayLoop(1, "Attack");
//     skeleton.Empty(1, 0.5f);
//
// Its clocks, events and completions run in every step while it is enabled. Its parts are not scene objects, and are
// only posed when they are drawn or asked for. The name of an animation, skin or part that isn't there throws.
#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/core/signal.h"
#include "engine/render/drawable.h"

class Skeleton : public Drawable {
public:
    /// What track 1 keys takes the place of what track 0 does. Track 1 is emptied when the skeleton is disabled.
    static constexpr int TrackCount = 2;

    /// Shows nothing until it is given data.
    Skeleton() = default;
    explicit Skeleton(SkeletonRef data, std::string_view loop = {}) { SetData(std::move(data), loop); }
    explicit Skeleton(const std::string& path, std::string_view loop = {})
        : Skeleton(Assets::Get<SkeletonData>(path), loop) {}

    /// Starts afresh in the default skin, playing `loop` on track 0 if one is named. Listeners stay.
    void SetData(SkeletonRef newData, std::string_view loop = {});
    const SkeletonRef& Data() const { return data; }

    /// Shows at once; the animations go on.
    void SetSkin(std::string_view name);
    std::string_view Skin() const { return skin ? skin->name : std::string_view(); }

    /// From its start, in place of all that the track plays or has queued. Played once, it then holds its last pose.
    void Play(int track, std::string_view animation, bool loop);
    void PlayOnce(int track, std::string_view animation) { Play(track, animation, false); }
    void PlayLoop(int track, std::string_view animation) { Play(track, animation, true); }
    /// Starts when the one before it has played for `delay` seconds, or without a delay for its length.
    void Queue(int track, std::string_view animation, bool loop, float delay = 0);
    /// Fades the track out, so that what lies below it shows again.
    void Empty(int track, float mixSeconds);
    /// Empties both tracks at once, which leaves the parts as they were drawn.
    void SetToSetupPose();
    /// Empty when the track is.
    std::string_view Current(int track = 0) const;

    // Listeners may play, replace the data, or despawn or destroy the object. A replaced animation raises nothing more.

    /// With the event's name.
    Signal<const std::string&> OnEvent;
    /// At the end of each loop, with the animation's name and its track.
    Signal<const std::string&, int> OnComplete;

    /// How long an animation takes to blend in over the last.
    float MixSeconds = 0.15f;
    float TimeScale = 1;
    bool RealTime = false;
    // See `Paint`.
    float Flash = 0, Greyscale = 0;

    // For one part and all that hangs from it.
    void SetPartTint(std::string_view part, Color tint);
    void SetPartFlash(std::string_view part, float flash);
    /// Counter-clockwise, on top of the animations: for an eye or a gun that follows a target.
    void SetPartTurn(std::string_view part, float degrees);

    /// Takes a point of the setup pose to where this part has now carried it, both in the object's frame.
    const Affine& PartMotion(std::string_view part) const;
    /// Of the part's pivot, in the world.
    Vec2 PartPosition(std::string_view part) const;
    /// In the world. As drawn, a part has its object's rotation.
    float PartRotation(std::string_view part) const;

    /// Around what the skin shows in the setup pose, in the object's frame.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

protected:
    void OnDisable() override;

private:
    /// An animation on a track. With none, it lets through what lies below.
    struct Clip {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        /// While it is queued: how long the one before it plays.
        float delay = 0;
        float mixSeconds = 0;
        double age = 0;
        int loopsDone = 0;
        std::size_t nextEvent = 0;

        float Weight() const { return age >= mixSeconds ? 1 : float(age) / mixSeconds; }
        float PoseTime() const;
    };

    struct Track {
        /// The last one is current, and is blending in over those before it.
        std::vector<Clip> clips;
        std::vector<Clip> queue;
        /// Grows whenever the current clip is replaced.
        std::uint64_t version = 0;
    };

    /// A part's own movement about its pivot.
    struct Pose {
        Vec2 move, scale{1, 1};
        float rotation = 0, alpha = 1;
    };

    struct PartState {
        // Set from outside.
        Color tint;
        float flash = 0, turn = 0;
        // While posing: of the tracks so far, of the track under way, and of its clip under way.
        Pose below, mixed, keyed;
        // The result.
        Affine motion;
        Paint paint;
    };

    void Update() override;
    void Advance(int track, float delta);
    void RaiseNotices(int track);
    void Begin(Track& track, Clip clip);
    void Clear(Track& track);

    const SkeletonData& LoadedData() const;
    PartState& EditPart(std::string_view part);
    void PoseParts() const;
    void MixIn(const Clip& clip) const;

    SkeletonRef data;
    const SkeletonData::Skin* skin = nullptr;
    std::array<Track, TrackCount> tracks;
    mutable std::vector<PartState> parts;
    mutable bool posed = false;
};
