/*
 * Checks the texts of the error box: when a closing period is added, what is shown for an
 * exception, and how a failed setting is named.
 */
#include "windowmodel/ErrorText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quelvar {
namespace {

TEST(ErrorBoxText, PeriodOnlyAfterACharacterAboveThePeriod) {
  // The last byte alone decides: above '.' (0x2E) a period is added, otherwise the text stays. So
  // '?' (0x3F) gets one and '!' (0x21) does not. "ň" ends in byte 0x88, which must be compared as
  // unsigned, since as a signed value it would be negative and fall below the period.
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"Soubor nelze otevřít", "Soubor nelze otevřít."},
      {"chyba 42", "chyba 42."},
      {"Hotovo.", "Hotovo."},
      {"Pozor!", "Pozor!"},
      {"(poznámka)", "(poznámka)"},
      {"Failed to set data for 'MainForm.Left'", "Failed to set data for 'MainForm.Left'"},
      {"Proč?", "Proč?."},
      {"soubor:", "soubor:."},
      {"konec ", "konec "},
      {"a/", "a/."},  // '/' is the first byte above the period
      {"a-", "a-"},   // '-' the last below it
      {"zavřít", "zavřít."},
      {"kůň", "kůň."},  // the last byte of "ň" is above 0x7F
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(ErrorBoxText, OfAnExceptionItsMessageOrNothing) {
  EXPECT_EQ(ErrorBoxText(std::make_exception_ptr(std::runtime_error("Chyba"))), "Chyba.");
  // A thrown int carries no message, so the text is empty and gets no period.
  EXPECT_EQ(ErrorBoxText(std::make_exception_ptr(42)), "");
}

TEST(SetDataFailedMessage, NamesTheValueInApostrophes) {
  EXPECT_EQ(SetDataFailedMessage("MainForm.Top"), "Failed to set data for 'MainForm.Top'");
}

}  // namespace
}  // namespace quelvar
