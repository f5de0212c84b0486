#ifndef SNAPMODEL_SRC_PLATFORM_JSON_H
#define SNAPMODEL_SRC_PLATFORM_JSON_H

#include <cstddef>
#include <memory>
#include <string>

namespace snapmodel {
namespace json {

// A small JSON value over a well-kept JSON library, offering just what the
// library's JSON texts need.  Nothing here throws: a text that does not parse
// gives an empty value, a missing member reads as absent.
//
// Values share what they read: copies and the elements handed out by at()
// are light views into one parsed document, which is copied only when a
// shared value is changed.  A text nested deeper than kMaxDepth levels is
// refused before anything is built from it, so no walk over a value (copy,
// print or destruction) ever goes deeper than that.
class Value {
public:
    Value();  // null
    ~Value();
    Value(const Value& other);
    Value& operator=(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value&& other) noexcept;

    // Arrays and objects nested deeper than this make a text malformed.  The
    // library's own texts are two levels deep.
    static constexpr int kMaxDepth = 32;

    static Value object();
    static Value array();

    // Parse text as a JSON object (resp. array).  Returns false and leaves an
    // empty object (resp. array) in out when the text is not one.
    static bool parseObject(const std::string& text, Value& out);
    static bool parseArray(const std::string& text, Value& out);

    bool isObject() const;
    // An object without members, an array without elements, or null.
    bool empty() const;

    // Arrays: number of elements and element i (null when out of range); the
    // element is a view that keeps the document alive, not a copy.
    std::size_t size() const;
    Value at(std::size_t index) const;
    void append(const Value& element);

    // Objects: member present with the given type, and its value.
    bool hasNumber(const std::string& key) const;
    bool hasBool(const std::string& key) const;
    bool hasString(const std::string& key) const;
    bool hasArray(const std::string& key) const;
    long long getInteger(const std::string& key) const;   // truncated, clamped; 0 when absent or not finite
    bool getBool(const std::string& key) const;           // false when absent
    std::string getString(const std::string& key) const;  // "" when absent
    // The member itself, a view like at(); null when absent.
    Value get(const std::string& key) const;

    void set(const std::string& key, long long number);
    void set(const std::string& key, bool flag);
    void set(const std::string& key, const std::string& text);

    // Compact JSON text.
    std::string print() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace json
}  // namespace snapmodel

#endif
