/*
 * Sends each handler error reported by the toolkit either to the innermost live
 * ExpectHandlerErrors or to a test failure. Guards that are alive together form a stack, linked
 * through outer_.
 */
#include "tests/support/handler_errors.h"

#include <gtest/gtest.h>

#include "toolkit/testing.h"

namespace tolvane::test_support {

namespace {
// The top of the stack of live guards, or null when none is alive.
ExpectHandlerErrors* expecting = nullptr;
}  // namespace

void FailTestsOnHandlerErrors() {
    tk::testing::OnHandlerError([](const std::string& error) {
        if (expecting) {
            expecting->errors_.push_back(error);
            return;
        }
        ADD_FAILURE() << "Run-time error in an event handler: " << error;
    });
}

// Pushes this guard, and the destructor pops it. Guards must therefore be destroyed in the reverse
// order of their creation.
ExpectHandlerErrors::ExpectHandlerErrors() : outer_(expecting) { expecting = this; }

ExpectHandlerErrors::~ExpectHandlerErrors() { expecting = outer_; }

}  // namespace tolvane::test_support
