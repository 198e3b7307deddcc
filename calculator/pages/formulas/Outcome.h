#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace dovetone {

// What a result label shows while its page has no result.
inline const QString kNoResult = QStringLiteral("\u2014");

// The reason shown for input that is no number at all.
inline const QString kUnreadableInput = QStringLiteral("Every box needs a number");

// A result label's text with its value replaced by the dash: the caption up
// to and including its "=" stays ("La = 7.97 µH" becomes "La = \u2014"); a
// label that is all value becomes the dash alone.
inline QString WithoutResult(const QString& shown) {
    const qsizetype equals = shown.indexOf(u'=');
    return equals < 0 ? kNoResult : shown.left(equals + 1) + u' ' + kNoResult;
}

// A page's calculation: its result, or the one short reason why there is
// none, which the page shows in its hint line while its results show a dash.
// An empty reason means the input simply could not be read (an empty or
// garbled box), which needs no explanation beyond the dash.
template <typename T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    Outcome(std::nullopt_t) {}
    static Outcome Refused(QString reason) {
        Outcome o(std::nullopt);
        o.reason_ = std::move(reason);
        return o;
    }

    explicit operator bool() const { return value_.has_value(); }
    bool has_value() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    const T& value() const { return value_.value(); }
    const QString& reason() const { return reason_; }
    const std::optional<T>& optional() const { return value_; }
    friend bool operator==(const Outcome& a, const T& b) { return a.value_ == b; }

private:
    std::optional<T> value_;
    QString reason_;
};

}  // namespace dovetone
