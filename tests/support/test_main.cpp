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
    return RUN_ALL_TESTS();
}
