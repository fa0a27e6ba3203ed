// Loading by path. An asset is an immutable value, shared by all who hold it and cached until it is released.
//
// A record (see archive.h) is read from `data/<path>.json`. Any other type of asset has the static functions
//     std::shared_ptr<const T> Load(const std::string& path);    null when there is none
//     std::vector<std::string> List(const std::string& folder);  only needed for `LoadAll`
#pragma once

#include "engine/core/archive.h"

#include <memory>

/// Names the asset that is missing, or the file and the place in it that is wrong.
class AssetError : public std::runtime_error {
    using runtime_error::runtime_error;
};

class Assets {
public:
    /// Null when there is no such asset. Throws AssetError for one that is there but broken.
    template <class T>
    static std::shared_ptr<const T> Find(const std::string& path) {
        if (auto cached = Cached(typeid(T), path))
            return std::static_pointer_cast<const T>(cached);
        std::shared_ptr<const T> asset;
        if constexpr (requires { T::Load(path); })
            asset = T::Load(path);
        else
            asset = LoadRecord<T>(path);
        ++loads;
        Cache(typeid(T), path, asset);
        return asset;
    }

    /// Throws AssetError also for a missing one.
    template <class T>
    static std::shared_ptr<const T> Get(const std::string& path) {
        if (auto asset = Find<T>(path))
            return asset;
        throw AssetError("Missing asset: " + TypeName(typeid(T)) + " \"" + path + "\"");
    }

    /// Everything in a folder and below it, in name order.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<const T>> all;
        for (const std::string& path : List<T>(folder))
            all.push_back(Get<T>(path));
        return all;
    }

    template <class T>
    static std::vector<std::string> List(const std::string& folder) {
        if constexpr (requires { T::List(folder); })
            return T::List(folder);
        else
            return ListData(folder);
    }

    /// Only empties the cache: those who hold the asset keep it.
    template <class T>
    static void Release(const std::string& path) {
        Cache(typeid(T), path, nullptr);
    }

    /// Makes `path` load as `value` until it is released. For tests.
    template <class T>
    static void Provide(const std::string& path, T value) {
        Cache(typeid(T), path, std::make_shared<const T>(std::move(value)));
    }

    /// Reads `data/<path>.json` past the cache; null when there is no such file.
    template <class T>
    static std::shared_ptr<T> LoadRecord(const std::string& path) {
        auto record = std::make_shared<T>();
        return ReadData(path, [&](Archive& archive) { Transfer(archive, *record); }) ? record : nullptr;
    }

    /// How many assets have been read since the program started, so that a battle can be shown to read none.
    static std::int64_t LoadCount() { return loads; }

    /// The baked assets: the folder "assets" beside the program.
    static const std::string& Folder();
    static bool HasData(const std::string& path);
    static std::vector<std::string> ListData(const std::string& folder);
    /// The paths, from `Folder()/kind` and without the extension, of the files in or below `folder`, in name order.
    static std::vector<std::string> ListFiles(std::string_view kind, const std::string& folder,
                                              std::string_view extension);

private:
    static inline std::int64_t loads = 0;

    static std::shared_ptr<const void> Cached(const std::type_info& type, const std::string& path);
    static void Cache(const std::type_info& type, const std::string& path, std::shared_ptr<const void> asset);
    static bool ReadData(const std::string& path, const Archive::Visit& visit);
};

/// A record refers to another asset by its path, and loading the record loads that too; "" is none.
template <class T>
void Transfer(Archive& archive, std::shared_ptr<const T>& asset) {
    if (!archive.Reading())
        archive.Fail("a reference to an asset can't be saved");
    std::string path;
    archive.Value(path);
    asset = path.empty() ? nullptr : Assets::Find<T>(path);
    if (!asset && !path.empty())
        archive.Fail("there is no " + TypeName(typeid(T)) + " \"" + path + "\"");
}
