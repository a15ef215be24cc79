#include "platform/runtime/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A socket name of the test's own, so that a copy of the game running beside the tests is
// not found.
std::string TestName() {
    return "tolvarin-test-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

TEST(InstanceLock, ASecondCopyFindsTheFirstUntilItEnds) {
    const files_test::TempFolder home;
    const std::string path = vb::InstanceLockPath(home.Path().string());
    auto first = std::make_unique<vb::InstanceLock>(path, TestName());
    EXPECT_FALSE(first->HeldElsewhere());
    EXPECT_TRUE(fs::exists(path));
    {
        const vb::InstanceLock second(path, TestName());
        EXPECT_TRUE(second.HeldElsewhere());
    }
    // The refused copy took nothing: the first still holds the lock.
    EXPECT_TRUE(vb::InstanceLock(path, TestName()).HeldElsewhere());
    first.reset();
    // A stale file left by a copy that ended locks nothing.
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(vb::InstanceLock(path, TestName()).HeldElsewhere());
}

// Whatever the user's files are like, a second copy finds the first.
TEST(InstanceLock, HoldsInEveryStateOfTheUsersFiles) {
    using Path = const fs::path&;
    const auto lockPath = [](Path home) { return vb::InstanceLockPath(home.string()); };
    const struct {
        const char* name;
        std::function<std::string(Path home)> make;  // returns the lock file's path
    } states[] = {
        {"the lock file a folder",
         [&](Path h) {
             fs::create_directories(h / ".cache/tolvarin/instance.lock");
             return lockPath(h);
         }},
        {"the lock file a link",
         [&](Path h) {
             fs::create_directories(h / ".cache/tolvarin");
             fs::create_symlink(h / "notes.txt", h / ".cache/tolvarin/instance.lock");
             return lockPath(h);
         }},
        {"its folder a file",
         [&](Path h) {
             fs::create_directories(h / ".cache");
             std::ofstream(h / ".cache/tolvarin") << "x";
             return lockPath(h);
         }},
        {"~/.cache read-only",
         [&](Path h) {
             fs::create_directories(h / ".cache");
             files_test::MakeReadOnly(h / ".cache");
             return lockPath(h);
         }},
        {"a folder missing", [](Path h) { return (h / "missing/instance.lock").string(); }},
        {"no home folder", [](Path) { return std::string(); }},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        const files_test::TempFolder home;
        const std::string path = state.make(home.Path());
        const vb::InstanceLock first(path, TestName());
        EXPECT_FALSE(first.HeldElsewhere());
        EXPECT_FALSE(first.Unchecked());
        EXPECT_TRUE(vb::InstanceLock(path, TestName()).HeldElsewhere());
    }
}

// A name taken by someone who does not answer leaves the file to find the first copy (as
// between copies that share no socket names); with no file either, the copy says it could
// not check.
TEST(InstanceLock, AFileAloneFindsTheFirstCopyAndNeitherIsSaid) {
    const int squatter = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = TestName();
    std::copy(name.begin(), name.end(), address.sun_path + 1);
    ASSERT_EQ(::bind(squatter, reinterpret_cast<const sockaddr*>(&address),
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
              0);
    const files_test::TempFolder home;
    const std::string path = vb::InstanceLockPath(home.Path().string());
    {
        const vb::InstanceLock first(path, name);
        EXPECT_FALSE(first.HeldElsewhere());
        EXPECT_FALSE(first.Unchecked());
        EXPECT_TRUE(vb::InstanceLock(path, name).HeldElsewhere());
    }
    fs::remove(path);
    fs::create_directory(path);
    const vb::InstanceLock unchecked(path, name);
    EXPECT_FALSE(unchecked.HeldElsewhere());
    EXPECT_TRUE(unchecked.Unchecked());
    ::close(squatter);
}

// Sets or clears an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Two starts, one with a runtime folder in its environment and one without, must find the
// same lock; and it lies in a folder no other user can make or write.
TEST(InstanceLockPath, IsTheSameInEveryEnvironmentAndTheUsersAlone) {
    std::string withRuntime, without;
    {
        const ScopedEnv env("XDG_RUNTIME_DIR", "/tmp");
        withRuntime = vb::InstanceLockPath();
    }
    {
        const ScopedEnv env("XDG_RUNTIME_DIR", nullptr);
        const ScopedEnv home("HOME", "/tmp");
        without = vb::InstanceLockPath();
    }
    ASSERT_FALSE(withRuntime.empty());
    EXPECT_EQ(without, withRuntime);
    struct stat folder {};
    ASSERT_EQ(::lstat(fs::path(withRuntime).parent_path().c_str(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_uid, ::getuid());
    EXPECT_EQ(folder.st_mode & 022, 0u);
}

}  // namespace
