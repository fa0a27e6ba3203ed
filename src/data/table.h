// Static tables: authored records that are loaded by name on first use and shared by all who read them.
//
//     struct SpinData : Table<SpinData> {
//         static constexpr const char* Path = "SpinData";   // assets/data/SpinData.json
//         std::vector<SpinItem> Items;
//         void Fields(Archive& archive);
//         void Check(TableCheck& check) const;              // see check.h
//     };
//
// A reference into a table is for use within a call. To keep a table or a row, keep what `Instance` or `ShareRow` gave.
#pragma once

#include "engine/assets/assets.h"

class TableCheck;

/// A picture, by its path under assets/art without the extension. Empty for none.
using SpritePath = std::string;

template <class T>
struct Table {
    /// Throws AssetError when the file is missing or broken; the next call tries again.
    static std::shared_ptr<const T> Instance() { return Assets::Get<T>(T::Path); }
    /// Only empties the cache: those who hold the table keep it.
    static void Release() { Assets::Release<T>(T::Path); }
    /// Stands in for the file until the next release.
    static void SetInstance(T table) { Assets::Provide<T>(T::Path, std::move(table)); }
};

/// A row of `table` that keeps the whole table alive.
template <class T, class Row>
std::shared_ptr<const Row> ShareRow(const std::shared_ptr<const T>& table, const Row& row) {
    return {table, &row};
}

template <class List>
constexpr bool HasIndex(const List& list, int index) {
    return index >= 0 && std::size_t(index) < list.size();
}
