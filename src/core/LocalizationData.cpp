/*
 * Expands the header's field lists into the code that fills, lists and looks up the texts, so a
 * name added to a list there reaches all three without a change here. fromJson() walks the holders
 * and hands each its own JSON value; text() splits a "holder.key" name and asks that holder for
 * the field.
 */
#include "core/LocalizationData.h"

#include <QStringList>

namespace Localization {
// The field's own name is the JSON key; a missing or non-string value leaves the field as it was.
#define KESTROW_LOC_FILL(name) \
    if (auto it = obj.find(#name); it != obj.end() && it->is_string()) name = qs(it->get<std::string>());
#define KESTROW_LOC_KEY(name) #name,
#define KESTROW_LOC_GET(name) \
    if (key == QLatin1String(#name)) return &name;
#define KESTROW_LOC_HOLDER(holder, FIELDS)                                \
    void holder::fill(const Json& obj) {                                  \
        if (!obj.is_object()) return;                                     \
        FIELDS(KESTROW_LOC_FILL)                                          \
    }                                                                     \
    const std::vector<const char*>& holder::keys() {                      \
        static const std::vector<const char*> k{FIELDS(KESTROW_LOC_KEY)}; \
        return k;                                                         \
    }                                                                     \
    const QString* holder::get(const QString& key) const {                \
        FIELDS(KESTROW_LOC_GET)                                           \
        return nullptr;                                                   \
    }
KESTROW_LOC_HOLDERS(KESTROW_LOC_HOLDER)
#undef KESTROW_LOC_HOLDER
#undef KESTROW_LOC_GET
#undef KESTROW_LOC_KEY
#undef KESTROW_LOC_FILL
}  // namespace Localization

LocalizationData LocalizationData::fromJson(const QString& text) {
    LocalizationData d;
    const Json root = parseJson(text.toStdString());
    if (!root.is_object()) return d;
#define KESTROW_LOC_FILL_HOLDER(holder, FIELDS) \
    if (auto it = root.find(#holder); it != root.end()) d.holder.fill(*it);
    KESTROW_LOC_HOLDERS(KESTROW_LOC_FILL_HOLDER)
#undef KESTROW_LOC_FILL_HOLDER
    return d;
}

QString LocalizationData::text(const QString& holderDotKey) const {
    // Split at the first dot: "chat.SEND" gives holder "chat" and key "SEND". Both are compared
    // case-sensitively, and a name without a dot finds nothing.
    const qsizetype dot = holderDotKey.indexOf('.');
    if (dot < 0) return {};
    const QString h = holderDotKey.left(dot), k = holderDotKey.mid(dot + 1);
#define KESTROW_LOC_LOOKUP(holder, FIELDS) \
    if (h == QLatin1String(#holder)) {     \
        const QString* v = holder.get(k);  \
        return v ? *v : QString();         \
    }
    KESTROW_LOC_HOLDERS(KESTROW_LOC_LOOKUP)
#undef KESTROW_LOC_LOOKUP
    return {};
}

QStringList LocalizationData::allKeys() {
    QStringList out;
// keys() is static, so the names can be listed without a filled record; the first one out is
// "Alert.Areyousure".
#define KESTROW_LOC_ALL(holder, FIELDS) \
    for (const char* k : Localization::holder::keys()) out << QString(#holder ".") + k;
    KESTROW_LOC_HOLDERS(KESTROW_LOC_ALL)
#undef KESTROW_LOC_ALL
    return out;
}
