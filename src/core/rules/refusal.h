#pragma once

#include <optional>
#include <string>
#include <utility>

/// Why the player may not do what they asked: a key of the text tables, looked up when it is shown, or a finished
/// text. A rule returns it; the window hands it to `notices::refuse`, and the presenter shows it as an alert.
struct Refusal {
    std::string text;
};

/// What the check of an action answers: what doing it will cost or give, or why it may not be done. The window shows
/// the quote, and the action does exactly what the quote says.
///
///     const Checked<BuyQuote> quote = shichangBuyWindowClass::checkBuy(city, good, count);
///     if (!quote)
///         return notices::refuse(quote.refusal());
///     shichangBuyWindowClass::FinishBuyFunc(*quote);
template <class Quote>
class Checked {
public:
    Checked(Quote quote) : quote_(std::move(quote)) {}         // NOLINT(google-explicit-constructor)
    Checked(Refusal refusal) : refusal_(std::move(refusal)) {} // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return quote_.has_value(); }
    const Quote& operator*() const { return *quote_; }
    const Quote* operator->() const { return &*quote_; }
    /// Only for a check that refused.
    const Refusal& refusal() const { return *refusal_; }

private:
    std::optional<Quote> quote_;
    std::optional<Refusal> refusal_;
};
