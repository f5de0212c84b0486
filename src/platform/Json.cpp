/*
 * Wraps nlohmann::json behind Value, whose Impl pairs a shared pointer to a whole document with a
 * pointer to the node it shows. Parsing first scans the text for nesting depth, then parses
 * without exceptions; a failed parse leaves an empty object or array. Views from at() and get()
 * share the document and point into it, and every change goes through own(), which gives the value
 * a private copy whenever the document is shared or the node is not its root. Reads of a missing
 * or wrongly typed member give zero, false or an empty string.
 */
#include "platform/Json.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace snapmodel {
namespace json {

namespace {

const nlohmann::json& nullValue() {
    static const nlohmann::json kNull;
    return kNull;
}

// Whether the arrays and objects of text nest at most maxDepth levels.
// Brackets inside strings do not count.  The text need not be valid JSON:
// the parser judges that afterwards.
bool nestsAtMost(const std::string& text, int maxDepth) {
    // Example with maxDepth 1: [[1]] fails at the second opening bracket, while ["[["] passes
    // because brackets inside the string are skipped. Stray closing brackets never take depth
    // below zero.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) return false;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

// The text as one JSON value; a discarded value when it does not parse or
// nests too deep (then nothing is built from it).
nlohmann::json parseLimited(const std::string& text) {
    // A discarded value fails both is_object and is_array, so the parse functions report false for
    // either kind of failure.
    if (!nestsAtMost(text, Value::kMaxDepth)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

// doc owns the document (shared by copies and by the elements handed out);
// node is the value shown: the document itself, an element inside it, or
// the shared null when doc is empty.  A shared document is never changed in
// place: a change first gives the value a document of its own.
struct Value::Impl {
    std::shared_ptr<nlohmann::json> doc;
    const nlohmann::json* node = &nullValue();

    const nlohmann::json& get() const { return *node; }

    nlohmann::json& own() {
        // Copies when there is no document yet (a fresh value or a missing member), when the node
        // is an element rather than the root, or when another value shares the document; a change
        // to an element view therefore goes to its own copy and never reaches the parent.
        if (!doc || node != doc.get() || doc.use_count() > 1) {
            doc = std::make_shared<nlohmann::json>(*node);
            node = doc.get();
        }
        return *doc;
    }

    void reset(nlohmann::json value) {
        doc = std::make_shared<nlohmann::json>(std::move(value));
        node = doc.get();
    }
};

Value::Value() : impl_(new Impl()) {}
Value::~Value() = default;
// Copying the Impl copies the shared pointer, so the copy shares the document until either side
// changes.
Value::Value(const Value& other) : impl_(new Impl(*other.impl_)) {}
Value& Value::operator=(const Value& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}
// The moved-from value is left holding the fresh null Impl swapped into it.
Value::Value(Value&& other) noexcept : impl_(new Impl()) { std::swap(*impl_, *other.impl_); }
Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) std::swap(*impl_, *other.impl_);
    return *this;
}

Value Value::object() {
    Value v;
    v.impl_->reset(nlohmann::json::object());
    return v;
}

Value Value::array() {
    Value v;
    v.impl_->reset(nlohmann::json::array());
    return v;
}

bool Value::parseObject(const std::string& text, Value& out) {
    nlohmann::json j = parseLimited(text);
    const bool ok = j.is_object();
    // On failure out is still reset, to an empty container, so its earlier contents are gone
    // either way.
    out.impl_->reset(ok ? std::move(j) : nlohmann::json::object());
    return ok;
}

bool Value::parseArray(const std::string& text, Value& out) {
    nlohmann::json j = parseLimited(text);
    const bool ok = j.is_array();
    out.impl_->reset(ok ? std::move(j) : nlohmann::json::array());
    return ok;
}

bool Value::isObject() const { return impl_->get().is_object(); }
bool Value::empty() const { return impl_->get().is_null() || impl_->get().empty(); }

std::size_t Value::size() const {
    const nlohmann::json& j = impl_->get();
    return j.is_array() || j.is_object() ? j.size() : 0;
}

Value Value::at(std::size_t index) const {
    Value v;
    const nlohmann::json& j = impl_->get();
    if (j.is_array() && index < j.size()) {
        v.impl_->doc = impl_->doc;
        // The view borrows the element's address; it stays valid because a shared document is
        // never changed in place.
        v.impl_->node = &j[index];
    }
    return v;
}

void Value::append(const Value& element) {
    nlohmann::json& j = impl_->own();
    // A null value turns into an array before the push; any other non-array value ignores the
    // append.
    if (j.is_null()) j = nlohmann::json::array();
    if (j.is_array()) j.push_back(element.impl_->get());
}

namespace {
const nlohmann::json* member(const nlohmann::json& j, const std::string& key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
}  // namespace

bool Value::hasNumber(const std::string& key) const {
    const nlohmann::json* m = member(impl_->get(), key);
    return m != nullptr && m->is_number();
}
bool Value::hasBool(const std::string& key) const {
    const nlohmann::json* m = member(impl_->get(), key);
    return m != nullptr && m->is_boolean();
}
bool Value::hasString(const std::string& key) const {
    const nlohmann::json* m = member(impl_->get(), key);
    return m != nullptr && m->is_string();
}

bool Value::hasArray(const std::string& key) const {
    const nlohmann::json* m = member(impl_->get(), key);
    return m != nullptr && m->is_array();
}

Value Value::get(const std::string& key) const {
    Value v;
    const nlohmann::json* m = member(impl_->get(), key);
    if (m != nullptr) {
        v.impl_->doc = impl_->doc;
        v.impl_->node = m;
    }
    return v;
}

long long Value::getInteger(const std::string& key) const {
    const nlohmann::json* m = member(impl_->get(), key);
    if (m == nullptr || !m->is_number()) return 0;
    // Unsigned integers above the long long maximum clamp to it; doubles are truncated toward zero
    // and clamped at ±2^63, so 3.9 gives 3, -2.5 gives -2 and 1e19 gives the maximum.
    if (m->is_number_integer()) {
        if (m->is_number_unsigned()) {
            unsigned long long u = m->get<unsigned long long>();
            return u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                       ? std::numeric_limits<long long>::max()
                       : static_cast<long long>(u);
        }
        return m->get<long long>();
    }
    double d = m->get<double>();
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    if (d >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(d);
}

bool Value::getBool(const std::string& key) const {
    const nlohmann::json* m = member(impl_->get(), key);
    return m != nullptr && m->is_boolean() && m->get<bool>();
}

std::string Value::getString(const std::string& key) const {
    const nlohmann::json* m = member(impl_->get(), key);
    return m != nullptr && m->is_string() ? m->get_ref<const std::string&>() : std::string();
}

namespace {
nlohmann::json& asObject(nlohmann::json& j) {
    // Setting a member on a value that is not an object first replaces it with an empty object,
    // dropping its contents.
    if (!j.is_object()) j = nlohmann::json::object();
    return j;
}
}  // namespace

void Value::set(const std::string& key, long long number) { asObject(impl_->own())[key] = number; }
void Value::set(const std::string& key, bool flag) { asObject(impl_->own())[key] = flag; }
void Value::set(const std::string& key, const std::string& text) { asObject(impl_->own())[key] = text; }

std::string Value::print() const {
    // Strings may hold arbitrary bytes; replace invalid UTF-8 rather than throw.
    return impl_->get().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace json
}  // namespace snapmodel
