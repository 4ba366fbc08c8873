#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/registry_writer.h"
#include "support/subkey_names.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

Bytes withTerminator(const std::string& text)
{
    Bytes data(text.begin(), text.end());
    data.push_back(0);
    return data;
}

std::string upperCase(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

class RegistryBranch : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(registry_.ready()); }

    std::string path(const std::string& below) const
    {
        return below.empty() ? registry_.root() : registry_.root() + "\\" + below;
    }

    TestRegistry registry_;
};

struct KeyOpenCase {
    const char* name;
    Names created;
    std::string opened;
    bool upperCaseWholePath;
    bool opens;
};

class RegistryOpen : public RegistryBranch, public testing::WithParamInterface<KeyOpenCase> {};

TEST_P(RegistryOpen, OpensOnlyKeysThatExist)
{
    for (const std::string& key : GetParam().created) {
        ASSERT_TRUE(registry_.createKey(key));
    }
    ASSERT_TRUE(registry_.setString("", "JavaHome", "C:\\jre"));
    std::string opened = path(GetParam().opened);
    if (GetParam().upperCaseWholePath) {
        opened = upperCase(opened);
    }
    EXPECT_EQ(static_cast<bool>(platform::openLocalMachineKey(opened)), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryOpen,
    testing::Values(
        KeyOpenCase{"present", {"Java Runtime Environment\\1.6.0_07"}, "Java Runtime Environment\\1.6.0_07", false, true},
        KeyOpenCase{"parentOfPresent", {"Java Runtime Environment\\1.6.0_07"}, "Java Runtime Environment", false, true},
        KeyOpenCase{"missing", {"Java Runtime Environment"}, "Java Development Kit", false, false},
        KeyOpenCase{"missingBelowMissing", {}, "Java Development Kit\\1.6.0_07", false, false},
        KeyOpenCase{"missingBelowPresent", {"Java Runtime Environment"}, "Java Runtime Environment\\1.6", false, false},
        KeyOpenCase{"otherLetterCase", {"Java Runtime Environment\\1.6.0_07"}, "Java Runtime Environment\\1.6.0_07",
                 true, true},
        KeyOpenCase{"valueIsNoKey", {}, "JavaHome", false, false},
        // Дмитрий\陈 😀
        KeyOpenCase{"outsideTheCodePage", {u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439\\\u9648 \U0001F600"},
                    u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439\\\u9648 \U0001F600", false, true}),
    [](const testing::TestParamInfo<KeyOpenCase>& info) { return std::string(info.param.name); });

struct EnumerationCase {
    const char* name;
    Names created;
    Names expected;
};

class RegistryEnumeration : public RegistryBranch, public testing::WithParamInterface<EnumerationCase> {};

TEST_P(RegistryEnumeration, GivesSubkeysSortedWithoutRegardToLetterCase)
{
    for (const std::string& key : GetParam().created) {
        ASSERT_TRUE(registry_.createKey("list\\" + key));
    }
    ASSERT_TRUE(registry_.createKey("list"));
    ASSERT_TRUE(registry_.setString("list", "JavaHome", "C:\\jre"));
    platform::RegistryKey key = platform::openLocalMachineKey(path("list"));
    ASSERT_TRUE(key);
    EXPECT_EQ(allSubkeys(key), GetParam().expected);

    std::string name = "untouched";
    EXPECT_FALSE(platform::subkeyName(key, static_cast<std::uint32_t>(GetParam().expected.size()), name));
    EXPECT_FALSE(platform::subkeyName(key, 1000, name));
    EXPECT_EQ(name, "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryEnumeration,
    testing::Values(
        EnumerationCase{"none", {}, {}},
        EnumerationCase{"versionsAsText", {"1.6.0_07", "1.10.0", "1.5.0_12"}, {"1.10.0", "1.5.0_12", "1.6.0_07"}},
        EnumerationCase{"mixedLetterCase", {"beta", "GAMMA", "Alpha"}, {"Alpha", "beta", "GAMMA"}},
        // Compared in lower case, as Wine does, the underscore comes before
        // letters (in upper case it would come after them).
        EnumerationCase{"underscoreBeforeLetters", {"1.6.0b", "1.6.0_07"}, {"1.6.0_07", "1.6.0b"}},
        EnumerationCase{"onlyDirectSubkeys", {"1.6\\inner", "1.5"}, {"1.5", "1.6"}},
        // 陈, Дмитрий and 😀, in the order of their code points.
        EnumerationCase{"outsideTheCodePage",
                        {u8"\u9648", u8"\U0001F600", "1.8", u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439"},
                        {"1.8", u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439", u8"\u9648", u8"\U0001F600"}}),
    [](const testing::TestParamInfo<EnumerationCase>& info) { return std::string(info.param.name); });

const char kHomeOutsideTheCodePage[] =
    u8"C:\\Users\\\u0414\u043C\u0438\u0442\u0440\u0438\u0439\\\u9648\\\U0001F600";

struct ValueCase {
    const char* name;
    std::string text;
    std::string asked;
    std::optional<Bytes> expected;
};

class RegistryValue : public RegistryBranch, public testing::WithParamInterface<ValueCase> {};

TEST_P(RegistryValue, GivesTheStoredDataWithItsTerminator)
{
    ASSERT_TRUE(registry_.setString("1.6.0_07", "JavaHome", GetParam().text));
    ASSERT_TRUE(registry_.createKey("1.6.0_07\\sub"));
    platform::RegistryKey key = platform::openLocalMachineKey(path("1.6.0_07"));
    ASSERT_TRUE(key);
    Bytes data{0xEE};
    EXPECT_EQ(platform::readValueData(key, GetParam().asked, data), GetParam().expected.has_value());
    EXPECT_EQ(data, GetParam().expected.value_or(Bytes{0xEE}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryValue,
    testing::Values(
        ValueCase{"text", "C:\\Program Files\\Java\\jre1.6.0_07", "JavaHome",
                  withTerminator("C:\\Program Files\\Java\\jre1.6.0_07")},
        ValueCase{"emptyTextIsJustTheTerminator", "", "JavaHome", Bytes{0}},
        ValueCase{"otherLetterCase", "C:\\jre", "JAVAHOME", withTerminator("C:\\jre")},
        ValueCase{"missing", "C:\\jre", "RuntimeLib", std::nullopt},
        ValueCase{"subkeyIsNoValue", "C:\\jre", "sub", std::nullopt},
        // C:\Users\Дмитрий\陈\😀 in UTF-8, however the system stores it.
        ValueCase{"textOutsideTheCodePage", kHomeOutsideTheCodePage, "JavaHome",
                  withTerminator(kHomeOutsideTheCodePage)}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(RegistryBranch, ReadsAValueNamedOutsideTheCodePage)
{
    const std::string name = u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439 \u9648 \U0001F600";
    ASSERT_TRUE(registry_.setString("1.6.0_07", name, kHomeOutsideTheCodePage));
    platform::RegistryKey key = platform::openLocalMachineKey(path("1.6.0_07"));
    ASSERT_TRUE(key);
    Bytes data;
    ASSERT_TRUE(platform::readValueData(key, name, data));
    EXPECT_EQ(data, withTerminator(kHomeOutsideTheCodePage));
}

TEST_F(RegistryBranch, ReadsAValueThroughAPathOfOtherLetterCase)
{
    ASSERT_TRUE(registry_.setString("Java Runtime Environment\\1.6.0_07", "JavaHome", "C:\\jre6"));
    platform::RegistryKey key = platform::openLocalMachineKey(upperCase(path("java runtime environment\\1.6.0_07")));
    ASSERT_TRUE(key);
    Bytes data;
    ASSERT_TRUE(platform::readValueData(key, "javahome", data));
    EXPECT_EQ(data, withTerminator("C:\\jre6"));
}

struct RootCase {
    const char* name;
    platform::RegistryRoot written;
    platform::RegistryRoot read;
    bool found;
};

class RegistryRoots : public testing::TestWithParam<RootCase> {};

// A per-user install's key is read from the user's root, and the two roots
// never stand in for each other.
TEST_P(RegistryRoots, ReadOnlyTheRootThatWasWritten)
{
    TestRegistry branch("Software\\TarnTest\\" + uniqueTestKeyName(), GetParam().written);
    ASSERT_TRUE(branch.ready());
    ASSERT_TRUE(branch.setString("JDK\\17", "JavaHome", "C:\\jdk-17"));

    platform::RegistryKey list = platform::openRegistryKey(GetParam().read, branch.root() + "\\JDK");
    ASSERT_EQ(static_cast<bool>(list), GetParam().found);
    if (!list) {
        return;
    }
    EXPECT_EQ(allSubkeys(list), Names{"17"});
    platform::RegistryKey entry = platform::openRegistryKey(GetParam().read, branch.root() + "\\JDK\\17");
    Bytes data;
    ASSERT_TRUE(platform::readValueData(entry, "JavaHome", data));
    EXPECT_EQ(data, withTerminator("C:\\jdk-17"));
}

using platform::RegistryRoot;

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryRoots,
    testing::Values(RootCase{"user", RegistryRoot::currentUser, RegistryRoot::currentUser, true},
                    RootCase{"machine", RegistryRoot::localMachine, RegistryRoot::localMachine, true},
                    RootCase{"userKeyIsNotTheMachines", RegistryRoot::currentUser, RegistryRoot::localMachine, false},
                    RootCase{"machineKeyIsNotTheUsers", RegistryRoot::localMachine, RegistryRoot::currentUser, false}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

TEST(RegistryEmptyKey, ReadsNothing)
{
    platform::RegistryKey key;
    std::string name = "untouched";
    Bytes data{0xEE};
    EXPECT_FALSE(platform::subkeyName(key, 0, name));
    EXPECT_FALSE(platform::readValueData(key, "JavaHome", data));
    EXPECT_EQ(name, "untouched");
    EXPECT_EQ(data, Bytes{0xEE});
}

}  // namespace
