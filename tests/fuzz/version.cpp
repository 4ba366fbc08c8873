// Version reading and ordering. Three texts from the input are parsed with
// both fills and as limits; the order must be total (reflexive,
// antisymmetric, transitive), sameVersion must be compare == 0, parsing must
// match a plain reading of the digit groups, and a preferred match must sit
// where the order puts it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/version_number.h"

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "version invariant broken: %s\n", what);
    __builtin_trap();
}

// The runs of ASCII digits of `text`, in order.
std::vector<std::string> digitRuns(const std::string& text)
{
    std::vector<std::string> runs;
    std::size_t at = 0;
    while ((at = text.find_first_of("0123456789", at)) != std::string::npos) {
        std::size_t end = text.find_first_not_of("0123456789", at);
        runs.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    return runs;
}

// A run's value when it fits a 32-bit signed group; leading zeros count for nothing.
bool groupValue(const std::string& run, std::int32_t& value)
{
    std::size_t firstNonZero = run.find_first_not_of('0');
    std::string digits = firstNonZero == std::string::npos ? "0" : run.substr(firstNonZero);
    if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) {
        return false;
    }
    value = static_cast<std::int32_t>(std::stoll(digits));
    return true;
}

// The first four groups stored, the rest filled, five counted for more;
// no digits, or a stored group too large for 32 bits, give all zeros.
VersionNumber plainReading(const std::string& text, std::int32_t fill)
{
    std::vector<std::string> runs = digitRuns(text);
    VersionNumber version;
    if (runs.empty()) {
        return version;
    }
    std::size_t stored = runs.size() < 4 ? runs.size() : 4;
    for (std::size_t i = 0; i < stored; ++i) {
        if (!groupValue(runs[i], version.parts[i])) {
            return VersionNumber();
        }
    }
    for (std::size_t i = stored; i < 4; ++i) {
        version.parts[i] = fill;
    }
    version.count = runs.size() > 4 ? 5 : static_cast<std::int32_t>(runs.size());
    return version;
}

bool identical(const VersionNumber& a, const VersionNumber& b)
{
    for (int i = 0; i < 4; ++i) {
        if (a.parts[i] != b.parts[i]) {
            return false;
        }
    }
    return a.count == b.count;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

void checkOrder(const std::vector<VersionNumber>& versions)
{
    for (const VersionNumber& a : versions) {
        if (compareVersions(a, a) != 0) {
            fail("a version differs from itself");
        }
        for (const VersionNumber& b : versions) {
            int ab = compareVersions(a, b);
            if (ab < -1 || ab > 1) {
                fail("compare answers outside -1, 0, 1");
            }
            if (sign(ab) != -sign(compareVersions(b, a))) {
                fail("compare is not antisymmetric");
            }
            if (sameVersion(a, b) != (ab == 0)) {
                fail("sameVersion disagrees with compare");
            }
            for (const VersionNumber& c : versions) {
                if (ab <= 0 && compareVersions(b, c) <= 0 && compareVersions(a, c) > 0) {
                    fail("compare is not transitive");
                }
            }
        }
    }
}

// A preference matches a candidate that is the same version, or that has
// at least as many groups and agrees with every group the preference
// names. Such a candidate is never below the preference's text read with
// the lower fill, and not above it with the upper fill unless one of its
// other groups is above the fill.
void checkPreferred(const VersionNumber& candidate, const std::string& preferenceText, std::int32_t fill)
{
    VersionNumber preference = parseVersion(preferenceText, fill);
    bool matches = matchesPreferred(candidate, preference);
    if (sameVersion(candidate, preference) && !matches) {
        fail("the same version does not match as preferred");
    }
    if (!matches || sameVersion(candidate, preference)) {
        return;
    }
    std::int32_t named = preference.count == 5 ? 4 : preference.count;
    if (preference.count == 0 || candidate.count < preference.count) {
        fail("a preference without groups, or with more groups than the candidate, matched");
    }
    bool otherGroupsWithinFill = true;
    for (std::int32_t i = 0; i < 4; ++i) {
        if (i < named && candidate.parts[i] != preference.parts[i]) {
            fail("a preferred match differs in a group the preference names");
        }
        if (i >= named && candidate.parts[i] > kVersionFillUpper) {
            otherGroupsWithinFill = false;
        }
    }
    if (compareVersions(parseVersion(preferenceText, kVersionFillLower), candidate) > 0) {
        fail("a preferred match is below the preference's lowest version");
    }
    if (otherGroupsWithinFill && compareVersions(candidate, parseVersion(preferenceText, kVersionFillUpper)) > 0) {
        fail("a preferred match is above the preference's highest version");
    }
}

// The shown text reads back as the version's groups, but for trailing 0
// and 65535 groups that it may drop.
void checkText(const VersionNumber& version)
{
    VersionNumber back = parseVersion(versionText(version), kVersionFillLower);
    bool dropping = true;
    for (int i = 3; i >= 0; --i) {
        bool dropped = version.parts[i] == kVersionFillLower || version.parts[i] == kVersionFillUpper;
        dropping = dropping && dropped;
        if (!dropping && back.parts[i] != version.parts[i]) {
            fail("versionText does not read back as the version");
        }
        // A dropped group reads back as 0, or as itself where the text
        // shows two groups at least.
        if (dropping && back.parts[i] != kVersionFillLower && back.parts[i] != version.parts[i]) {
            fail("versionText shows a group it should drop");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        texts.push_back(input.ConsumeRandomLengthString(64));
    }
    std::vector<VersionNumber> versions;
    for (const std::string& text : texts) {
        for (std::int32_t fill : {kVersionFillLower, kVersionFillUpper}) {
            VersionNumber version = parseVersion(text, fill);
            if (!identical(version, plainReading(text, fill))) {
                fail("parse differs from the plain reading of the digit groups");
            }
            for (std::int32_t part : version.parts) {
                if (part < 0) {
                    fail("a negative group");
                }
            }
            versions.push_back(version);
            checkText(version);
        }
        for (bool upper : {false, true}) {
            VersionNumber limit = versionLimit(text, upper);
            if (text == "any" && !isOpenLimit(limit)) {
                fail("\"any\" is not an open limit");
            }
            if (text != "any" && !identical(limit, parseVersion(text, upper ? kVersionFillUpper : kVersionFillLower))) {
                fail("a limit is not its text parsed with its side's fill");
            }
            versions.push_back(limit);
        }
    }
    checkOrder(versions);
    for (const VersionNumber& candidate : versions) {
        for (const std::string& text : texts) {
            checkPreferred(candidate, text, kVersionFillLower);
            checkPreferred(candidate, text, kVersionFillUpper);
        }
    }
    return 0;
}
