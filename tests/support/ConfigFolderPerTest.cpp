#include "tests/support/ConfigFolderPerTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/SettingsStore.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The store of one test, opened in the test's folder at first use, as the program's own store is
// in a process of its own.
class CTestSettingsStore final : public ISettingsStore {
public:
    std::optional<std::string> ReadString(std::string_view key, std::string_view name) override
    {
        return File().ReadString(key, name);
    }
    bool WriteString(std::string_view key, std::string_view name, std::string_view value) override
    {
        return File().WriteString(key, name, value);
    }
    bool DeleteValue(std::string_view key, std::string_view name) override { return File().DeleteValue(key, name); }
    std::vector<std::string> ValueNames(std::string_view key) override { return File().ValueNames(key); }
    bool HasKey(std::string_view key) override { return File().HasKey(key); }
    bool CreateKey(std::string_view key) override { return File().CreateKey(key); }
    void Reload() override { File().Reload(); }
    bool Flush() override { return File().Flush(); }

private:
    CFileSettingsStore& File()
    {
        std::call_once(m_opened, [this] { m_pFile = std::make_unique<CFileSettingsStore>(); });
        return *m_pFile;
    }

    std::once_flag m_opened;
    std::unique_ptr<CFileSettingsStore> m_pFile;
};

// Every test's store, never destroyed: a window destroyed late, even by the toolkit's clean-up
// after the last test, may still reach the store it was given, and a store flushed after that
// clean-up would call into a toolkit that is gone.
std::vector<std::unique_ptr<CTestSettingsStore>>& TestStores()
{
    static auto* pStores = new std::vector<std::unique_ptr<CTestSettingsStore>>;
    return *pStores;
}

class CConfigFolderPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        EnterFreshTestConfigFolder();
        TestStores().push_back(std::make_unique<CTestSettingsStore>());
        m_pBefore = SetSettingsStore(TestStores().back().get());
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        SetSettingsStore(m_pBefore);
        LeaveTestConfigFolder();
    }

private:
    ISettingsStore* m_pBefore = nullptr;
};

}  // namespace

void GiveEachTestItsOwnConfigFolder()
{
    testing::UnitTest::GetInstance()->listeners().Append(new CConfigFolderPerTest);
}
