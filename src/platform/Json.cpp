#include "platform/Json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace snapmodel {
namespace json {

struct Value::Impl {
    nlohmann::json j;
};

Value::Value() : impl_(new Impl()) {}
Value::~Value() = default;
Value::Value(const Value& other) : impl_(new Impl(*other.impl_)) {}
Value& Value::operator=(const Value& other) {
    if (this != &other) impl_->j = other.impl_->j;
    return *this;
}
Value::Value(Value&& other) noexcept : impl_(new Impl()) { impl_->j.swap(other.impl_->j); }
Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) impl_->j.swap(other.impl_->j);
    return *this;
}

Value Value::object() {
    Value v;
    v.impl_->j = nlohmann::json::object();
    return v;
}

Value Value::array() {
    Value v;
    v.impl_->j = nlohmann::json::array();
    return v;
}

bool Value::parseObject(const std::string& text, Value& out) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_object()) {
        out.impl_->j = std::move(j);
        return true;
    }
    out.impl_->j = nlohmann::json::object();
    return false;
}

bool Value::parseArray(const std::string& text, Value& out) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_array()) {
        out.impl_->j = std::move(j);
        return true;
    }
    out.impl_->j = nlohmann::json::array();
    return false;
}

bool Value::isObject() const { return impl_->j.is_object(); }
bool Value::empty() const { return impl_->j.is_null() || impl_->j.empty(); }

std::size_t Value::size() const {
    return impl_->j.is_array() || impl_->j.is_object() ? impl_->j.size() : 0;
}

Value Value::at(std::size_t index) const {
    Value v;
    if (impl_->j.is_array() && index < impl_->j.size()) v.impl_->j = impl_->j[index];
    return v;
}

void Value::append(const Value& element) {
    if (impl_->j.is_null()) impl_->j = nlohmann::json::array();
    if (impl_->j.is_array()) impl_->j.push_back(element.impl_->j);
}

namespace {
const nlohmann::json* member(const nlohmann::json& j, const std::string& key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
}  // namespace

bool Value::hasNumber(const std::string& key) const {
    const nlohmann::json* m = member(impl_->j, key);
    return m != nullptr && m->is_number();
}
bool Value::hasBool(const std::string& key) const {
    const nlohmann::json* m = member(impl_->j, key);
    return m != nullptr && m->is_boolean();
}
bool Value::hasString(const std::string& key) const {
    const nlohmann::json* m = member(impl_->j, key);
    return m != nullptr && m->is_string();
}


long long Value::getInteger(const std::string& key) const {
    const nlohmann::json* m = member(impl_->j, key);
    if (m == nullptr || !m->is_number()) return 0;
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
    const nlohmann::json* m = member(impl_->j, key);
    return m != nullptr && m->is_boolean() && m->get<bool>();
}

std::string Value::getString(const std::string& key) const {
    const nlohmann::json* m = member(impl_->j, key);
    return m != nullptr && m->is_string() ? m->get<std::string>() : std::string();
}


namespace {
nlohmann::json& asObject(nlohmann::json& j) {
    if (!j.is_object()) j = nlohmann::json::object();
    return j;
}
}  // namespace

void Value::set(const std::string& key, long long number) { asObject(impl_->j)[key] = number; }
void Value::set(const std::string& key, bool flag) { asObject(impl_->j)[key] = flag; }
void Value::set(const std::string& key, const std::string& text) { asObject(impl_->j)[key] = text; }

std::string Value::print() const {
    // Strings may hold arbitrary bytes; replace invalid UTF-8 rather than throw.
    return impl_->j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace json
}  // namespace snapmodel
