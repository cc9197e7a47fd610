/*
 * Runs Convert against a recording host whose Events list holds the calls in order, so the tests
 * can check the sequence of statuses, positions and pumps as well as the files left behind. The
 * host's OnPump hook lets a test cancel at a chosen pump. Failures arrive as Exception, and the
 * host must have gone idle by then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordingHost.h"
#include "TempDir.h"
#include "convert/Conversion.h"
#include "convert/Exception.h"
#include "platform/Files.h"

namespace quelvar {
namespace {

using testing::TRecordingHost;
using testing::TTempDir;
using Events = std::vector<std::string>;

// Returns the message of the failure, or an empty string if Convert came back normally. A
// cancelled run also counts as normal.
std::string RunError(TConvertHost& host) {
  TRichEdit edit;
  try {
    Convert(host, edit);
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

// Builds the full event list of a run that got past loading; the caller supplies just what happens
// between the second status pump and the reset to position 0.
Events Walk(std::initializer_list<std::string> middle) {
  Events events = {"converting", "Načítám...", "pump", "Převádím...", "pump"};
  events.insert(events.end(), middle);
  events.insert(events.end(), {"position 0", "Ukládám...", "pump", "idle"});
  return events;
}

// The pump comes after each full hundred: 99 characters give none, 100 give one, and 250 give two,
// with no extra one for the last 50.
TEST(Convert, PumpsEveryHundredCharacters) {
  const struct {
    std::size_t length;
    Events events;
  } cases[] = {
      {99, Walk({"max 99"})},
      {100, Walk({"max 100", "position 100", "pump"})},
      {250, Walk({"max 250", "position 100", "pump", "position 200", "pump"})},
  };
  for (const auto& c : cases) {
    TTempDir dir;
    dir.Write("t.txt", std::string(c.length, 'x'));
    TRecordingHost host(dir.File("t.txt"));
    EXPECT_EQ(RunError(host), "");
    EXPECT_EQ(host.Events, c.events) << c.length;
    EXPECT_TRUE(std::filesystem::exists(dir.File("t.htm")));
  }
}

TEST(Convert, CancelAtAnyPumpWritesNothing) {
  // Pumps of a 250-character text: two status pumps, two in the walk, the last one.
  for (int cancelAt = 1; cancelAt <= 5; ++cancelAt) {
    TTempDir dir;
    dir.Write("t.rtf", std::string(250, 'x'));
    dir.Write("t.htm", "previous");
    TRecordingHost host(dir.File("t.rtf"));
    // The flag stays set once raised, since later pumps no longer equal cancelAt and would
    // otherwise clear it.
    host.OnPump = [&](int pump) { host.CancelFlag = host.CancelFlag || pump == cancelAt; };
    EXPECT_EQ(RunError(host), "");
    // Pump 5 follows the saving status, so even a cancel that late must leave the old page in
    // place.
    EXPECT_EQ(dir.Read("t.htm"), "previous") << "cancelled at pump " << cancelAt;
    EXPECT_EQ(host.Events.back(), "idle");
  }
}

TEST(Convert, CancelInTheWalkStopsItAndResetsTheBar) {
  TTempDir dir;
  dir.Write("t.txt", std::string(250, 'x'));
  TRecordingHost host(dir.File("t.txt"));
  // Pumps 1 and 2 belong to the statuses, so pump 3 is the one at position 100.
  host.OnPump = [&](int pump) { host.CancelFlag = host.CancelFlag || pump == 3; };
  EXPECT_EQ(RunError(host), "");
  // Position 200 is absent, yet the reset, the saving status and its pump still follow; the
  // cancelled run differs from a full one in the walk and in the page not being written.
  EXPECT_EQ(host.Events, Walk({"max 250", "position 100", "pump"}));
  EXPECT_FALSE(std::filesystem::exists(dir.File("t.htm")));
}

// The message as the window has always shown it; the system's reason rides
// beside it for the front ends that show it.
TEST(Convert, LoadFailureNamesTheSourceAsTypedAndKeepsTheReason) {
  TTempDir dir;
  std::filesystem::create_directory(dir.File("folder.rtf"));
  // The reason is the platform's own, in the system's words.
  auto platformReason = [](const std::string& source) {
    try {
      platform::ReadInputFile(source);
    } catch (const platform::TFileError& e) {
      return e.Reason();
    }
    return std::string("read");
  };
  // The leading space must survive into the message. /dev/zero opens but has no end, so it has to
  // be refused rather than read through.
  const std::string sources[] = {"", dir.File("missing.rtf"), dir.File("folder.rtf"),
                                 " relative name.rtf", "/dev/zero"};
  for (const std::string& source : sources) {
    TRecordingHost host(source);
    TRichEdit edit;
    try {
      Convert(host, edit);
      ADD_FAILURE() << "loaded " << source;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Chyba při otevírání souboru \"" + source +
                                           "\". Zadali jste chybné jméno souboru nebo je soubor "
                                           "využíván jinou aplikací.");
      EXPECT_EQ(e.Reason(), platformReason(source)) << source;
    }
    // A failed load stops after the first pump, before any conversion status, but idle is still
    // reported.
    EXPECT_EQ(host.Events, (Events{"converting", "Načítám...", "pump", "idle"}));
  }
}

TEST(Convert, SaveFailureReachesTheCallerAfterIdle) {
  TTempDir dir;
  dir.Write("t.rtf", "text");
  dir.Write("t.htm", "read-only page");
  // Only the page is read-only. Its folder stays writable, so replacing the page by a rename would
  // get past this permission; the test wants a refusal all the same.
  std::filesystem::permissions(dir.File("t.htm"), std::filesystem::perms(0444));
  TRecordingHost host(dir.File("t.rtf"));
  EXPECT_EQ(RunError(host), "Cannot create file " + dir.File("t.htm"));
  EXPECT_EQ(host.Events.back(), "idle");
  EXPECT_EQ(dir.Read("t.htm"), "read-only page");
}

// Its own page would destroy the document it was made from (the landed
// build replaced a hand-written clanek.htm by its escaped text).
TEST(Convert, ASourceNamedLikeItsPageIsNeverReplacedByIt) {
  TTempDir dir;
  dir.Write("clanek.htm", "<b>text</b>");
  std::vector<std::string> sources = {dir.File("clanek.htm")};
  // With an error code create_symlink reports failure here instead of throwing.
  std::error_code noLinks;  // a system without them tries the file alone
  std::filesystem::create_symlink(dir.File("clanek.htm"), dir.File("odkaz.htm"), noLinks);
  if (!noLinks) sources.push_back(dir.File("odkaz.htm"));
  for (const std::string& source : sources) {
    TRecordingHost host(source);
    TRichEdit edit;
    try {
      Convert(host, edit);
      ADD_FAILURE() << "replaced " << source;
    } catch (const Exception& e) {
      // The page name for a .htm source is the source itself, so the message names the source, and
      // for the link it names the link.
      EXPECT_EQ(std::string(e.what()), "Cannot create file " + source);
      EXPECT_EQ(e.Reason(), "it is one of the files being converted");
    }
    EXPECT_EQ(host.Events.back(), "idle");
  }
  // Checked after both runs, so a write through the link would be noticed too.
  EXPECT_EQ(dir.Read("clanek.htm"), "<b>text</b>");
}

}  // namespace
}  // namespace quelvar
