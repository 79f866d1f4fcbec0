// The system clock as picture values. Layer: platform/picture.
#include "platform/picture/picture_clock.h"

#include <QDate>
#include <QTime>

namespace picture {

std::int32_t todayDate() {
  return std::int32_t(QDate(1800, 12, 28).daysTo(QDate::currentDate()));
}

std::int32_t clockTime() {
  return QTime::currentTime().msecsSinceStartOfDay() / 10 + 1;
}

}  // namespace picture
