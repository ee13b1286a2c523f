#pragma once
// The wire keeps its keys in insertion order, so the whole client uses ordered_json.
#include <QString>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
#include <string_view>
// Parse without throwing, depth bounded (platform/JsonReader.h); a discarded value on failure.
Json parseJson(std::string_view text);
