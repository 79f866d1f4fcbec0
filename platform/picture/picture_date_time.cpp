// Date ("@D") and time ("@T") pictures: format numbers, separators, leading zeros, blank when zero.
// Layer: platform/picture; pure text formatting, no painting.
#include <QDate>
#include <QLocale>

#include "platform/picture/picture_format.h"

namespace picture {

namespace {

// The parts shared by date and time pictures: "@D" [0] format [separator] [B].
struct DateTimePicture {
  bool leadingZero = false;  // a "0" before the format number: every field two digits
  int format = 0;
  QChar separator;  // null: the format's own ("/" for dates, ":" for times)
  bool blankWhenZero = false;
};

DateTimePicture parse(QStringView s) {
  DateTimePicture p;
  qsizetype i = 2;
  if (i < s.size() && s[i] == u'0') {
    p.leadingZero = true;
    ++i;
  }
  int digits = 0;
  while (i < s.size() && s[i].isDigit() && digits < 2) {
    p.format = p.format * 10 + s[i].digitValue();
    ++i, ++digits;
  }
  for (; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'.' || c == u'-') p.separator = c;
    if (c == u'_') p.separator = u' ';
    if (c == u'`') p.separator = u',';
    if (c.toUpper() == u'B') p.blankWhenZero = true;
  }
  return p;
}

QString twoDigits(int v) {
  return QString::number(v).rightJustified(2, u'0');
}

// The first field of a picture without a leading zero shows a blank in place of its leading zero.
QString firstField(int v, bool leadingZero) {
  return QString::number(v).rightJustified(2, leadingZero ? u'0' : u' ');
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

}  // namespace

QString formatDate(QStringView picture, const FieldValue& value) {
  const DateTimePicture p = parse(picture);
  const double v = value.toNumber();
  if (p.blankWhenZero && v == 0) return {};
  // Day 4 is 1 January 1801; the last date a picture shows is 31 December 9999.
  if (v < 4 || v > 2994626) return {};
  const QDate date = QDate(1800, 12, 28).addDays(static_cast<qint64>(v));
  const QString s = p.separator.isNull() ? QStringLiteral("/") : QString(p.separator);
  const int m = date.month(), d = date.day();
  const QString yy = twoDigits(date.year() % 100), yyyy = QString::number(date.year());
  const QString month = QString::fromLatin1(kMonths[m - 1]);
  const bool z = p.leadingZero;
  switch (p.format) {
    case 1:
      return firstField(m, z) + s + twoDigits(d) + s + yy;
    case 2:
      return firstField(m, z) + s + twoDigits(d) + s + yyyy;
    case 3:
      return month.left(3) + u' ' + twoDigits(d) + QStringLiteral(", ") + yyyy;
    case 4:
      return month + u' ' + twoDigits(d) + QStringLiteral(", ") + yyyy;
    case 5:
      return firstField(d, z) + s + twoDigits(m) + s + yy;
    case 6:
      return firstField(d, z) + s + twoDigits(m) + s + yyyy;
    case 7:
      return firstField(d, z) + u' ' + month.left(3) + u' ' + yy;
    case 8:
      return firstField(d, z) + u' ' + month.left(3) + u' ' + yyyy;
    case 9:
      return yy + s + twoDigits(m) + s + twoDigits(d);
    case 10:
      return yyyy + s + twoDigits(m) + s + twoDigits(d);
    case 11:
      return yy + twoDigits(m) + twoDigits(d);
    case 12:
      return yyyy + twoDigits(m) + twoDigits(d);
    case 13:
      return firstField(m, z) + s + yy;
    case 14:
      return firstField(m, z) + s + yyyy;
    case 15:
      return yy + s + twoDigits(m);
    case 16:
      return yyyy + s + twoDigits(m);
    case 17:
      return QLocale::system().toString(date, QLocale::ShortFormat);
    case 18:
      return QLocale::system().toString(date, QLocale::LongFormat);
    default:
      return {};
  }
}

QString formatTime(QStringView picture, const FieldValue& value) {
  const DateTimePicture p = parse(picture);
  const double v = value.toNumber();
  if (!(v > 0) || v > 1e12) return {};  // 0 is "no time"; a value beyond any time shows nothing
  const long long hundredths = static_cast<long long>(v) - 1;
  const int h = static_cast<int>(hundredths / 360000 % 24), m = static_cast<int>(hundredths / 6000 % 60),
            sec = static_cast<int>(hundredths / 100 % 60);
  const QString s = p.separator.isNull() ? QStringLiteral(":") : QString(p.separator);
  const bool z = p.leadingZero;
  const int h12 = h % 12 == 0 ? 12 : h % 12;
  const QString xm = h < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
  switch (p.format) {
    case 1:
      return firstField(h, z) + s + twoDigits(m);
    case 2:
      return twoDigits(h) + twoDigits(m);
    case 3:
      return firstField(h12, z) + s + twoDigits(m) + xm;
    case 4:
      return firstField(h, z) + s + twoDigits(m) + s + twoDigits(sec);
    case 5:
      return twoDigits(h) + twoDigits(m) + twoDigits(sec);
    case 6:
      return firstField(h12, z) + s + twoDigits(m) + s + twoDigits(sec) + xm;
    case 7:
      return QLocale::system().toString(QTime(h, m, sec), QLocale::ShortFormat);
    case 8:
      return QLocale::system().toString(QTime(h, m, sec), QLocale::LongFormat);
    default:
      return {};
  }
}

}  // namespace picture
