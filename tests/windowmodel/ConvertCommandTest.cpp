/*
 * Runs the conversion command on real files in a temporary directory, with a view that records
 * calls in place of a window. The view holds a reference to the command, so while Run is inside
 * ProcessMessages it can sample Running() or cancel through OnPump, as a user's click would. The
 * tests then compare the recorded states, texts and bar positions with the files left on disk.
 */
#include "windowmodel/ConvertCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "TempDir.h"
#include "convert/Conversion.h"
#include "convert/Exception.h"

namespace quelvar {
namespace {

using testing::TTempDir;

class TRecordingView : public TWindowView {
 public:
  // The command is held by reference and must outlive the view, so each test declares it first.
  TRecordingView(TConvertCommand& command, std::string fileName)
      : command_(command), fileName_(std::move(fileName)) {}

  std::vector<std::string> States;
  std::vector<std::string> Statuses;
  int ProgressMax = -1;
  int ProgressPosition = -1;
  std::vector<int> Moves;  // every position shown
  int Pumps = 0;
  bool RunningInPump = false;
  std::function<void()> OnPump;

  void ApplyState(const TWindowState& state) override {
    // A state is reduced to one word by its Cancel button; the check below it makes sure that
    // exactly one of the two buttons is enabled in any state applied.
    States.push_back(state.CancelBtnEnabled ? "converting" : "idle");
    EXPECT_EQ(state.ConvertBtnEnabled, !state.CancelBtnEnabled);
  }
  std::string FileName() override { return fileName_; }
  void ShowStatus(std::string_view text) override { Statuses.emplace_back(text); }
  void SetProgressMax(int max) override { ProgressMax = max; }
  void SetProgressPosition(int position) override {
    ProgressPosition = position;
    Moves.push_back(position);
  }
  void ProcessMessages() override {
    ++Pumps;
    // Holds the answer of the latest pump, taken before OnPump can change anything.
    RunningInPump = command_.Running();
    if (OnPump) OnPump();
  }

 private:
  TConvertCommand& command_;
  std::string fileName_;
};

// The 250 letters are what the progress maximum is checked against; control words and braces do
// not count towards it.
const std::string kDocument = "{\\rtf1\\ansi " + std::string(250, 'a') + "\\par}";

TEST(ConvertCommand, RunsBetweenTheTwoStatesAndSavesThePage) {
  TTempDir dir;
  dir.Write("dopis.rtf", kDocument);
  TConvertCommand command;
  command.Canceled = true;  // left over from a cancelled run
  TRecordingView view(command, dir.File("dopis.rtf"));
  TRichEdit edit;
  command.Run(view, edit);

  EXPECT_EQ(view.States, (std::vector<std::string>{"converting", "idle"}));
  EXPECT_EQ(view.Statuses,
            (std::vector<std::string>{std::string(kStatusLoading), std::string(kStatusConverting),
                                      std::string(kStatusSaving)}));
  EXPECT_FALSE(command.Canceled);
  EXPECT_TRUE(view.RunningInPump);
  EXPECT_FALSE(command.Running());
  EXPECT_EQ(view.ProgressMax, 250);
  EXPECT_TRUE(std::filesystem::exists(dir.File("dopis.htm")));
}

// A bar may repaint at every move, so moves wait for the pumps that reach
// the view: no more moves than pumps between an empty and a full bar.
TEST(ConvertCommand, TheBarMovesOnlyAtPumpsAndEndsFull) {
  TTempDir dir;
  constexpr int kLength = 2'000'000;
  dir.Write("dopis.rtf", "{\\rtf1\\ansi " + std::string(kLength, 'a') + "}");
  TConvertCommand command;
  TRecordingView view(command, dir.File("dopis.rtf"));
  TRichEdit edit;
  command.Run(view, edit);

  EXPECT_EQ(view.ProgressMax, kLength);
  EXPECT_NE(std::find(view.Moves.begin(), view.Moves.end(), kLength), view.Moves.end());
  // Empty and full positions are left out of the count because they may be shown without a pump;
  // what remains must not outnumber the pumps.
  const auto between = std::count_if(view.Moves.begin(), view.Moves.end(), [](int position) {
    return position != 0 && position != kLength;
  });
  EXPECT_LE(between, view.Pumps);
}

TEST(ConvertCommand, CancelInThePumpWritesNothingAndStaysSet) {
  TTempDir dir;
  dir.Write("dopis.rtf", kDocument);
  TConvertCommand command;
  TRecordingView view(command, dir.File("dopis.rtf"));
  // Cancelling from inside the pump reaches the command in the middle of Run, the one point where
  // a single-threaded program can take a click.
  view.OnPump = [&] { command.Cancel(); };
  TRichEdit edit;
  command.Run(view, edit);

  EXPECT_TRUE(command.Canceled);
  EXPECT_EQ(view.States.back(), "idle");
  EXPECT_FALSE(std::filesystem::exists(dir.File("dopis.htm")));
}

TEST(ConvertCommand, LoadFailureIsThrownOnceTheViewIsIdle) {
  TTempDir dir;
  const std::string missing = dir.File("chybí.rtf");
  TConvertCommand command;
  TRecordingView view(command, missing);
  TRichEdit edit;
  try {
    // The exception is caught outside Run, so the states checked afterwards show that the view had
    // gone back to idle before the caller saw the error.
    command.Run(view, edit);
    FAIL() << "no exception";
  } catch (const Exception& error) {
    EXPECT_EQ(error.what(), LoadFailureMessage(missing));
  }
  EXPECT_EQ(view.States, (std::vector<std::string>{"converting", "idle"}));
  EXPECT_FALSE(command.Running());
}

}  // namespace
}  // namespace quelvar
