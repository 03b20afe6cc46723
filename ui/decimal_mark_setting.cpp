// The current decimal mark and where it is read from.
#include "decimal_mark_setting.h"

#include <QLocale>

#include "decimal_mark.h"

namespace torvex {

namespace {
char currentMark = kDefaultDecimalMark;
}  // namespace

char CurrentDecimalMark() { return currentMark; }

void ReadDecimalMarkFromLocale() {
  currentMark = DecimalMarkFromSymbol(QLocale().decimalPoint().toUtf8().toStdString());
}

}  // namespace torvex
