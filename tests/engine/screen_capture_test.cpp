#include "engine/core/files.h"
#include "engine/render/screen_capture.h"
#include "support/engine_test.h"

#include <filesystem>

namespace {

using State = ScreenCapture::State;

class ScreenCaptureTest : public EngineTest {
protected:
    std::string PathOf(const char* name) const { return folder.Path() + "/" + name; }

    TempFolder folder;
};

// An old file never stands in for the new picture: it is gone at the request, whatever becomes of that.
TEST_F(ScreenCaptureTest, NothingToDrawRefusesAtOnce) {
    const std::string path = PathOf("share.png");
    WriteFile(path, "old");
    const auto ticket = ScreenCapture::Request(path);
    EXPECT_EQ(ticket->Progress, State::Failed);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// One capture serves every waiting ticket, and a capture or a file that fails answers its tickets as failed.
TEST_F(ScreenCaptureTest, ServerAnswersEveryTicket) {
    const ScreenCapture::Server server;
    int captures = 0;
    const auto picture = [&captures] {
        ++captures;
        return Bitmap(4, 4, {10, 20, 30, 255});
    };

    ScreenCapture::Serve(picture);
    EXPECT_EQ(captures, 0) << "captured with nothing waiting";

    const auto first = ScreenCapture::Request(PathOf("a.png"));
    const auto second = ScreenCapture::Request(PathOf("b.png"));
    const auto unwritable = ScreenCapture::Request(PathOf("a.png/inside.png"));
    EXPECT_EQ(first->Progress, State::Waiting);
    ScreenCapture::Serve(picture);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(first->Progress, State::Written);
    EXPECT_EQ(second->Progress, State::Written);
    EXPECT_EQ(unwritable->Progress, State::Failed);
    EXPECT_TRUE(std::filesystem::exists(PathOf("b.png")));

    const auto failing = ScreenCapture::Request(PathOf("c.png"));
    ScreenCapture::Serve([]() -> Bitmap { throw std::runtime_error("no display"); });
    EXPECT_EQ(failing->Progress, State::Failed);
    EXPECT_FALSE(std::filesystem::exists(PathOf("c.png")));
}

} // namespace
