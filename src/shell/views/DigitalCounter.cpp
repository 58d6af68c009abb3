/*
 * Moves a shown number towards its target and formats it. UpdateValue sets the target and starts a
 * Count routine; all such routines share _currentValue and _targetValue, and each ends once the
 * two are equal.
 */
#include "shell/views/DigitalCounter.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

namespace shell {

namespace {

std::string FormatNumber(int value, std::string_view format) {
    // The zeros in the format set the least width: "000000" shows 42 as "000042".
    const auto leastDigits = static_cast<int>(std::ranges::count(format, '0'));
    std::string digits =
        fmt::format("{:0{}}", std::abs(std::int64_t{value}), std::max(leastDigits, 1));
    if (format.find(',') != std::string_view::npos) {
        // Works from the right, so each insertion leaves the positions still to come unchanged:
        // 1234567 becomes 1234,567 and then 1,234,567.
        for (std::size_t group = digits.size(); group > 3; group -= 3) {
            digits.insert(group - 3, 1, ',');
        }
    }
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

void DigitalCounter::Describe(engine::Type<DigitalCounter>& type) {
    type.Namespace("Main.UI.Counters");
    type.Extends<CounterViewBase>();
    type.Field("_target", &DigitalCounter::_target);
    type.Field("_format", &DigitalCounter::_format);
    type.Field("_step", &DigitalCounter::_step);
    type.Field("_trimZeros", &DigitalCounter::_trimZeros);
    type.Operation("UpdateValueInstantly", &DigitalCounter::UpdateValueInstantly);
}

void DigitalCounter::UpdateValue(int value) {
    _targetValue = value;
    StartRoutine(Count());
}

void DigitalCounter::UpdateValueInstantly(int value) {
    _currentValue = value;
    // Making both values equal also ends any Count still running, at its next check.
    _targetValue = value;
    Show();
}

void DigitalCounter::OnLoaded() {
    // A step of 0 would keep Count from ever reaching its target.
    if (_step < 1) {
        throw engine::DataError("_step must be at least 1");
    }
    if (_format.find_first_not_of("0#,") != std::string::npos) {
        throw engine::DataError("_format is made of '0', '#' and ','");
    }
}

engine::Routine DigitalCounter::Count() {
    while (_currentValue != _targetValue) {
        // Taken in 64 bits, since the distance between two ints can overflow an int. The clamp
        // prevents overshooting: from 7 to 10 with step 2, it goes to 9 and then 10.
        const std::int64_t remaining = std::int64_t{_targetValue} - _currentValue;
        _currentValue += static_cast<int>(engine::Clamp<std::int64_t>(remaining, -_step, _step));
        Show();
        co_await engine::NextFrame();
    }
}

void DigitalCounter::Show() const {
    std::string number = FormatNumber(_currentValue, _format);
    if (_trimZeros) {
        // Commas go along with the leading zeros, so "000,042" becomes "42".
        number.erase(0, number.find_first_not_of("0,"));
    }
    _target->SetText(Prefix + number + Postfix);
}

}  // namespace shell
