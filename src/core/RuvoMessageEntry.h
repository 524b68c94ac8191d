#pragma once

#include "core/RuvoMessageTable.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

// Building blocks of the message table's entries: each area of the facade
// lists its operations with message() in its own file.
namespace ruvo::messages {

// How one argument of a message is taken from its MessageValue.
template <typename T>
struct Argument {
    static std::optional<T> from(const MessageValue& value)
    {
        if (auto typed = value.get<T>())
            return *typed;
        return std::nullopt;
    }
};

// Objects travel as ObjectRef; an empty one, or an empty value, is no object.
template <typename T>
struct Argument<std::shared_ptr<T>> {
    static std::optional<std::shared_ptr<T>> from(const MessageValue& value)
    {
        if (value.empty())
            return std::shared_ptr<T>();
        auto object = value.get<ObjectRef>();
        if (!object || !(object->empty() || object->holds<T>()))
            return std::nullopt;
        return object->as<T>();
    }
};

template <typename F>
struct Signature : Signature<decltype(&F::operator())> { };

template <typename C, typename R, typename... A>
struct Signature<R (C::*)(Ruvo&, A...) const> {
    using Result = R;
    using Arguments = std::tuple<std::remove_cvref_t<A>...>;
};

template <typename F, typename... A, std::size_t... I>
std::optional<MessageValue> call(const F& fn, Ruvo& ruvo, const std::string& name,
    const std::vector<std::string>& labels, const std::vector<MessageValue>& arguments, std::tuple<A...>*,
    std::index_sequence<I...>)
{
    if (arguments.size() != sizeof...(A)) {
        log::debug(name + ": takes " + std::to_string(sizeof...(A)) + " arguments, got "
            + std::to_string(arguments.size()));
        return std::nullopt;
    }
    std::tuple<std::optional<A>...> values { Argument<A>::from(arguments[I])... };
    const std::array<bool, sizeof...(A)> fits { std::get<I>(values).has_value()... };
    for (std::size_t i = 0; i < fits.size(); ++i) {
        if (!fits[i]) {
            log::debug(name + ": argument " + labels[i] + " is of another type");
            return std::nullopt;
        }
    }
    using Result = typename Signature<F>::Result;
    if constexpr (std::is_void_v<Result>) {
        fn(ruvo, std::move(*std::get<I>(values))...);
        return MessageValue();
    } else {
        return MessageValue(fn(ruvo, std::move(*std::get<I>(values))...));
    }
}

template <std::size_t N, typename F>
inline RuvoMessageTable::Entry entry(std::string name, std::string baseName, std::vector<std::string> labels, F fn)
{
    using Arguments = typename Signature<F>::Arguments;
    static_assert(std::tuple_size_v<Arguments> == N, "one label per argument");
    auto invoke = [fn, name, labels](Ruvo& ruvo, const std::vector<MessageValue>& arguments) {
        return call(fn, ruvo, name, labels, arguments, static_cast<Arguments*>(nullptr), std::make_index_sequence<N>());
    };
    return { std::move(name), std::move(baseName), std::move(labels), std::move(invoke) };
}

// An operation with arguments: one label per argument.
template <std::size_t N, typename F>
inline RuvoMessageTable::Entry message(std::string name, std::string baseName, const char* const (&labels)[N], F fn)
{
    return entry<N>(std::move(name), std::move(baseName), { labels, labels + N }, std::move(fn));
}

// An operation without arguments: its message name is its base name.
template <typename F>
inline RuvoMessageTable::Entry message(std::string name, F fn)
{
    auto baseName = name;
    return entry<0>(std::move(name), std::move(baseName), {}, std::move(fn));
}

} // namespace ruvo::messages
