// rooftop-calc speaks the language of its environment. The tests that run it
// read its Italian, as the examples show it, whatever the environment of the
// machine that runs them; a test that wants another language says so itself.
#include <cstdlib>

namespace {

const bool kItalianEnvironment = [] {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    return ::setenv("LANG", "it_IT.UTF-8", 1) == 0;
}();

} // namespace
