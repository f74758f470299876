// The tests' own main: no window, no sound device, and the leak checker told about the
// system libraries' caches, for this process and the game binaries it starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libX11.so\n"
           "leak:libdbus-1.so\n"
           "leak:libpulse.so\n"
           "leak:libasound.so\n"
           "leak:libSDL2-2.0.so\n";
}

namespace {

// A failed ASSERT_* in a helper function only leaves the helper, and the test would go on
// to use what the helper failed to make (a null boss, a room not entered). Thrown as
// gtest's own exception it ends the test, which gtest reports as the failure it is.
class FatalFailureEndsTheTest : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.type() == ::testing::TestPartResult::kFatalFailure) throw ::testing::AssertionException(result);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Set only where the caller has not chosen otherwise.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // No test reaches beyond this machine: the games this process starts, and the settings
    // read in it, play offline; a time test asks for --network on with a loopback address.
    setenv("ZEMBO_NETWORK", "0", 1);
    const std::string supp = std::string("suppressions=") + ZEMBO_SOURCE_DIR + "/tests/lsan.supp";
    setenv("LSAN_OPTIONS", supp.c_str(), 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Last, so the printer has reported the failure before it is thrown.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FatalFailureEndsTheTest);
    return RUN_ALL_TESTS();
}
