// The skeleton's tracks and their clocks. Posing and drawing are in skeleton_pose.cpp.
#include "engine/animation/skeleton.h"

#include "engine/core/time.h"

namespace {
// Steps of 1/60 don't add up exactly; without the allowance an animation of a second could take 61 of them.
constexpr double Allowance = 1e-4;
} // namespace

void Skeleton::SetData(SkeletonRef newData, std::string_view loop) {
    // Clips point straight into the data's animations, so the tracks must be empty before the data
    // is replaced.
    SetToSetupPose();
    // `loop` may be a name within the old data.
    const SkeletonRef old = std::exchange(data, std::move(newData));
    // Loaded data has at least one skin, as the reader adds one when the file names none.
    skin = data ? &data->skins.front() : nullptr;
    // This also drops the tints, flashes and turns that were set on the old parts.
    parts.assign(data ? data->parts.size() : 0, {});
    if (!loop.empty())
        PlayLoop(0, loop);
}

const SkeletonData& Skeleton::LoadedData() const {
    if (!data)
        throw std::logic_error("Used a skeleton that has no data");
    return *data;
}

void Skeleton::SetSkin(std::string_view name) {
    skin = &LoadedData().GetSkin(name);
}

void Skeleton::Play(int index, std::string_view animation, bool loop) {
    Track& track = tracks.at(index);
    // The first animation on an empty track 0 has nothing below it to blend from and shows in
    // full. On track 1 it still blends in, over track 0.
    const bool first = index == 0 && track.clips.empty();
    Begin(track,
          {.animation = &LoadedData().GetAnimation(animation), .loop = loop, .mixSeconds = first ? 0 : MixSeconds});
    track.queue.clear();
}

void Skeleton::Queue(int index, std::string_view animation, bool loop, float delay) {
    // A track that is fading out also counts as empty here, so the animation starts at once
    // instead of waiting.
    if (Current(index).empty())
        return Play(index, animation, loop);
    Track& track = tracks[index];
    // The delay runs from the start of the clip just before this one, queued or playing. After a
    // clip of 0.8 seconds, no delay means a start at its age of 0.8.
    const Clip& before = track.queue.empty() ? track.clips.back() : track.queue.back();
    track.queue.push_back(
        {&data->GetAnimation(animation), loop, delay > 0 ? delay : before.animation->length, MixSeconds});
}

void Skeleton::Empty(int index, float mixSeconds) {
    Track& track = tracks.at(index);
    // A clip without an animation blends in like any other; `Advance` clears the track when it has
    // taken over.
    Begin(track, {.mixSeconds = mixSeconds});
    track.queue.clear();
}

void Skeleton::SetToSetupPose() {
    for (Track& track : tracks)
        Clear(track);
}

std::string_view Skeleton::Current(int track) const {
    const std::vector<Clip>& clips = tracks.at(track).clips;
    return clips.empty() || !clips.back().animation ? std::string_view() : clips.back().animation->name;
}

void Skeleton::OnDisable() {
    Drawable::OnDisable();
    Clear(tracks[1]);
}

void Skeleton::Begin(Track& track, Clip clip) {
    // One that is replaced before it has played a step was never seen, and so is nothing to blend from.
    if (!track.clips.empty() && track.clips.back().age == 0 && track.clips.back().animation && clip.animation) {
        // Takes the shorter blend, so that replacing an unseen first clip, which had a blend of 0,
        // still shows the new one at once.
        clip.mixSeconds = std::min(clip.mixSeconds, track.clips.back().mixSeconds);
        track.clips.pop_back();
    }
    track.clips.push_back(clip);
    // Tells a running `RaiseNotices` that its clip is gone.
    ++track.version;
    posed = false;
}

void Skeleton::Clear(Track& track) {
    track.clips.clear();
    track.queue.clear();
    ++track.version;
    posed = false;
}

void Skeleton::Update() {
    const float delta = (RealTime ? Time::RealDelta : Time::Delta()) * TimeScale;
    // Asked again for each track, because a listener called for track 0 may disable the skeleton.
    for (int track = 0; track < TrackCount && delta > 0 && ActiveAndEnabled(); ++track)
        if (!tracks[track].clips.empty())
            Advance(track, delta);
}

void Skeleton::Advance(int index, float delta) {
    Track& track = tracks[index];
    posed = false;
    for (Clip& clip : track.clips)
        clip.age += delta;
    // Once the second clip has full weight, the first no longer shows.
    while (track.clips.size() > 1 && track.clips[1].Weight() == 1)
        track.clips.erase(track.clips.begin());
    if (track.clips.size() == 1 && !track.clips.back().animation)
        return Clear(track);

    // Before the queue is looked at, so that a clip's completion is raised before its successor
    // replaces it.
    RaiseNotices(index);

    if (!track.queue.empty() && track.clips.back().age + Allowance >= track.queue.front().delay) {
        Begin(track, track.queue.front());
        track.queue.erase(track.queue.begin());
    }
}

void Skeleton::RaiseNotices(int index) {
    Track& track = tracks[index];
    for (const std::uint64_t version = track.version; version == track.version && ActiveAndEnabled();) {
        Clip& clip = track.clips.back();
        if (!clip.animation || (!clip.loop && clip.loopsDone > 0))
            return;
        const SkeletonData::Animation& animation = *clip.animation;
        const bool eventNext = clip.nextEvent < animation.events.size();
        const float due = eventNext ? animation.events[clip.nextEvent].time : animation.length;
        // Times count on over the loops: in an animation of 1 second with 2 loops done, an event
        // at 0.4 is due at age 2.4 and the completion at 3. A long step raises all that are due,
        // in order.
        if (clip.age + Allowance < double(animation.length) * clip.loopsDone + due)
            return;

        // Listeners get names by reference and may replace the data, which must live until they
        // return.
        const SkeletonRef keepsTheNames = data;
        if (eventNext) {
            // The index moves on before the call, since the listener may remove the clip.
            OnEvent.Raise(animation.events[clip.nextEvent++].name);
        } else {
            ++clip.loopsDone;
            clip.nextEvent = 0;
            OnComplete.Raise(animation.name, index);
        }
    }
}
