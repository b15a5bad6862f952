#pragma once
/// Text helpers of the analytics: outside text made safe for event names and preference keys, and
/// identifiers shortened for the log.
#include <string>
#include <string_view>

namespace tp::AnalyticsText {

/// Outside text (an SDK's error message, a remote test id) in the event-name alphabet: lower-case
/// letters, digits and "_"; every other character becomes "_".
std::string EventNamePart(std::string_view text);
/// An identifier as the log may show it: its first four characters and "...", or "***" when it is
/// that short; "" stays "".
std::string ShortId(std::string_view id);
/// A decimal number without trailing zeros ("0", "6.02", "0.000123"), for log lines.
std::string Number(double value);
/// Parses the whole text as a finite decimal number (surrounding blanks allowed).
bool ParseDouble(std::string_view text, double& out);
/// Parses the whole text as a 32-bit decimal integer (optional sign, surrounding blanks allowed).
bool ParseInt(std::string_view text, int& out);

}  // namespace tp::AnalyticsText
