// A baked sound, loaded by path: "Music/Menu" is `sound/Music/Menu.wav` among the assets. Loading reads only its
// length.
#pragma once

#include "engine/assets/assets.h"

struct AudioClip {
    std::string Name;
    std::string File;
    /// In seconds.
    float Length = 0;

    /// A long clip is read from its file while it plays, and only one such is heard at a time: the last one started.
    bool Streamed() const { return Length > 5; }

    /// Throws AssetError for anything but a whole WAV file.
    static AudioClip Read(std::string name, std::string file);

    // For `Assets`.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    static std::vector<std::string> List(const std::string& folder);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;
