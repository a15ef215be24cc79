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

// Whatever the user's files are like, a second copy finds the first: the lock file a folder
// or a link, its folder a file, ~/.cache read-only, no home folder at all.
TEST(InstanceLock, HoldsInEveryStateOfTheUsersFiles) {
    const std::function<void(const fs::path& cache)> states[] = {
        [](const fs::path& c) { fs::create_directories(c / "tolvarin/instance.lock"); },
        [](const fs::path& c) {
            fs::create_directories(c / "tolvarin");
            fs::create_symlink("/nowhere", c / "tolvarin/instance.lock");
        },
        [](const fs::path& c) {
            fs::create_directories(c);
            std::ofstream(c / "tolvarin") << "x";
        },
        [](const fs::path& c) {
            fs::create_directories(c);
            files_test::MakeReadOnly(c);
        },
        nullptr,
    };
    int state = 0;
    for (const auto& make : states) {
        SCOPED_TRACE(++state);
        const files_test::TempFolder home;
        if (make) make(home / ".cache");
        const std::string path = make ? vb::InstanceLockPath(home.Path().string()) : "";
        const vb::InstanceLock first(path, TestName());
        EXPECT_FALSE(first.HeldElsewhere());
        EXPECT_FALSE(first.Unchecked());
        EXPECT_TRUE(vb::InstanceLock(path, TestName()).HeldElsewhere());
    }
}

// A name held by someone who does not answer leaves the file to find the first copy (as
// between copies that share no socket names); with no file either, the copy says so.
TEST(InstanceLock, AFileAloneFindsTheFirstCopyAndNeitherIsSaid) {
    const std::string name = TestName();
    sockaddr_un address{AF_UNIX, {}};
    std::copy(name.begin(), name.end(), address.sun_path + 1);
    const int squatter = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(squatter, reinterpret_cast<const sockaddr*>(&address),
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
              0);
    const files_test::TempFolder home;
    const std::string path = vb::InstanceLockPath(home.Path().string());
    {
        const vb::InstanceLock first(path, name);
        EXPECT_FALSE(first.HeldElsewhere() || first.Unchecked());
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
