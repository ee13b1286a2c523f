#pragma once
// The wire keeps its keys in insertion order, so the whole client uses ordered_json.
#include <nlohmann/json.hpp>
#include <QString>

using Json = nlohmann::ordered_json;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
// Parse without throwing; a discarded value on failure.
inline Json parseJson(const std::string& text) { return Json::parse(text, nullptr, false); }
