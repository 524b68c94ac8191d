#pragma once

#include <ruvo/platform/json/Parse.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ruvo::json {

template<class T>
class Fields;

// A reply model names its members once, in a static function:
//
//     struct RuvoReferralCode {
//         bool success = false;
//         std::optional<std::string> message;
//         static void fields(json::Fields<RuvoReferralCode>& f)
//         {
//             f.required("success", &RuvoReferralCode::success);
//             f.optional("message", &RuvoReferralCode::message);
//         }
//     };
template<class T>
concept Record = std::is_default_constructible_v<T> && requires(Fields<T>& f) { T::fields(f); };

// Strict decoding of replies into records. Member types: bool (JSON true or
// false only), std::int64_t (an integral number, 250.0 included), std::string
// (a string only), a Record (an object), std::vector of any of these (an array,
// element by element), nlohmann::json (any value, kept as it is), and
// std::optional of any of these, where null is the same as absent. Any failure
// fails the whole reply: there is no partly decoded record.
class Decoder {
public:
    // `error` receives the key path and what was wrong, for the console.
    template<Record T>
    static std::optional<T> decode(std::string_view body, std::string* error = nullptr)
    {
        std::string why;
        auto value = json::parse(body, &why);
        if (!value) {
            if (error)
                *error = "reply is " + why;
            return std::nullopt;
        }
        return decodeValue<T>(*value, error);
    }

    // A record inside a reply read as plain JSON.
    template<Record T>
    static std::optional<T> decodeValue(const nlohmann::json& value, std::string* error = nullptr)
    {
        Decoder decoder;
        std::optional<T> record(std::in_place);
        if (decoder.read(value, *record))
            return record;
        if (error)
            *error = std::move(decoder.m_error);
        return std::nullopt;
    }

    // For replies read by hand: `value` read as an std::int64_t member is,
    // a whole number in the 64-bit range (50.0 included); none otherwise.
    static std::optional<std::int64_t> wholeNumber(const nlohmann::json& value);

    // The rest serves Fields.
    template<class T>
    bool read(const nlohmann::json& value, T& out);

    bool failed() const { return m_failed; }
    void enterKey(std::string_view key) { m_path.push_back({ key, 0 }); }
    void leave() { m_path.pop_back(); }
    // Records the first failure, at the current path; always false.
    bool fail(std::string_view what);

private:
    Decoder() = default;

    template<class T>
    struct IsOptional : std::false_type { };
    template<class T>
    struct IsOptional<std::optional<T>> : std::true_type { };
    template<class T>
    struct IsVector : std::false_type { };
    template<class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type { };

    template<class U>
    friend class Fields;

    bool mismatch(const char* expected, const nlohmann::json& found);
    bool readInteger(const nlohmann::json& value, std::int64_t& out);

    // A key, or an array index when the key is empty.
    struct Step {
        std::string_view key;
        std::size_t index;
    };
    std::vector<Step> m_path;
    std::string m_error;
    bool m_failed = false;
};

template<class T>
class Fields {
public:
    // Absent or null fails the reply.
    template<class M, class C>
    void required(std::string_view key, M C::*member)
    {
        static_assert(!Decoder::IsOptional<M>::value, "declare a std::optional member with optional()");
        static_assert(std::is_base_of_v<C, T>);
        field(key, m_target.*member, true);
    }

    // Absent or null leaves the member empty.
    template<class M, class C>
    void optional(std::string_view key, std::optional<M> C::*member)
    {
        static_assert(std::is_base_of_v<C, T>);
        field(key, m_target.*member, false);
    }

    // Absent, null or a value of another type leaves the member empty, and
    // the reply does not fail for it: for a member that its reader uses only
    // when it has the declared type.
    template<class M, class C>
    void skippable(std::string_view key, std::optional<M> C::*member)
    {
        static_assert(std::is_base_of_v<C, T>);
        if (m_decoder.failed())
            return;
        auto it = m_object.find(key);
        if (it == m_object.end())
            return;
        Decoder scratch;
        std::optional<M> value;
        if (scratch.read(it->second, value))
            m_target.*member = std::move(value);
    }

private:
    friend class Decoder;

    Fields(Decoder& decoder, const nlohmann::json::object_t& object, T& target)
        : m_decoder(decoder)
        , m_object(object)
        , m_target(target)
    {
    }

    template<class M>
    void field(std::string_view key, M& target, bool isRequired)
    {
        if (m_decoder.failed())
            return;
        m_decoder.enterKey(key);
        auto it = m_object.find(key);
        if (it != m_object.end())
            m_decoder.read(it->second, target);
        else if (isRequired)
            m_decoder.fail("required key is missing");
        m_decoder.leave();
    }

    Decoder& m_decoder;
    const nlohmann::json::object_t& m_object;
    T& m_target;
};

template<class T>
bool Decoder::read(const nlohmann::json& value, T& out)
{
    if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        return read(value, out.emplace());
    } else {
        if (value.is_null())
            return fail("required value is null");
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            out = value;
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean())
                return mismatch("a Boolean", value);
            out = value.get<bool>();
            return true;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return readInteger(value, out);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string())
                return mismatch("a string", value);
            out = value.get_ref<const std::string&>();
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!value.is_array())
                return mismatch("an array", value);
            const auto& elements = value.get_ref<const nlohmann::json::array_t&>();
            out.clear();
            out.reserve(elements.size());
            for (std::size_t i = 0; i < elements.size(); ++i) {
                m_path.push_back({ {}, i });
                // Read in place: a large record is not moved once more.
                if (!read(elements[i], out.emplace_back()))
                    return false;
                m_path.pop_back();
            }
            return true;
        } else if constexpr (Record<T>) {
            if (!value.is_object())
                return mismatch("an object", value);
            Fields<T> fields(*this, value.get_ref<const nlohmann::json::object_t&>(), out);
            T::fields(fields);
            return !m_failed;
        } else {
            static_assert(!sizeof(T), "no strict JSON decoding for this member type");
        }
    }
}

} // namespace ruvo::json
