/*
 * Keeps the window's size, and derives from it the picture's place and the part of the world that
 * it shows. `Resize` has `Fit` work out both rectangles, and the other functions read them, so
 * that all conversions agree.
 */
#include "engine/render/screen.h"

#include "engine/core/per_run.h"

namespace {

constexpr float WidestAspect = 3.0f / 4, NarrowestAspect = 9.0f / 21;
constexpr Vec2 LeastHalfView{3, 5};

struct Window {
    int width = Screen::DefaultWidth, height = Screen::DefaultHeight;
    int topInset = 0, bottomInset = 0;
    Rect viewport, view;

    Window() { Fit(); }

    void Fit() {
        const Vec2 whole(width, height);
        // A window of 1920 by 1080 gets a picture 810 wide, with black from x 0 to 555. Rounding
        // the width up leaves at least one pixel.
        const Vec2 size{std::min(whole.x, std::ceil(whole.y * WidestAspect)),
                        std::min(whole.y, std::round(whole.x / NarrowestAspect))};
        const Vec2 corner{std::floor((whole.x - size.x) / 2), std::floor((whole.y - size.y) / 2)};
        viewport = {corner, corner + size};
        // One half is at its least and the other follows the aspect: 810 by 1080 shows 3.75 by 5,
        // and 540 by 960 shows 3 by 5.33.
        const float halfHeight = std::max(LeastHalfView.y, LeastHalfView.x * size.y / size.x);
        const float halfWidth = std::max(LeastHalfView.x, LeastHalfView.y * size.x / size.y);
        view = {{-halfWidth, -halfHeight}, {halfWidth, halfHeight}};
    }
};

PerRun<Window> window;

} // namespace

void Screen::Resize(int width, int height) {
    // A size of zero would lead to divisions by zero.
    window->width = std::max(width, 1);
    window->height = std::max(height, 1);
    window->Fit();
}

Vec2 Screen::WindowSize() {
    return Vec2(window->width, window->height);
}

Vec2 Screen::Size() {
    return Viewport().Size();
}

Rect Screen::Viewport() {
    return window->viewport;
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

Rect Screen::View() {
    return window->view;
}

float Screen::PixelsPerUnit() {
    return Size().x / View().Size().x;
}

void Screen::SetSafeInsets(int top, int bottom) {
    window->topInset = top;
    window->bottomInset = bottom;
}

Rect Screen::SafeArea() {
    const Rect viewport = Viewport();
    Rect area = View();
    // Only the part of an inset that reaches past the black bar into the picture counts.
    area.max.y -= std::max(0.0f, viewport.max.y - float(window->height - window->topInset)) / PixelsPerUnit();
    area.min.y += std::max(0.0f, float(window->bottomInset) - viewport.min.y) / PixelsPerUnit();
    return area;
}

Vec2 Screen::ToWorld(Vec2 pixel) {
    return (pixel - Size() / 2.0f) / PixelsPerUnit();
}

Vec2 Screen::ToPixel(Vec2 world) {
    return Size() / 2.0f + world * PixelsPerUnit();
}
