// Asserting on a Result with its message in the failure output:
//   ASSERT_TRUE(Ok(SaveProjectFile(path, t)));
//   EXPECT_FALSE(Ok(r)) shows nothing more; check r.error() itself.
#pragma once

#include <utility>

#include <gtest/gtest.h>

#include "model/Result.h"

namespace zw::test {

template <class T>
::testing::AssertionResult Ok(const Result<T>& r) {
    if (r)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "failed: " << r.error();
}

// The same, moving the value into `out` on success:
//   ASSERT_TRUE(Ok(LoadTable(path), table));
template <class T>
::testing::AssertionResult Ok(Result<T>&& r, T& out) {
    if (!r)
        return ::testing::AssertionFailure() << "failed: " << r.error();
    out = std::move(*r);
    return ::testing::AssertionSuccess();
}

}  // namespace zw::test
