// The one look of the interface: its colours, text styles and pictures.
#pragma once

#include "data/kinds.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"

namespace Theme {

inline constexpr Color Night = Color::Hex(0x060a1e), Ice = Color::Hex(0xa5f3ff), Mist = Color::Hex(0x9db4dc);
inline constexpr Color Gold = Color::Hex(0xffe27a), Green = Color::Hex(0x7dff9a), Red = Color::Hex(0xff6a5c);

constexpr TextStyle Headline(float size, Color color = White, TextAlign align = TextAlign::Center) {
    return {
        .font = Font::Title, .size = size, .color = color, .outlineColor = Night, .outlineWidth = 3, .align = align};
}
constexpr TextStyle Plain(float size, Color color = White, TextAlign align = TextAlign::Center) {
    return {.size = size, .color = color, .align = align};
}

inline constexpr TextStyle Title = Headline(68), Heading = Headline(52), Caption = Headline(36);
inline constexpr TextStyle Body = Plain(42), Hint = Plain(34, Mist);

/// A sprite of interface/theme, and one of interface/icons.
SpriteRef Skin(std::string_view name);
SpriteRef Icon(std::string_view name);
/// A picture that a table names. Null for an empty path.
SpriteRef Picture(const std::string& path);

} // namespace Theme

/// The colours and sprites that pages take by their meaning.
struct DataConfig {
    static DataConfig& Instance();

    SpriteRef BombSprite = Theme::Icon("item_3");
    Color GemColor = Color::Hex(0xff9cf0), GoldColor = Theme::Gold, FuelColor = Theme::Green;
    Color VideoColor = Theme::Ice, DolarColor = White;
    Color WarningColor = Theme::Red, ColorLevelCantPlay = Color::Hex(0x7a86a8);
    Color SelectedTxtColor = White, DeselectedTxtColor = Theme::Mist, BlueTxtColor = Color::Hex(0x54e4ff);

    SpriteRef BtnActiveBlue = Theme::Skin("button_blue"), BtnActiveYellow = Theme::Skin("button_gold");
    SpriteRef BtnDeactiveGray = Theme::Skin("button_grey"), BtnDeactiveDark = Theme::Skin("well");
    SpriteRef BtnItalicYellow = BtnActiveYellow, BtnItalicGray = Theme::Skin("button_grey");
    SpriteRef GemSprite = Theme::Icon("gem"), CoinSprite = Theme::Icon("coin"), FuelSprite = Theme::Icon("fuel");
    SpriteRef BadBoxSprite = Theme::Icon("chest_0"), NormalBoxSprite = Theme::Icon("chest_1");
    SpriteRef GoodBoxSprite = Theme::Icon("chest_2");
    SpriteRef AdsSprite = Theme::Icon("video");

    /// By a card's stars less one. The colours have a sixth, because some lists index them by the stars themselves.
    std::array<SpriteRef, 5> BoundCards{Theme::Skin("card_0"), Theme::Skin("card_1"), Theme::Skin("card_2"),
                                        Theme::Skin("card_3"), Theme::Skin("card_4")};
    std::array<Color, 6> BoundCardColor{Color::Hex(0xb9c9e2), Color::Hex(0x5ce68c), Color::Hex(0x4cb4ff),
                                        Color::Hex(0xc484ff), Color::Hex(0xffc23c), Color::Hex(0xff7a4c)};

    /// Null for what is not a currency.
    SpriteRef CurrencySprite(TypeReward type) const;
    void ChangeToWhite() { GemColor = GoldColor = FuelColor = VideoColor = DolarColor = White; }
};
