#pragma once
// The fixed table from country code to display name, in the order the country
// list shows it (India first, then alphabetical, the four parts of the United
// Kingdom before it), and a small flat flag for each code painted from a short
// description. Codes are compared exactly: "in" is not "IN".
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;

namespace CountryCodes {
struct Entry {
    QString code, name;
};
// Every entry in table order (255).
const std::vector<Entry>& countryCodes();
// The name stored for `code`, or "Country code not found".
QString GetCountryNameByCode(const QString& code);
// The flag of a code (matched ignoring case); a null picture for an unknown code.
QPixmap flag(const QString& code, QSize size);
// The flag's description (for tests): "" for an unknown code.
QString flagDescription(const QString& code);
}  // namespace CountryCodes

// One row of the country list: flag, name and the tick of the chosen country.
class CountryCell : public QWidget {
    Q_OBJECT
public:
    explicit CountryCell(QWidget* parent);
    QLabel* flag = nullptr;
    QLabel* btnRight = nullptr;
    QLabel* countryName = nullptr;
    QString CC;
    std::function<void(CountryCell*)> onClick;

    void Init(const QString& cName, const QString& key);
    void setTick(bool on);
    void onTap();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
