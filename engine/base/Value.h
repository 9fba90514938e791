#pragma once
// A dynamically typed value for dictionaries read from plists and similar files.

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, STRING, VECTOR, MAP };

    Value();
    Value(bool v);
    Value(int v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    // Conversions are lenient, as plist readers expect: numbers from strings, strings from numbers.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Floats print in the shortest form that reads back to the same number.
    std::string asString() const;
    // The contained container, or an empty one of a shared static when the type differs.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // The mutable forms turn a value of another type into an empty container first.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // Deep equality of type and contents (an INTEGER 1 differs from a FLOAT 1.0).
    bool operator==(const Value& o) const;

    static const Value Null;

private:
    void clear();
    void copyFrom(const Value& o);

    Type type_ = Type::NONE;
    union {
        bool boolValue;
        int intValue;
        double floatValue;
    } scalar_{};
    std::string string_;
    ValueVector* vector_ = nullptr;
    ValueMap* map_ = nullptr;
};

}  // namespace engine
