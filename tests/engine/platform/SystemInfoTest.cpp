/*
 * Checks reading the memory size from meminfo-style text and overriding it.
 */
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemInfo;

TEST(SystemInfo, MemorySizeIsMemTotalInMegabytes) {
    // 16303004 / 1024 is about 15920.9, so the fraction is dropped, not rounded.
    EXPECT_EQ(SystemInfo::ParseMemTotal("MemTotal:       16303004 kB\nMemFree:         1 kB\n"), 15920);
    EXPECT_EQ(SystemInfo::ParseMemTotal("MemFree: 1 kB\n"), 0);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
}

TEST(SystemInfo, MemorySizeCanBeOverridden) {
    const int real = SystemInfo::systemMemorySize();
    SystemInfo::OverrideSystemMemorySize(real + 1024);
    EXPECT_EQ(SystemInfo::systemMemorySize(), real + 1024);
    // nullopt lifts the override, which is static and would otherwise outlast this test.
    SystemInfo::OverrideSystemMemorySize(std::nullopt);
    EXPECT_EQ(SystemInfo::systemMemorySize(), real);
}

}  // namespace
