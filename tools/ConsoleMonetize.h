#pragma once
/// The on-screen console of monetisation log lines. This form holds the line record its scroll
/// rows show; the console that collects the lines comes with the developer tools.
#include <string>

namespace tp {

class ConsoleMonetize {
public:
    /// One line of the console: its text and its kind (an ad step, a revenue report...).
    struct Message {
        std::string Log;
        std::string Type;
    };
};

}  // namespace tp
