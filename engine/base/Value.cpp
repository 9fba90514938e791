/*
 * Stores a tagged value: type_ says which of the scalar union, the string or the two heap
 * containers holds the content. Each Value owns its container alone, so copies are deep and moves
 * hand over the pointer. vector_ is non-null exactly when the type is VECTOR, and map_ exactly
 * when it is MAP; the accessors and the comparison rely on this. The conversions switch on type_
 * and fall back to zero, false or an empty string where the type has no sensible reading.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// A number outside the int range converts to the nearest bound (NaN to 0) instead of undefined behaviour.
int clampToInt(double value) {
    // Has to come first: both comparisons below are false for NaN, which would then reach the
    // cast.
    if (std::isnan(value)) return 0;
    if (value <= INT_MIN) return INT_MIN;
    if (value >= INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.boolValue = v; }
Value::Value(int v) : type_(Type::INTEGER) { scalar_.intValue = v; }
// The float is widened to double, so 0.1f later prints as 0.10000000149011612, while the double
// 0.1 prints as 0.1.
Value::Value(float v) : type_(Type::FLOAT) { scalar_.floatValue = v; }
Value::Value(double v) : type_(Type::FLOAT) { scalar_.floatValue = v; }
// A null pointer gives an empty STRING, not a NONE value, so isNull() is false for it.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(new ValueVector(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(new ValueMap(std::move(v))) {}
Value::Value(const Value& o) { copyFrom(o); }
Value::Value(Value&& o) noexcept
    : type_(o.type_), scalar_(o.scalar_), string_(std::move(o.string_)), vector_(o.vector_), map_(o.map_) {
    // The source gives up its pointers here; otherwise both destructors would delete the same
    // container.
    o.type_ = Type::NONE;
    o.vector_ = nullptr;
    o.map_ = nullptr;
}

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        // Copies before anything is cleared, because o may sit inside this value's own container,
        // as in v = v.asValueVector()[0]. It also leaves the old content in place if the copy
        // throws.
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    clear();
    type_ = o.type_;
    scalar_ = o.scalar_;
    string_ = std::move(o.string_);
    vector_ = o.vector_;
    map_ = o.map_;
    o.type_ = Type::NONE;
    o.vector_ = nullptr;
    o.map_ = nullptr;
    return *this;
}

Value::~Value() { clear(); }

// scalar_ keeps its old bits, which does no harm because it is read only when type_ names a
// scalar.
void Value::clear() {
    delete vector_;
    delete map_;
    vector_ = nullptr;
    map_ = nullptr;
    string_.clear();
    type_ = Type::NONE;
}

// Overwrites the pointers without deleting them, so it may only be called on a value that owns no
// container yet, as in the copy constructor.
void Value::copyFrom(const Value& o) {
    type_ = o.type_;
    scalar_ = o.scalar_;
    string_ = o.string_;
    vector_ = o.vector_ ? new ValueVector(*o.vector_) : nullptr;
    map_ = o.map_ ? new ValueMap(*o.map_) : nullptr;
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue;
        case Type::INTEGER: return scalar_.intValue != 0;
        case Type::FLOAT: return scalar_.floatValue != 0.0;
        // Only these three spellings are false; "no" and "0.0" count as true.
        case Type::STRING: return !(string_.empty() || string_ == "0" || string_ == "false");
        default: return false;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue ? 1 : 0;
        case Type::INTEGER: return scalar_.intValue;
        case Type::FLOAT: return clampToInt(scalar_.floatValue);
        // Reads the leading whole number: "12.7" gives 12 and "abc" gives 0. "3000000000" fits in
        // a long long and is then clamped to 2147483647.
        case Type::STRING: return clampToInt(static_cast<double>(std::strtoll(string_.c_str(), nullptr, 10)));
        default: return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue ? 1.0 : 0.0;
        case Type::INTEGER: return scalar_.intValue;
        case Type::FLOAT: return scalar_.floatValue;
        case Type::STRING: return std::strtod(string_.c_str(), nullptr);
        default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolValue ? "true" : "false";
        case Type::INTEGER: return std::to_string(scalar_.intValue);
        case Type::FLOAT: {
            // The shortest form of a double takes at most 24 characters, so the conversion fits.
            // to_chars writes no terminator, hence the string is built from the end pointer.
            char buffer[32];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, scalar_.floatValue);
            return std::string(buffer, result.ptr);
        }
        case Type::STRING: return string_;
        default: return "";
    }
}

const ValueVector& Value::asValueVector() const {
    // Being static, the empty vector outlives the call, so the returned reference stays valid.
    static const ValueVector empty;
    return vector_ ? *vector_ : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return map_ ? *map_ : empty;
}

ValueVector& Value::asValueVector() {
    // The previous content is lost: calling this on the string "abc" leaves an empty vector.
    if (!vector_) *this = Value(ValueVector{});
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (!map_) *this = Value(ValueMap{});
    return *map_;
}

bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return scalar_.boolValue == o.scalar_.boolValue;
        case Type::INTEGER: return scalar_.intValue == o.scalar_.intValue;
        case Type::FLOAT: return scalar_.floatValue == o.scalar_.floatValue;
        case Type::STRING: return string_ == o.string_;
        // Equal types guarantee that both pointers are set. The elements are compared in turn with
        // this same operator, so nesting is followed to the end.
        case Type::VECTOR: return *vector_ == *o.vector_;
        case Type::MAP: return *map_ == *o.map_;
    }
    return false;
}

}  // namespace engine
