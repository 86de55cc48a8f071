// The renderer needs fonts, and so an application object, for the whole run.
#include <gtest/gtest.h>

#include "support/Application.h"

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { zw::test::App(); }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
