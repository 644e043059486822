// Run-time errors of event handlers in the window suites. The toolkit catches an error that a handler
// raises, reports it and goes on, as the program must; in a test such an error is a fault, and it fails
// the test that caused it, unless the test says that it expects it.
#pragma once

#include <string>
#include <vector>

namespace tolvane::test_support {

// Installed once by the window suites' main: from then on every run-time error of a handler fails the
// running test, except while an ExpectHandlerErrors lives.
void FailTestsOnHandlerErrors();

// While it lives, run-time errors of handlers are expected: they are collected here instead of failing
// the test.
class ExpectHandlerErrors {
public:
    ExpectHandlerErrors();
    ~ExpectHandlerErrors();
    ExpectHandlerErrors(const ExpectHandlerErrors&) = delete;
    ExpectHandlerErrors& operator=(const ExpectHandlerErrors&) = delete;

    const std::vector<std::string>& errors() const { return errors_; }

private:
    friend void FailTestsOnHandlerErrors();
    ExpectHandlerErrors* outer_;
    std::vector<std::string> errors_;
};

}  // namespace tolvane::test_support
