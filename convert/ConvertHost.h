// What a conversion needs from the program that drives it: the window or the
// command line. The run calls these at fixed moments: the state changes at its
// start and end (also on failure), the source name once, a status text and a
// pump for each phase, the progress range once and a position and a pump with
// a cancel check every 100 characters. While the page is made, its file may
// be opened and written (OpenPageEarly), before SavePage decides again.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "convert/EarlyPage.h"
#include "markup/HtmlList.h"
#include "platform/Files.h"
#include "richedit/RichEdit.h"

namespace quelvar {

class TConvertHost {
 public:
  virtual ~TConvertHost() = default;

  virtual void EnterConvertingState() {}
  virtual void ReturnToIdleState() {}
  // The source file name exactly as the user gave it.
  virtual std::string SourceName() = 0;
  virtual void ShowStatus(std::string_view /*text*/) {}
  virtual void SetProgressMax(std::size_t /*max*/) {}
  virtual void SetProgressPosition(std::size_t /*position*/) {}
  // Lets the user act: repaint, press cancel, open the about box.
  virtual void ProcessMessages() {}
  virtual bool Canceled() = 0;

  // Where the document comes from and where the page goes; by default the
  // named file and the ".htm" file beside it.
  virtual void LoadSource(TRichEdit& edit, const std::string& sourceName);
  // The page's new file, opened at its first full block with the decisions
  // SavePage makes (OpenPageFile); nothing where SavePage would write none.
  virtual std::unique_ptr<platform::TPageSave> OpenPageEarly(const std::string& sourceName);
  // early holds what went to that file; SavePage passes it to SaveToFile,
  // which takes the file only where the decisions made now still fit it.
  virtual void SavePage(const THtmlList& html, const std::string& sourceName, TEarlyPage& early);
};

}  // namespace quelvar
