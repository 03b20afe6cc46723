// The entry of every window test: the program's own application object and look, so the tests
// see the style, fonts, platform texts, icons, locale handling and safety net the user gets.
#pragma once

#include <QTest>

#include "application_identity.h"
#include "application_look.h"
#include "fp_environment.h"
#include "torvex_application.h"

#define TORVEX_UI_TEST_MAIN(TestClass)                                      \
  int main(int argc, char** argv) {                                         \
    torvex::InitFloatingPoint();                                            \
    torvex::TorvexApplication app(argc, argv, QStringLiteral("Torvex"));   \
    torvex::ApplyApplicationLook();                                         \
    torvex::ApplyApplicationIdentity();                                     \
    TestClass test;                                                         \
    return QTest::qExec(&test, argc, argv);                                 \
  }
