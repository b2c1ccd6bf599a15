#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Json.h"

// How a dictionary compares its keys: a hash and an equality that agree.
template <class TKey> struct KeyComparer {
    std::function<std::size_t(const TKey&)> hash;
    std::function<bool(const TKey&, const TKey&)> equals;

    static KeyComparer Default() {
        return {[](const TKey& key) { return std::hash<TKey>{}(key); },
                [](const TKey& a, const TKey& b) { return a == b; }};
    }
};

// A dictionary that can be stored in scenes and configuration assets: before storing, its
// pairs are written to the arrays `keys` and `values`; after loading, the arrays (or the
// older `_keys` and `_values`) are read back into the live contents and cleared.
template <class TKey, class TValue> class SerializableDictionaryBase {
    struct Hash {
        std::function<std::size_t(const TKey&)> hash;
        std::size_t operator()(const TKey& key) const { return hash ? hash(key) : std::hash<TKey>{}(key); }
    };
    struct Equal {
        std::function<bool(const TKey&, const TKey&)> equals;
        bool operator()(const TKey& a, const TKey& b) const { return equals ? equals(a, b) : a == b; }
    };

public:
    using Dictionary = std::unordered_map<TKey, TValue, Hash, Equal>;
    using Pair = std::pair<const TKey, TValue>;

    // The arrays as stored; empty optionals stand for arrays that are missing.
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;

    SerializableDictionaryBase() : dictionary(Dictionary()) {}
    explicit SerializableDictionaryBase(KeyComparer<TKey> comparer)
        : dictionary(MakeDictionary(comparer)), comparer(std::move(comparer)) {}
    SerializableDictionaryBase(const Dictionary& source, KeyComparer<TKey> comparer)
        : dictionary(MakeDictionary(comparer)), comparer(std::move(comparer)) {
        for (const auto& pair : source)
            dictionary->insert(pair);
    }
    // Wraps a copy, without a comparer.
    SerializableDictionaryBase(const Dictionary& source) : dictionary(source) {}
    // The live contents (empty when there are none).
    operator Dictionary() const { return dictionary ? *dictionary : Dictionary(); }

    // Throws std::invalid_argument when the key is there already.
    void Add(const TKey& key, const TValue& value) {
        if (!Live().emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added");
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool ContainsKey(const TKey& key) const { return dictionary && dictionary->count(key) > 0; }
    bool Remove(const TKey& key) { return dictionary && dictionary->erase(key) > 0; }
    // Removes the pair only when the key holds that value.
    bool Remove(const Pair& pair) {
        if (!Contains(pair))
            return false;
        dictionary->erase(pair.first);
        return true;
    }
    bool Contains(const Pair& pair) const {
        if (!dictionary)
            return false;
        auto it = dictionary->find(pair.first);
        return it != dictionary->end() && it->second == pair.second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (!dictionary)
            return false;
        auto it = dictionary->find(key);
        if (it == dictionary->end())
            return false;
        value = it->second;
        return true;
    }
    // Sets or adds.
    TValue& operator[](const TKey& key) { return Live()[key]; }
    // Throws std::out_of_range for a key that is not there.
    const TValue& At(const TKey& key) const {
        if (!dictionary)
            throw std::out_of_range("The given key was not present in the dictionary");
        auto it = dictionary->find(key);
        if (it == dictionary->end())
            throw std::out_of_range("The given key was not present in the dictionary");
        return it->second;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        if (dictionary)
            for (const auto& pair : *dictionary)
                out.push_back(pair.first);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        if (dictionary)
            for (const auto& pair : *dictionary)
                out.push_back(pair.second);
        return out;
    }
    int Count() const { return dictionary ? static_cast<int>(dictionary->size()) : 0; }
    void Clear() {
        if (dictionary)
            dictionary->clear();
    }
    bool IsReadOnly() const { return false; }
    // The comparer given at construction, if any.
    const std::optional<KeyComparer<TKey>>& Comparer() const { return comparer; }
    // Copies the pairs into `array` from `index` on; throws when they do not fit.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, std::size_t index) const {
        if (index + static_cast<std::size_t>(Count()) > array.size())
            throw std::invalid_argument("The destination array is too small");
        if (dictionary)
            for (const auto& pair : *dictionary)
                array[index++] = {pair.first, pair.second};
    }

    auto begin() { return Live().begin(); }
    auto end() { return Live().end(); }

    // Called before the engine stores the object.
    void OnBeforeSerialize() {
        _keys.reset();
        _values.reset();
        if (!dictionary || dictionary->empty()) {
            keys.reset();
            values.reset();
            return;
        }
        keys.emplace();
        values.emplace();
        keys->reserve(dictionary->size());
        values->reserve(dictionary->size());
        for (const auto& pair : *dictionary) {
            keys->push_back(pair.first);
            values->push_back(pair.second);
        }
    }

    // Called after the engine has loaded the arrays.
    void OnAfterDeserialize() {
        const std::optional<std::vector<TKey>>& readKeys = keys ? keys : _keys;
        const std::optional<std::vector<TValue>>& readValues = values ? values : _values;
        if (readKeys && readValues) {
            if (!dictionary)
                dictionary = Dictionary();
            dictionary->clear();
            for (std::size_t i = 0; i < readKeys->size(); ++i)
                (*dictionary)[(*readKeys)[i]] = i < readValues->size() ? (*readValues)[i] : TValue{};
        }
        keys.reset();
        values.reset();
        _keys.reset();
        _values.reset();
    }

    // The older array names, as a stored object from before the rename holds them.
    void SetLegacyArrays(std::optional<std::vector<TKey>> oldKeys,
                         std::optional<std::vector<TValue>> oldValues) {
        _keys = std::move(oldKeys);
        _values = std::move(oldValues);
    }

    friend void to_json(nlohmann::json& j, const SerializableDictionaryBase& d) {
        SerializableDictionaryBase copy = d;
        copy.OnBeforeSerialize();
        j = nlohmann::json::object();
        if (copy.keys)
            j["keys"] = *copy.keys;
        if (copy.values)
            j["values"] = *copy.values;
    }
    friend void from_json(const nlohmann::json& j, SerializableDictionaryBase& d) {
        auto read = [&j](const char* name, auto& into) {
            if (j.contains(name) && !j.at(name).is_null())
                into = j.at(name).template get<typename std::decay_t<decltype(into)>::value_type>();
            else
                into.reset();
        };
        read("keys", d.keys);
        read("values", d.values);
        read("_keys", d._keys);
        read("_values", d._values);
        d.OnAfterDeserialize();
    }

private:
    static Dictionary MakeDictionary(const KeyComparer<TKey>& comparer) {
        return Dictionary(0, Hash{comparer.hash}, Equal{comparer.equals});
    }
    Dictionary& Live() {
        if (!dictionary)
            dictionary = Dictionary();
        return *dictionary;
    }

    std::optional<std::vector<TValue>> _values;
    std::optional<std::vector<TKey>> _keys;
    std::optional<Dictionary> dictionary;
    std::optional<KeyComparer<TKey>> comparer;
};
