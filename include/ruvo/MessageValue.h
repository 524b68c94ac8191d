#pragma once

#include <ruvo/ObjectRef.h>
#include <ruvo/UserActivity.h>

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ruvo {

// The callback shapes of the facade's operations.
using Completion = std::function<void(bool success)>;
using TextCompletion = std::function<void(bool success, std::string text)>;
using TextsCompletion = std::function<void(bool success, std::vector<std::string> texts)>;
using NumberCompletion = std::function<void(bool success, std::int64_t number)>;
using NumbersCompletion = std::function<void(bool success, std::vector<std::int64_t> numbers)>;
using LeaderboardCompletion = std::function<void(bool success, std::string message, std::int64_t count,
    std::string winners, std::string previousWinners)>;

// How many of the callback shapes a callable fits.
template <typename F>
inline constexpr int completionShapesOf = std::is_constructible_v<Completion, F>
    + std::is_constructible_v<TextCompletion, F> + std::is_constructible_v<TextsCompletion, F>
    + std::is_constructible_v<NumberCompletion, F> + std::is_constructible_v<NumbersCompletion, F>
    + std::is_constructible_v<LeaderboardCompletion, F>;

// One argument or result of an operation reached by its message name
// (Ruvo::perform). Empty stands for an operation that returns nothing.
class MessageValue {
public:
    using Variant = std::variant<std::monostate, std::string, std::int64_t, bool, nlohmann::json, UserActivity,
        ObjectRef, Completion, TextCompletion, TextsCompletion, NumberCompletion, NumbersCompletion,
        LeaderboardCompletion>;

    MessageValue() = default;
    MessageValue(std::string text)
        : m_value(std::move(text))
    {
    }
    MessageValue(const char* text)
        : m_value(std::string(text))
    {
    }
    // Whole numbers and Booleans by their exact type, so that neither a
    // number nor a callback turns into a Boolean on the way.
    template <std::integral T>
    MessageValue(T number)
    {
        if constexpr (std::same_as<T, bool>)
            m_value = number;
        else
            m_value = static_cast<std::int64_t>(number);
    }
    MessageValue(nlohmann::json value)
        : m_value(std::move(value))
    {
    }
    MessageValue(UserActivity activity)
        : m_value(std::move(activity))
    {
    }
    MessageValue(ObjectRef object)
        : m_value(std::move(object))
    {
    }
    template <typename T>
    MessageValue(std::shared_ptr<T> object)
        : m_value(ObjectRef(std::move(object)))
    {
    }
    // A callback of one of the shapes above, a lambda included.
    template <typename F>
        requires(completionShapesOf<F> == 1)
    MessageValue(F fn)
    {
        setCompletion<F, Completion, TextCompletion, TextsCompletion, NumberCompletion, NumbersCompletion,
            LeaderboardCompletion>(std::move(fn));
    }

    bool empty() const { return std::holds_alternative<std::monostate>(m_value); }
    // The value when it is a T, else null.
    template <typename T>
    const T* get() const
    {
        return std::get_if<T>(&m_value);
    }

private:
    template <typename F, typename Shape, typename... Others>
    void setCompletion(F fn)
    {
        if constexpr (sizeof...(Others) == 0 || std::is_constructible_v<Shape, F>) {
            Shape callback(std::move(fn));
            // An empty callback is no callback: no operation receives one it cannot call.
            if (callback)
                m_value = std::move(callback);
        } else {
            setCompletion<F, Others...>(std::move(fn));
        }
    }

    Variant m_value;
};

} // namespace ruvo
