// Line 3 of the export report: the date and time in the user's regional formats. Qt Core only, so the
// admin tool formats the line the same way as the export screen.
#pragma once

#include <QDateTime>
#include <QLocale>

#include <string>

// The short date, a blank and the long time; the time is left out when hour, minute and second are all zero.
inline std::string ReportDateTimeText(const QDateTime& when, const QLocale& locale = QLocale::system())
{
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    const QTime time = when.time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        // Formatted from the date and time together so a zone in the format names the zone of that moment.
        text += QLatin1Char(' ') + locale.toString(when, locale.timeFormat(QLocale::LongFormat));
    return text.toStdString();
}
