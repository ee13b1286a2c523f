/*
 * Holds the country table and draws each flag from a short text description instead of image
 * files. A code is looked up in a hash that gives its row; flag() splits that row's description,
 * paints the stripes, lays the marks over them in order and finishes with a thin outline. The list
 * and the hash are built once from the same table and share its row numbers. CountryCell shows one
 * entry as a tappable row with flag, name and tick.
 */
#include "account/CountryCodes.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "core/GS.h"
#include "core/Theme.h"

namespace {
// One country as plain literals. The code is ASCII and the name is UTF-8, which is why they are
// converted differently further down.
struct Row {
    const char* code;
    const char* name;
    // The flag: a field ("f:C"), equal horizontal ("h:C.C.C") or vertical ("v:C.C")
    // stripes, then marks "+K:C" drawn in order (see paintMark). A stripe colour
    // repeated gives a wider stripe.
    const char* flag;
};

// A row's position is its index in both indexByCode() and countryCodes(), and the order here is
// the order of that list. Codes must be upper case, because flagDescription() upper-cases what it
// looks up, and unique, because a repeated code would make the hash keep the later row while the
// list held both. As an example of widths, "h:y.y.b.r" makes four equal bands, so yellow fills
// half the height and blue and red a quarter each.
const Row kRows[] = {
    {"IN", "India", "h:o.w.g+d:n"},
    {"AD", "Andorra", "v:b.y.r+q:y"},
    {"AE", "United Arab Emirates", "h:g.w.k+b:r"},
    {"AF", "Afghanistan", "v:k.r.g+q:w"},
    {"AG", "Antigua and Barbuda", "h:k.b.w+a:y"},
    {"AI", "Anguilla", "f:n+u+q:w"},
    {"AL", "Albania", "f:r+a:k"},
    {"AM", "Armenia", "h:r.b.o"},
    {"AO", "Angola", "h:r.k+a:y"},
    {"AQ", "Antarctica", "f:b+q:w"},
    {"AR", "Argentina", "h:l.w.l+d:y"},
    {"AS", "American Samoa", "f:n+t:w"},
    {"AT", "Austria", "h:r.w.r"},
    {"AU", "Australia", "f:n+u+a:w"},
    {"AW", "Aruba", "h:l.l.l.l.y.l.y.l+A:r"},
    {"AX", "Åland Islands", "f:b+x:y+X:r"},
    {"AZ", "Azerbaijan", "h:l.r.g+m:w"},
    {"BA", "Bosnia and Herzegovina", "f:b+t:y"},
    {"BB", "Barbados", "v:n.y.n"},
    {"BD", "Bangladesh", "f:d+D:r"},
    {"BE", "Belgium", "v:k.y.r"},
    {"BF", "Burkina Faso", "h:r.g+a:y"},
    {"BG", "Bulgaria", "h:w.g.r"},
    {"BH", "Bahrain", "f:r+b:w"},
    {"BI", "Burundi", "h:r.g+s:w+d:w"},
    {"BJ", "Benin", "h:y.r+b:g"},
    {"BL", "Saint Barthélemy", "v:b.w.r"},
    {"BM", "Bermuda", "f:r+u+q:w"},
    {"BN", "Brunei Darussalam", "f:y+g:w+q:r"},
    {"BO", "Bolivia", "h:r.y.g"},
    {"BQ", "Caribbean Netherlands", "h:r.w.b"},
    {"BR", "Brazil", "f:g+R:y+d:b"},
    {"BS", "Bahamas", "h:l.y.l+t:k"},
    {"BT", "Bhutan", "f:y+F:o"},
    {"BV", "Bouvet Island", "f:r+x:w+X:b"},
    {"BW", "Botswana", "h:l.l.l.w.k.w.l.l.l"},
    {"BY", "Belarus", "h:r.r.g+b:w"},
    {"BZ", "Belize", "h:r.b.b.b.b.b.b.r+d:w"},
    {"CA", "Canada", "v:r.w.w.r+a:r"},
    {"CC", "Cocos (Keeling) Islands", "f:g+d:y+A:y"},
    {"CD", "Congo, the Democratic Republic of the", "f:s+g:r+A:y"},
    {"CF", "Central African Republic", "h:b.w.g.y+|:r"},
    {"CG", "Republic of the Congo", "f:g+F:r+g:y"},
    {"CH", "Switzerland", "f:r+p:w"},
    {"CI", "Co\u0302te d'Ivoire", "v:o.w.g"},
    {"CK", "Cook Islands", "f:n+u+o:w"},
    {"CL", "Chile", "h:w.r+k:b+A:w"},
    {"CM", "Cameroon", "v:g.r.y+a:y"},
    {"CN", "China (People's Republic of China)", "f:r+A:y"},
    {"CO", "Colombia", "h:y.y.b.r"},
    {"CR", "Costa Rica", "h:b.w.r.r.w.b"},
    {"CU", "Cuba", "h:b.w.b.w.b+t:r+A:w"},
    {"CV", "Cape Verde", "h:b.b.b.w.r.w.b.b+D:y"},
    {"CW", "Curac\u0327ao", "h:b.b.b.b.y.b+A:w"},
    {"CX", "Christmas Island", "f:b+G:g+d:y"},
    {"CY", "Cyprus", "f:w+q:o"},
    {"CZ", "Czech Republic", "h:w.r+t:b"},
    {"DE", "Germany", "h:k.r.y"},
    {"DJ", "Djibouti", "h:l.g+t:w+A:r"},
    {"DK", "Denmark", "f:r+x:w"},
    {"DM", "Dominica", "f:d+c:y+d:r"},
    {"DO", "Dominican Republic", "f:w+1:b+2:r+3:r+4:b+c:w"},
    {"DZ", "Algeria", "v:g.w+m:r"},
    {"EC", "Ecuador", "h:y.y.b.r+q:y"},
    {"EE", "Estonia", "h:b.k.w"},
    {"EG", "Egypt", "h:r.w.k+q:y"},
    {"EH", "Western Sahara", "h:k.w.g+t:r+m:r"},
    {"ER", "Eritrea", "h:g.b+t:r+A:y"},
    {"ES", "Spain", "h:r.y.y.r+q:r"},
    {"ET", "Ethiopia", "h:g.y.r+d:b+a:y"},
    {"EU", "Europe", "f:b+o:y"},
    {"FI", "Finland", "f:w+x:b"},
    {"FJ", "Fiji", "f:l+u+q:w"},
    {"FK", "Falkland Islands (Malvinas)", "f:n+u+q:w"},
    {"FM", "Micronesia, Federated States of", "f:l+o:w"},
    {"FO", "Faroe Islands", "f:w+x:b+X:r"},
    {"FR", "France", "v:b.w.r"},
    {"GA", "Gabon", "h:g.y.b"},
    {"GB-ENG", "England", "f:w+c:r"},
    {"GB-NIR", "Northern Ireland", "f:w+s:r"},
    {"GB-SCT", "Scotland", "f:b+s:w"},
    {"GB-WLS", "Wales", "h:w.g+a:r"},
    {"GB", "United Kingdom", "f:n+U"},
    {"GD", "Grenada", "f:g+s:y+d:r"},
    {"GE", "Georgia", "f:w+c:r+A:r"},
    {"GF", "French Guiana", "f:g+F:y+a:r"},
    {"GG", "Guernsey", "f:w+c:r+p:y"},
    {"GH", "Ghana", "h:r.y.g+a:k"},
    {"GI", "Gibraltar", "h:w.w.r+q:r"},
    {"GL", "Greenland", "h:w.r+D:r"},
    {"GM", "Gambia", "h:r.r.w.b.w.g.g"},
    {"GN", "Guinea", "v:r.y.g"},
    {"GP", "Guadeloupe", "v:b.w.r"},
    {"GQ", "Equatorial Guinea", "h:g.w.r+t:b"},
    {"GR", "Greece", "h:b.w.b.w.b.w.b.w.b+k:b+j:w"},
    {"GS", "South Georgia and the South Sandwich Islands", "f:n+u+q:w"},
    {"GT", "Guatemala", "v:l.w.l+q:g"},
    {"GU", "Guam", "f:n+q:l"},
    {"GW", "Guinea-Bissau", "h:y.g+b:r+A:k"},
    {"GY", "Guyana", "f:g+T:y+t:r"},
    {"HK", "Hong Kong", "f:r+a:w"},
    {"HM", "Heard Island and McDonald Islands", "f:n+u+a:w"},
    {"HN", "Honduras", "h:b.w.b+a:b"},
    {"HR", "Croatia", "h:r.w.b+q:r"},
    {"HT", "Haiti", "h:b.r+q:w"},
    {"HU", "Hungary", "h:r.w.g"},
    {"ID", "Indonesia", "h:r.w"},
    {"IE", "Ireland", "v:g.w.o"},
    {"IL", "Israel", "h:w.b.w.w.w.b.w+a:b"},
    {"IM", "Isle of Man", "f:r+a:w"},
    {"IO", "British Indian Ocean Territory", "h:w.b.w.b.w.b+u"},
    {"IQ", "Iraq", "h:r.w.k+a:g"},
    {"IR", "Iran", "h:g.w.r+a:r"},
    {"IS", "Iceland", "f:b+x:w+X:r"},
    {"IT", "Italy", "v:g.w.r"},
    {"JE", "Jersey", "f:w+s:r"},
    {"JM", "Jamaica", "f:g+s:y"},
    {"JO", "Jordan", "h:k.w.g+t:r+A:w"},
    {"JP", "Japan", "f:w+d:r"},
    {"KE", "Kenya", "h:k.w.r.w.g+q:r"},
    {"KG", "Kyrgyzstan", "f:r+d:y"},
    {"KH", "Cambodia", "h:b.r.r.b+q:w"},
    {"KI", "Kiribati", "h:r.r.w.b+d:y"},
    {"KM", "Comoros", "h:y.w.r.b+t:g+m:w"},
    {"KN", "Saint Kitts and Nevis", "f:g+F:r+g:y"},
    {"KP", "Korea, Democratic People's Republic of", "h:b.w.r.r.r.w.b+D:w"},
    {"KR", "Korea, Republic of", "f:w+d:r+e:b"},
    {"KW", "Kuwait", "h:g.w.r+t:k"},
    {"KY", "Cayman Islands", "f:n+u+q:w"},
    {"KZ", "Kazakhstan", "f:s+d:y"},
    {"LA", "Laos (Lao People's Democratic Republic)", "h:r.b.b.r+d:w"},
    {"LB", "Lebanon", "h:r.w.w.r+a:g"},
    {"LC", "Saint Lucia", "f:l+a:y"},
    {"LI", "Liechtenstein", "h:b.r+A:y"},
    {"LK", "Sri Lanka", "v:g.o.m.m.m"},
    {"LR", "Liberia", "h:r.w.r.w.r.w.r.w.r.w.r+k:b+A:w"},
    {"LS", "Lesotho", "h:b.w.w.g+q:k"},
    {"LT", "Lithuania", "h:y.g.r"},
    {"LU", "Luxembourg", "h:r.w.l"},
    {"LV", "Latvia", "h:m.m.w.m.m"},
    {"LY", "Libya", "h:r.k.k.g+m:w"},
    {"MA", "Morocco", "f:r+a:g"},
    {"MC", "Monaco", "h:r.w"},
    {"MD", "Moldova", "v:b.y.r+q:m"},
    {"ME", "Montenegro", "f:r+q:y"},
    {"MF", "Saint Martin", "v:b.w.r"},
    {"MG", "Madagascar", "h:r.g+b:w"},
    {"MH", "Marshall Islands", "f:b+g:o+A:w"},
    {"MK", "North Macedonia", "f:r+d:y"},
    {"ML", "Mali", "v:g.y.r"},
    {"MM", "Myanmar", "h:y.g.r+a:w"},
    {"MN", "Mongolia", "v:r.b.r"},
    {"MO", "Macao", "f:g+a:y"},
    {"MP", "Northern Mariana Islands", "f:b+a:w"},
    {"MQ", "Martinique", "h:g.k+t:r"},
    {"MR", "Mauritania", "h:r.g.g.g.g.r+m:y"},
    {"MS", "Montserrat", "f:n+u+q:w"},
    {"MT", "Malta", "v:w.r+A:e"},
    {"MU", "Mauritius", "h:r.b.y.g"},
    {"MV", "Maldives", "f:r+q:g+m:w"},
    {"MW", "Malawi", "h:k.r.g"},
    {"MX", "Mexico", "v:g.w.r+q:y"},
    {"MY", "Malaysia", "h:r.w.r.w.r.w.r.w.r.w.r.w.r.w+k:n+A:y"},
    {"MZ", "Mozambique", "h:g.k.y+t:r+A:y"},
    {"NA", "Namibia", "f:b+G:g+n:r+A:y"},
    {"NC", "New Caledonia", "h:b.r.g+D:y"},
    {"NE", "Niger", "h:o.w.g+d:o"},
    {"NF", "Norfolk Island", "v:g.w.g+a:g"},
    {"NG", "Nigeria", "v:g.w.g"},
    {"NI", "Nicaragua", "h:b.w.b+d:y"},
    {"NL", "Netherlands", "h:r.w.b"},
    {"NO", "Norway", "f:r+x:w+X:b"},
    {"NP", "Nepal", "f:w+T:r"},
    {"NR", "Nauru", "h:n.n.y.n.n+A:w"},
    {"NU", "Niue", "f:y+u"},
    {"NZ", "New Zealand", "f:n+u+a:r"},
    {"OM", "Oman", "h:w.r.g+b:r"},
    {"PA", "Panama", "f:w+2:r+3:b+A:b"},
    {"PE", "Peru", "v:r.w.r"},
    {"PF", "French Polynesia", "h:r.w.r+d:y"},
    {"PG", "Papua New Guinea", "f:r+G:k"},
    {"PH", "Philippines", "h:b.r+t:w+A:y"},
    {"PK", "Pakistan", "v:w.d.d.d+m:w"},
    {"PL", "Poland", "h:w.r"},
    {"PM", "Saint Pierre and Miquelon", "f:b+q:y"},
    {"PN", "Pitcairn", "f:n+u+q:w"},
    {"PR", "Puerto Rico", "h:r.w.r.w.r+t:b+A:w"},
    {"PS", "Palestine", "h:k.w.g+t:r"},
    {"PT", "Portugal", "v:g.g.r.r.r+D:y"},
    {"PW", "Palau", "f:l+D:y"},
    {"PY", "Paraguay", "h:r.w.b"},
    {"QA", "Qatar", "v:w.m.m.m"},
    {"RE", "Réunion", "v:b.w.r"},
    {"RO", "Romania", "v:b.y.r"},
    {"RS", "Serbia", "h:r.b.w+q:r"},
    {"RU", "Russian Federation", "h:w.b.r"},
    {"RW", "Rwanda", "h:l.l.y.g+A:y"},
    {"SA", "Saudi Arabia", "f:d+-:w"},
    {"SB", "Solomon Islands", "f:b+F:g+g:y"},
    {"SC", "Seychelles", "h:b.y.r.w.g"},
    {"SD", "Sudan", "h:r.w.k+t:g"},
    {"SE", "Sweden", "f:b+x:y"},
    {"SG", "Singapore", "h:r.w+A:w"},
    {"SH", "Saint Helena, Ascension and Tristan da Cunha", "f:n+u+q:w"},
    {"SI", "Slovenia", "h:w.b.r+q:b"},
    {"SJ", "Svalbard and Jan Mayen Islands", "f:r+x:w+X:b"},
    {"SK", "Slovakia", "h:w.b.r+q:r"},
    {"SL", "Sierra Leone", "h:g.w.b"},
    {"SM", "San Marino", "h:w.l+q:y"},
    {"SN", "Senegal", "v:g.y.r+a:g"},
    {"SO", "Somalia", "f:l+a:w"},
    {"SR", "Suriname", "h:g.w.r.r.w.g+a:y"},
    {"SS", "South Sudan", "h:k.w.r.w.g+t:b+A:y"},
    {"ST", "Sao Tome and Principe", "h:g.y.y.g+t:r+a:k"},
    {"SV", "El Salvador", "h:b.w.b+q:y"},
    {"SX", "Sint Maarten (Dutch part)", "h:r.b+t:w"},
    {"SY", "Syrian Arab Republic", "h:r.w.k+a:g"},
    {"SZ", "Swaziland", "h:b.y.r.r.y.b+q:w"},
    {"TC", "Turks and Caicos Islands", "f:n+u+q:y"},
    {"TD", "Chad", "v:b.y.r"},
    {"TF", "French Southern Territories", "f:n+k:w+A:b"},
    {"TG", "Togo", "h:g.y.g.y.g+k:r+A:w"},
    {"TH", "Thailand", "h:r.w.b.b.w.r"},
    {"TJ", "Tajikistan", "h:r.w.g+a:y"},
    {"TK", "Tokelau", "f:b+a:y"},
    {"TL", "Timor-Leste", "f:r+T:y+t:k+A:w"},
    {"TM", "Turkmenistan", "f:d+b:m+m:w"},
    {"TN", "Tunisia", "f:r+d:w+m:r"},
    {"TO", "Tonga", "f:r+k:w+j:r"},
    {"TR", "Turkey", "f:r+m:w"},
    {"TT", "Trinidad and Tobago", "f:r+n:k"},
    {"TV", "Tuvalu", "f:l+u+a:y"},
    {"TW", "Taiwan (Republic of China)", "f:r+k:b+A:w"},
    {"TZ", "Tanzania", "f:g+F:b+g:k"},
    {"UA", "Ukraine", "h:b.y"},
    {"UG", "Uganda", "h:k.y.r.k.y.r+d:w"},
    {"UM", "US Minor Outlying Islands", "h:r.w.r.w.r.w.r.w.r.w.r.w.r+k:b+A:w"},
    {"US", "United States", "h:r.w.r.w.r.w.r.w.r.w.r.w.r+k:b+A:w"},
    {"UY", "Uruguay", "h:w.b.w.b.w.b.w.b.w+k:w+A:y"},
    {"UZ", "Uzbekistan", "h:l.w.g+m:w"},
    {"VA", "Holy See (Vatican City State)", "v:y.w+q:y"},
    {"VC", "Saint Vincent and the Grenadines", "v:b.y.y.g+a:g"},
    {"VE", "Venezuela", "h:y.b.r+o:w"},
    {"VG", "Virgin Islands, British", "f:n+u+q:d"},
    {"VI", "Virgin Islands, U.S.", "f:w+q:y"},
    {"VN", "Vietnam", "f:r+a:y"},
    {"VU", "Vanuatu", "h:r.g+t:k"},
    {"WF", "Wallis and Futuna Islands", "f:r+k:w+A:b"},
    {"WS", "Samoa", "f:r+k:n+A:w"},
    {"XK", "Kosovo", "f:b+q:y"},
    {"YE", "Yemen", "h:r.w.k"},
    {"YT", "Mayotte", "f:w+q:b"},
    {"ZA", "South Africa", "h:r.g.b+T:g+t:k"},
    {"ZM", "Zambia", "f:g+4:r"},
    {"ZW", "Zimbabwe", "h:g.y.r.k.r.y.g+t:w+A:r"},
};

// Gives a null character past the end, so a short description falls through to a default instead
// of reading out of range. The index must not be negative.
QChar at(const QString& s, int i) { return i < s.size() ? s.at(i) : QChar(); }

// Maps a colour letter of the table to its shade. These letters are separate from the mark
// letters: in "d:d" the first is a disc and the second a dark green.
QColor colourOf(QChar c) {
    switch (c.unicode()) {
        case 'r':
            return QColor("#d52b1e");
        case 'w':
            return QColor("#ffffff");
        case 'b':
            return QColor("#1f4fb4");
        case 'n':
            return QColor("#0f2a6b");
        case 'l':
            return QColor("#6cace4");
        case 's':
            return QColor("#3fa9f5");
        case 'g':
            return QColor("#1e9e4a");
        case 'd':
            return QColor("#0b6b36");
        case 'y':
            return QColor("#fcd116");
        case 'o':
            return QColor("#f58a1f");
        case 'k':
            return QColor("#1b1b1b");
        case 'm':
            return QColor("#8d1b3d");
        case 'e':
            return QColor("#9aa0a6");
        // Reached for an unknown letter and for the null character that at() gives when a mark has
        // no colour, as with "u". That mark ignores the grey, since unionJack() picks its own
        // colours.
        default:
            return QColor("#cccccc");
    }
}

// The fixed ratio gives the stars of all marks the same shape whatever their radius.
QPainterPath star(QPointF c, double r) { return Theme::star(c, r, 0.42); }

void unionJack(QPainter& p, const QRectF& r) {
    p.save();
    // The thick diagonals run past the corners, so they are cut to the rectangle. The clip and
    // pens changed here are undone by restore(), which matters because later marks use the same
    // painter.
    p.setClipRect(r);
    p.fillRect(r, colourOf('n'));
    const double t = r.height() * 0.2;
    p.setPen(QPen(Qt::white, t));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(colourOf('r'), t * 0.4));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(r.center().x() - t * 0.8, r.top(), t * 1.6, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), r.center().y() - t * 0.8, r.width(), t * 1.6), Qt::white);
    p.fillRect(QRectF(r.center().x() - t * 0.5, r.top(), t, r.height()), colourOf('r'));
    p.fillRect(QRectF(r.left(), r.center().y() - t * 0.5, r.width(), t), colourOf('r'));
    p.restore();
}

// A flag's rectangle and the places its marks are drawn from.
struct MarkBox {
    // Members are initialised in the order they are declared, not the order of this list. The
    // canton is computed from x, y, w and h, so it has to stay declared after them.
    explicit MarkBox(const QRectF& rect)
        : r(rect),
          w(rect.width()),
          h(rect.height()),
          x(rect.left()),
          y(rect.top()),
          mid(rect.center()),
          canton(x, y, w * 0.45, h * 0.5) {}
    // The paint functions unpack these fields by position. Swapping two of the same type, such as
    // w and h, would still compile but exchange their meaning there.
    QRectF r;
    double w, h, x, y;
    QPointF mid;
    QRectF canton;
};

// Discs, stars, an emblem, a crescent, a ring of stars; false for another kind.
bool paintRoundMark(QPainter& p, const MarkBox& m, QChar kind) {
    // Nearly all sizes below are fractions of the height, for both axes, so discs and stars keep
    // their shape whatever the flag's proportions. The width only places marks along the flag.
    const auto& [r, w, h, x, y, mid, canton] = m;
    switch (kind.unicode()) {
        case 'd':
            p.drawEllipse(mid, h * 0.24, h * 0.24);
            return true;  // disc
        case 'D':
            p.drawEllipse(QPointF(x + w * 0.42, mid.y()), h * 0.26, h * 0.26);
            return true;  // disc near the hoist
        case 'e':
            // Qt counts pie angles in sixteenths of a degree, counter-clockwise from the right.
            // Starting at 180 and spanning 180 fills the lower half. The radius equals that of the
            // 'd' disc, so "d:r+e:b" gives a disc that is red above and blue below.
            p.drawPie(QRectF(mid.x() - h * 0.24, mid.y() - h * 0.24, h * 0.48, h * 0.48), 180 * 16, 180 * 16);
            return true;
        case 'a':
            p.drawPath(star(mid, h * 0.26));
            return true;  // star
        case 'A':
            p.drawPath(star(canton.center(), h * 0.16));
            return true;  // star in the canton
        case 'q':
            p.drawRoundedRect(QRectF(mid.x() - h * 0.16, mid.y() - h * 0.2, h * 0.32, h * 0.4), h * 0.06, h * 0.06);
            return true;  // emblem
        case 'm': {  // crescent and star
            // The crescent is a disc with a smaller one cut out, shifted to the right. The moon
            // reaches 0.25h from its centre, and the cut runs from 0.13h on the left to 0.29h on
            // the right. That leaves 0.12h of thickness on the left and an opening on the right,
            // where the small star sits.
            const QPointF cc(x + w * 0.44, mid.y());
            QPainterPath moon;
            moon.addEllipse(cc, h * 0.25, h * 0.25);
            QPainterPath bite;
            bite.addEllipse(cc + QPointF(h * 0.08, 0), h * 0.21, h * 0.21);
            p.drawPath(moon.subtracted(bite));
            p.drawPath(star(cc + QPointF(h * 0.3, 0), h * 0.09));
            return true;
        }
        case 'o':  // ring of stars
            // Twelve stars stand 30 degrees apart on a circle of radius 0.3h. The first is at the
            // right, and as y grows downwards, the fourth (i = 3) is at the bottom.
            for (int i = 0; i < 12; ++i) {
                const double a = i * M_PI / 6;
                p.drawPath(star(mid + QPointF(std::cos(a) * h * 0.3, std::sin(a) * h * 0.3), h * 0.06));
            }
            return true;
        default:
            return false;
    }
}

// The canton, quarters, bands, stripes and crosses; false for another kind.
bool paintBarMark(QPainter& p, const MarkBox& m, QChar kind) {
    // Bar shapes are plain rectangles filled with the brush that paintMark() has set; with no pen,
    // neighbouring ones meet without an outline between them.
    const auto& [r, w, h, x, y, mid, canton] = m;
    switch (kind.unicode()) {
        case 'k':
            p.drawRect(canton);
            return true;  // canton
        case 'j':  // cross in the canton
            // The arms' thickness comes from the flag's height, while their length comes from the
            // canton. The cross has no field of its own, so the table puts a "k" before it to
            // colour the canton.
            p.drawRect(QRectF(canton.center().x() - h * 0.05, canton.top(), h * 0.1, canton.height()));
            p.drawRect(QRectF(canton.left(), canton.center().y() - h * 0.05, canton.width(), h * 0.1));
            return true;
        // The digits run in reading order: 1 upper left, 2 upper right, 3 lower left, 4 lower
        // right.
        case '1':
            p.drawRect(QRectF(x, y, w / 2, h / 2));
            return true;  // quarters
        case '2':
            p.drawRect(QRectF(x + w / 2, y, w / 2, h / 2));
            return true;
        case '3':
            p.drawRect(QRectF(x, y + h / 2, w / 2, h / 2));
            return true;
        case '4':
            p.drawRect(QRectF(x + w / 2, y + h / 2, w / 2, h / 2));
            return true;
        case 'b':
            p.drawRect(QRectF(x, y, w * 0.3, h));
            return true;  // band at the hoist
        // A centred upright band a fifth of the width; '-' below is its level counterpart, a fifth
        // of the height.
        case '|':
            p.drawRect(QRectF(mid.x() - w * 0.1, y, w * 0.2, h));
            return true;
        case '-':
            p.drawRect(QRectF(x, mid.y() - h * 0.1, w, h * 0.2));
            return true;
        case 'c':  // centred cross
            // Both arms run to the edges and are equally thick, as each takes its thickness from
            // the height. The short cross 'p' stops at 0.3h from the middle instead.
            p.drawRect(QRectF(mid.x() - h * 0.1, y, h * 0.2, h));
            p.drawRect(QRectF(x, mid.y() - h * 0.1, w, h * 0.2));
            return true;
        case 'p':  // short cross
            p.drawRect(QRectF(mid.x() - h * 0.08, mid.y() - h * 0.3, h * 0.16, h * 0.6));
            p.drawRect(QRectF(mid.x() - h * 0.3, mid.y() - h * 0.08, h * 0.6, h * 0.16));
            return true;
        case 'x':  // Nordic cross
        case 'X': {
            // The two letters share one centre line, so a narrow cross can lie on a wide one. In
            // "x:w+X:r" the white arms are 0.22h thick and the red ones 0.1h, which leaves 0.06h
            // of white on each side. The wide one must come first in the table or it would cover
            // the other.
            const double t = kind == 'x' ? h * 0.22 : h * 0.1;
            p.drawRect(QRectF(x + w * 0.36 - t / 2, y, t, h));
            p.drawRect(QRectF(x, mid.y() - t / 2, w, t));
            return true;
        }
        default:
            return false;
    }
}

// Saltires, diagonal bands, triangles, a lozenge, the Union Jack; false for another kind.
bool paintSlantMark(QPainter& p, const MarkBox& m, QChar kind, const QColor& c) {
    const auto& [r, w, h, x, y, mid, canton] = m;
    // drawPolygon joins the last point to the first, so the corners are listed once.
    auto poly = [&](std::initializer_list<QPointF> pts) { p.drawPolygon(QPolygonF(QList<QPointF>(pts))); };
    switch (kind.unicode()) {
        case 's':  // saltire
        case 'g':  // band rising to the fly
        case 'n': {  // band falling to the fly
            // These marks are lines, so their colour has to go into the pen rather than the brush.
            // The two tests share the work: 's' passes both and draws both diagonals, 'g' draws
            // only the rising one and 'n' only the falling one.
            p.setPen(QPen(c, h * 0.2));
            if (kind != 'n') p.drawLine(r.bottomLeft(), r.topRight());
            if (kind != 'g') p.drawLine(r.topLeft(), r.bottomRight());
            p.setPen(Qt::NoPen);
            return true;
        }
        case 't':
            // The tip is at 45% of the width, against the far edge for 'T'. In "T:y+t:r" the short
            // red triangle therefore lies on the long yellow one and leaves a yellow arrow
            // showing.
            poly({r.topLeft(), QPointF(x + w * 0.45, mid.y()), r.bottomLeft()});
            return true;  // hoist triangle
        case 'T':
            poly({r.topLeft(), QPointF(x + w, mid.y()), r.bottomLeft()});
            return true;  // full-length arrow
        case 'G':
            // The cut runs from the upper left to the lower right corner; 'F' below cuts along the
            // other diagonal. Both fill the part under the cut and leave the field visible above
            // it.
            poly({r.topLeft(), r.bottomRight(), r.bottomLeft()});
            return true;  // lower hoist half
        case 'F':
            poly({r.bottomLeft(), r.topRight(), r.bottomRight()});
            return true;  // lower fly half
        case 'R':
            // The lozenge stops 8% short of the sides and 10% short of the top and bottom, so the
            // field shows all round.
            poly({QPointF(x + w * 0.08, mid.y()), QPointF(mid.x(), y + h * 0.1), QPointF(x + w * 0.92, mid.y()),
                  QPointF(mid.x(), y + h * 0.9)});
            return true;
        case 'u':
            unionJack(p, canton);
            return true;
        case 'U':
            unionJack(p, r);
            return true;

        default:
            return false;
    }
}

// One mark of a flag on the rectangle `r`.
void paintMark(QPainter& p, const QRectF& r, QChar kind, const QColor& c) {
    // Shapes are filled without an outline. Pen and brush are set afresh for each mark, so nothing
    // carries over from the one before.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const MarkBox m(r);
    // Each group returns true once it has drawn, which ends the search. A letter no group knows
    // draws nothing. Letters are case-sensitive and must be unique across the three groups, since
    // an earlier group would take a repeated one.
    if (!paintRoundMark(p, m, kind) && !paintBarMark(p, m, kind)) paintSlantMark(p, m, kind, c);
}

// Maps a code to its row number. It is built on the first call and kept for the whole run, so the
// returned reference stays valid and later lookups don't scan the table.
const QHash<QString, int>& indexByCode() {
    static const QHash<QString, int> idx = [] {
        QHash<QString, int> h;
        for (int i = 0; i < int(std::size(kRows)); ++i) h.insert(QString::fromLatin1(kRows[i].code), i);
        return h;
    }();
    return idx;
}
}  // namespace

namespace CountryCodes {
const std::vector<Entry>& countryCodes() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> v;
        v.reserve(std::size(kRows));
        // Names need fromUtf8 because some hold accented letters, such as "Åland Islands", which
        // fromLatin1 would turn into two wrong characters each.
        for (const Row& r : kRows) v.push_back({QString::fromLatin1(r.code), QString::fromUtf8(r.name)});
        return v;
    }();
    return all;
}

// The code must match exactly: "IN" gives "India", while "in" gives the not-found text. An unknown
// code never gives an empty string, so isEmpty() can't be used to detect one.
QString GetCountryNameByCode(const QString& code) {
    auto it = indexByCode().find(code);
    return it == indexByCode().end() ? QStringLiteral("Country code not found") : countryCodes()[size_t(*it)].name;
}

// Accepts either case, so "gb-eng" finds "GB-ENG". An unknown code gives an empty string, which
// flag() turns into a null pixmap.
QString flagDescription(const QString& code) {
    auto it = indexByCode().find(code.toUpper());
    return it == indexByCode().end() ? QString() : QString::fromLatin1(kRows[*it].flag);
}

// `size` is in logical pixels and the pixmap holds twice as many each way: 36 by 24 becomes 72 by
// 48. An unknown code or an empty size gives a null pixmap. The flag is painted anew on every
// call.
QPixmap flag(const QString& code, QSize size) {
    const QString desc = flagDescription(code);
    if (desc.isEmpty() || size.isEmpty()) return {};
    const double dpr = 2;
    QPixmap pm(size * dpr);
    // Set before the painter starts, so everything below is drawn in logical coordinates and
    // scaled up by Qt.
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset leaves room for the outline: its pen is 1 wide and centred on this
    // edge, so it just reaches the pixmap's border. At 36 by 24 the flag itself is 35 by 23.
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(r, size.height() * 0.1, size.height() * 0.1);
    // Keeps stripes and marks inside the rounded corners.
    p.setClipPath(outline);

    // For "h:o.w.g+d:n" the parts are "h:o.w.g" and "d:n". The base gives layout 'h' and, after
    // skipping "h:", the colours o, w and g, so n is 3 and each stripe is a third of the height.
    // The second part then adds a navy disc in the middle.
    const QStringList parts = desc.split('+');
    const QString base = parts.value(0);
    const QChar layout = at(base, 0);
    const QStringList colours = base.mid(2).split('.');
    const int n = std::max<int>(1, int(colours.size()));
    for (int i = 0; i < n; ++i) {
        const QColor c = colourOf(at(colours.value(i), 0));
        // Layout 'f' matches neither test below, so its colour fills the whole rectangle.
        QRectF band = r;
        // The extra 0.5 runs under the next stripe, which is painted over it, so smoothed edges
        // leave no gap between them. After the last stripe the clip cuts it off. The height is a
        // double, so the division by n keeps its fraction.
        if (layout == 'h') band = QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n + 0.5);
        if (layout == 'v') band = QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n + 0.5, r.height());
        p.fillRect(band, c);
    }
    // Starts at 1 because part 0 is the base. Later marks cover earlier ones, so the order in the
    // table matters: in "k:b+A:w" the star would be hidden if the canton came second.
    for (int i = 1; i < parts.size(); ++i) {
        const QString& m = parts[i];
        // Position 1 is the colon, so the kind is at 0 and the colour at 2.
        paintMark(p, r, at(m, 0), colourOf(at(m, 2)));
    }
    // The clip follows the same path as the outline and would cut away the outer half of its line.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    // A faint dark edge keeps mostly white flags, such as "f:w+d:r", visible on a light
    // background.
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawPath(outline);
    return pm;
}
}  // namespace CountryCodes

// ------------------------------------------------------------ the list row
CountryCell::CountryCell(QWidget* parent) : QWidget(parent) {
    setObjectName("CountryCell");
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Theme::px(8), Theme::px(4), Theme::px(8), Theme::px(4));
    row->setSpacing(Theme::px(10));
    flag = new QLabel(this);
    flag->setFixedSize(Theme::px(36), Theme::px(24));
    row->addWidget(flag);
    countryName = Theme::plainLabel({}, this, Theme::Text::Body);
    countryName->setWordWrap(false);
    // Without this a long name's own width would be the label's minimum and could force the row
    // wider than the list. With it the label can shrink and the name is cut off on its single
    // line.
    countryName->setMinimumWidth(1);
    row->addWidget(countryName, 1);
    btnRight = Theme::plainLabel(QStringLiteral("✔"), this, Theme::Text::Heading);
    Theme::textColor(btnRight, Theme::kGreen);
    row->addWidget(btnRight);
    // A hidden widget takes no room in the layout, so the name gets that width until the tick is
    // shown.
    btnRight->setVisible(false);
}

// Sets every visible part, including turning the tick off, so the same cell can be filled again
// for another country. The tick marks the country stored for the current player and stays off when
// there is no GS. An unknown key leaves the flag area blank, but its fixed size keeps the names
// aligned.
void CountryCell::Init(const QString& cName, const QString& key) {
    CC = key;
    Theme::setPlain(countryName, cName);
    flag->setPixmap(CountryCodes::flag(key, flag->size()));
    setTick(GS::Inst && GS::Inst->session().player().countryCode == key);
}

void CountryCell::setTick(bool on) { btnRight->setVisible(on); }

// The tick goes on before the callback runs, so onClick already sees this row as chosen. Only this
// row changes here; ticks on other rows are not touched.
void CountryCell::onTap() {
    setTick(true);
    if (onClick) onClick(this);
}

void CountryCell::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the row before letting go cancels the tap.
    if (rect().contains(e->position().toPoint())) onTap();
}
