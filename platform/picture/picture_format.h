// Display pictures: turns a value into the text a report or a window shows, by its picture
// ("@S20", "@N-12`2", "@D6.", "@T4", "@P(###)###-####P", "@K###-@@K", "@E12.3").
// Layer: platform/picture, below the report engine and the window runtime; the one formatter of the
// system (the designer's sample texts agree with it).
#pragma once

#include <QString>
#include <QStringView>

#include "platform/picture/picture_value.h"

namespace picture {

// Formats value by picture. A blank picture, or one that is not "@" and a known type letter,
// shows the value as plain text. A number too wide for its picture shows as "#" characters.
QString formatPicture(QStringView picture, const FieldValue& value);

// Clarion-style dates and times as the pictures read them: a date is days since 28 December 1800
// (4 is 1 January 1801), a time hundredths of a second since midnight plus 1 (0 means no time).
QString formatDate(QStringView picture, const FieldValue& value);
QString formatTime(QStringView picture, const FieldValue& value);
QString formatNumeric(QStringView picture, const FieldValue& value);

// The value a person typed into a field shown by picture: under a numeric picture the digits,
// sign and decimal mark as a plain number ("1.234,50" under "@N10`2" gives "1234.5", a blank "0");
// under any other picture the text as typed.
QString deformatPicture(QStringView picture, QStringView typed);
QString deformatNumeric(QStringView picture, QStringView typed);

// What a picture shows in the picture editor's example, laid out as this formatter prints it:
// strings a run of "$" as long as the picture; dates 31 October 1959 and times 11:30:45 as the
// picture prints them; patterns ("@P", "@K") their own pattern; numbers their layout (numericLayout).
// Empty for any other picture.
QString pictureExample(QStringView picture);
// The layout of a numeric picture: its prefix, sign and "*" fill, then its integer places ("<" a
// digit or a blank, "#" a digit always printed, all "#" with zero fill) with the grouping marks
// every fourth place from the right, then its decimal mark and places, trailing sign and suffix
// ("@N-12.2" gives "-<<<<,<<#.##"). As wide as the picture's size, except where the prefix,
// signs and places leave no room: the integer part then still shows its "#".
QString numericLayout(QStringView picture);

}  // namespace picture
